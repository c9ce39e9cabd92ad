// Owning element lists and naming an element by a value.
#include "model/CSortableList.h"

#include "model/CTab.h"

// Owns the elements from AddTail until one of the Remove methods hands them out, and deletes what
// is left on destruction. PlaceNamedBy turns an automation value into the 0-based place that GetAt
// and RemoveAt take.
CSortableList::~CSortableList()
{
    for (CSortable* element : m_elements)
        delete element;
}

CSortable* CSortableList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_elements[static_cast<std::size_t>(index)];
}

CSortable* CSortableList::RemoveHead()
{
    return RemoveAt(0);
}

CSortable* CSortableList::RemoveTail()
{
    return RemoveAt(GetCount() - 1);
}

CSortable* CSortableList::RemoveAt(int index)
{
    // On an empty list RemoveTail passes -1, which GetAt refuses, so nothing is erased and null
    // comes back.
    CSortable* element = GetAt(index);
    if (element)
        m_elements.erase(m_elements.begin() + index);
    return element;
}

std::optional<int> CSortableList::PlaceNamedBy(const platform::Variant& which) const
{
    std::optional<std::int16_t> number;
    switch (which.type()) {
    case platform::VarType::Int16:
        number = which.int16Value();
        break;
    case platform::VarType::Int32:
    case platform::VarType::Float32:
    case platform::VarType::Double:
        number = which.toInt16();
        break;
    case platform::VarType::String:
        for (int i = 0; i < GetCount(); ++i) {
            // Tabs all answer an empty name, so an empty text finds the first tab.
            if (m_elements[static_cast<std::size_t>(i)]->GetName() == which.stringValue())
                return i;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
    if (!number)
        return std::nullopt;
    // Numbers count from 1: 3 gives place 2, while 0 gives -1 and is refused below.
    const int place = *number - 1;
    if (place < 0 || place >= GetCount())
        return std::nullopt;
    return place;
}

CSortable* CTabElementList::CreateElement()
{
    return new CTab;
}
