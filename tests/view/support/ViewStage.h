// The stage of the document view's tests: the real view in a real frame
// (the framework's single-document template over CHomelexDoc, a plain
// frame with the editor menu and a stand-in for the interview panel's bar)
// on the offscreen display, a shell that tells the view of every mode as
// the application does, and shell services whose preferences a test sets
// and that record the signing help asked for.
#pragma once

#include "tests/document/support/DocumentFixture.h"

#include "view/CHomelexView.h"

#include "tools/template-builder/TemplateBuilder.h"

#include "document/DocumentInterview.h"
#include "model/ShellServices.h"

#include "platform/paint/Bitmap.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FrameWindow.h"
#include "platform/variant/Variant.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace viewtest {

// The application's side of the mode: stored, then told to the view.
class ModeShell : public doctest_support::RecordingShell {
public:
    void SetEditMode(std::uint16_t mode) override;
    platform::View* view = nullptr;
    std::vector<std::uint16_t> modes;
};

class TestServices : public ShellServices {
public:
    TestServices() { setShellServices(this); }
    ~TestServices() override { setShellServices(nullptr); }
    int GetColorDepth() override { return 256; }
    bool GetPrefDisplay16() override { return false; }
    bool GetPrefAutoCorrect() override { return true; }
    bool FindMediaFile(std::string& path, const std::string&, int) override
    {
        path.clear();
        return false;
    }
    bool GetPrefAutoScroll() override { return autoScroll; }
    bool GetPrefPrintInitial() override { return printInitial; }
    bool GetPrefPrintLetterHead() override { return printLetterHead; }
    bool GetPrefPrintDraft() override { return printDraft; }
    void ShowSigningHelp(platform::Window*, const CcsiDocInfo&) override { ++signingHelps; }

    bool autoScroll = true;
    bool printInitial = false;
    bool printLetterHead = false;
    bool printDraft = false;
    int signingHelps = 0;
};

// Records the external methods that the document runs.
class RecordingInterview : public DocumentInterview {
public:
    RecordingInterview() { setDocumentInterview(this); }
    ~RecordingInterview() override { setDocumentInterview(nullptr); }
    void EvaluateAll(CHomelexDoc&) override {}
    bool CallExternalMethod(CHomelexDoc&, std::uint32_t methodId, const std::string& callerText,
                            std::string* result) override
    {
        calls.push_back({methodId, callerText, result != nullptr});
        return true;
    }
    void PrintBlankInterview(CHomelexDoc&) override {}

    struct Call {
        std::uint32_t methodId;
        std::string callerText;
        bool resultWanted;
    };
    std::vector<Call> calls;
};

class ViewStage {
public:
    // The frame, the view and the start's empty document, or, with a path,
    // that saved document opened as the frame's first, as the program
    // does with a document named on its command line.
    explicit ViewStage(const std::optional<std::filesystem::path>& startWith = std::nullopt);
    ~ViewStage();

    // Writes the template that `build` makes and makes a new document of
    // it in the frame, as File New does after the start's empty document.
    void open(const std::function<void(TemplateBuilder&)>& build, const std::string& name = "VIEWTEST");
    // Opens a saved document in the same frame.
    void openFile(const std::filesystem::path& path);

    CHomelexView& view() { return *m_view; }
    CHomelexDoc& document() { return *m_document; }
    platform::FrameWindow& frame() { return *m_frame; }
    ModeShell& shell() { return m_shell; }
    TestServices& services() { return m_services; }
    ViewLayoutState& state() { return m_view->LayoutState(); }

    // Stores an answer through the document and tells the view, as the
    // interview panel does after it committed an answer.
    void answer(std::uint32_t fieldId, const platform::Variant& value, std::uint16_t repeat = 0);
    // The interview starts (mode 1), the editor opens (mode 2).
    void interview() { m_shell.SetEditMode(1); }
    void editor() { m_shell.SetEditMode(2); }

    // Paints the view into a picture of its window's size, as a paint
    // message does.
    platform::Bitmap paint();
    // Shows the frame and lets the toolkit run its paints.
    void showAndPaint(int width = 900, int height = 700);

    // The texts of the laid-out lines, top to bottom.
    std::vector<std::string> lineTexts();

private:
    ModeShell m_shell;
    TestServices m_services;
    std::unique_ptr<platform::SingleDocumentTemplate> m_template;
    CHomelexDoc* m_document = nullptr;
    CHomelexView* m_view = nullptr;
    platform::FrameWindow* m_frame = nullptr;
    std::unique_ptr<platform::Window> m_panel;
};

// One-inch margins all round.
void setInchMargins(TemplateBuilder& builder);

// The sample will answered through the document: the testator, three
// children and the rest of the will's fields.
void answerSampleWill(ViewStage& stage);
inline constexpr const char* SampleChildren[] = {"Ann Doe", "Ben Doe", "Cal Doe"};
// The sample will made in the stage, in the interview, answered
// (answerSampleWill) and laid out.
void openAnsweredWill(ViewStage& stage);

} // namespace viewtest
