// The category browser's built-in scripts (see BrowserScripts.h). 1805 is
// WM_BACKTOMAINSCREEN and 1816 WM_SHOWCASEHELP, written in decimal as
// scripts write messages.

#include "shell/screens/BrowserScripts.h"

namespace shell {

// Holds the browser's screens and extra page objects as script text, one command to a line, in a
// 16- and a 256-colour edition. The header declares the arrays without a size, so a reader has to
// stop at the closing null. Screen 2 has only its background here; its main-screen button comes
// from the extras table of the same edition.
const char* const BrowserScript16[] = {"SCREEN 1 bkgrnd16.bmp",
                                       "BUTTON 500 9 main1.bmp main2.bmp",
                                       "KBACCEL M",
                                       "LBTNCLK POSTMSG 1805",
                                       "NOTABSTOP",
                                       "SCREEN 2 bkgrnd16.bmp",
                                       nullptr};

// This edition has its own button position and names three pictures for the button where the
// 16-colour one names two.
const char* const BrowserScript256[] = {"SCREEN 1 docbkgd.bmp",
                                        "BUTTON 515 7 main_btn.bmp main_bt2.bmp main_bt3.bmp",
                                        "KBACCEL M",
                                        "LBTNCLK POSTMSG 1805",
                                        "NOTABSTOP",
                                        "SCREEN 2 docbkgd.bmp",
                                        nullptr};

// There is no SCREEN line, because these objects join a page that already exists. The main-screen
// button repeats the position 500 9 of screen 1, so it stays put between pages; move both
// together.
const char* const BrowserExtras16[] = {"BUTTON 276 9 related1.bmp related2.bmp",
                                       "LBTNCLK POSTMSG 1816",
                                       "NOTABSTOP",
                                       "KBACCEL P",
                                       "BUTTON 500 9 main1.bmp main2.bmp ",
                                       "KBACCEL M",
                                       "LBTNCLK POSTMSG 1805",
                                       "NOTABSTOP",
                                       nullptr};

// The second button matches the one in BrowserScript256, at 515 7. P and M are taken as keys on
// this page.
const char* const BrowserExtras256[] = {"BUTTON 407 7 show_cvl.bmp show_cv2.bmp ",
                                        "LBTNCLK POSTMSG 1816",
                                        "NOTABSTOP",
                                        "KBACCEL P",
                                        "BUTTON 515 7 main_btn.bmp main_bt2.bmp main_bt3.bmp",
                                        "KBACCEL M",
                                        "LBTNCLK POSTMSG 1805",
                                        "NOTABSTOP",
                                        nullptr};

} // namespace shell
