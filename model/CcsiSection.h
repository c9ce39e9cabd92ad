// A section of the template body: a node whose children are paragraphs. A
// non-zero repeat word makes it a repeating section, whose paragraphs the
// view repeats once per answer of a group. The two view pointers belong to
// the view and are never stored.
//
// Stored form: the node (id word, count, each paragraph as a tagged
// object), then the repeat word.
#pragma once

#include "model/CTnode.h"

#include <cstdint>

class CcsiSection : public CTnode {
    HOMELEX_DECLARE_PERSISTENT(CcsiSection)
public:
    CcsiSection() = default;
    ~CcsiSection() override;

    std::uint16_t GetRepeatWord() const { return m_repeat; }
    void SetRepeatWord(std::uint16_t repeat) { m_repeat = repeat; }
    bool IsRepeating() const { return m_repeat != 0; }

    // Run-time links of the view (not owned here).
    void* GetViewFirst() const { return m_viewFirst; }
    void* GetViewSecond() const { return m_viewSecond; }
    void SetViewPointers(void* first, void* second)
    {
        m_viewFirst = first;
        m_viewSecond = second;
    }

    void Serialize(platform::Archive& ar) override;
    bool AcceptsChild(const CTleaf& child) const override;

private:
    std::uint16_t m_repeat = 0;
    void* m_viewFirst = nullptr;
    void* m_viewSecond = nullptr;
};
