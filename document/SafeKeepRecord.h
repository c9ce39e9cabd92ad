// The safekeeping record of a document: exactly 22 strings of notes about
// the signed paper document (when it was signed, where it and the copies
// are, when to review it, who has copies) with a mirror of the main summary
// fields, kept in the stream "HLX SafeKeeping": a 16-bit count, then that
// many archive strings in list order.
#pragma once

#include "platform/storage/Storage.h"

#include <array>
#include <string>
#include <vector>

namespace SafeKeep {
inline constexpr const char* StreamName = "HLX SafeKeeping";
inline constexpr int Count = 22;
// The positions that something fills; the others stay empty and are kept.
inline constexpr int Title = 0;
inline constexpr int Subject = 1;
inline constexpr int Author = 2;
inline constexpr int Keywords = 3;
inline constexpr int Comments = 4;
inline constexpr int Template = 5;
inline constexpr int AppName = 15;
inline constexpr int DateSigned = 17;
inline constexpr int SignedLocation = 18;
inline constexpr int ReviewPlan = 19;
inline constexpr int MyCopies = 20;
inline constexpr int GivenTo = 21;
} // namespace SafeKeep

class SafeKeepRecord {
public:
    // 22 empty strings.
    SafeKeepRecord() { InitSafeKeepStrings(); }

    void InitSafeKeepStrings() { m_strings.assign(SafeKeep::Count, std::string()); }
    void ClearSafeKeepStrings() { m_strings.clear(); }

    // Positions outside 0-21 are ignored by the setter and read as empty.
    void SetSafeKeepString(int position, const std::string& text);
    std::string GetSafeKeepString(int position) const;
    const std::vector<std::string>& strings() const { return m_strings; }

    // Loading: false, with the record unchanged, when the stream is absent
    // (a document without it still opens); otherwise the strings read,
    // filled up with empty ones to 22. A damaged stream raises the archive's
    // exception and leaves the record unchanged. Storing: a failed creation
    // raises the file exception; true otherwise.
    bool SerializeSafeKeepStream(platform::Storage& storage, bool loading);

private:
    std::vector<std::string> m_strings;
};
