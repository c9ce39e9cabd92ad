// The safekeeping strings and their stream.
#include "document/SafeKeepRecord.h"

#include "document/DocumentStreamArchive.h"

void SafeKeepRecord::SetSafeKeepString(int position, const std::string& text)
{
    if (position >= 0 && position < static_cast<int>(m_strings.size()))
        m_strings[static_cast<std::size_t>(position)] = text;
}

std::string SafeKeepRecord::GetSafeKeepString(int position) const
{
    if (position >= 0 && position < static_cast<int>(m_strings.size()))
        return m_strings[static_cast<std::size_t>(position)];
    return std::string();
}

bool SafeKeepRecord::SerializeSafeKeepStream(platform::Storage& storage, bool loading)
{
    if (!loading) {
        storeDocumentStream(storage, SafeKeep::StreamName, [&](platform::Archive& archive) {
            archive.writeWord(static_cast<std::uint16_t>(m_strings.size()));
            for (const std::string& text : m_strings)
                archive.writeText(text);
        });
        return true;
    }
    std::vector<std::string> read;
    const bool opened = loadDocumentStream(storage, SafeKeep::StreamName, [&](platform::Archive& archive) {
        const std::uint16_t count = archive.readWord();
        // Each string takes at least its length byte, so a count larger
        // than the stream cannot be honest; the archive's end-of-file
        // exception stops the loop before memory is spent on it.
        for (std::uint16_t i = 0; i < count; ++i)
            read.push_back(archive.readText());
    });
    if (!opened)
        return false;
    if (read.size() < SafeKeep::Count)
        read.resize(SafeKeep::Count);
    m_strings = std::move(read);
    return true;
}
