// Fields in pre-order with their flow entries (see SampleFieldList.h).
#include "tools/sample-templates/SampleFieldList.h"

#include <stdexcept>

// Turns plain descriptions of fields into builder calls, with one running count shared by the
// three add overloads. Each add first goes through words, which compares the given number with the
// count, advances it and fills in the flow words. Entries, controls and person fields can
// therefore be mixed, but must arrive in number order. A mismatch throws before the builder is
// called, so that field is not added.
TemplateFieldWords SampleFieldList::words(std::uint16_t number, std::uint16_t kind, std::uint16_t helpTopic,
                                          std::uint16_t flags, const CcsiField* group)
{
    if (number != m_count)
        throw std::logic_error("sample field " + std::to_string(number) + " added as field " + std::to_string(m_count));
    ++m_count;
    TemplateFieldWords result;
    result.header = helpTopic;
    result.flags = flags;
    result.flowIndex = number;
    // A repeating group is recognised by its kind, its members by their group pointer.
    result.extra = (group || kind == CcsiField::RepeatGroupKind) ? 1 : 0;
    return result;
}

CcsiEntryField* SampleFieldList::add(const Entry& entry)
{
    TemplateFieldWords w = words(entry.number, entry.kind, entry.helpTopic, entry.flags, entry.group);
    return m_builder.addEntryField(entry.group, entry.id, entry.kind, entry.shownAt, entry.defaultText, entry.width,
                                   entry.decimals, w);
}

CcsiControlField* SampleFieldList::add(const Control& control)
{
    TemplateFieldWords w = words(control.number, control.kind, control.helpTopic, 0, control.group);
    return m_builder.addControlField(control.group, control.id, control.kind, control.valueFormat, control.rangeStart,
                                     control.rangeEnd, w);
}

CcsiPiEntryField* SampleFieldList::add(const Person& person)
{
    TemplateFieldWords w = words(person.number, person.kind, person.helpTopic, 0, nullptr);
    return m_builder.addPersonalField(nullptr, person.id, person.kind, person.shownAt, person.infoKey, nullptr, w);
}
