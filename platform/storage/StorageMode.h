// Open modes of compound files, storages and streams, and commit flags.
//
// A mode is a bit set made of one access value, one sharing value and any of
// the other flags; the numbers are the ones stored programs and the callers
// of the system use (0x10, 0x12, 0x20, 0x1012, ...).
//
// Rules enforced by the service:
// - Access is Read, Write or ReadWrite; the value 3 is an invalid flag.
// - A root opened or created for writing may be shared only as the sharing
//   value says; sharing is checked between every open of the same file, in
//   this process or another (locks on the file), and a conflict gives
//   ShareViolation.
// - Streams and sub-storages must be opened with ShareExclusive (as the
//   format's reference behaviour demands); an element is open through one
//   handle at a time (a second open gives AccessDenied; use Stream::clone for
//   a second cursor on a stream).
// - Transacted applies to the root: changes stay in memory until commit.
//   A sub-storage shares the transaction of its root (Transacted on a
//   sub-storage is accepted and works as direct); streams are never
//   transacted by themselves.
#pragma once

#include <cstdint>

namespace platform {

namespace StorageMode {
inline constexpr std::uint32_t Read = 0x0;
inline constexpr std::uint32_t Write = 0x1;
inline constexpr std::uint32_t ReadWrite = 0x2;
inline constexpr std::uint32_t AccessMask = 0x3;

inline constexpr std::uint32_t ShareDenyNone = 0x40;
inline constexpr std::uint32_t ShareDenyRead = 0x30;
inline constexpr std::uint32_t ShareDenyWrite = 0x20;
inline constexpr std::uint32_t ShareExclusive = 0x10;
inline constexpr std::uint32_t ShareMask = 0x70;

inline constexpr std::uint32_t Direct = 0x0;
inline constexpr std::uint32_t Transacted = 0x10000;
inline constexpr std::uint32_t Priority = 0x40000;

inline constexpr std::uint32_t FailIfThere = 0x0;
inline constexpr std::uint32_t Create = 0x1000;
inline constexpr std::uint32_t Convert = 0x20000;

inline constexpr std::uint32_t NoScratch = 0x100000;
inline constexpr std::uint32_t NoSnapshot = 0x200000;
inline constexpr std::uint32_t DeleteOnRelease = 0x4000000;
} // namespace StorageMode

namespace CommitFlag {
inline constexpr std::uint32_t Default = 0x0;
inline constexpr std::uint32_t Overwrite = 0x1;
inline constexpr std::uint32_t OnlyIfCurrent = 0x2;
inline constexpr std::uint32_t MerelyToDiskCache = 0x4;
} // namespace CommitFlag

} // namespace platform
