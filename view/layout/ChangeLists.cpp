// What waits to be laid out again (see ChangeLists.h).
#include "view/layout/ChangeLists.h"

// Entries are appended in call order without a check for duplicates, so one section may be listed
// several times.
void ChangeLists::AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex)
{
    m_fields.push_back(ChangedField{field, repeatIndex});
}

void ChangeLists::ClearChangedFields()
{
    m_fields.clear();
    // clear alone would keep the capacity, as it does for the section list below.
    m_fields.shrink_to_fit();
}

void ChangeLists::AppendChangedSection(CcsiSection* section, std::uint16_t repetition)
{
    m_sections.push_back(ChangedSection{section, repetition});
}

void ChangeLists::ClearChangedSections()
{
    m_sections.clear();
}

void ChangeLists::Clear()
{
    ClearChangedFields();
    ClearChangedSections();
    m_repeatRemoved = false;
}

void ChangeLists::RemoveChangedSection(const CcsiSection* section)
{
    // Drops the section's entries for whatever repetition they name.
    std::erase_if(m_sections, [section](const ChangedSection& changed) { return changed.section == section; });
}
