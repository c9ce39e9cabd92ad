// The interview flow (see CInterviewFlow.h).
#include "interview/CInterviewFlow.h"

#include "interview/CRuleMachine.h"

#include "document/InterviewStateStream.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <algorithm>

namespace {

// The first screen whose programs EvaluateFrom60 runs.
constexpr std::uint16_t LateEvaluationScreen = 60;

} // namespace

// The flow owns the table it makes here but works through m_table, as with a borrowed one. The
// pointer is taken from m_ownTable, so that member must be declared, and thus initialised, before
// m_table.
CInterviewFlow::CInterviewFlow() : m_ownTable(std::make_unique<CFlowTable>()), m_table(m_ownTable.get()) {}

// m_ownTable stays null. The caller's table is changed in place and must outlive the flow.
CInterviewFlow::CInterviewFlow(CFlowTable& table) : m_table(&table) {}

bool CInterviewFlow::Load(std::vector<std::uint8_t> blob, std::uint16_t entryCount, std::uint16_t firstScreen,
                          std::uint16_t screenCount)
{
    // The blob begins with the entry records, followed by the records of all screens from 0 on,
    // those before firstScreen included.
    const std::size_t tables =
        std::size_t(entryCount) * EntrySize + (std::size_t(firstScreen) + screenCount) * ScreenSize;
    m_quiet = false;
    m_wrapped = false;
    if (blob.size() > MaximumBlobSize || blob.size() < tables) {
        // A refused blob empties the table instead of leaving the previous one in use.
        m_table->SetTable({}, 0, 0, 0);
        return false;
    }
    m_table->SetTable(std::move(blob), entryCount, firstScreen, screenCount);
    return true;
}

void CInterviewFlow::SerializeTable(platform::Archive& ar)
{
    m_table->Serialize(ar);
    // Both flags belong to the flow, not the table; a stale m_wrapped would make Move treat its
    // search as already wrapped.
    m_quiet = false;
    m_wrapped = false;
}

std::uint16_t CInterviewFlow::word(std::size_t offset) const
{
    const std::vector<std::uint8_t>& blob = m_table->GetBlob();
    // A read past the end gives 0, which place() takes as an empty list. Words are stored low byte
    // first, so the bytes 34 12 (hex) give 0x1234.
    if (offset + 2 > blob.size())
        return 0;
    return static_cast<std::uint16_t>(blob[offset] | (blob[offset + 1] << 8));
}

void CInterviewFlow::setWord(std::size_t offset, std::uint16_t value)
{
    if (offset + 2 > m_table->GetBlobLength())
        return;
    std::uint8_t* blob = m_table->GetBlobData();
    blob[offset] = static_cast<std::uint8_t>(value & 0xFF);
    blob[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A list given by a count word and an offset word right behind it; a list
// that does not lie inside the blob is empty.
CInterviewFlow::ListPlace CInterviewFlow::place(std::size_t countOffset) const
{
    std::size_t count = word(countOffset);
    std::size_t start = word(countOffset + 2);
    // A list may end exactly at the end of the blob: start 100 with count 3 needs 106 bytes. A
    // list that runs over is dropped whole, not cut short.
    if (count == 0 || start + count * 2 > GetBlob().size())
        return {};
    return {start, count};
}

std::vector<std::uint16_t> CInterviewFlow::list(std::size_t countOffset) const
{
    ListPlace where = place(countOffset);
    std::vector<std::uint16_t> items(where.count);
    for (std::size_t i = 0; i < where.count; ++i)
        items[i] = word(where.start + 2 * i);
    return items;
}

void CInterviewFlow::setState(std::uint16_t entry, std::uint16_t state)
{
    if (entry >= GetEntryCount())
        return;
    // The old state must be noted before the write below destroys it. Writers that call setWord
    // directly, such as SetStates, leave no trace in the journal.
    if (m_journaling)
        m_journal.emplace_back(entry, GetState(entry));
    setWord(std::size_t(entry) * EntrySize, state);
}

void CInterviewFlow::BeginStateJournal()
{
    m_journal.clear();
    m_journaling = true;
}

void CInterviewFlow::RollBackStateJournal()
{
    // Newest first, so that an entry changed twice ends at its oldest state: after NotVisited,
    // Visited, Settled the walk writes Visited, then NotVisited. It uses setWord because setState
    // would append to the journal being walked.
    for (auto it = m_journal.rbegin(); it != m_journal.rend(); ++it)
        setWord(std::size_t(it->first) * EntrySize, it->second);
    EndStateJournal();
}

void CInterviewFlow::EndStateJournal()
{
    m_journal.clear();
    m_journaling = false;
}

std::size_t CInterviewFlow::screenRecord(std::uint16_t screen) const
{
    // Within a screen record, the word at 2 is the program's offset, the words at 4 and 6 are
    // count and offset of the entries to be resolved first, and those at 8 and 10 the same for the
    // triggers.
    return std::size_t(GetEntryCount()) * EntrySize + std::size_t(screen) * ScreenSize;
}

std::vector<std::uint16_t> CInterviewFlow::entryScreens(std::uint16_t entry) const
{
    if (entry >= GetEntryCount())
        return {};
    // An entry record starts with its state word; the count and offset of its screen list follow
    // at 2 and 4.
    return list(std::size_t(entry) * EntrySize + 2);
}

std::vector<std::uint16_t> CInterviewFlow::settledFirst(std::uint16_t screen) const
{
    if (screen >= screenEnd())
        return {};
    return list(screenRecord(screen) + 4);
}

std::vector<std::uint16_t> CInterviewFlow::triggers(std::uint16_t screen) const
{
    if (screen >= screenEnd())
        return {};
    return list(screenRecord(screen) + 8);
}

std::uint16_t CInterviewFlow::GetState(std::uint16_t entry) const
{
    return entry < GetEntryCount() ? word(std::size_t(entry) * EntrySize) : 0;
}

std::vector<std::uint16_t> CInterviewFlow::GetStates() const
{
    std::vector<std::uint16_t> states(GetEntryCount());
    for (std::uint16_t i = 0; i < GetEntryCount(); ++i)
        states[i] = GetState(i);
    return states;
}

void CInterviewFlow::SetStates(const std::vector<std::uint16_t>& states)
{
    // A short list leaves the remaining entries as they were, and surplus states are ignored.
    for (std::size_t i = 0; i < states.size() && i < GetEntryCount(); ++i)
        setWord(i * EntrySize, states[i]);
}

bool CInterviewFlow::IsResolved(std::uint16_t entry) const
{
    std::uint16_t state = GetState(entry);
    // Resolved means that nothing is pending, not that the entry was answered: an entry never
    // visited counts as much as a settled one. Visited and VisitedAgain are the pending states.
    return state == NotVisited || state == Settled;
}

void CInterviewFlow::MarkDone(std::uint16_t entry)
{
    if (entry >= GetEntryCount())
        return;
    std::uint16_t state = GetState(entry);
    // Only settling a pending entry asks EvaluateAll for another pass. If marking a resolved entry
    // did so too, programs that mark the same entry in every pass would keep it from coming to
    // rest.
    if (state == Visited || state == VisitedAgain)
        m_quiet = false;
    setState(entry, Settled);
}

void CInterviewFlow::MarkNotDone(std::uint16_t entry)
{
    if (entry >= GetEntryCount())
        return;
    std::uint16_t state = GetState(entry);
    if (state == Visited || state == VisitedAgain)
        m_quiet = false;
    setState(entry, NotVisited);
}

bool CInterviewFlow::IsReady(std::uint16_t screen, int flag) const
{
    if (screen >= screenEnd())
        return false;
    // Read in place: readiness is asked for every screen on every pass.
    const ListPlace first = place(screenRecord(screen) + 4);
    const ListPlace trigger = place(screenRecord(screen) + 8);
    // With flag 0 one empty list is enough to make a screen ready; with flag 1 both must be empty.
    // A screen with no triggers but some entries to resolve first is therefore ready under 0 and
    // never under 1.
    if (flag == 0 && (first.count == 0 || trigger.count == 0))
        return true;
    if (flag == 1 && first.count == 0 && trigger.count == 0)
        return true;
    bool pending = false;
    // One pending trigger is enough to ask for the screen, whereas every entry of the other list
    // must be resolved before it may run.
    for (std::size_t i = 0; i < trigger.count && !pending; ++i)
        pending = !IsResolved(word(trigger.start + 2 * i));
    if (!pending)
        return false;
    for (std::size_t i = 0; i < first.count; ++i) {
        if (!IsResolved(word(first.start + 2 * i)))
            return false;
    }
    return true;
}

// Visiting spreads through the screens of each visited entry to the
// resolved entries of their trigger lists. A visited entry is no longer
// resolved, so each wave visits an entry at most once; the walk keeps its
// own list of work instead of recursing, so a long chain of entries in a
// template cannot exhaust the call stack.
void CInterviewFlow::Visit(std::uint16_t entry, CRuleMachine& machine)
{
    std::vector<std::uint16_t> pendingScreens;
    auto visitOne = [&](std::uint16_t e) {
        if (e >= GetEntryCount())
            return;
        // The entry passed to Visit is not checked for being resolved, so one that is already
        // pending also becomes VisitedAgain and is reported, just as a settled one is.
        if (GetState(e) != NotVisited) {
            setState(e, VisitedAgain);
            ReportRuleCycle(machine);
        } else {
            setState(e, Visited);
        }
        auto screens = entryScreens(e);
        // Added in reverse because work is taken from the back: for screens 4 and 7 the list ends
        // in 7, 4, and screen 4 with all that follows from it is handled before 7.
        pendingScreens.insert(pendingScreens.end(), screens.rbegin(), screens.rend());
    };
    visitOne(entry);
    while (!pendingScreens.empty()) {
        std::uint16_t screen = pendingScreens.back();
        pendingScreens.pop_back();
        for (std::uint16_t e : triggers(screen)) {
            if (e < GetEntryCount() && IsResolved(e))
                visitOne(e);
        }
    }
}

void CInterviewFlow::Propagate(std::uint16_t screen, CRuleMachine& machine)
{
    for (std::uint16_t e : triggers(screen)) {
        // Tested afresh for each entry, since the visit of an earlier one may already have spread
        // to a later one in this list.
        if (e < GetEntryCount() && IsResolved(e))
            Visit(e, machine);
    }
}

std::span<const std::uint8_t> CInterviewFlow::GetProgram(std::uint16_t screen) const
{
    if (screen >= screenEnd())
        return {};
    std::size_t offset = word(screenRecord(screen) + 2);
    if (offset >= GetBlob().size())
        return {};
    // The span runs to the end of the blob, not to the end of the program. It points into the
    // table's blob, so it must not be used after the table is replaced.
    return std::span<const std::uint8_t>(GetBlob()).subspan(offset);
}

std::span<const std::uint8_t> CInterviewFlow::GetScreenData(std::uint16_t screen) const
{
    if (screen < GetFirstScreen() || screen >= screenEnd())
        return {};
    return GetProgram(screen);
}

bool CInterviewFlow::runScreen(std::uint16_t screen, CRuleMachine& machine)
{
    auto program = GetProgram(screen);
    if (program.empty())
        return true; // no program inside the blob: nothing to compute
    bool result = machine.Run(program, this, 1, 0);
    // A fault is counted but does not itself end the evaluation; only the result of the run
    // decides that.
    if (machine.fault() != RuleFaultKind::None)
        ++m_stoppedRuns;
    return result;
}

bool CInterviewFlow::evaluationPass(CRuleMachine& machine)
{
    for (std::uint16_t i = 0; i < GetFirstScreen(); ++i) {
        // Screens below the first interview screen are run in rising order, so a program sees the
        // states that earlier ones changed in the same pass.
        if (IsReady(i, 0) && !runScreen(i, machine))
            return false;
    }
    return true;
}

bool CInterviewFlow::EvaluateAll(CRuleMachine& machine)
{
    m_quiet = false;
    // Each pass after the first can only settle entries that are pending,
    // and only the first pass makes entries pending; the bound is there for
    // a table that would still not come to rest.
    const std::size_t maximumPasses = std::size_t(GetEntryCount()) + 3;
    std::uint16_t pass = 1;
    // Each pass starts out quiet, and MarkDone or MarkNotDone clears the flag when it resolves a
    // pending entry. With 10 entries at most 13 passes run, and reaching that bound still returns
    // true.
    for (std::size_t passes = 0; !m_quiet && passes < maximumPasses; ++passes) {
        machine.SetPassNumber(pass);
        m_quiet = true;
        if (!evaluationPass(machine))
            return false;
        ++pass;
    }
    return true;
}

bool CInterviewFlow::EvaluateOnce(CRuleMachine& machine)
{
    m_quiet = true;
    return evaluationPass(machine);
}

bool CInterviewFlow::EvaluateFrom60(CRuleMachine& machine)
{
    m_quiet = true;
    // Readiness is not asked here, so these programs run whatever their lists say. With a first
    // interview screen of 63, screens 60, 61 and 62 run; with 60 or less, none does.
    for (std::uint16_t i = LateEvaluationScreen; i < GetFirstScreen(); ++i) {
        if (!runScreen(i, machine))
            return false;
    }
    return true;
}

std::span<const std::uint8_t> CInterviewFlow::Move(int kind, CRuleMachine& machine, int flag)
{
    bool cycleGuard = true;
    switch (kind) {
    case MoveFromCurrent:
        break;
    case MoveNext:
        SetCurrentScreen(static_cast<std::uint16_t>(GetCurrentScreen() + 1));
        break;
    case MoveBack:
        if (m_table->GetBackHistory().empty())
            return {};
        // The history entry is used up before the evaluation, so it is gone even when the move
        // then returns nothing.
        SetCurrentScreen(m_table->GetBackHistory().back());
        m_table->GetBackHistory().pop_back();
        cycleGuard = false;
        break;
    default:
        return {};
    }
    if (!EvaluateAll(machine))
        return {};
    // Makes the resolved triggers of the screen pending again; otherwise IsReady could pass over
    // the very screen the user goes back to. It follows the evaluation so that the programs do not
    // settle them again first.
    if (kind == MoveBack)
        Propagate(GetCurrentScreen(), machine);

    // A current screen outside the interview screens starts the search at
    // the end, where it wraps to the first screen.
    std::uint32_t i = GetCurrentScreen();
    if (i < GetFirstScreen() || i > screenEnd())
        i = screenEnd();
    for (;;) {
        if (i >= screenEnd()) {
            if (m_wrapped)
                return {};
            // The search goes past the end only once until a table is loaded or serialized. From
            // here on the stricter flag 1 applies, so a screen with just one empty list no longer
            // qualifies by that alone.
            m_wrapped = true;
            i = GetFirstScreen();
            flag = 1;
            if (GetScreenCount() == 0)
                return {};
        }
        // After a wrap, meeting the current screen means the round is complete. A move back skips
        // this test because it starts on the screen it wants to show; for it the second arrival at
        // the end stops the loop.
        if (i == GetCurrentScreen() && m_wrapped && cycleGuard)
            return {};
        if (IsReady(static_cast<std::uint16_t>(i), flag)) {
            auto program = GetProgram(static_cast<std::uint16_t>(i));
            if (program.empty())
                return {};
            SetCurrentScreen(static_cast<std::uint16_t>(i));
            return program;
        }
        ++i;
    }
}

bool CInterviewFlow::StepBack(std::uint16_t n)
{
    if (GetCurrentScreen() < n || GetCurrentScreen() - n < GetFirstScreen())
        return false;
    SetCurrentScreen(static_cast<std::uint16_t>(GetCurrentScreen() - n));
    return true;
}

bool CInterviewFlow::StepForward(std::uint16_t n)
{
    std::uint32_t next = std::uint32_t(GetCurrentScreen()) + n;
    // The sum is formed in 32 bits so that passing 65535 is noticed. Screens beyond the last one
    // are accepted, and Move then wraps from there.
    if (next > 0xFFFF || next < GetFirstScreen())
        return false;
    SetCurrentScreen(static_cast<std::uint16_t>(next));
    return true;
}

void CInterviewFlow::ReplayHistory(CRuleMachine& machine)
{
    // Goes from the newest screen to the oldest and makes their resolved triggers pending. Nothing
    // is evaluated until the next move or evaluation.
    for (auto it = m_table->GetBackHistory().rbegin(); it != m_table->GetBackHistory().rend(); ++it)
        Propagate(*it, machine);
    m_table->GetBackHistory().clear();
    SetCurrentScreen(GetFirstScreen());
}

void CInterviewFlow::VisitAll(CRuleMachine& machine)
{
    // The counter is wider than a screen number, so it cannot wrap to 0 and loop forever when the
    // end lies above 65535.
    for (std::uint32_t s = GetFirstScreen(); s < screenEnd(); ++s)
        Propagate(static_cast<std::uint16_t>(s), machine);
    m_table->GetBackHistory().clear();
    SetCurrentScreen(GetFirstScreen());
}

bool CInterviewFlow::SerializeInterviewState(platform::Storage& storage, bool loading)
{
    // One reader and writer of the stream for the flow and the document, so
    // that both refuse a state that does not fit the table alike.
    return ::SerializeInterviewState(*m_table, storage, loading);
}
