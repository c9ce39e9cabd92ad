// The stage of the editor's own tests: a document over a small template
// with a plain section and a repeating section laid out with three
// children (repetitions 0, 1 and 2), in the editor state, on the
// fixed-advance screen; and the editor's host over it, which lays out
// again as the view does and counts what the view would show (beeps, the
// modified flag).
#pragma once

#include "tests/view/layout/support/LayoutFixture.h"

#include "view/editor/EditorHost.h"
#include "view/editor/FormatCommands.h"
#include "view/editor/FragmentEditor.h"
#include "view/editor/ParagraphSplitter.h"

#include "view/layout/CDocPosition.h"

#include "platform/paint/testing/FixedAdvanceDeviceContext.h"

#include <memory>
#include <string>
#include <vector>

class CcsiFragment;
class CcsiParagraph;
class CcsiSection;

namespace editortest {

class LayoutHost : public EditorHost {
public:
    LayoutHost(layouttest::LayoutStage& stage, platform::DeviceContext& dc) : m_stage(stage), m_dc(dc) {}

    std::uint16_t GetViewState() const override { return m_stage.state().GetViewState(); }
    CDocLayout* GetScreenLayout() override { return m_stage.state().GetLayout(); }
    ViewLayoutState& GetLayoutState() override { return m_stage.state(); }
    std::unique_ptr<platform::DeviceContext> GetPreparedContext() override;
    void RelayoutChanged() override;
    void RelayoutFrom(std::uint16_t repetition) override;
    void RelayoutChangedSections() override;
    void InvalidateLogical(const platform::Rect&) override {}
    void SetHighlight(const platform::Region&) override {}
    platform::Rect GetVisibleRect() const override { return platform::Rect{0, 0, 720, 700}; }
    void ScrollTo(platform::Point) override {}
    void PlaceCaret(platform::Point, int) override {}
    void HideCaret() override {}
    void DestroyCaret() override {}
    void SetCursorShape(platform::CursorShape) override {}
    void CaptureMouse(bool) override {}
    void StartTimer(int, int) override {}
    void StopTimer(int) override {}
    void Beep() override { ++beeps; }
    void RunCommand(int) override {}
    void SetModified() override { ++modified; }

    int beeps = 0;
    int modified = 0;
    int relayouts = 0;

private:
    layouttest::LayoutStage& m_stage;
    platform::DeviceContext& m_dc;
};

// The template: section 0 (plain) holds "Alpha beta gamma"; section 1
// repeats: its first paragraph an entry (the child's name) and " owns the
// house", its second "a second line". Children child0, child1, child2.
class EditorStage {
public:
    EditorStage();

    // Opens the template, lays it out and enters the editor.
    void open();
    // Saves, opens the file again and enters the editor on it.
    void saveAndOpen(const std::filesystem::path& path);

    std::vector<std::string> lines() { return stage.lineTexts(); }
    CDocLayout& layout() { return stage.layout(); }
    // The position at a line and column of the screen's layout.
    CDocPosition at(int line, int column);
    CcsiSection* section(int n);
    CcsiParagraph* paragraph(int sectionNumber, int n);
    CcsiFragment* fragment(int sectionNumber, int paragraphNumber, int n);

    layouttest::LayoutStage stage;
    platform::FixedAdvanceDeviceContext dc{layouttest::fixedScreen()};
    LayoutHost host{stage, dc};
    FragmentEditor fragments{host};
    FormatCommands formats{host, fragments};
    ParagraphSplitter splitter{host, fragments};
};

// The lines of the three children as the stage lays them out.
extern const std::vector<std::string> StartLines;

} // namespace editortest
