// The message-box service, free of any toolkit, so that model code and its
// tests can ask the user and get an answer.
//
// showMessageBox hands the request to one process-wide handler. The GUI
// installs a handler that shows a real dialog; tests install one that
// records the request and answers. Without a handler the text is printed to
// standard error and the default button's result is returned (the button
// chosen by the default-button bits, counted within the buttons of the
// style).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Button sets.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_RETRYCANCEL = 0x0005;
constexpr unsigned MB_TYPEMASK = 0x000F;
// Icons.
constexpr unsigned MB_ICONHAND = 0x0010;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONERROR = MB_ICONHAND;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr unsigned MB_ICONASTERISK = 0x0040;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned MB_ICONMASK = 0x00F0;
// Default button.
constexpr unsigned MB_DEFBUTTON1 = 0x0000;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;
constexpr unsigned MB_DEFBUTTON3 = 0x0200;
constexpr unsigned MB_DEFMASK = 0x0F00;
// Modality (accepted, no effect in a single-window program).
constexpr unsigned MB_APPLMODAL = 0x0000;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_TASKMODAL = 0x2000;

// Results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
    std::string text; // Windows-1252
    std::string caption; // Windows-1252; empty means the program's name
    unsigned style = MB_OK;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

int showMessageBox(const std::string& text, const std::string& caption = {}, unsigned style = MB_OK);

// Installs the handler and returns the one it replaces (empty for the
// default). An empty handler restores the default.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

// The results of the style's buttons, left to right ({IDYES, IDNO, IDCANCEL}
// for MB_YESNOCANCEL); an unknown button set counts as MB_OK.
std::vector<int> messageBoxButtons(unsigned style);
// The result of the default button of the style.
int defaultMessageBoxResult(unsigned style);
// Whether a result is one of the style's buttons (a handler's answer that
// is not, is taken as the default button's).
bool isMessageBoxResultOf(unsigned style, int result);

} // namespace platform
