// A catalogue document.
#include "document/CCatalogDoc.h"

#include "document/CVariantArray.h"
#include "document/CatalogLocations.h"
#include "document/CatalogTemplateHead.h"
#include "platform/files/PathLookup.h"
#include "document/CatalogText.h"
#include "platform/archive/CMemoryException.h"

#include <cstring>
#include <new>

// Keeps one document record, with its cache form and the lookup of its description. The record has
// no destructor and is moved as bytes, so whoever holds the last copy must call FreeVariants, and
// Clear must come before the first Load. ReadDescription turns a template name into a path and
// reads the file's head anew at each call.
void CCatalogDoc::Clear()
{
    std::memset(m_title, 0, sizeof m_title);
    std::memset(m_templateName, 0, sizeof m_templateName);
    m_variants = nullptr;
}

void CCatalogDoc::SetTitle(std::string_view title)
{
    SetCatalogText(m_title, TitleRoom, title);
}

void CCatalogDoc::SetTemplateName(std::string_view name)
{
    SetCatalogText(m_templateName, TemplateNameRoom, name);
}

void CCatalogDoc::Store(platform::Archive& archive) const
{
    WriteZString(archive, m_title);
    WriteZString(archive, m_templateName);
    archive.writeWord(m_variants != nullptr ? 1 : 0);
    if (m_variants != nullptr)
        m_variants->Store(archive);
}

void CCatalogDoc::Load(platform::Archive& archive)
{
    ReadZString(archive, m_title, TitleRoom);
    ReadZString(archive, m_templateName, TemplateNameRoom);
    if (archive.readWord() != 0) {
        if (m_variants == nullptr) {
            m_variants = new (std::nothrow) CVariantArray;
            if (m_variants == nullptr)
                throw platform::CMemoryException();
        }
        m_variants->Load(archive);
    }
}

void CCatalogDoc::FreeVariants()
{
    delete m_variants;
    // Setting null lets the array's clean-up call this again for a record already released, as
    // prune does before removing one, without a double delete.
    m_variants = nullptr;
}

bool CCatalogDoc::GetTemplatePath(std::string& path) const
{
    return CatalogTemplatePath(m_templateName, path);
}

bool CCatalogDoc::ReadDescription(std::string& description) const
{
    // Cleared first, so a false result leaves an empty text and not the previous document's
    // description.
    description.clear();
    std::string path;
    if (m_templateName[0] != '\0') {
        if (!GetTemplatePath(path))
            return false;
    } else if (m_variants != nullptr && m_variants->GetCount() != 0) {
        // Only the first variant is asked. If its path cannot be found the call fails, without
        // trying the others.
        if (!m_variants->ElementPtr(0)->GetTemplatePath(path))
            return false;
    } else {
        return true;
    }
    CTemplateHead head;
    if (!ReadCatalogTemplateHead(platform::nativePath(path), path, HeadReport::Silent, true, head))
        return false;
    description = head.description;
    return true;
}
