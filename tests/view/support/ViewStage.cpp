// The view tests' stage (see ViewStage.h).
#include "tests/view/support/ViewStage.h"

#include "view/layout/CDocLayout.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "document/CHomelexDoc.h"
#include "model/CAnswerValue.h"
#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/paint/DeviceContext.h"
#include "platform/ui/GuiApplication.h"
#include "platform/variant/Date.h"
#include "platform/ui/WindowBridge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace viewtest {

namespace {

// Runs a real document, frame and view through a single-document template, so that a test can open
// a template, answer fields and look at the lines or the picture. The constructor opens the first
// document and keeps the pointers the template hands out, which the other methods use from then
// on. Opening a built template goes through the shell's dialog answer, and an answer goes to the
// document before the view hears of it.
void processEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The time is checked after the pass, so even 0 milliseconds handles events once.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < milliseconds);
}

} // namespace

void ModeShell::SetEditMode(std::uint16_t mode)
{
    // Stored before the message goes out, so a view that reads the mode while handling it finds
    // the new one. Without a view the mode is only recorded.
    editMode = mode;
    modes.push_back(mode);
    if (view)
        view->sendMessage(CHomelexView::WM_EDITMODECHANGED, 0, 0);
}

ViewStage::ViewStage(const std::optional<std::filesystem::path>& startWith)
{
    // Qt needs its application object before the first widget, so this precedes the template and
    // its windows.
    platform::ensureGuiApplication();
    resources::registerHomelexResources();
    m_template = std::make_unique<platform::SingleDocumentTemplate>(
        resources::MenuId::Editor, [] { return std::make_unique<CHomelexDoc>(); },
        [] { return std::make_unique<platform::FrameWindow>(); }, [] { return std::make_unique<CHomelexView>(); });
    // The start's document makes the frame and the view.
    const std::optional<std::string> path =
        startWith ? std::optional<std::string>(startWith->string()) : std::optional<std::string>();
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_NE(m_template->openDocumentFile(path, false), nullptr);
    m_document = dynamic_cast<CHomelexDoc*>(m_template->document());
    m_view = dynamic_cast<CHomelexView*>(m_template->view());
    m_frame = m_template->frame();
    m_shell.view = m_view;
    // Where the interview panel docks: the view sends the focus there in
    // the interview.
    m_panel = std::make_unique<platform::Window>();
    m_panel->createPlainWindow(m_frame);
    m_frame->addControlBar(m_panel.get(), CHomelexView::InterviewPanelBarId, platform::BarAlign::Top);
}

ViewStage::~ViewStage()
{
    // The shell lets go of the view first, so a mode change during the teardown sends it no
    // message. The panel was created under the frame and goes before the template is released.
    m_shell.view = nullptr;
    m_panel.reset();
    m_template.reset();
}

void ViewStage::open(const std::function<void(TemplateBuilder&)>& build, const std::string& name)
{
    TemplateBuilder builder;
    TemplateBuilder::Identity identity;
    identity.baseName = name;
    identity.title = "View test";
    builder.setIdentity(identity);
    // Set before the callback runs, so a test's own margins replace these.
    setInchMargins(builder);
    build(builder);
    const auto path = doctest_support::csiFolder() / (name + ".CSI");
    ASSERT_EQ(builder.writeFile(path), platform::StorageStatus::Ok);
    // The open call below passes no path, so the shell's answer has to name the file just written
    // before that call is made.
    m_shell.newDialogPath = path.string();
    m_shell.newDialogResult = 1;
    ASSERT_NE(m_template->openDocumentFile(std::nullopt, false), nullptr);
    // Checked on the pointer taken in the constructor: the stage counts on the template reusing
    // its document object. A failed ASSERT leaves this method only, and the calling test goes on.
    ASSERT_TRUE(m_document->IsLoaded());
}

void ViewStage::openFile(const std::filesystem::path& path)
{
    ASSERT_NE(m_template->openDocumentFile(path.string(), false), nullptr);
}

void ViewStage::answer(std::uint32_t fieldId, const platform::Variant& value, std::uint16_t repeat)
{
    // A refused answer ends here, before the view is told.
    ASSERT_TRUE(m_document->SetAnswerById(std::make_unique<CAnswerValue>(value), fieldId, repeat, true));
    m_view->AnswerUpdated(repeat, m_document->FindItemById(fieldId));
}

platform::Bitmap ViewStage::paint()
{
    platform::Size size = m_view->viewportSize();
    // One empty side is enough to replace both: 0 by 500 becomes 800 by 600.
    if (size.width <= 0 || size.height <= 0)
        size = platform::Size{800, 600};
    platform::Bitmap picture(size.width, size.height);
    std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForBitmap(picture);
    // Called directly, so no paint event or visible window is needed.
    m_view->onPaint(*dc);
    return picture;
}

void ViewStage::showAndPaint(int width, int height)
{
    m_frame->showWindow(platform::ShowCommand::Normal);
    platform::widgetOf(*m_frame)->resize(width, height);
    m_frame->recalcLayout();
    // Qt delivers the paint through the event loop, so the loop has to run before a test looks at
    // the window.
    processEvents(150);
}

std::vector<std::string> ViewStage::lineTexts()
{
    std::vector<std::string> texts;
    CDocLayout* layout = state().GetLayout();
    // Without a layout the result is an empty list.
    for (int n = 0; layout && n < layout->GetLineCount(); ++n)
        texts.push_back(layout->GetLineText(n));
    return texts;
}

void setInchMargins(TemplateBuilder& builder)
{
    CPageMargins margins;
    margins.left = margins.right = margins.top = margins.bottom = CMeasurement::FromInches(1.0f);
    builder.setMargins(margins);
}

void openAnsweredWill(ViewStage& stage)
{
    stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
    stage.interview();
    // Painted once unanswered, so the answers reach a view that has already drawn the will.
    stage.paint();
    answerSampleWill(stage);
    stage.paint();
}

void answerSampleWill(ViewStage& stage)
{
    using namespace SimpleWill;
    using platform::Variant;
    stage.answer(idOf(TestatorName), Variant("Jane Doe"));
    stage.answer(idOf(TestatorCity), Variant("Springfield"));
    stage.answer(idOf(TestatorState), Variant("Ohio"));
    stage.answer(idOf(SpouseName), Variant("John Doe"));
    // The cast selects a 16-bit Variant; a bare 1 would be an int.
    stage.answer(idOf(SpouseClause), Variant(std::int16_t(1)));
    stage.answer(idOf(HasChildren), Variant(std::int16_t(1)));
    for (std::uint16_t k = 0; k < 3; ++k) {
        // Repeat 0 gets no Children answer; repeats 1 and 2 get theirs before their own fields.
        // For k = 2 the number is "3" and the birth date 6 May 2012.
        if (k > 0)
            stage.answer(idOf(Children), Variant(std::int16_t(1)), k);
        stage.answer(idOf(ChildNumber), Variant(std::to_string(k + 1)), k);
        stage.answer(idOf(ChildName), Variant(std::string(SampleChildren[k])), k);
        stage.answer(idOf(ChildBorn), Variant(*platform::Date::fromParts(2010 + k, 5, 4 + k)), k);
    }
    stage.answer(idOf(GuardianName), Variant("Mary Major"));
    stage.answer(idOf(GuardianClause), Variant(std::int16_t(1)));
    // The same text as SpouseName, so finding it in a line does not tell which field put it there.
    stage.answer(idOf(PrimaryBeneficiary), Variant("John Doe"));
    stage.answer(idOf(AlternateBeneficiary), Variant("Ann Doe"));
    stage.answer(idOf(ExecutorName), Variant("Ray Roe"));
    stage.answer(idOf(AlternateExecutor), Variant("Sue Roe"));
    stage.answer(idOf(SigningDate), Variant(*platform::Date::fromParts(2026, 3, 7)));
    stage.answer(idOf(SigningCity), Variant("Dayton"));
}

} // namespace viewtest
