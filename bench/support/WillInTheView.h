// The long will (HundredPageWill) open in the real document view, in its
// frame on the offscreen display, as the view benches drive it: the
// template written to a program folder of its own, a new document made
// from it, its clauses answered as the interview stores answers, forty
// children entered, the window painted into a picture of its size, and
// File Print answered with a PDF file beside the template.
#pragma once

#include "bench/support/HundredPageWill.h"
#include "tests/document/support/TemplateShell.h"

#include "view/CHomelexView.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "model/CAnswerValue.h"
#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/message/MessageBox.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/DeviceContext.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/GuiApplication.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// The application's side: a new document's template, and the mode told
// to the view.
class WillBenchShell : public documenttest::TemplateShell {
public:
    platform::View* view = nullptr;
    void SetEditMode(std::uint16_t mode) override
    {
        editMode = mode;
        if (view)
            view->sendMessage(CHomelexView::WM_EDITMODECHANGED, 0, 0);
    }
};

struct WillInTheView {
    struct Options {
        std::string name; // names the program folder
        int articles = HundredPageWill::Articles;
        int answeredEvery = 2; // every so many articles are answered
        int children = 40;
    };

    explicit WillInTheView(const Options& options)
    {
        platform::ensureGuiApplication();
        resources::registerHomelexResources();
        folder = std::filesystem::temp_directory_path()
            / ("homelex-" + options.name + "-bench-" + std::to_string(::getpid()) + "-"
               + std::to_string(options.articles));
        std::filesystem::create_directories(folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDNO; });
        TemplateBuilder builder;
        HundredPageWill::build(builder, options.articles);
        shell.templatePath = (folder / "CSI" / "BIGLAYOUT.CSI").string();
        builder.writeFile(shell.templatePath);
        setDocumentShell(&shell);
        documents = std::make_unique<platform::SingleDocumentTemplate>(
            resources::MenuId::Editor, [] { return std::make_unique<CHomelexDoc>(); },
            [] { return std::make_unique<platform::FrameWindow>(); }, [] { return std::make_unique<CHomelexView>(); });
        documents->openDocumentFile(std::nullopt, false);
        view = dynamic_cast<CHomelexView*>(documents->view());
        shell.view = view;
        documents->openDocumentFile(std::nullopt, false);
        document = dynamic_cast<CHomelexDoc*>(documents->document());
        documents->frame()->moveWindow(platform::Rect{0, 0, 1000, 760});
        shell.SetEditMode(1);
        paint();
        for (int a = 0; a < options.articles; a += options.answeredEvery) {
            for (int c = 0; c < HundredPageWill::ClausesPerArticle; ++c) {
                answer(HundredPageWill::entryId(a, c, 0), platform::Variant("Beneficiary " + std::to_string(a)));
                answer(HundredPageWill::entryId(a, c, 1), platform::Variant(1000.0 + a));
            }
        }
        for (int k = 0; k < options.children; ++k) {
            const auto repeat = static_cast<std::uint16_t>(k);
            if (k > 0)
                answer(HundredPageWill::ChildrenGroup, platform::Variant(std::int16_t(1)), repeat);
            answer(HundredPageWill::ChildName, platform::Variant("Child " + std::to_string(k + 1)), repeat);
        }
        paint();
        pdf = folder / "printed.pdf";
        platform::setPrintDialogHandler(
            [this](platform::PrintDialogOptions&) { return platform::Printer::openPdfFile(pdf.string()); });
    }

    ~WillInTheView()
    {
        platform::setPrintDialogHandler({});
        shell.view = nullptr;
        documents.reset();
        setDocumentShell(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    WillInTheView(const WillInTheView&) = delete;
    WillInTheView& operator=(const WillInTheView&) = delete;

    // As the interview panel does: the answer stored, the view told.
    void answer(std::uint32_t id, const platform::Variant& value, std::uint16_t repeat = 0)
    {
        document->SetAnswerById(std::make_unique<CAnswerValue>(value), id, repeat, true);
        view->AnswerUpdated(repeat, document->FindItemById(id));
    }

    // A new document of the will, laid out at its first paint, without
    // answers yet.
    void startAgain()
    {
        documents->openDocumentFile(std::nullopt, false);
        document = dynamic_cast<CHomelexDoc*>(documents->document());
        shell.SetEditMode(1);
        paint();
    }

    // The window's paint, into a picture of its size.
    void paint() { view->onPaint(*windowContext); }

    std::filesystem::path folder;
    std::filesystem::path pdf;
    WillBenchShell shell;
    std::unique_ptr<platform::SingleDocumentTemplate> documents;
    CHomelexDoc* document = nullptr;
    CHomelexView* view = nullptr;
    platform::Bitmap window{1000, 700};
    std::unique_ptr<platform::DeviceContext> windowContext = platform::DeviceContext::createForBitmap(window);
};
