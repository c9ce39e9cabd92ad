// The elements of a collection, in order, owned by the list. Each kind of
// collection says what element a new one is (CreateElement): a tab list
// makes tabs, a style list makes nothing.
//
// An element is named as automation names it: a 16-bit integer counts from
// 1; a 32-bit integer or a float is first converted to a 16-bit integer as
// automation converts it (out of range names nothing); a text names the
// first element whose name equals it exactly; anything else names nothing.
#pragma once

#include "model/CSortable.h"

#include "platform/variant/Variant.h"

#include <optional>
#include <vector>

class CSortableList {
public:
    CSortableList() = default;
    virtual ~CSortableList();
    CSortableList(const CSortableList&) = delete;
    CSortableList& operator=(const CSortableList&) = delete;

    // A new element, or nullptr when this kind of list makes none.
    virtual CSortable* CreateElement() = 0;

    int GetCount() const { return static_cast<int>(m_elements.size()); }
    bool IsEmpty() const { return m_elements.empty(); }
    // The element at a 0-based place, nullptr past the end.
    CSortable* GetAt(int index) const;
    // Takes the element over.
    void AddTail(CSortable* element) { m_elements.push_back(element); }
    // Take an element out; the caller destroys it.
    CSortable* RemoveHead();
    CSortable* RemoveTail();
    CSortable* RemoveAt(int index);
    // The 0-based place of the element a value names.
    std::optional<int> PlaceNamedBy(const platform::Variant& which) const;

private:
    std::vector<CSortable*> m_elements;
};

class CStyleElementList : public CSortableList {
public:
    CSortable* CreateElement() override { return nullptr; }
};

class CTabElementList : public CSortableList {
public:
    CSortable* CreateElement() override;
};
