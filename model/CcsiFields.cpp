// Link resolution and checks of a loaded field tree.
#include "model/CcsiFields.h"

#include "model/CcsiControlField.h"
#include "model/CcsiPiEntryField.h"
#include "model/TemplateStreamMaps.h"

#include "platform/archive/CArchiveException.h"

#include <unordered_map>
#include <vector>

HOMELEX_IMPLEMENT_PERSISTENT(CcsiFields, "CcsiFields", 0)

namespace {

[[noreturn]] void refuse(const char* why)
{
    throw platform::CArchiveException(platform::CArchiveException::badIndex, why);
}

} // namespace

const std::vector<CcsiField*>& CcsiFields::Index() const
{
    if (m_indexed)
        return m_order;
    m_order.clear();
    m_byId.clear();
    auto* root = const_cast<CcsiFields*>(this);
    for (CTleaf* node = GetHead(); node; node = GetNextInTree(node, root)) {
        auto* field = static_cast<CcsiField*>(node);
        m_order.push_back(field);
        m_byId.emplace(field->GetId(), field); // the first of an id stays
    }
    m_indexed = true;
    return m_order;
}

CcsiField* CcsiFields::FindById(std::uint32_t id) const
{
    Index();
    auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

CcsiField* CcsiFields::GetFieldAt(std::size_t n) const
{
    const std::vector<CcsiField*>& order = Index();
    return n < order.size() ? order[n] : nullptr;
}

std::size_t CcsiFields::GetFieldCount() const
{
    return Index().size();
}

bool CcsiFields::AcceptsChild(const CTleaf& child) const
{
    return dynamic_cast<const CcsiField*>(&child) != nullptr;
}

void CcsiFields::Serialize(platform::Archive& ar)
{
    m_indexed = false;
    CTnode::Serialize(ar);
    if (ar.isLoading()) {
        ResolveLinks(ar);
        Index();
    }
}

void CcsiFields::ResolveLinks(platform::Archive& ar)
{
    CTemplateStreamMaps* maps = StreamMapsOf(ar);
    std::unique_ptr<CNodeIndexMap> own;
    std::unique_ptr<CNodeIndexMap>& fieldMap = maps ? maps->fields : own;
    fieldMap = CNodeIndexMap::Build(false, this);

    for (CTleaf* node = GetHead(); node; node = GetNextInTree(node, this)) {
        auto* field = static_cast<CcsiField*>(node);
        auto* control = dynamic_cast<CcsiControlField*>(field);
        if (CcsiField::IsControlKind(field->GetKind()) != (control != nullptr))
            refuse("field kind does not match its class");
        if (control) {
            CcsiField* linked = nullptr;
            if (control->GetKind() == CcsiField::OptionKind)
                linked = static_cast<CcsiField*>(fieldMap->NodeAt(control->GetHeldLinkNumber()));
            control->SetLinkedField(linked);
        } else if (auto* personal = dynamic_cast<CcsiPiEntryField*>(field)) {
            personal->SetLinkedField(static_cast<CcsiField*>(fieldMap->NodeAt(personal->GetHeldLinkNumber())));
        }
    }
    CheckOptionRings();
}

// Following a ring must end at NULL or at its start. In the graph of links
// (each option field has at most one), that holds for every member exactly
// when no path leads into a cycle from outside it: each member either lies
// on a cycle or its path ends at NULL. One pass over the fields decides it.
void CcsiFields::CheckOptionRings() const
{
    enum State { Unseen, OnPath, EndsAtNull, OnCycle };
    std::unordered_map<const CcsiControlField*, State> states;
    auto* root = const_cast<CcsiFields*>(this);
    std::vector<const CcsiControlField*> path;
    for (CTleaf* node = GetHead(); node; node = GetNextInTree(node, root)) {
        auto* start = dynamic_cast<const CcsiControlField*>(node);
        if (!start || start->GetKind() != CcsiField::OptionKind || states[start] != Unseen)
            continue;
        path.clear();
        const CcsiControlField* current = start;
        State ending = EndsAtNull;
        while (current) {
            State& state = states[current];
            if (state == EndsAtNull)
                break;
            if (state == OnCycle) {
                refuse("option ring leads into a ring it is not part of");
            }
            if (state == OnPath) {
                // A cycle closes here: it must have begun at the path's start.
                if (current != path.front())
                    refuse("option ring loops without coming back");
                ending = OnCycle;
                break;
            }
            state = OnPath;
            path.push_back(current);
            CcsiField* next = current->GetLinkedField();
            if (!next)
                break;
            current = dynamic_cast<const CcsiControlField*>(next);
            if (!current || current->GetKind() != CcsiField::OptionKind)
                refuse("option ring joins a field that is no option button");
        }
        for (const CcsiControlField* member : path)
            states[member] = ending;
    }
}
