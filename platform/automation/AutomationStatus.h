// Status codes of automation calls, with the values OLE gives them, so that
// a caller's messages can show the familiar numbers ("HRESULT= 0x80040154").
#pragma once

#include <cstdint>
#include <string>

namespace platform {

namespace AutomationStatus {
inline constexpr std::uint32_t Ok = 0;
inline constexpr std::uint32_t ClassNotRegistered = 0x80040154; // no such ProgID or server entry
inline constexpr std::uint32_t ServerExecFailure = 0x80080005; // the server could not be reached or started
inline constexpr std::uint32_t UnknownName = 0x80020006; // no method of that name
inline constexpr std::uint32_t TypeMismatch = 0x80020005; // an argument cannot be coerced
inline constexpr std::uint32_t BadParamCount = 0x8002000E; // wrong number of arguments
inline constexpr std::uint32_t Exception = 0x80020009; // the method itself failed
inline constexpr std::uint32_t Disconnected = 0x80010108; // the object is gone
} // namespace AutomationStatus

// A failed step: the status and a readable message (Windows-1252).
struct AutomationError {
    std::uint32_t status = AutomationStatus::Ok;
    std::string message;
};

} // namespace platform
