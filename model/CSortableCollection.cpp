// Collection members over an element list.
#include "model/CSortableCollection.h"

// Passes the automation members on to the list that a subclass supplies through elements(). Where
// that list creates no element, as for styles, Add returns null and sets no modified mark.
CSortable* CSortableCollection::Add()
{
    CSortable* element = elements().CreateElement();
    if (!element)
        return nullptr;
    elements().AddTail(element);
    Adopt(element);
    SetModified();
    return element;
}

CSortable* CSortableCollection::Item(const platform::Variant& which) const
{
    const std::optional<int> place = elements().PlaceNamedBy(which);
    return place ? elements().GetAt(*place) : nullptr;
}

void CSortableCollection::Remove(const platform::Variant& which)
{
    // RemoveAt gives up ownership, so the element must be deleted here.
    if (const std::optional<int> place = elements().PlaceNamedBy(which))
        delete elements().RemoveAt(*place);
    SetModified();
}
