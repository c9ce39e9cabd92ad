// The interview flow table of a template as the model keeps it: the blob
// that the template compiler wrote (state entries, screen records, lists
// and screen programs) and the three words that describe it. The interview
// engine works on this table; the model only reads, keeps and writes it.
//
// Stored form ("FMathStream"): DWORD blob length n (at most 65,535), the n
// bytes, then entry count, first screen and screen count as WORDs. A blob
// too short for the entry and screen tables that the words announce is a
// damaged template.
#pragma once

#include "platform/archive/Archive.h"
#include "platform/archive/MemoryStream.h"

#include <cstdint>
#include <vector>

class CFlowTable {
public:
    static constexpr std::size_t maxBlobLength = 0xFFFF;
    static constexpr std::size_t entrySize = 6;
    static constexpr std::size_t screenRecordSize = 12;

    CFlowTable();

    // The blob; the state words of the entries at its start change as the
    // interview runs.
    const std::vector<std::uint8_t>& GetBlob() const { return m_blob.bytes(); }
    std::uint8_t* GetBlobData() { return m_blob.data(); }
    std::size_t GetBlobLength() const { return m_blob.bytes().size(); }
    // Replaces the blob and the three words (what the builder writes).
    void SetTable(std::vector<std::uint8_t> blob, std::uint16_t entryCount, std::uint16_t firstScreen,
                  std::uint16_t screenCount);

    std::uint16_t GetEntryCount() const { return m_entryCount; }
    std::uint16_t GetFirstScreen() const { return m_firstScreen; }
    std::uint16_t GetScreenCount() const { return m_screenCount; }
    // Offsets of the entry table and of the screen records in the blob.
    std::size_t GetEntryTableOffset() const { return 0; }
    std::size_t GetScreenTableOffset() const { return entrySize * m_entryCount; }

    std::uint16_t GetCurrentScreen() const { return m_currentScreen; }
    void SetCurrentScreen(std::uint16_t screen) { m_currentScreen = screen; }
    // The Back history: screen numbers left by Next, newest last.
    std::vector<std::uint16_t>& GetBackHistory() { return m_history; }
    const std::vector<std::uint16_t>& GetBackHistory() const { return m_history; }

    void Serialize(platform::Archive& ar);

private:
    platform::MemoryStream m_blob;
    std::uint16_t m_entryCount = 0;
    std::uint16_t m_firstScreen = 0;
    std::uint16_t m_screenCount = 0;
    std::uint16_t m_currentScreen = 0;
    std::vector<std::uint16_t> m_history;
};
