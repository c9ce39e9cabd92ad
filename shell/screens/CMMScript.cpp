// The screen-script parser (see CMMScript.h).

#include "shell/screens/CMMScript.h"

#include "model/ErrorReporter.h"
#include "platform/text/CaseMapping.h"
#include "shell/screens/CMMActivateObj.h"
#include "shell/screens/CMMDIBitmap.h"
#include "shell/screens/CMMDisplayObj.h"
#include "shell/screens/CMMMenu.h"
#include "shell/screens/CMMPlayAvi.h"
#include "shell/screens/CMMPlayWav.h"
#include "shell/screens/CMMPostMsg.h"
#include "shell/screens/CMMScreen.h"
#include "shell/screens/CMMWnd.h"
#include "shell/screens/CUserException.h"
#include "shell/screens/ScreenMessages.h"
#include "shell/screens/ScriptKeywords.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <new>

namespace shell {

namespace {

// Turns the text lines of a screen script into the objects and actions of a CMMScreen. An Open
// call stores the screen and window and points the reader at a source. LoadScreen then has
// FindScreen scan from the top for the wanted SCREEN line and install its background, and
// ParseObjects carries on from where the reader stopped, so the reader's position links the two
// steps. ParseObjects keeps a current object: a BUTTON statement replaces it, and event clauses
// attach actions to it through ParseClause, which calls ParseButton for a button nested in a
// clause.
bool isKeyword(const std::string& word, std::string_view keyword)
{
    // Only the script's word is upper-cased, so the keyword must be passed in capitals to match.
    return platform::toUpper(word) == keyword;
}

// Keeps the low 16 bits and reads them as a signed number, so large values wrap instead of being
// clamped: 40000 becomes -25536 and 70000 becomes 4464.
std::int16_t low16(long value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned long>(value) & 0xFFFF));
}

void reportOutOfMemory()
{
    ReportError(ErrorKind::OutOfMemory, 0, "");
}

// The action words that each event accepts, in the order they are tried.
bool eventAccepts(std::string_view event, const std::string& action)
{
    using namespace ScriptKeyword;
    if (event == LeftClick)
        return action == Screen || action == Button || action == Wave || action == Avi || action == PreviousScreen
            || action == PostMessage;
    if (event == LeftDoubleClick)
        return action == Screen || action == Wave || action == Avi || action == PreviousScreen || action == PostMessage;
    if (event == RightClick)
        return action == Screen || action == Wave || action == Avi;
    // Hovering can neither change the screen nor post a message; it is limited to showing a button
    // or playing a wave.
    if (event == FlyOver)
        return action == Button || action == Wave;
    return false;
}

} // namespace

CMMScript::~CMMScript()
{
    m_reader.Close();
}

long CMMScript::ParseNumber(std::string_view word)
{
    std::size_t i = 0;
    while (i < word.size() && (word[i] == ' ' || word[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
        negative = word[i] == '-';
        ++i;
    }
    // Digits past the range of a 32-bit number keep it at the limit rather
    // than overflowing.
    long long value = 0;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
        // The clamp after each digit bounds value by 2147483647 before the next multiplication, so
        // the product fits a long long however long the word is. "99999999999" gives 2147483647
        // and "-99999999999" gives -2147483647.
        value = value * 10 + (word[i] - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            value = std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<long>(negative ? -value : value);
}

// Runs of separators produce no empty words, and a line of nothing but separators gives an empty
// vector. Callers therefore test empty() first and may then read words[0][0].
std::vector<std::string> CMMScript::SplitWords(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t start = line.find_first_not_of(ScriptKeyword::Separators);
    while (start != std::string_view::npos) {
        std::size_t end = line.find_first_of(ScriptKeyword::Separators, start);
        words.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = line.find_first_not_of(ScriptKeyword::Separators, end);
    }
    return words;
}

// The screen and window are stored before the reader tries the source, so they are set even when
// this returns false. Both are borrowed: the destructor closes the reader and leaves them alone.
bool CMMScript::OpenFile(CMMScreen* screen, CMMWnd* window, const std::string& name)
{
    m_pScreen = screen;
    m_pWnd = window;
    return m_reader.OpenFile(name);
}

bool CMMScript::OpenTable(CMMScreen* screen, CMMWnd* window, const char* const* table)
{
    m_pScreen = screen;
    m_pWnd = window;
    return m_reader.OpenTable(table);
}

bool CMMScript::OpenResource(CMMScreen* screen, CMMWnd* window, const std::string& name)
{
    m_pScreen = screen;
    m_pWnd = window;
    return m_reader.OpenResource(name);
}

bool CMMScript::OpenResourceText(CMMScreen* screen, CMMWnd* window, const std::string& text)
{
    m_pScreen = screen;
    m_pWnd = window;
    return m_reader.OpenResourceText(text);
}

bool CMMScript::LoadScreen(int n)
{
    CMMObj* background = FindScreen(n);
    if (!background)
        return false;
    // The result is dropped on purpose of the return value: once the background exists the screen
    // counts as loaded, even if a later statement cuts its object list short.
    ParseObjects(background);
    return true;
}

bool CMMScript::AddObjectsFrom(const char* const* table)
{
    // The script's own source is set aside while the table is read and put back afterwards, so a
    // later LoadScreen still searches the script.
    CMMDescReader::Source kept = m_reader.TakeSource();
    CMMDescReader::Source tableSource;
    tableSource.table = table;
    m_reader.RestoreSource(tableSource);
    // There is no current object yet, so event clauses ahead of the table's first BUTTON line are
    // skipped.
    ParseObjects(nullptr);
    m_reader.RestoreSource(kept);
    return true;
}

CMMObj* CMMScript::FindScreen(int n)
{
    if (!m_pScreen)
        return nullptr;
    // The search restarts from the top, because an earlier load leaves the reader somewhere inside
    // the script.
    m_reader.Seek(0);
    // Counts open MENU blocks. While it is above zero, lines other than MENU and END are passed
    // over, so a SCREEN word inside a menu is not taken for a screen heading.
    int depth = 0;
    std::string line;
    std::vector<std::string> words;
    bool found = false;
    while (!found && m_reader.ReadLine(line)) {
        words = SplitWords(line);
        if (words.empty())
            continue;
        if (isKeyword(words[0], ScriptKeyword::Menu)) {
            ++depth;
        } else if (isKeyword(words[0], ScriptKeyword::End)) {
            // A stray END must not push the depth below zero, or the next MENU would no longer
            // hide its contents.
            if (depth > 0)
                --depth;
        } else if (depth > 0) {
            continue;
        } else if (isKeyword(words[0], ScriptKeyword::Screen)) {
            if (words.size() < 2)
                continue;
            // With n = 0 the first SCREEN line that has a second word is taken, whatever its
            // number; otherwise that word must equal n.
            if (n != 0 && ParseNumber(words[1]) != n)
                continue;
            found = true;
        }
    }
    // The third word names the background picture. The search has already stopped at the matching
    // line, so a heading without a picture fails here and a later one with the same number is not
    // tried.
    if (!found || words.size() < 3)
        return nullptr;
    std::unique_ptr<CMMObj> background;
    try {
        // Built before the old objects are deleted, so that a picture that cannot be made leaves
        // the present screen intact. A CUserException ends in a quiet null, while exhausted memory
        // is also reported.
        background = std::make_unique<CMMDIBitmap>(m_pWnd, m_pScreen, platform::Point{0, 0}, words[2], "", "");
    } catch (const CUserException&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        reportOutOfMemory();
        return nullptr;
    }
    m_pScreen->DeleteAllObjects();
    CMMObj* appended = m_pScreen->Append(std::move(background));
    if (!appended)
        reportOutOfMemory();
    return appended;
}

bool CMMScript::ParseObjects(CMMObj* current)
{
    std::string line;
    for (;;) {
        // Remembered before the line is read, so that the SCREEN line of the next screen can be
        // handed back to the reader.
        const long position = m_reader.Tell();
        if (position == -1)
            return false;
        if (!m_reader.ReadLine(line))
            return true;
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0][0] == ScriptKeyword::Comment)
            continue;
        const std::string keyword = platform::toUpper(words[0]);
        if (keyword == ScriptKeyword::Button) {
            // Operands start at word 1 after a BUTTON statement, but at word 2 in a clause, where
            // the event word comes first.
            current = ParseButton(words, 1);
        } else if (keyword == ScriptKeyword::Menu) {
            current = nullptr;
        } else if (keyword == ScriptKeyword::LeftClick || keyword == ScriptKeyword::LeftDoubleClick
                   || keyword == ScriptKeyword::RightClick || keyword == ScriptKeyword::FlyOver) {
            if (!current || dynamic_cast<CMMMenu*>(current))
                continue;
            // A failed clause clears the current object, which makes the test at the end of the
            // loop stop the parse.
            if (!ParseClause(keyword, current, words))
                current = nullptr;
        } else if (keyword == ScriptKeyword::NoTabStop) {
            if (current)
                current->SetTabStop(false);
        } else if (keyword == ScriptKeyword::KeyboardAccelerator) {
            // Only the first character of the operand becomes the hot key.
            if (current && words.size() > 1)
                current->SetHotKey(words[1][0]);
        } else if (keyword == ScriptKeyword::Screen) {
            m_reader.Seek(position);
            return true;
        }
        // Reached with null after a button or clause that failed, and ends the object list there.
        // Blank lines, comments and clauses skipped for want of an object go round through
        // continue and do not stop the parse.
        if (!current)
            return false;
    }
}

// Makes a button in one of two forms, chosen by the third operand. "10 20 110 60" has a positive
// third number and gives the rectangle from (10, 20) to (110, 60). "10 20 up down" reads "up" as 0
// and so gives a button at (10, 20) with those two pictures and an empty third name. A picture
// name that begins with a positive number is therefore taken as a rectangle.
CMMObj* CMMScript::ParseButton(const std::vector<std::string>& words, std::size_t first)
{
    // x, y and a third operand are required.
    if (words.size() < first + 3 || !m_pScreen)
        return nullptr;
    const std::int16_t x = low16(ParseNumber(words[first]));
    const std::int16_t y = low16(ParseNumber(words[first + 1]));
    const long third = ParseNumber(words[first + 2]);
    std::unique_ptr<CMMObj> object;
    try {
        if (third > 0) {
            if (words.size() < first + 4)
                return nullptr;
            const long bottom = ParseNumber(words[first + 3]);
            // A bottom that is zero, or a word that does not start with a number, refuses the
            // button.
            if (bottom == 0)
                return nullptr;
            object =
                std::make_unique<CMMDIBitmap>(m_pWnd, m_pScreen, platform::Rect{x, y, low16(third), low16(bottom)});
        } else {
            auto picture = [&](std::size_t index) -> std::string {
                if (words.size() <= index || words[index] == ScriptKeyword::NoPicture)
                    return std::string();
                return words[index];
            };
            object = std::make_unique<CMMDIBitmap>(m_pWnd, m_pScreen, platform::Point{x, y}, picture(first + 2),
                                                   picture(first + 3), picture(first + 4));
        }
    } catch (const CUserException&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        reportOutOfMemory();
        return nullptr;
    }
    // The screen takes ownership; callers get a plain pointer that is good for as long as the
    // screen keeps the object.
    CMMObj* appended = m_pScreen->Append(std::move(object));
    if (!appended)
        reportOutOfMemory();
    return appended;
}

// Returns true for a clause that is too short or not accepted, so parsing goes on with the same
// object. False is kept for a nested button that could not be made and for exhausted memory.
bool CMMScript::ParseClause(std::string_view event, CMMObj* current, const std::vector<std::string>& words)
{
    using namespace ScriptKeyword;
    if (words.size() < 2)
        return true;
    // Unlike the event word, the action word is compared as written, without upper-casing.
    const std::string& action = words[1];
    if (!eventAccepts(event, action))
        return true;
    auto operand = [&](std::size_t index) -> const std::string* {
        return words.size() > index ? &words[index] : nullptr;
    };
    std::unique_ptr<CMMAction> made;
    try {
        if (action == Screen) {
            if (!operand(2))
                return true;
            // The number travels as 16 unsigned bits and CMMWnd::GoToScreen reads it back as
            // signed, so -1 is posted as 65535 and arrives as -1.
            made = std::make_unique<CMMPostMsg>(m_pWnd, WM_GOTOSCREEN,
                                                static_cast<std::uint16_t>(ParseNumber(*operand(2))), 0);
        } else if (action == PreviousScreen) {
            made = std::make_unique<CMMPostMsg>(m_pWnd, WM_PREVSCREEN, 0, 0);
        } else if (action == PostMessage) {
            if (!operand(2))
                return true;
            const auto message = static_cast<std::uint16_t>(ParseNumber(*operand(2)));
            // A script posts only what a screen window answers, and never a
            // message whose lParam names a text.
            if (message == 0 || !IsScriptPostableMessage(message))
                return true;
            // Missing parameters count as 0. wParam is cut to 16 bits, so 70000 is posted as 4464,
            // while lParam keeps 32.
            const auto wParam = static_cast<std::uint16_t>(operand(3) ? ParseNumber(*operand(3)) : 0);
            const auto lParam = static_cast<std::int32_t>(operand(4) ? ParseNumber(*operand(4)) : 0);
            made = std::make_unique<CMMPostMsg>(m_pWnd, message, wParam, lParam);
        } else if (action == Wave) {
            if (!operand(2))
                return true;
            made = std::make_unique<CMMPlayWav>(*operand(2), m_pWnd);
        } else if (action == Avi) {
            if (!operand(2))
                return true;
            const std::int16_t x = operand(3) ? low16(ParseNumber(*operand(3))) : 0;
            const std::int16_t y = operand(4) ? low16(ParseNumber(*operand(4))) : 0;
            made = std::make_unique<CMMPlayAvi>(*operand(2), x, y, m_pWnd);
        } else if (action == Button) {
            CMMObj* object = ParseButton(words, 2);
            if (!object)
                return false;
            if (event == LeftClick) {
                object->SetParent(current);
                made = std::make_unique<CMMActivateObj>(object);
            } else {
                // Fly-over is the other event that accepts BUTTON, so this branch belongs to it.
                // The object starts inactive and is tied to the hover through the CMMDisplayObj
                // action.
                object->SetActive(false);
                made = std::make_unique<CMMDisplayObj>(object);
            }
        }
    } catch (const std::bad_alloc&) {
        reportOutOfMemory();
        return false;
    }
    if (!made)
        return true;
    bool added = false;
    // The final else can only be fly-over, since eventAccepts has turned away other event words.
    if (event == LeftClick)
        added = current->AddClickAction(std::move(made));
    else if (event == LeftDoubleClick)
        added = current->AddDblClickAction(std::move(made));
    else if (event == RightClick)
        added = current->AddRightClickAction(std::move(made));
    else
        added = current->AddFlyOverAction(std::move(made));
    if (!added) {
        reportOutOfMemory();
        return false;
    }
    return true;
}

} // namespace shell
