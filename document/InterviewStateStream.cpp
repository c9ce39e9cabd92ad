// Reading and writing the interview's position and states.
#include "document/InterviewStateStream.h"

#include "document/DocumentStreamArchive.h"

#include <algorithm>
#include <vector>

namespace {

std::size_t entryCountInBlob(const CFlowTable& flow)
{
    // The model checks that the blob holds every entry the table announces;
    // this only guards against a table built by hand that does not.
    const std::size_t fits = flow.GetBlobLength() / CFlowTable::entrySize;
    return std::min<std::size_t>(flow.GetEntryCount(), fits);
}

} // namespace

bool SerializeInterviewState(CFlowTable& flow, platform::Storage& storage, bool loading)
{
    const std::size_t entries = entryCountInBlob(flow);
    if (!loading) {
        storeDocumentStream(storage, InterviewStateStreamName, [&](platform::Archive& archive) {
            archive.writeWord(flow.GetCurrentScreen());
            const std::uint8_t* blob = flow.GetBlob().data();
            for (std::size_t i = 0; i < entries; ++i) {
                const std::uint8_t* state = blob + i * CFlowTable::entrySize;
                archive.writeWord(static_cast<std::uint16_t>(state[0] | (state[1] << 8)));
            }
            const auto& history = flow.GetBackHistory();
            archive.writeWord(static_cast<std::uint16_t>(history.size()));
            for (std::uint16_t screen : history)
                archive.writeWord(screen);
        });
        return true;
    }
    // The stream carries no count of its states: it must be exactly as long
    // as this table's entries and the stored history count make it, and
    // every position and state must fit the table, or nothing is taken over.
    constexpr std::uint16_t highestState = 3; // settled
    std::uint16_t current = 0;
    std::vector<std::uint16_t> states;
    std::vector<std::uint16_t> history;
    const std::uint64_t fixed = 2 + std::uint64_t(entries) * 2 + 2;
    const bool opened = loadDocumentStream(storage, InterviewStateStreamName, [&](platform::Archive& archive) {
        const std::uint64_t size = archive.stream().length();
        if (size < fixed)
            throw platform::CArchiveException(platform::CArchiveException::badSchema,
                                              "shorter than the interview's screens need");
        current = archive.readWord();
        for (std::size_t i = 0; i < entries; ++i)
            states.push_back(archive.readWord());
        const std::uint16_t count = archive.readWord();
        if (size != fixed + std::uint64_t(count) * 2)
            throw platform::CArchiveException(platform::CArchiveException::badSchema,
                                              "its length does not match the interview's screens and history");
        for (std::uint16_t i = 0; i < count; ++i)
            history.push_back(archive.readWord());
    });
    if (!opened)
        throw platform::CFileException(platform::CFileException::fileNotFound, -1, InterviewStateStreamName);
    const std::uint32_t first = flow.GetFirstScreen();
    const std::uint32_t end = first + flow.GetScreenCount();
    auto isScreen = [&](std::uint16_t screen) { return screen >= first && screen < end; };
    // Past the last screen is where an interview run to its end stands.
    if ((!isScreen(current) && current != first && current != end)
        || !std::all_of(history.begin(), history.end(), isScreen)
        || !std::all_of(states.begin(), states.end(), [](std::uint16_t state) { return state <= highestState; })) {
        platform::CArchiveException error(platform::CArchiveException::badIndex,
                                          "a screen or a state the interview does not have");
        error.setFileName(InterviewStateStreamName);
        throw error;
    }
    flow.SetCurrentScreen(current);
    std::uint8_t* blob = flow.GetBlobData();
    for (std::size_t i = 0; i < states.size(); ++i) {
        blob[i * CFlowTable::entrySize] = static_cast<std::uint8_t>(states[i]);
        blob[i * CFlowTable::entrySize + 1] = static_cast<std::uint8_t>(states[i] >> 8);
    }
    flow.GetBackHistory() = std::move(history);
    return true;
}
