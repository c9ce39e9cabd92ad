// The layout of one paragraph of the document body for one repetition of
// its section: its lines (CParaMetrics children, owned) and its height.
//
// Layout walks the paragraph's fragments in order, leaves out what must not
// show (fragments in a hidden range, struck-out text, tabs of count 0,
// hide-when-empty runs without answers), places text, tabs, embedded
// objects and answer entries on lines of the available width, breaks text
// over lines and finishes each line with alignment, indents and line
// spacing. Draw paints the lines at its layout's drawing position.
//
// It belongs to one layout (CDocLayout), which gives it its device's
// metrics, fonts and working record: the section layout owns the layouts
// of its own paragraphs, a repetition node those of its repetition
// (CCyclicParagraph).
//
// Template bytes are outside input: indents are kept from leaving less than
// a quarter inch of line, a fragment of which not one character fits on an
// empty line is placed one character at a time, so no text makes the
// layout loop or lines overprint.
#pragma once

#include "model/CTnode.h"
#include "model/CcsiParagraph.h"

#include <cstdint>
#include <string>

class CcsiControlField;
class CcsiEntryFragment;
class CcsiField;
class CcsiFragment;
class CcsiOleFragment;
class CcsiParaStyle;
class CcsiTabFragment;
class CcsiTextFragment;
class CDocLayout;
class CParaMetrics;
struct CLayoutContext;
class ViewLayoutState;

namespace platform {
class DeviceContext;
}

class CParaLayout : public CTnode {
public:
    static const platform::PersistentClass persistentClass;
    const platform::PersistentClass* runtimeClass() const override { return &persistentClass; }

    CParaLayout(CDocLayout& root, CcsiParagraph* paragraph);
    ~CParaLayout() override;

    CDocLayout& GetDocLayout() const { return m_root; }
    CcsiParagraph* GetParagraph() const { return m_paragraph; }
    int GetHeight() const { return m_height; }
    // Deletes the lines and sets the height to 0, as a new layout needs.
    void Clear();

    // Lays the paragraph out for repetition n (0 outside a repeating
    // section and for the section's own paragraphs). The caller cleared the
    // node before.
    void Layout(platform::DeviceContext& dc, std::uint16_t repetition);
    // Draws the lines at the layout's drawing position and moves it down by
    // the paragraph's height.
    void Draw(platform::DeviceContext& dc, std::uint16_t repetition);

    CParaMetrics* GetFirstLine() const;
    CParaMetrics* GetNextLine(const CParaMetrics* line) const;
    CParaMetrics* GetLastLine() const;
    int GetLineCount() const { return GetCount(); }

    // Nothing of the paragraph shows: every line has total width 0.
    static bool IsLayoutClean(const CParaLayout& layout);
    // Climbing from the field through its ancestors in the field tree, the
    // first control field with a range end whose stored answer at the
    // repetition has the value 0; null when there is none.
    static CcsiControlField* FindAnsweredItem(const ViewLayoutState& view, CcsiField* field, std::uint16_t repetition);
    // The entry's answer at the repetition as its field's kind shows it;
    // false (text unchanged) when no answer is stored.
    static bool FormatAnswer(const ViewLayoutState& view, std::string& text, const CcsiEntryFragment& entry,
                             std::uint16_t repetition);

    // Its place in the view's layout index, -1 until the index numbers it.
    int m_paragraphIndex = -1;

private:
    // One run of Layout: the layout, the view's state, the device, the
    // repetition and the layout's working record.
    struct Pass {
        CDocLayout& layout;
        ViewLayoutState& view;
        platform::DeviceContext& dc;
        std::uint16_t repetition;
        CLayoutContext& context;
        // The line being filled.
        CParaMetrics& line();
    };

    void LayoutText(Pass& pass, CcsiTextFragment& fragment);
    void LayoutTab(Pass& pass, CcsiTabFragment& fragment);
    void LayoutOleItem(Pass& pass, CcsiOleFragment& fragment);
    void LayoutEntry(Pass& pass, CcsiEntryFragment& fragment);
    // Places the text on lines; for an entry cut to fit, the kept text is
    // replaced by the part that was placed.
    void BreakText(Pass& pass, CcsiFragment& fragment, const std::string& text, std::string* keptText);
    void FinishLine(Pass& pass);
    // Before a fragment that goes on without a blank from the end of the
    // line moves to the next line: the end of the word it continues moves
    // along, the line finished at the blank before that word. False (the
    // line as it was) when the line ends with a blank or holds that word
    // alone.
    bool CarryTrailingWord(Pass& pass);
    // The line spacing factor of the paragraph's style in the repetition.
    float SpacingFactor(std::uint16_t repetition, const CcsiParaStyle& style) const;
    void StartLine(Pass& pass);
    void RecordPiece(Pass& pass);
    void DrawOleItem(platform::DeviceContext& dc, CcsiOleFragment& fragment);

    CDocLayout& m_root;
    CcsiParagraph* m_paragraph;
    int m_height = 0;
};

// The children of the body's nodes, whose classes the model keeps to one
// kind each (a section holds paragraphs, a paragraph fragments).
inline CcsiParagraph* AsParagraph(CTleaf* child)
{
    return static_cast<CcsiParagraph*>(child);
}
