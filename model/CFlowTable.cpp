// Flow table stored form.
#include "model/CFlowTable.h"

#include "platform/archive/CArchiveException.h"

CFlowTable::CFlowTable() : m_blob(1024) {}

void CFlowTable::SetTable(std::vector<std::uint8_t> blob, std::uint16_t entryCount, std::uint16_t firstScreen,
                          std::uint16_t screenCount)
{
    m_blob = platform::MemoryStream(std::move(blob), 1024);
    m_entryCount = entryCount;
    m_firstScreen = firstScreen;
    m_screenCount = screenCount;
    m_currentScreen = firstScreen;
    m_history.clear();
}

void CFlowTable::Serialize(platform::Archive& ar)
{
    if (ar.isStoring()) {
        const std::vector<std::uint8_t>& bytes = m_blob.bytes();
        ar.writeDword(static_cast<std::uint32_t>(bytes.size()));
        ar.writeBytes(bytes.data(), bytes.size());
        ar.writeWord(m_entryCount);
        ar.writeWord(m_firstScreen);
        ar.writeWord(m_screenCount);
        return;
    }
    const std::uint32_t length = ar.readDword();
    // Checked before anything is allocated: a damaged length must not
    // reserve memory or promise bytes the stream does not hold.
    if (length > maxBlobLength)
        throw platform::CArchiveException(platform::CArchiveException::badIndex, "flow blob too long");
    std::vector<std::uint8_t> bytes(length);
    if (length > 0)
        ar.readBytes(bytes.data(), length);
    const std::uint16_t entryCount = ar.readWord();
    const std::uint16_t firstScreen = ar.readWord();
    const std::uint16_t screenCount = ar.readWord();
    // The engine reads the entry table and the screen records in place.
    const std::size_t tables =
        entrySize * entryCount + screenRecordSize * (static_cast<std::size_t>(firstScreen) + screenCount);
    if (tables > length)
        throw platform::CArchiveException(platform::CArchiveException::badIndex,
                                          "flow blob shorter than its entry and screen tables");
    SetTable(std::move(bytes), entryCount, firstScreen, screenCount);
}
