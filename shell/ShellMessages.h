// The private window messages that the main frame receives, with their
// numbers. Senders lower in the program use the same numbers (the document
// posts, the answer controls send); the frame's handlers are in
// CMainFrame.
#pragma once

namespace shell {

inline constexpr unsigned WM_SHOWMAINSCREEN = 0x700;
inline constexpr unsigned WM_STARTINTERVIEW = 0x705;
inline constexpr unsigned WM_ENDINTERVIEW = 0x706;
inline constexpr unsigned WM_ANSWERFOCUS = 0x707;
inline constexpr unsigned WM_ANSWERCHANGED = 0x708;
inline constexpr unsigned WM_PERSONPICKED = 0x709;
inline constexpr unsigned WM_SHOWEDITOR = 0x70f;
inline constexpr unsigned WM_SHOWINTERVIEWMENU = 0x710;
inline constexpr unsigned WM_EDITMODECHANGED = 0x71a;
inline constexpr unsigned WM_INTERVIEWDONE = 0x71b;
inline constexpr unsigned WM_RESUMEINTERVIEW = 0x71c;
inline constexpr unsigned WM_TOOLBARSETTINGS = 0x71e;
inline constexpr unsigned WM_QUESTIONNAIRE = 0x721;
inline constexpr unsigned WM_DOCINFOHELP = 0x722;
inline constexpr unsigned WM_PERSONLISTCHANGED = 0x724;

} // namespace shell
