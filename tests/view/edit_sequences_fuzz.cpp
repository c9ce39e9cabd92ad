// Reads arbitrary bytes as a sequence of edits in the editor of the sample
// will with three children, the real view in its frame on the offscreen
// display: each pair of bytes is one edit (a typed character, Backspace,
// Delete, Enter, Tab, a caret key with or without Shift or Ctrl, a click
// at a line and column, cut, copy, paste, bold) and its argument. Whatever
// the sequence, nothing crashes, hangs or reads out of range, and after
// every edit the caret, when set, stands on a line of the layout. Each
// input starts from the will as the editor first showed it (the interview
// and the editor again, which restores the snapshot).
#include "tests/document/support/TemplateShell.h"

#include "view/CHomelexView.h"
#include "view/editor/Editor.h"
#include "view/editor/EditorClipboard.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "model/CAnswerValue.h"
#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/message/MessageBox.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/GuiApplication.h"
#include "platform/ui/MenuTemplate.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

// Fonts come from fontconfig, whose process-lifetime caches are never
// freed: no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

class FuzzShell : public documenttest::TemplateShell {
public:
    platform::View* view = nullptr;
    void SetEditMode(std::uint16_t mode) override
    {
        editMode = mode;
        if (view)
            view->sendMessage(CHomelexView::WM_EDITMODECHANGED, 0, 0);
    }
};

struct Stage {
    Stage()
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::ensureGuiApplication();
        resources::registerHomelexResources();
        folder = std::filesystem::temp_directory_path() / ("homelex-edit-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDNO; });
        TemplateBuilder builder;
        SimpleWill::build(builder);
        shell.templatePath = (folder / "CSI" / "WILL.CSI").string();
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
        documents->frame()->moveWindow(platform::Rect{0, 0, 900, 700});
        shell.SetEditMode(1);
        paint();
        answerWill();
        paint();
    }

    void answer(SimpleWill::Field field, const platform::Variant& value, std::uint16_t repeat = 0)
    {
        const std::uint32_t id = SimpleWill::idOf(field);
        document->SetAnswerById(std::make_unique<CAnswerValue>(value), id, repeat, true);
        view->AnswerUpdated(repeat, document->FindItemById(id));
    }
    void answerWill()
    {
        using namespace SimpleWill;
        using platform::Variant;
        answer(TestatorName, Variant("Jane Doe"));
        answer(SpouseName, Variant("John Doe"));
        answer(SpouseClause, Variant(std::int16_t(1)));
        answer(HasChildren, Variant(std::int16_t(1)));
        const char* children[] = {"Ann Doe", "Ben Doe", "Cal Doe"};
        for (std::uint16_t k = 0; k < 3; ++k) {
            if (k > 0)
                answer(Children, Variant(std::int16_t(1)), k);
            answer(ChildNumber, Variant(std::to_string(k + 1)), k);
            answer(ChildName, Variant(std::string(children[k])), k);
        }
        answer(ExecutorName, Variant("Ray Roe"));
    }
    void paint() { view->onPaint(*windowContext); }

    std::filesystem::path folder;
    FuzzShell shell;
    std::unique_ptr<platform::SingleDocumentTemplate> documents;
    CHomelexDoc* document = nullptr;
    CHomelexView* view = nullptr;
    platform::Bitmap window{900, 700};
    std::unique_ptr<platform::DeviceContext> windowContext = platform::DeviceContext::createForBitmap(window);
};

Stage& stage()
{
    static Stage instance;
    return instance;
}

void edit(Stage& s, std::uint8_t what, std::uint8_t argument)
{
    namespace Key = platform::VirtualKey;
    namespace Flag = platform::KeyFlag;
    CHomelexView& view = *s.view;
    Editor& editor = view.GetEditor();
    const unsigned shift = (argument & 0x40) ? Flag::Shift : 0;
    const unsigned control = (argument & 0x80) ? Flag::Control : 0;
    static const int caretKeys[] = {Key::Left, Key::Right, Key::Up,    Key::Down,
                                    Key::Home, Key::End,   Key::Prior, Key::Next};
    switch (what % 12) {
    case 0: {
        // A character, the printable ones most often.
        const auto character = static_cast<unsigned char>(argument < 0xC0 ? 0x20 + argument % 0x5F : argument);
        view.onKeyDown(character >= 'a' && character <= 'z' ? character - 0x20 : character, 0);
        view.onChar(character);
        break;
    }
    case 1:
        view.onKeyDown(Key::Back, 0);
        view.onChar(8);
        break;
    case 2:
        view.onKeyDown(Key::Delete, 0);
        break;
    case 3:
        view.onKeyDown(Key::Return, 0);
        break;
    case 4:
        view.onKeyDown(Key::Tab, 0);
        break;
    case 5:
    case 6:
        view.onKeyDown(caretKeys[argument % 8], shift | control);
        break;
    case 7: {
        CDocLayout* layout = view.GetLayout();
        const int lines = layout ? layout->GetLineCount() : 0;
        if (lines > 0) {
            const LineColumn at{argument % lines, (argument >> 3) % 40};
            const platform::Point point = layout->PointAt(at);
            editor.Input().OnLButtonDown(0, platform::Point{point.x + 1, point.y + 1});
            editor.Input().OnLButtonUp(0, platform::Point{point.x + 1, point.y + 1});
        }
        break;
    }
    case 8:
        editor.Clipboard().OnEditCut();
        break;
    case 9:
        editor.Clipboard().OnEditCopy();
        break;
    case 10:
        editor.Clipboard().OnEditPaste();
        break;
    case 11:
        if (editor.HasSelection())
            editor.TakeFormatOutcome(editor.Formats().OnBold(editor.m_posAnchor, editor.SelectionEnd()));
        break;
    }
    // Wherever the edit left it, the caret names a place the layout shows.
    if (editor.m_posCaret.m_bValid && editor.m_posCaret.m_pFragment && view.GetLayout()) {
        const LineColumn at = editor.CaretLineColumn();
        if (at.IsValid() && !view.GetLayout()->GetLine(at.line))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& s = stage();
    // From the will as the editor first shows it: the interview drops the
    // editor's changes (the snapshot), the editor takes them afresh.
    s.shell.SetEditMode(1);
    s.paint();
    s.shell.SetEditMode(2);
    s.paint();
    // Long inputs say nothing more than short ones here.
    const size_t pairs = std::min<size_t>(size / 2, 64);
    for (size_t i = 0; i < pairs; ++i)
        edit(s, data[2 * i], data[2 * i + 1]);
    s.paint();
    return 0;
}
