// The screen-script parser: finds screen n of a script and turns its
// statements into the objects and actions of a screen (object 0 the
// background, then every BUTTON statement and every BUTTON clause in line
// order), and adds the object lines of a table to a screen as it stands.
// Unknown statements and clauses are skipped without complaint, as the
// format wants; a failed statement ends the screen's object list there.
#pragma once

#include "shell/screens/CMMDescReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace shell {

class CMMObj;
class CMMScreen;
class CMMWnd;

class CMMScript {
public:
    CMMScript() = default;
    ~CMMScript();
    CMMScript(const CMMScript&) = delete;
    CMMScript& operator=(const CMMScript&) = delete;

    bool OpenFile(CMMScreen* screen, CMMWnd* window, const std::string& name);
    bool OpenTable(CMMScreen* screen, CMMWnd* window, const char* const* table);
    bool OpenResource(CMMScreen* screen, CMMWnd* window, const std::string& name);
    bool OpenResourceText(CMMScreen* screen, CMMWnd* window, const std::string& text);

    // TRUE when screen n (0: the first SCREEN line) was found and its
    // background made; else FALSE and the screen keeps what it had.
    bool LoadScreen(int n);
    // Parses the table's object lines into the screen as it stands; TRUE.
    bool AddObjectsFrom(const char* const* table);

    // A decimal number as the format reads one: leading blanks and tabs,
    // an optional sign, digits up to the first other character; 0 for a
    // word that does not begin with a number.
    static long ParseNumber(std::string_view word);
    static std::vector<std::string> SplitWords(std::string_view line);

private:
    CMMObj* FindScreen(int n);
    bool ParseObjects(CMMObj* current);
    CMMObj* ParseButton(const std::vector<std::string>& words, std::size_t first);
    // An event clause: TRUE when it succeeded (also when it added nothing).
    bool ParseClause(std::string_view event, CMMObj* current, const std::vector<std::string>& words);

    CMMScreen* m_pScreen = nullptr;
    CMMWnd* m_pWnd = nullptr;
    CMMDescReader m_reader;
};

} // namespace shell
