// The server's notice as a window: every text shows whole, none cut off at
// its label's edge (the labels' sizes are fixed in dialog units, the texts
// wrap in the dialog font).

#include "amorta/CAmortaDlg.h"
#include "platform/ui/GuiApplication.h"
#include "platform/ui/WindowBridge.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

using namespace platform;

namespace {

TEST(CAmortaDlg, EveryNoticeTextShowsWhole)
{
    ensureGuiApplication();
    int labels = 0;
    Dialog::ModalHook previous = Dialog::setModalHook([&](Dialog& dialog) {
        for (QLabel* label : platform::widgetOf(dialog)->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            ++labels;
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
            EXPECT_LE(label->geometry().bottom(), platform::widgetOf(dialog)->height()) << label->text().toStdString();
        }
        dialog.endDialog(1);
    });
    CAmortaDlg::present(CAmortaDlg::Presentation::OnScreen);
    Dialog::setModalHook(previous);
    EXPECT_EQ(labels, 4);
}

} // namespace
