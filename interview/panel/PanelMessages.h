// The private messages between the interview's answer controls, the main
// frame and the interview panel, with the numbers the program has always
// used. A control names itself by its control id in lParam (never by
// address); the panel looks the id up among its own controls.
#pragma once

#include "platform/ui/Messages.h"

namespace PanelMessage {
inline constexpr unsigned AnswerFocus = 0x707; // wParam slot, lParam control id
inline constexpr unsigned AnswerChanged = 0x708; // wParam slot, lParam control id
inline constexpr unsigned PersonPicked = 0x709; // wParam slot, lParam item index or PersonFieldLeft
inline constexpr unsigned AnswerUpdated = 0x70e;
inline constexpr unsigned InterviewDone = 0x71b;
inline constexpr unsigned DocInfoHelp = 0x722; // wParam help context, 0 the index
inline constexpr unsigned PersonListChanged = 0x724;
inline constexpr unsigned GiveFocusBack = 0x725; // to an open drop-down
// The testing tool's queries of the panel.
inline constexpr unsigned QueryFocusInfo = 0x7c8;
inline constexpr unsigned QueryState = 0x7c9;
inline constexpr unsigned QueryRepeatMode = 0x7cf;
} // namespace PanelMessage

// lParam of PersonPicked when a person field lost the focus after its text
// changed: any value above 10000 says "the field itself".
inline constexpr platform::LParam PersonFieldLeft = 0x10000;
