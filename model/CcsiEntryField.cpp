// Entry field links to the body and the string pool, and its stored form.
#include "model/CcsiEntryField.h"

#include "model/CTstorage.h"
#include "model/CcsiFragment.h"
#include "model/TemplateStreamMaps.h"

#include "platform/archive/CArchiveException.h"

HOMELEX_IMPLEMENT_PERSISTENT(CcsiEntryField, "CcsiEntryField", 0)

CcsiEntryField::CcsiEntryField() : m_defaultText(new CcsiString) {}

CcsiEntryField::~CcsiEntryField()
{
    CTstorage::Release(m_defaultText);
}

void CcsiEntryField::Serialize(platform::Archive& ar)
{
    CcsiField::Serialize(ar);
    CTemplateStreamMaps* maps = StreamMapsOf(ar);
    if (ar.isStoring()) {
        ar.writeWord(maps ? NumberIn(maps->bodyNodes, m_bodyNode) : 0);
        ar.writeWord(maps ? NumberIn(maps->strings, m_defaultText) : 0);
    } else {
        const std::uint16_t bodyNumber = ar.readWord();
        const std::uint16_t textNumber = ar.readWord();
        CTleaf* node = maps ? NodeIn(maps->bodyNodes, bodyNumber) : nullptr;
        if (node) {
            // The answer is drawn into the node it names: anything but an
            // entry fragment there is a damaged template.
            auto* entry = dynamic_cast<CcsiEntryFragment*>(node);
            if (!entry)
                throw platform::CArchiveException(platform::CArchiveException::badIndex,
                                                  "entry field names a body node that is no entry fragment");
            entry->SetField(this);
            m_bodyNode = entry;
        }
        CTleaf* text = maps ? NodeIn(maps->strings, textNumber) : nullptr;
        // A number that names no text keeps the private empty default.
        if (auto* pooled = dynamic_cast<CcsiString*>(text)) {
            if (m_defaultText && !m_defaultText->GetParent())
                delete m_defaultText;
            else
                CTstorage::Release(m_defaultText);
            pooled->AddRef();
            m_defaultText = pooled;
        }
    }
    ar.serializeWord(m_width);
    ar.serializeWord(m_decimals);
    ar.serializeWord(m_wordW);
}
