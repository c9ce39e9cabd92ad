// What waits to be laid out again on the screen: the answer-change list
// (each field whose answer the document stored or removed, with its repeat
// index), which the view consumes at the interview's next answer update;
// the edit change list (each section whose paragraphs an edit changed,
// with its repetition), which the next re-layout after an edit consumes;
// and whether a repetition was removed since the last all-repetition
// re-layout (an answer update then adds no repetition).
#pragma once

#include <cstdint>
#include <vector>

class CcsiField;
class CcsiSection;

class ChangeLists {
public:
    struct ChangedField {
        const CcsiField* field;
        std::uint16_t repeatIndex;
    };
    struct ChangedSection {
        CcsiSection* section;
        std::uint16_t repetition;
    };

    void AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex);
    const std::vector<ChangedField>& GetChangedFields() const { return m_fields; }
    // Emptied, and their storage freed.
    void ClearChangedFields();

    void AppendChangedSection(CcsiSection* section, std::uint16_t repetition);
    const std::vector<ChangedSection>& GetChangedSections() const { return m_sections; }
    void ClearChangedSections();
    // An edit deleted the section: nothing may lay it out again.
    void RemoveChangedSection(const CcsiSection* section);

    bool IsRepeatRemoved() const { return m_repeatRemoved; }
    void SetRepeatRemoved(bool removed) { m_repeatRemoved = removed; }

    void Clear();

private:
    std::vector<ChangedField> m_fields;
    std::vector<ChangedSection> m_sections;
    bool m_repeatRemoved = false;
};
