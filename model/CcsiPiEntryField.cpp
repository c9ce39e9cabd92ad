// Personal-information entry field stored form.
#include "model/CcsiPiEntryField.h"

#include "model/TemplateStreamMaps.h"

// Stores the link to another field as a number; reading keeps just that number and leaves the
// pointer null until SetLinkedField is called.
HOMELEX_IMPLEMENT_PERSISTENT(CcsiPiEntryField, "CcsiPiEntryField", 0)

void CcsiPiEntryField::Serialize(platform::Archive& ar)
{
    CcsiEntryField::Serialize(ar);
    if (ar.isStoring()) {
        CTemplateStreamMaps* maps = StreamMapsOf(ar);
        ar.writeWord(maps ? NumberIn(maps->fields, m_linked) : 0);
    } else {
        m_heldLink = ar.readWord();
        m_linked = nullptr;
    }
    ar.serializeWord(m_infoKey);
}
