// File > File Find in the real program: the search finds a saved will in
// the program's current folder, and Open closes File Find and opens it as
// File Open would.
#include "document/CFileFindDlg.h"
#include "document/CFileSearchDlg.h"
#include "document/CHomelexDoc.h"
#include "platform/message/MessageBoxRecorder.h"
#include "resources/ResourceIds.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// File Find is driven without a user: the modal hook plays every dialog the command opens and
// notes whether Open closed File Find. The checks on the opened document run once the command has
// returned.
TEST(FileFindOpen, TheFoundDocumentOpensAndFileFindCloses)
{
    shelltest::prepare();
    shelltest::ProgramFolder folder;
    const fs::path saved = shelltest::saveSampleDocument(folder, "found will.hlx");
    std::error_code ignored;
    const fs::path previous = fs::current_path(ignored);
    // The search looks in the process's current folder, so it must be the one holding the saved
    // will before the command runs.
    fs::current_path(folder.path());
    CMainFrame::SetMainScreenRunner([](CMainFrame&) { return DialogResult::Cancel; });
    {
        CHomelexApp app;
        ASSERT_TRUE(app.initInstance());
        bool closedByOpen = false;
        // The hook is entered twice, nested: pressing Search inside File Find opens the search
        // dialog, whose own call confirms it at once, and the outer call then goes on with the
        // filled list.
        Dialog::setModalHook([&](Dialog& dialog) {
            if (auto* search = dynamic_cast<CFileSearchDlg*>(&dialog)) {
                search->onCommandMessage(DialogResult::OK);
                return;
            }
            auto* find = dynamic_cast<CFileFindDlg*>(&dialog);
            if (!find) {
                dialog.endDialog(DialogResult::OK);
                return;
            }
            find->onCommandMessage(CFileFindDlg::SearchButton);
            ASSERT_EQ(find->listCount(CFileFindDlg::FileList), 1);
            EXPECT_EQ(find->listItemText(CFileFindDlg::FileList, 0), "found will.hlx");
            find->setListSelection(CFileFindDlg::FileList, 0);
            find->onListDoubleClick(CFileFindDlg::FileList);
            closedByOpen = !find->isModalRunning() || find->result() == DialogResult::OK;
            // A File Find that is still open is ended here, so the failure shows in the check of
            // closedByOpen below.
            if (find->isModalRunning() && find->result() != DialogResult::OK)
                find->endDialog(DialogResult::Cancel);
        });
        MessageBoxRecorder boxes;
        app.mainFrame()->onCommandMessage(resources::Command::FileFind);
        // The hook refers to closedByOpen, a local of this block, and must be gone before the
        // block ends.
        Dialog::setModalHook({});
        EXPECT_TRUE(closedByOpen);
        EXPECT_TRUE(boxes.requests().empty());
        auto* document = dynamic_cast<CHomelexDoc*>(app.mainFrame()->activeDocument());
        ASSERT_NE(document, nullptr);
        EXPECT_TRUE(document->IsLoaded());
        EXPECT_EQ(document->pathName(), windowsText(saved));
        app.exitInstance();
    }
    CMainFrame::SetMainScreenRunner({});
    fs::current_path(previous, ignored);
}

} // namespace
