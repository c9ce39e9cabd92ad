// One person or business of the address store: a business flag and eleven
// strings, stored in a person stream of "personal.dat" as a 16-bit flag and
// the strings in archive form, in the order of their numbers.
#pragma once

#include "platform/archive/Archive.h"

#include <array>
#include <cstdint>
#include <string>

class CPIRecord {
public:
    enum Field : int {
        Name = 0, // the person's name, or a business's contact
        Address = 1,
        Address2 = 2,
        City = 3,
        State = 4,
        Phone1 = 5,
        Extension1 = 6,
        Phone2 = 7,
        Extension2 = 8,
        Fax = 9,
        Zip = 10,
    };
    static constexpr int FieldCount = 11;

    CPIRecord() = default;

    // Flag 0 and eleven empty strings.
    void Clear();
    void Serialize(platform::Archive& archive);

    bool IsBusiness() const { return m_business != 0; }
    std::uint16_t GetBusinessFlag() const { return m_business; }
    void SetBusinessFlag(std::uint16_t flag) { m_business = flag; }
    const std::string& Get(int field) const { return m_strings.at(field); }
    void Set(int field, const std::string& text) { m_strings.at(field) = text; }

    friend bool operator==(const CPIRecord&, const CPIRecord&) = default;

private:
    std::uint16_t m_business = 0; // 1 for a business
    std::array<std::string, FieldCount> m_strings;
};
