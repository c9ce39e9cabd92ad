// The interview flow: the engine over the table of screens and state entries that a
// template's compiler makes of its rules, with one program per screen. It
// decides which screen comes next (Next, skip, Back along a history), runs
// the computing screens until nothing changes any more, keeps the state of
// each entry and saves the position and the states in a document.
//
// The flow blob is template data and so outside input: its tables are
// checked against its size when it is loaded, and every list and program
// offset is checked where it is used (a list outside the blob is empty, a
// program outside it is none). The saved interview state is checked against
// the table's size when it is read back.
//
// Blob layout (little-endian 16-bit words, offsets from the blob's start):
// entry count state entries of 6 bytes (state, list count, list offset;
// the list names screens), then first screen + screen count screen records
// of 12 bytes (an unused word, program offset, settled-first list count and
// offset, trigger list count and offset; the lists name state entries),
// then the lists and the programs, each program ended by the byte 6.
#pragma once

#include "model/CFlowTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {
class Archive;
class Storage;
} // namespace platform

class CRuleMachine;

class CInterviewFlow {
public:
    // The states of an entry.
    enum State : std::uint16_t { NotVisited = 0, Visited = 1, VisitedAgain = 2, Settled = 3 };
    // The kinds of Move.
    enum MoveKind { MoveFromCurrent = 1, MoveNext = 2, MoveBack = 3 };

    static constexpr std::size_t EntrySize = 6;
    static constexpr std::size_t ScreenSize = 12;
    static constexpr std::size_t MaximumBlobSize = 65535;
    // The stream of a saved document that holds the position and the states.
    static constexpr const char* StateStreamName = "Interview State Stream";

    // A flow over a table of its own.
    CInterviewFlow();
    // A flow over the template model's table, which keeps the blob with its
    // live states, the current screen and the history.
    explicit CInterviewFlow(CFlowTable& table);
    CInterviewFlow(const CInterviewFlow&) = delete;
    CInterviewFlow& operator=(const CInterviewFlow&) = delete;

    // Takes the blob and the three words of "FMathStream". False, with the
    // flow left empty, when the blob is too long or too short for its own
    // tables.
    bool Load(std::vector<std::uint8_t> blob, std::uint16_t entryCount, std::uint16_t firstScreen,
              std::uint16_t screenCount);
    // Reads or writes the "FMathStream" form: a DWORD length and the blob,
    // then the entry count, first screen and screen count. A form whose blob
    // does not hold its tables is refused with the archive's exception.
    void SerializeTable(platform::Archive& ar);

    // Moves to the next screen that is ready (kind 1 from the current screen
    // itself, 2 after it, 3 back along the history) and returns its program,
    // or an empty span when there is none.
    std::span<const std::uint8_t> Move(int kind, CRuleMachine& machine, int flag);
    bool EvaluateAll(CRuleMachine& machine);
    bool EvaluateOnce(CRuleMachine& machine);
    bool EvaluateFrom60(CRuleMachine& machine);

    void Visit(std::uint16_t entry, CRuleMachine& machine);
    void Propagate(std::uint16_t screen, CRuleMachine& machine);
    // True for states 0 and 3, and for an entry the table does not have.
    bool IsResolved(std::uint16_t entry) const;
    void MarkDone(std::uint16_t entry);
    void MarkNotDone(std::uint16_t entry);
    bool IsReady(std::uint16_t screen, int flag) const;

    void PushCurrent() { m_table->GetBackHistory().push_back(m_table->GetCurrentScreen()); }
    bool StepBack(std::uint16_t n);
    bool StepForward(std::uint16_t n);
    void ReplayHistory(CRuleMachine& machine);
    void VisitAll(CRuleMachine& machine);

    // The program of an interview screen; empty for any other screen or a
    // program offset outside the blob.
    std::span<const std::uint8_t> GetScreenData(std::uint16_t screen) const;
    // The program of any screen (evaluation screens too).
    std::span<const std::uint8_t> GetProgram(std::uint16_t screen) const;

    // Reads (loading) or writes the "Interview State Stream" of a document's
    // root storage. A missing stream, or one that cannot be created, raises
    // the file exception with the storage's status; a stream whose size or
    // screen numbers do not fit this table is refused with the archive's
    // bad-schema exception and the flow keeps its state. True otherwise.
    bool SerializeInterviewState(platform::Storage& storage, bool loading);

    // Called when an entry is visited again while pending or settled; the
    // interview does nothing with it.
    virtual void ReportRuleCycle(CRuleMachine&) {}
    virtual ~CInterviewFlow() = default;

    // While a rule run works on the flow: every state change is remembered,
    // so that a run that is stopped can put the states back.
    void BeginStateJournal();
    void RollBackStateJournal();
    void EndStateJournal();

    std::uint16_t GetState(std::uint16_t entry) const;
    std::vector<std::uint16_t> GetStates() const;
    void SetStates(const std::vector<std::uint16_t>& states);

    std::uint16_t GetEntryCount() const { return m_table->GetEntryCount(); }
    std::uint16_t GetFirstScreen() const { return m_table->GetFirstScreen(); }
    std::uint16_t GetScreenCount() const { return m_table->GetScreenCount(); }
    std::uint16_t GetCurrentScreen() const { return m_table->GetCurrentScreen(); }
    void SetCurrentScreen(std::uint16_t screen) { m_table->SetCurrentScreen(screen); }
    bool GetWrappedFlag() const { return m_wrapped; }
    void SetWrappedFlag(bool wrapped) { m_wrapped = wrapped; }
    bool GetQuietFlag() const { return m_quiet; }
    void SetQuietFlag(bool quiet) { m_quiet = quiet; }
    // How many screen programs run by the flow were stopped by a fault
    // (their runs undone) since the flow was made or the count was reset.
    std::size_t GetStoppedRunCount() const { return m_stoppedRuns; }
    void ResetStoppedRunCount() { m_stoppedRuns = 0; }
    const std::vector<std::uint16_t>& GetHistory() const { return m_table->GetBackHistory(); }
    const std::vector<std::uint8_t>& GetBlob() const { return m_table->GetBlob(); }
    CFlowTable& GetTable() { return *m_table; }

private:
    std::uint16_t word(std::size_t offset) const;
    void setWord(std::size_t offset, std::uint16_t value);
    std::vector<std::uint16_t> list(std::size_t countOffset) const;
    // Where a list's items lie (count 0 for a list outside the blob).
    struct ListPlace {
        std::size_t start = 0;
        std::size_t count = 0;
    };
    ListPlace place(std::size_t countOffset) const;
    void setState(std::uint16_t entry, std::uint16_t state);
    std::vector<std::uint16_t> entryScreens(std::uint16_t entry) const;
    std::vector<std::uint16_t> settledFirst(std::uint16_t screen) const;
    std::vector<std::uint16_t> triggers(std::uint16_t screen) const;
    std::size_t screenRecord(std::uint16_t screen) const;
    std::uint32_t screenEnd() const { return std::uint32_t(GetFirstScreen()) + GetScreenCount(); }
    bool runScreen(std::uint16_t screen, CRuleMachine& machine);
    bool evaluationPass(CRuleMachine& machine);

    std::unique_ptr<CFlowTable> m_ownTable;
    CFlowTable* m_table; // the blob, the three words, the position and the history
    bool m_quiet = false;
    bool m_wrapped = false;
    std::size_t m_stoppedRuns = 0;
    bool m_journaling = false;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> m_journal; // entry, old state
};
