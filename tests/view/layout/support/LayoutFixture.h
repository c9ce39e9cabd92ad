// The stage of the layout tests: a document made from a template that the
// test builds, the view's layout state over it (reading the document as
// the view does, through DocumentLayoutSource), and a view that passes
// what the document tells its view on to that state. Layouts run on a
// device context that the test chooses: the fixed-advance one for exact
// positions, a display, bitmap or printer context for the real faces.
#pragma once

#include "tests/document/support/DocumentFixture.h"

#include "view/DocumentLayoutSource.h"
#include "view/layout/ViewLayoutState.h"

#include "tools/template-builder/TemplateBuilder.h"

#include "platform/paint/testing/FixedAdvanceDeviceContext.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDocLayout;
class CParaLayout;

namespace layouttest {

// What the document asks of its view, answered by the layout state.
class LayoutView : public DocumentView {
public:
    explicit LayoutView(ViewLayoutState& state) : m_state(state) {}

    void ResetDocumentState() override { m_state.ResetDocumentState(); }
    void SetLayoutBuilt(bool built) override { m_state.SetLayoutBuilt(built); }
    std::uint16_t GetLayoutState() const override { return m_state.GetViewState(); }
    bool HasLayout() const override { return m_state.HasLayout(); }
    void AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex) override
    {
        m_state.AppendChangedField(field, repeatIndex);
    }
    void AnswerUpdated(std::uint16_t, const CcsiField*) override {}
    void RemoveRepeat(std::uint32_t fieldId, std::uint16_t repeatIndex) override
    {
        m_state.RemoveRepeat(fieldId, repeatIndex);
    }
    void SerializeCyclicEditorStream(platform::Storage& root, bool loading) override
    {
        m_state.SerializeCyclicEditorStream(root, loading);
    }
    void ClearRepeatTables() override { m_state.ClearRepeatTables(); }
    void SetRepeatIndex(const CcsiSection* section, std::uint16_t index) override
    {
        m_state.SetRepeatIndex(section, index);
    }
    void AppendRepeatCount(std::uint16_t count) override { m_state.AppendRepeatCount(count); }
    void Invalidate() override {}
    void CheckSpelling() override {}
    void RunFindDialog() override {}
    void SearchAgain() override {}
    bool HasLastSearch() const override { return false; }
    int ClientWidth() const override { return 720; }

private:
    ViewLayoutState& m_state;
};

// The fixed-advance surface of the tests: 6 units per character, 72 pixels
// per inch and a 768-pixel-high screen, so a 12-point style is 12 units
// high and, with one-inch margins, a line holds 91 characters (546 units).
platform::FixedAdvanceDeviceContext::Setup fixedScreen();

// One-inch margins all round.
void setInchMargins(TemplateBuilder& builder);

// A document over a template made by `build`, its view and layout state.
// The state is destroyed before the document.
class LayoutStage {
public:
    LayoutStage();
    ~LayoutStage();

    // Builds the template, writes it and makes a new document from it.
    void open(const std::function<void(TemplateBuilder&)>& build, const std::string& name = "LAYOUT");

    // Saves the document as a file, and opens a saved one in a new
    // document with a new view.
    void save(const std::filesystem::path& path);
    void openFile(const std::filesystem::path& path);

    CHomelexDoc& document() { return *m_document; }
    ViewLayoutState& state() { return *m_state; }
    CDocLayout& layout();

    // Stores an answer through the document, which notes it for the view.
    void answer(std::uint32_t fieldId, const platform::Variant& value, std::uint16_t repeat = 0);
    void remove(std::uint32_t fieldId, std::uint16_t repeat);

    // The screen's layout root (built when there is none), its metrics and
    // fonts for the context and a full layout pass on it, in the display
    // state (the interview's), as the view's first paint does.
    void layOut(platform::DeviceContext& dc, std::uint16_t viewState = ViewLayoutState::StateDisplay);
    // The editor entered, as the view enters it: the editor's values taken
    // from what the screen's layout shows, the editor state.
    void enterEditor();
    // A layout of its own for another device (a printer's), laid out with
    // the screen layout's repetitions, as printing does.
    std::unique_ptr<CDocLayout> layOutBeside(platform::DeviceContext& dc);

    // The texts of the laid-out lines, top to bottom.
    std::vector<std::string> lineTexts();
    // The lines of one paragraph layout as texts.
    std::vector<std::string> lineTexts(const CParaLayout& paragraph, std::uint16_t repetition = 0);

private:
    void makeDocument();

    doctest_support::RecordingShell m_shell;
    std::unique_ptr<CHomelexDoc> m_document;
    std::unique_ptr<DocumentLayoutSource> m_source;
    std::unique_ptr<ViewLayoutState> m_state;
    std::unique_ptr<LayoutView> m_view;
};

// The n-th paragraph (from 0) of section s of the body, and its layout in
// the stage's screen layout.
CcsiParagraph* paragraphOf(CHomelexDoc& document, int section, int paragraph);
CParaLayout* paragraphLayout(LayoutStage& stage, int section, int paragraph);

} // namespace layouttest
