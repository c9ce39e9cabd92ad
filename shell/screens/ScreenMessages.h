// The private messages of the picture screens: those that every screen
// window answers, those of the main screen and of the category browser, and
// the standard messages that screen actions post. Numbers are the ones the
// screen scripts write in decimal.
#pragma once

namespace shell {

inline constexpr unsigned WM_GOTOSCREEN = 0x701;
inline constexpr unsigned WM_PREVSCREEN = 0x702;
inline constexpr unsigned WM_NEWINCATEGORY = 0x703;
inline constexpr unsigned WM_OPENFROMMAINSCREEN = 0x704;
inline constexpr unsigned WM_SHOWCATEGORY = 0x70a;
inline constexpr unsigned WM_CHOOSEDOCUMENT = 0x70b;
inline constexpr unsigned WM_DOCUMENTHOVER = 0x70c;
inline constexpr unsigned WM_BACKTOMAINSCREEN = 0x70d;
inline constexpr unsigned WM_SUGGESTDOCUMENTS = 0x714;
inline constexpr unsigned WM_SHOWEXPERTTOPIC = 0x715;
inline constexpr unsigned WM_EXPERTHELP = 0x716;
inline constexpr unsigned WM_STARTTOUR = 0x717;
inline constexpr unsigned WM_SHOWCASEHELP = 0x718;
inline constexpr unsigned WM_EXITPROGRAM = 0x719;
// lParam of these two: the id of a platform::MessageText naming the file.
inline constexpr unsigned WM_PLAYWAVE = 0x71f;
inline constexpr unsigned WM_PLAYVIDEO = 0x720;
// Queries of an outside testing tool to the New Document dialog.
inline constexpr unsigned WM_QUERYCATEGORY = 0x7ca;
inline constexpr unsigned WM_QUERYDOCUMENT = 0x7cb;
inline constexpr unsigned WM_QUERYITEM = 0x7ce;

inline constexpr unsigned WM_VSCROLL = 0x0115;
inline constexpr unsigned SB_LINEUP = 0;
inline constexpr unsigned SB_LINEDOWN = 1;
inline constexpr unsigned SB_PAGEUP = 2;
inline constexpr unsigned SB_PAGEDOWN = 3;

// The command of every item of a bitmap menu's popup.
inline constexpr int BitmapMenuCommand = 256;

// True for the messages that a screen script's POSTMSG may post: the ones
// the screen windows answer, without those whose lParam names a text.
bool IsScriptPostableMessage(unsigned message);

} // namespace shell
