// What the main screen and category browser tests share: a program folder
// of their own (the catalogue tests' stage, with its "CSI" folder and INI
// file) that sees the screens' pictures of the build, a screen shell that
// serves the catalogue built there and records the help the screens ask
// for, a stand-in main frame that records what is sent and posted to it,
// and the modal run of a dialog with the test's steps inside its loop.
#pragma once

#include "ScreenTestSupport.h"
#include "tests/document/catalogue/CatalogueStage.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "shell/screens/ScreenShell.h"

#include <functional>
#include <map>

namespace screentest {

struct HelpRequest {
    std::string file; // the string-table entry's number or the file's name
    unsigned command = 0;
    std::string keyword;
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const HelpRequest& request)
{
    return out << request.file << "/" << request.command << "/" << request.keyword;
}

class RecordingScreenShell : public shell::ScreenShell {
public:
    RecordingScreenShell() { shell::setScreenShell(this); }
    ~RecordingScreenShell() override { shell::setScreenShell(nullptr); }

    CCatalogBuildDlg* GetCatalog() override { return catalog; }
    bool GetMainFrameRects(platform::Rect& client, platform::Rect& statusBar, platform::Rect& toolBar) override
    {
        if (frameClient.isEmpty())
            return false;
        client = frameClient;
        statusBar = frameStatusBar;
        toolBar = frameToolBar;
        return true;
    }
    void ShowHelpById(platform::Window*, int stringId, unsigned command, unsigned long,
                      const std::string& keyword) override
    {
        help.push_back({std::to_string(stringId), command, keyword});
    }
    void ShowHelpPath(platform::Window*, const std::string& file, unsigned command, unsigned long) override
    {
        help.push_back({file, command, ""});
    }
    void AfterMainScreenPainted() override { ++paintedMainScreens; }

    CCatalogBuildDlg* catalog = nullptr;
    platform::Rect frameClient;
    platform::Rect frameStatusBar;
    platform::Rect frameToolBar;
    std::vector<HelpRequest> help;
    int paintedMainScreens = 0;
};

// A top-level window that stands in for the main frame: it records the
// commands and the main-screen requests that reach it.
class FrameStandIn : public platform::Window {
public:
    FrameStandIn()
    {
        createPlainWindow(nullptr, true);
        platform::Window::setMainWindow(this);
        setMessageHandler(0x700, [this](platform::WParam w, platform::LParam) -> platform::LResult {
            mainScreenRequests.push_back(static_cast<int>(w));
            return 0;
        });
    }
    ~FrameStandIn() override { platform::Window::setMainWindow(nullptr); }
    void onCommandMessage(int id) override
    {
        commands.push_back(id);
        if (onCommand)
            onCommand(id);
    }
    bool onClose() override
    {
        closed = true;
        return false;
    }

    std::vector<int> commands;
    std::function<void(int)> onCommand;
    std::vector<int> mainScreenRequests;
    bool closed = false;
};

// The stage: a program folder whose "BMP" folder is the build's pictures.
class ScreenStage : public cataloguetest::CatalogueStage {
public:
    ScreenStage()
    {
        shelltest::prepare();
        std::filesystem::create_directory_symlink(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "BMP",
                                                  program() / "BMP");
    }
    // The templates and category files that the program ships.
    void addShippedSamples()
    {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "CSI"))
            std::filesystem::copy_file(entry.path(), csi() / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Builds the catalogue and gives it to the screens.
    void buildCatalogue()
    {
        ASSERT_TRUE(build());
        shell.catalog = &catalogue();
    }

    RecordingScreenShell shell;
};

// Runs the dialog modally with the steps inside its loop; a dialog that the
// steps left open (its result still 0) is ended with -2. Dialogs of other templates that open
// meanwhile go to `others` (when given), or are cancelled.
inline int runModal(platform::Dialog& dialog, const std::function<void(platform::Dialog&)>& steps,
                    const std::function<void(platform::Dialog&)>& others = {})
{
    platform::Dialog* outer = &dialog;
    platform::Dialog::ModalHook previous = platform::Dialog::setModalHook([&](platform::Dialog& running) {
        if (&running != outer) {
            if (others)
                others(running);
            if (running.result() == 0)
                running.endDialog(platform::DialogResult::Cancel);
            return;
        }
        steps(running);
        if (running.result() == 0)
            running.endDialog(-2);
    });
    const int result = dialog.doModal();
    platform::Dialog::setModalHook(previous);
    return result;
}

} // namespace screentest
