// The members that the model's collections offer to automation: Count,
// _NewEnum, Add, Item, Remove and Parent, over an owning element list. No
// automation client ever receives a collection; the members are here so
// that the collections are complete. The tab collection (CTabListBase)
// makes tabs; the style collection (CStyleListBase) makes nothing.
#pragma once

#include "model/CSortableList.h"

#include "platform/variant/Variant.h"

class CSortableCollection {
public:
    virtual ~CSortableCollection() = default;

    // The collection's owner, or nullptr when built without one.
    void* GetParent() const { return m_owner; }
    void SetOwner(void* owner) { m_owner = owner; }

    int GetCount() const { return elements().GetCount(); }
    // Never an enumerator.
    CSortable* NewEnum() const { return nullptr; }
    // A new element appended and adopted, or nullptr when the list makes none.
    CSortable* Add();
    // The element a value names, or nullptr.
    CSortable* Item(const platform::Variant& which) const;
    // Takes the element a value names out and destroys it; marks the
    // collection modified either way.
    void Remove(const platform::Variant& which);
    // The element at a 0-based place, nullptr past the end.
    CSortable* GetAt(int index) const { return elements().GetAt(index); }

    virtual void Adopt(CSortable* element) = 0;
    virtual bool IsModified() const { return m_modified; }
    virtual void SetModified() { m_modified = true; }
    virtual void ClearModified() { m_modified = false; }

protected:
    virtual CSortableList& elements() = 0;
    virtual const CSortableList& elements() const = 0;

private:
    bool m_modified = false;
    void* m_owner = nullptr;
};

class CStyleListBase : public CSortableCollection {
public:
    void Adopt(CSortable*) override {}

protected:
    CSortableList& elements() override { return m_elements; }
    const CSortableList& elements() const override { return m_elements; }

private:
    CStyleElementList m_elements;
};

class CTabListBase : public CSortableCollection {
protected:
    CSortableList& elements() override { return m_elements; }
    const CSortableList& elements() const override { return m_elements; }

private:
    CTabElementList m_elements;
};
