// The layout tests' stage (see LayoutFixture.h).
#include "tests/view/layout/support/LayoutFixture.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/LayoutPasses.h"
#include "view/layout/RepeatCounts.h"

#include "model/CAnswerValue.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include "platform/paint/DeviceContext.h"

#include <gtest/gtest.h>

namespace layouttest {

platform::FixedAdvanceDeviceContext::Setup fixedScreen()
{
    platform::FixedAdvanceDeviceContext::Setup setup;
    setup.characterWidth = 6;
    setup.horizontalResolution = 1024;
    setup.verticalResolution = 768;
    setup.logicalPixelsX = 72;
    setup.logicalPixelsY = 72;
    return setup;
}

void setInchMargins(TemplateBuilder& builder)
{
    CPageMargins margins;
    margins.left = margins.right = margins.top = margins.bottom = CMeasurement::FromInches(1.0f);
    builder.setMargins(margins);
}

LayoutStage::LayoutStage() = default;

LayoutStage::~LayoutStage()
{
    if (m_document)
        m_document->SetDocumentView(nullptr);
    m_view.reset();
    m_state.reset();
    m_source.reset();
    m_document.reset();
}

void LayoutStage::open(const std::function<void(TemplateBuilder&)>& build, const std::string& name)
{
    TemplateBuilder builder;
    TemplateBuilder::Identity identity;
    identity.baseName = name;
    identity.title = "Layout test";
    builder.setIdentity(identity);
    setInchMargins(builder);
    build(builder);
    const auto path = doctest_support::csiFolder() / (name + ".CSI");
    ASSERT_EQ(builder.writeFile(path), platform::StorageStatus::Ok);

    makeDocument();
    ASSERT_TRUE(doctest_support::newDocumentFrom(*m_document, m_shell, path));
}

void LayoutStage::makeDocument()
{
    if (m_document)
        m_document->SetDocumentView(nullptr);
    m_view.reset();
    m_state.reset();
    m_source.reset();
    m_document.reset();
    m_document = std::make_unique<CHomelexDoc>();
    m_source = std::make_unique<DocumentLayoutSource>(m_document.get());
    m_state = std::make_unique<ViewLayoutState>(m_source.get());
    m_view = std::make_unique<LayoutView>(*m_state);
    m_document->SetDocumentView(m_view.get());
}

void LayoutStage::save(const std::filesystem::path& path)
{
    ASSERT_TRUE(m_document->OnSaveDocument(path.string()));
}

void LayoutStage::openFile(const std::filesystem::path& path)
{
    makeDocument();
    // The first New of a run only makes the empty document.
    ASSERT_TRUE(m_document->OnNewDocument());
    ASSERT_TRUE(m_document->OnOpenDocument(path.string()));
}

CDocLayout& LayoutStage::layout()
{
    return *m_state->GetLayout();
}

void LayoutStage::answer(std::uint32_t fieldId, const platform::Variant& value, std::uint16_t repeat)
{
    ASSERT_TRUE(m_document->SetAnswerById(std::make_unique<CAnswerValue>(value), fieldId, repeat, true));
}

void LayoutStage::remove(std::uint32_t fieldId, std::uint16_t repeat)
{
    ASSERT_TRUE(m_document->RemoveAnswer(fieldId, repeat));
}

void LayoutStage::layOut(platform::DeviceContext& dc, std::uint16_t viewState)
{
    ViewLayoutState& state = *m_state;
    CDocLayout& layout = state.BuildLayout();
    layout.SetDevice(dc);
    state.SetViewState(viewState);
    LayoutPasses::LayoutDocument(layout, dc, &state.Repeats());
    state.Repeats().Clear();
}

void LayoutStage::enterEditor()
{
    m_state->TakeEditorValuesFromLayout();
    m_state->SetViewState(ViewLayoutState::StateEditor);
}

std::unique_ptr<CDocLayout> LayoutStage::layOutBeside(platform::DeviceContext& dc)
{
    std::unique_ptr<CDocLayout> layout = m_state->MakeLayout();
    layout->SetDevice(dc);
    RepeatCounts counts;
    if (m_state->HasLayout())
        counts.Record(*m_state->GetLayout());
    LayoutPasses::LayoutDocument(*layout, dc, &counts);
    return layout;
}

std::vector<std::string> LayoutStage::lineTexts()
{
    std::vector<std::string> texts;
    for (int n = 0; n < layout().GetLineCount(); ++n)
        texts.push_back(layout().GetLineText(n));
    return texts;
}

std::vector<std::string> LayoutStage::lineTexts(const CParaLayout& paragraph, std::uint16_t repetition)
{
    (void)repetition;
    std::vector<std::string> texts;
    for (CParaMetrics* line = paragraph.GetFirstLine(); line; line = paragraph.GetNextLine(line))
        texts.push_back(layout().GetLineText(layout().GetLineNumber(line)));
    return texts;
}

CcsiParagraph* paragraphOf(CHomelexDoc& document, int section, int paragraph)
{
    auto* s = dynamic_cast<CcsiSection*>(document.GetDocInfo()->GetScreens()->GetAt(section));
    return s ? dynamic_cast<CcsiParagraph*>(s->GetAt(paragraph)) : nullptr;
}

CParaLayout* paragraphLayout(LayoutStage& stage, int section, int paragraph)
{
    CcsiParagraph* p = paragraphOf(stage.document(), section, paragraph);
    return p && stage.state().GetLayout() ? stage.state().GetLayout()->ParagraphLayoutOf(p) : nullptr;
}

} // namespace layouttest
