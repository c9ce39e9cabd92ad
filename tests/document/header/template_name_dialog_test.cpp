// The "New Document" template-name prompt: OK gives the name typed (cut to
// the edit's limit), Cancel gives nothing.
#include "document/CHomelexDoc.h"
#include "document/CTemplateNameDlg.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/GuiApplication.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(TemplateNameDialog, OkGivesTheNameTypedAndCancelNothing)
{
    ensureGuiApplication();
    struct Case {
        const char* name;
        std::string typed;
        int button;
        std::string expected;
    };
    const Case cases[] = {
        {"ok", "WILL.CSI", DialogResult::OK, "WILL.CSI"},
        {"cancel", "WILL.CSI", DialogResult::Cancel, ""},
        {"longer than the edit takes", "PROMISSORY.CSI", DialogResult::OK, "PROMISSORY.C"},
    };
    for (const Case& c : cases) {
        std::string caption;
        auto previous = Dialog::setModalHook([&](Dialog& d) {
            caption = d.text();
            d.setControlText(CTemplateNameDlg::NameEdit, c.typed);
            d.onCommandMessage(c.button);
        });
        const std::string answer = CHomelexDoc::AskTemplateName();
        Dialog::setModalHook(std::move(previous));
        EXPECT_EQ(caption, "New Document") << c.name;
        EXPECT_EQ(answer, c.expected) << c.name;
    }
}

} // namespace
