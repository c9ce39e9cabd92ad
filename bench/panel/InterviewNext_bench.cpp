// Next on a question screen of 15 slots in a document of about a hundred
// pages (the large will of bench/support with 565 fields), end to end in
// the real main frame: the answers committed, the screen's marks, the
// rules' passes, the flow's move and the next screen laid out, filled and
// focused. A user feels this on every Next: it should stay under 20 ms.
#include "bench/support/LargeWillTemplate.h"
#include "tests/platform/ui/UiTestSupport.h"

#include "document/CHomelexDoc.h"
#include "interview/testing/FlowTableBuilder.h"
#include "interview/testing/RuleProgramBuilder.h"
#include "interview/panel/CInterviewBar.h"
#include "platform/message/MessageBox.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/Dialog.h"
#include "resources/HomelexResources.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "platform/ui/WindowBridge.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::uint16_t Slots = 15;
constexpr std::uint16_t Screens = 400;
// The slot fields first, then the large will's 500 entry fields and its 50
// hidden control fields.
constexpr std::uint16_t FieldCount = Slots + 500 + 50;

void buildTemplate(TemplateBuilder& b)
{
    CcsiSection* section = b.addSection();
    CcsiParagraph* paragraph = b.addParagraph(section);
    for (std::uint16_t i = 0; i < Slots; ++i)
        b.addEntryField(nullptr, 900000u + i, 0, b.addEntry(paragraph), std::string(), 8);
    buildLargeWill(b);
    std::string layout;
    // Four lines of four, four, four and three slots.
    for (int slot = 0; slot < Slots; ++slot) {
        layout += "F" + std::to_string(slot + 1) + ": @ ";
        if (slot % 4 == 3)
            layout += "\\n";
    }
    std::vector<std::string> help(Slots, "The answer of this slot. [HELP]");
    b.addQuestionTemplate("BIGA", "Fifteen answers on one screen.", help, layout);
    b.addQuestionTemplate("BIGB", "Fifteen more answers on one screen.", help, layout);
    FlowTableBuilder flow;
    for (std::uint16_t n = 0; n < FieldCount; ++n)
        flow.AddEntry({}, 0);
    flow.AddScreen(RuleProgramBuilder().Finish());
    std::vector<std::uint16_t> fields;
    for (std::uint16_t i = 0; i < Slots; ++i)
        fields.push_back(i);
    for (std::uint16_t s = 0; s < Screens; ++s)
        flow.AddScreen(RuleProgramBuilder().Ask(s % 2 ? "BIGB" : "BIGA", fields).Finish());
    flow.SetFirstScreen(1);
    FlowTable table = flow.Build();
    b.setFlowTable(table.blob, table.entryCount, table.firstScreen, table.screenCount);
}

void NextOnAFifteenSlotScreen(benchmark::State& state)
{
    platform::ensureGuiApplication();
    resources::registerHomelexResources();
    uitest::ScratchProgramFolder folder;
    // Everything installed beside the program: no prompt for the disc.
    platform::Profile::writeString(platform::Profile::programProfilePath(), "Customer Information", "INSTALL",
                                   "Custom");
    std::filesystem::create_directories(folder.path() / "CSI");
    TemplateBuilder builder;
    buildTemplate(builder);
    const std::filesystem::path path = folder.path() / "CSI" / "BIGWILL.CSI";
    if (!platform::isSuccess(builder.writeFile(path))) {
        state.SkipWithError("the template could not be written");
        return;
    }
    platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDCANCEL; });
    platform::Dialog::setModalHook([](platform::Dialog& d) { d.endDialog(platform::DialogResult::OK); });
    CHomelexApp app;
    if (!app.initInstance()) {
        state.SkipWithError("no main frame");
        return;
    }
    auto& frame = static_cast<CMainFrame&>(*app.mainFrame());
    frame.showWindow(platform::ShowCommand::Normal);
    platform::widgetOf(frame)->resize(820, 600);
    CHomelexDoc::SetPendingFileName(path.string());
    app.onFileNew();
    CInterviewBar& panel = frame.GetInterviewBar();
    uitest::waitFor([&] { return panel.GetAnswerControlCount() == 2; });
    // Past the checklist offer with No (Yes would open the template's
    // checklist help).
    if (auto* no = dynamic_cast<platform::ButtonControl*>(&panel.GetAnswerControl(1)->window()))
        no->click();
    panel.OnNext();
    if (panel.GetAnswerControlCount() != Slots) {
        state.SkipWithError(("the screen has " + std::to_string(panel.GetAnswerControlCount()) + " slots in state "
                             + std::to_string(panel.GetState()) + " " + panel.GetQuestionName())
                                .c_str());
        return;
    }
    int typed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A changed answer in every slot, as typed.
        for (std::size_t i = 0; i < panel.GetAnswerControlCount(); ++i)
            panel.GetAnswerControl(i)->window().setText("answer " + std::to_string(++typed));
        state.ResumeTiming();
        panel.OnNext();
        state.PauseTiming();
        uitest::processEvents();
        if (panel.GetState() != CInterviewBar::Question) {
            state.SkipWithError("the interview left its question screens");
            break;
        }
        state.ResumeTiming();
    }
    platform::Dialog::setModalHook({});
    if (auto* document = frame.activeDocument())
        document->setModifiedFlag(false);
}
BENCHMARK(NextOnAFifteenSlotScreen)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
