// The shipped older data files opened in the real program: through File
// Open, from the command line and dropped on the window, each becomes a
// bill of sale saved under the name chosen in the save dialog, shown in the
// interview after the conversion notice, with the window named after the
// new file. Saved again and read back with an outside reader (olefile),
// its answers are those of the old file by the template's conversion map;
// the old file is byte for byte as it was, and the old file's own name is
// refused before anything is written.

#include "tools/sample-templates/BillOfSaleTemplate.h"
#include "tools/sample-templates/OlderBillOfSaleFiles.h"

#include "document/CHomelexDoc.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWindow.h"
#include "resources/ResourceIds.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ShellCommand.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// (field id, repeat index) -> "type value", as the outside reader prints
// the answers of a saved document.
std::map<std::pair<std::uint32_t, int>, std::string> readWithOlefile(const fs::path& file)
{
    const fs::path script = fs::path(HOMELEX_TEST_SOURCE_DIR) / "tests/interview/panel/saved_answers.py";
    int status = 0;
    const std::string output = testsupport::commandOutput(
        "/usr/bin/python3 " + testsupport::shellQuoted(script.string()) + " " + testsupport::shellQuoted(file.string()),
        &status);
    EXPECT_EQ(status, 0) << output;
    std::map<std::pair<std::uint32_t, int>, std::string> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::uint32_t id = 0;
        int repeat = 0;
        words >> id >> repeat;
        std::string rest;
        std::getline(words, rest);
        answers[{id, repeat}] = rest.empty() ? rest : rest.substr(1);
    }
    return answers;
}

// The answer as the outside reader prints it: the variant type, a blank,
// the value (a whole number as Python writes a float).
std::string asOlefilePrints(const Variant& value)
{
    std::ostringstream text;
    switch (value.type()) {
    case VarType::String:
        text << "8 " << value.stringValue();
        break;
    case VarType::Int16:
        text << "2 " << value.int16Value();
        break;
    case VarType::Double: // the samples' numbers are whole
        text << "5 " << static_cast<long long>(value.doubleValue()) << ".0";
        break;
    case VarType::Date:
        text << "7 " << static_cast<long long>(value.dateValue().days()) << ".0";
        break;
    default:
        text << value.typeWord() << " ?";
    }
    return text.str();
}

class OlderFileOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        shelltest::installSample(folder, BillOfSale::FileName);
        CMainFrame::SetMainScreenRunner([](CMainFrame&) { return DialogResult::Cancel; });
        Dialog::setModalHook([this](Dialog& dialog) {
            dialogs.push_back(dialog.dialogTemplate().id);
            dialog.endDialog(DialogResult::OK);
        });
        setFileDialogHandler([this](FileDialogOptions& options) -> std::optional<std::string> {
            if (options.open)
                return toOpen;
            ++saveDialogs;
            return toSave;
        });
    }
    void TearDown() override
    {
        setFileDialogHandler({});
        Dialog::setModalHook({});
        CMainFrame::SetMainScreenRunner({});
    }

    // The shipped older file, copied beside the documents.
    fs::path copyOlderFile(const OlderBillOfSaleFiles::OlderFile& file)
    {
        const fs::path copy = folder.path() / file.fileName;
        fs::copy_file(shelltest::builtProgramFolder() / OlderBillOfSaleFiles::Folder / file.fileName, copy,
                      fs::copy_options::overwrite_existing);
        return copy;
    }

    CHomelexDoc* document(CHomelexApp& app)
    {
        return app.mainFrame() ? dynamic_cast<CHomelexDoc*>(app.mainFrame()->activeDocument()) : nullptr;
    }

    // The converted document in the window: named after the new file,
    // loaded, modified, the interview running.
    void expectConvertedIn(CHomelexApp& app, const fs::path& saved)
    {
        CHomelexDoc* doc = document(app);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->pathName(), windowsText(saved));
        EXPECT_EQ(doc->title(), saved.filename().string() + " [Bill of Sale]");
        EXPECT_TRUE(doc->IsLoaded());
        EXPECT_TRUE(doc->isModified());
        EXPECT_TRUE(uitest::waitFor([&] { return app.GetEditMode() == 1; })) << "the interview resumes";
        EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), resources::DialogId::ConversionDone), 1)
            << "the conversion notice, once";
        EXPECT_EQ(saveDialogs, 1);
    }

    void expectSavedAnswers(const fs::path& saved)
    {
        const auto answers = readWithOlefile(saved);
        for (const auto& expected : OlderBillOfSaleFiles::convertedAnswers()) {
            SCOPED_TRACE(testing::Message() << "field " << expected.field << " repeat " << expected.repeat);
            const auto found = answers.find({BillOfSale::idOf(expected.field), expected.repeat});
            ASSERT_NE(found, answers.end());
            EXPECT_EQ(found->second, asOlefilePrints(expected.value));
        }
        EXPECT_EQ(answers.count({BillOfSale::idOf(BillOfSale::ItemDescription), 3}), 0u);
    }

    shelltest::ProgramFolder folder;
    std::optional<std::string> toOpen;
    std::optional<std::string> toSave;
    std::vector<int> dialogs;
    int saveDialogs = 0;
};

TEST_F(OlderFileOpen, EachVersionOpensThroughFileOpenAndIsSavedUnderItsNewName)
{
    for (const auto& file : OlderBillOfSaleFiles::files()) {
        SCOPED_TRACE(file.fileName);
        const fs::path old = copyOlderFile(file);
        const std::string before = testsupport::readFileBytes(old);
        const fs::path saved = folder.path() / (std::string(file.mapStream) + " sale.hlx");
        toOpen = windowsText(old);
        toSave = windowsText(saved);
        dialogs.clear();
        saveDialogs = 0;
        {
            CHomelexApp app;
            ASSERT_TRUE(app.initInstance());
            MessageBoxRecorder boxes;
            app.onFileOpen();
            ASSERT_EQ(boxes.requests().size(), 1u);
            EXPECT_EQ(boxes.requests()[0].text, CHomelexDoc::PriorVersionText);
            expectConvertedIn(app, saved);
            // Save writes the converted answers into the new file.
            ASSERT_TRUE(document(app)->doFileSave());
            EXPECT_EQ(saveDialogs, 1) << "the document has its name: Save asks for none";
            app.exitInstance();
        }
        EXPECT_TRUE(testsupport::readFileBytes(old) == before) << "the old file is only read";
        expectSavedAnswers(saved);

        // The saved document opens again as any document does.
        CHomelexApp app;
        ASSERT_TRUE(app.initInstance());
        dialogs.clear();
        toOpen = windowsText(saved);
        MessageBoxRecorder boxes;
        app.onFileOpen();
        EXPECT_TRUE(boxes.requests().empty());
        CHomelexDoc* doc = document(app);
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(doc->IsLoaded());
        EXPECT_EQ(doc->GetTemplateName(), BillOfSale::BaseName);
        EXPECT_EQ(doc->GetSummaryInfo()->GetComments(), OlderBillOfSaleFiles::convertedNotes(file.version).comments);
        app.exitInstance();
    }
}

TEST_F(OlderFileOpen, FromTheCommandLineAndDroppedOnTheWindow)
{
    const auto& file = OlderBillOfSaleFiles::files()[2];
    const fs::path old = copyOlderFile(file);
    const std::string before = testsupport::readFileBytes(old);
    {
        const fs::path saved = folder.path() / "from the command line.hlx";
        toSave = windowsText(saved);
        MessageBoxRecorder boxes;
        CHomelexApp app({windowsText(old)});
        ASSERT_TRUE(app.initInstance());
        expectConvertedIn(app, saved);
        app.exitInstance();
    }
    {
        const fs::path saved = folder.path() / "dropped.hlx";
        toSave = windowsText(saved);
        dialogs.clear();
        saveDialogs = 0;
        CHomelexApp app;
        ASSERT_TRUE(app.initInstance());
        MessageBoxRecorder boxes;
        app.mainFrame()->onDropFiles({windowsText(old)});
        EXPECT_EQ(boxes.requests().size(), 1u);
        expectConvertedIn(app, saved);
        // Save goes to the new file, never to the dropped one.
        ASSERT_TRUE(document(app)->doFileSave());
        app.exitInstance();
        expectSavedAnswers(saved);
    }
    EXPECT_TRUE(testsupport::readFileBytes(old) == before);
}

TEST_F(OlderFileOpen, TheOldFilesNameIsRefusedAndTheMainScreenComesBack)
{
    const fs::path old = copyOlderFile(OlderBillOfSaleFiles::files()[0]);
    const std::string before = testsupport::readFileBytes(old);
    toOpen = windowsText(old);
    toSave = windowsText(old);
    int mainScreens = 0;
    CMainFrame::SetMainScreenRunner([&](CMainFrame&) {
        ++mainScreens;
        return DialogResult::Cancel;
    });
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    uitest::processEvents(30);
    CMainFrame::ResetMainScreenDismissed();
    const int before_ = mainScreens;
    MessageBoxRecorder boxes;
    app.onFileOpen();
    ASSERT_EQ(boxes.requests().size(), 2u);
    EXPECT_EQ(boxes.requests()[1].text, CHomelexDoc::SameNameText);
    EXPECT_TRUE(testsupport::readFileBytes(old) == before);
    CHomelexDoc* doc = document(app);
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->IsLoaded());
    EXPECT_NE(doc->pathName(), windowsText(old));
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), resources::DialogId::ConversionDone), 0)
        << "no conversion notice";
    EXPECT_TRUE(uitest::waitFor([&] { return mainScreens > before_; })) << "the main screen is asked for again";
    app.exitInstance();
}

} // namespace
