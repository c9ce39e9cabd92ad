// The private window messages that the document posts to the main window,
// with the numbers the main frame handles them by. The document never waits
// for their handling.
#pragma once

namespace DocumentMessage {
inline constexpr unsigned ShowMainScreen = 0x700; // wParam 0: Main Screen command, 1: after Close
inline constexpr unsigned StartInterview = 0x705;
inline constexpr unsigned EndInterview = 0x706;
inline constexpr unsigned ShowEditor = 0x70f; // wParam 1: without the editor notice
inline constexpr unsigned ShowInterviewMenu = 0x710;
inline constexpr unsigned ResumeInterview = 0x71c;
inline constexpr unsigned Questionnaire = 0x721;
} // namespace DocumentMessage

// The application modes, the word the shell keeps and the header records.
namespace EditMode {
inline constexpr unsigned short None = 0;
inline constexpr unsigned short Interview = 1;
inline constexpr unsigned short Editor = 2;
} // namespace EditMode
