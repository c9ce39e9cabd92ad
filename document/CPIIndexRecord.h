// One entry of the address store's index: the name that lists show for a
// person, how much of it is the plain name when a suffix tells equal names
// apart, and the number that names the person's stream.
#pragma once

#include "platform/archive/PersistentObject.h"

#include <cstdint>
#include <string>

class CPIIndexRecord : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(CPIIndexRecord)

public:
    // The name length of a list name that is the plain name throughout.
    static constexpr std::uint16_t WholeName = 0x7fff;

    CPIIndexRecord() = default;
    CPIIndexRecord(std::string listName, std::uint16_t personNumber)
        : m_listName(std::move(listName)), m_personNumber(personNumber)
    {}

    // The whole list name, or its first name-length characters.
    std::string GetPlainName() const;
    void serialize(platform::Archive& archive) override;

    const std::string& GetListName() const { return m_listName; }
    void SetListName(const std::string& name) { m_listName = name; }
    std::uint16_t GetNameLength() const { return m_nameLength; }
    void SetNameLength(std::uint16_t length) { m_nameLength = length; }
    std::uint16_t GetPersonNumber() const { return m_personNumber; }

private:
    std::string m_listName;
    std::uint16_t m_nameLength = WholeName;
    std::uint16_t m_personNumber = 0;
};
