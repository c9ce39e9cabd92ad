// An entry of the template index.
#include "document/CTemplateIndexEntry.h"

#include "document/CatalogText.h"

#include <cstring>

// Keeps a template's file name in a zero-filled field of fixed room with its location beside it;
// only the name reaches the archive, so a loaded entry needs Set to regain a location.
void CTemplateIndexEntry::Clear()
{
    std::memset(m_name, 0, sizeof m_name);
    m_location = 0;
}

void CTemplateIndexEntry::Set(std::string_view name, std::uint16_t location)
{
    SetCatalogText(m_name, NameRoom, name);
    m_location = location;
}

void CTemplateIndexEntry::Store(platform::Archive& archive) const
{
    WriteZString(archive, m_name);
}

void CTemplateIndexEntry::Load(platform::Archive& archive)
{
    ReadZString(archive, m_name, NameRoom);
    m_location = 0;
}
