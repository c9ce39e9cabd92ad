// The untagged collection forms.
#include "platform/archive/ArchiveCollections.h"

namespace platform {

void serializeStringArray(Archive& archive, std::vector<std::string>& texts)
{
    if (archive.isStoring()) {
        archive.writeCount(texts.size());
        for (const std::string& text : texts)
            archive.writeText(text);
        return;
    }
    std::vector<std::string> result;
    for (std::size_t n = archive.readCount(); n > 0; --n)
        result.push_back(archive.readText());
    texts = std::move(result);
}

namespace {
template <class T, T (Archive::*read)(), void (Archive::*write)(T)>
void serializeValues(Archive& archive, std::vector<T>& values)
{
    if (archive.isStoring()) {
        archive.writeCount(values.size());
        for (T value : values)
            (archive.*write)(value);
        return;
    }
    std::vector<T> result;
    for (std::size_t n = archive.readCount(); n > 0; --n)
        result.push_back((archive.*read)());
    values = std::move(result);
}
} // namespace

void serializeWordArray(Archive& archive, std::vector<std::uint16_t>& words)
{
    serializeValues<std::uint16_t, &Archive::readWord, &Archive::writeWord>(archive, words);
}

void serializeDwordArray(Archive& archive, std::vector<std::uint32_t>& words)
{
    serializeValues<std::uint32_t, &Archive::readDword, &Archive::writeDword>(archive, words);
}

void serializeByteArray(Archive& archive, std::vector<std::uint8_t>& bytes)
{
    serializeValues<std::uint8_t, &Archive::readByte, &Archive::writeByte>(archive, bytes);
}

} // namespace platform
