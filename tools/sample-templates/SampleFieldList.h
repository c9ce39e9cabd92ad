// Adds the fields of a sample template in the pre-order of the field tree,
// so that the numbers the rule programs use (a field's position in that
// order) are the numbers the header names. Every field gets the flow entry
// of its own number; a repeating group and its members get the extra word
// that marks repeating answers. A field added out of order is a mistake in
// the sample's code and throws std::logic_error.
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include <cstdint>
#include <string>

class SampleFieldList {
public:
    explicit SampleFieldList(TemplateBuilder& builder) : m_builder(builder) {}

    struct Entry {
        std::uint16_t number;
        std::uint32_t id;
        std::uint16_t kind;
        CcsiEntryFragment* shownAt = nullptr;
        std::string defaultText = {};
        std::uint16_t width = 20;
        std::uint16_t decimals = 0; // the pick-list number for kind 6
        std::uint16_t helpTopic = 0;
        std::uint16_t flags = 0;
        CcsiField* group = nullptr;
    };
    CcsiEntryField* add(const Entry& entry);

    struct Control {
        std::uint16_t number;
        std::uint32_t id;
        std::uint16_t kind;
        std::uint16_t valueFormat = 0;
        CcsiFragment* rangeStart = nullptr;
        CcsiFragment* rangeEnd = nullptr;
        std::uint16_t helpTopic = 0;
        CcsiField* group = nullptr;
    };
    CcsiControlField* add(const Control& control);

    // A field that the address store fills (key 0x3001 the name, 0x3A27
    // the city, 0x3A1A the telephone, ...); the fields of one person are
    // joined in a ring with TemplateBuilder's linked fields.
    struct Person {
        std::uint16_t number;
        std::uint32_t id;
        std::uint16_t kind;
        CcsiEntryFragment* shownAt = nullptr;
        std::uint16_t infoKey = 0;
        std::uint16_t helpTopic = 0;
    };
    CcsiPiEntryField* add(const Person& person);

    // The number of fields added so far: the template's flow entry count.
    std::uint16_t count() const { return m_count; }

private:
    TemplateFieldWords words(std::uint16_t number, std::uint16_t kind, std::uint16_t helpTopic, std::uint16_t flags,
                             const CcsiField* group);

    TemplateBuilder& m_builder;
    std::uint16_t m_count = 0;
};
