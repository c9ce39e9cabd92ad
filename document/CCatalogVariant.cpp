// A variant of a catalogue document.
#include "document/CCatalogVariant.h"

#include "document/CatalogLocations.h"
#include "document/CatalogText.h"

#include <cstring>

void CCatalogVariant::Clear()
{
    // Both arrays are filled over their full size, not just given a leading zero, so a cleared
    // record holds no leftover bytes and both names read as empty text.
    std::memset(m_name, 0, sizeof m_name);
    std::memset(m_templateName, 0, sizeof m_templateName);
}

void CCatalogVariant::Set(std::string_view name, std::string_view templateName)
{
    SetCatalogText(m_name, NameRoom, name);
    SetCatalogText(m_templateName, TemplateNameRoom, templateName);
}

void CCatalogVariant::Store(platform::Archive& archive) const
{
    // Load reads the two texts back in this order, so a change of order here has to be made there
    // as well.
    WriteZString(archive, m_name);
    WriteZString(archive, m_templateName);
}

void CCatalogVariant::Load(platform::Archive& archive)
{
    ReadZString(archive, m_name, NameRoom);
    ReadZString(archive, m_templateName, TemplateNameRoom);
}

bool CCatalogVariant::GetTemplatePath(std::string& path) const
{
    return CatalogTemplatePath(m_templateName, path);
}
