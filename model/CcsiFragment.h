// The runs of a paragraph: text, tab, OLE object and answer-entry
// fragments, each with a counted reference to a pooled character style.
// The type word is set by each class and never stored; the controlling
// field and the entry field are plain links that the fields stream sets.
//
// Stored form: id word, character-style number, then the class's own part
// (a text fragment its text, a tab fragment its count).
#pragma once

#include "model/CTleaf.h"
#include "model/CcsiCharStyle.h"

#include <cstdint>
#include <string>

class CcsiControlField;
class CcsiEntryField;

class CcsiFragment : public CTleaf {
    HOMELEX_DECLARE_PERSISTENT(CcsiFragment)
public:
    enum Type : std::uint16_t { Plain = 0, Text = 1, Tab = 2, Ole = 3, Entry = 4 };

    CcsiFragment();
    ~CcsiFragment() override;

    std::uint16_t GetType() const { return m_type; }
    // The style pointer; no reference count changes (see CTstorage).
    CcsiCharStyle* GetCharStyle() const { return m_charStyle; }
    void SetCharStyle(CcsiCharStyle* style) { m_charStyle = style; }
    CcsiControlField* GetControllingField() const { return m_controllingField; }
    void SetControllingField(CcsiControlField* field) { m_controllingField = field; }

    void Serialize(platform::Archive& ar) override;

protected:
    explicit CcsiFragment(std::uint16_t type);

private:
    CcsiCharStyle* m_charStyle;
    std::uint16_t m_type;
    CcsiControlField* m_controllingField = nullptr;
};

class CcsiTextFragment : public CcsiFragment {
    HOMELEX_DECLARE_PERSISTENT(CcsiTextFragment)
public:
    CcsiTextFragment() : CcsiFragment(Text) {}
    explicit CcsiTextFragment(std::string text) : CcsiFragment(Text), m_text(std::move(text)) {}

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    void Serialize(platform::Archive& ar) override;

private:
    std::string m_text;
};

class CcsiTabFragment : public CcsiFragment {
    HOMELEX_DECLARE_PERSISTENT(CcsiTabFragment)
public:
    CcsiTabFragment() : CcsiFragment(Tab) {}

    // How many tab characters the run stands for.
    std::uint16_t GetTabCount() const { return m_count; }
    void SetTabCount(std::uint16_t count) { m_count = count; }

    void Serialize(platform::Archive& ar) override;

private:
    std::uint16_t m_count = 0;
};

class CcsiOleFragment : public CcsiFragment {
    HOMELEX_DECLARE_PERSISTENT(CcsiOleFragment)
public:
    // Where the object is shown, in the view's units; the layout may move
    // its left and right edges. Kept while the document is open, never
    // stored.
    struct Rectangle {
        std::int16_t left = 0;
        std::int16_t top = 0;
        std::int16_t right = 0;
        std::int16_t bottom = 0;
    };

    CcsiOleFragment() : CcsiFragment(Ole) {}

    const Rectangle& GetRect() const { return m_rect; }
    void SetRect(const Rectangle& rect) { m_rect = rect; }
    std::int16_t GetPointX() const { return m_pointX; }
    std::int16_t GetPointY() const { return m_pointY; }
    void SetPoint(std::int16_t x, std::int16_t y)
    {
        m_pointX = x;
        m_pointY = y;
    }
    // The repetition of its section in which the object was inserted.
    std::uint16_t GetRepetition() const { return m_repetition; }
    void SetRepetition(std::uint16_t repetition) { m_repetition = repetition; }

private:
    Rectangle m_rect;
    std::int16_t m_pointX = 0;
    std::int16_t m_pointY = 0;
    std::uint16_t m_repetition = 0;
};

class CcsiEntryFragment : public CcsiFragment {
    HOMELEX_DECLARE_PERSISTENT(CcsiEntryFragment)
public:
    CcsiEntryFragment() : CcsiFragment(Entry) {}

    // The field whose answer is shown here; set while the fields are read.
    CcsiEntryField* GetField() const { return m_field; }
    void SetField(CcsiEntryField* field) { m_field = field; }

private:
    CcsiEntryField* m_field = nullptr;
};
