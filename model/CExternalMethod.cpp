// External-method record copying and stored form.
#include "model/CExternalMethod.h"

HOMELEX_IMPLEMENT_PERSISTENT(CExternalMethod, "CExternalMethod", 0)

void CExternalMethod::CopyFrom(const CExternalMethod& other)
{
    m_methodId = other.m_methodId;
    m_progId = other.m_progId;
    m_methodName = other.m_methodName;
    m_extra = other.m_extra;
    m_fieldIds = other.m_fieldIds;
}

void CExternalMethod::CopyList(const CTnode& source, CTnode& target)
{
    for (CTleaf* node = source.GetHead(); node; node = source.GetNext(node)) {
        if (auto* record = dynamic_cast<CExternalMethod*>(node)) {
            auto* copy = new CExternalMethod;
            copy->CopyFrom(*record);
            target.AddTail(copy);
        }
    }
}

void CExternalMethod::Serialize(platform::Archive& ar)
{
    CTleaf::Serialize(ar);
    ar.serializeDword(m_methodId);
    ar.serializeText(m_progId);
    ar.serializeText(m_methodName);
    ar.serializeText(m_extra);
    if (ar.isStoring()) {
        ar.writeWord(static_cast<std::uint16_t>(m_fieldIds.size()));
        for (std::uint32_t id : m_fieldIds)
            ar.writeDword(id);
        return;
    }
    m_fieldIds.clear();
    // Grown one id at a time: a damaged count ends at the stream's end
    // instead of reserving memory for ids that are not there.
    for (std::uint16_t n = ar.readWord(); n > 0; --n)
        m_fieldIds.push_back(ar.readDword());
}
