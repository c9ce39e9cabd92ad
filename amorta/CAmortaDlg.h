// The server's notice (dialog 102): "The automation server has registered
// itself." with the maker's notices and an OK button. Shown when the server
// registers itself and by the ShowCalculator method; where nobody could see
// or close a window (no display), its texts go to standard error instead.
#pragma once

#include "platform/ui/Dialog.h"

#include <QIcon>

#include <cstdio>
#include <string>

class CAmortaDlg : public platform::Dialog {
public:
    // Icon 128: a coin over a ledger line, drawn once.
    static const QIcon& icon();

    static constexpr int TemplateId = 102;
    static constexpr int NoticeTextId = 1000;

    static constexpr int IconId = 128;

    explicit CAmortaDlg(platform::Window* parent = nullptr);

    enum class Presentation { OnScreen, OnStandardError };
    // Shows the notice modally, or writes its texts to standard error, and
    // returns when it has been closed or written.
    static void present(Presentation where);
    // The notice's texts in order, one line each, in UTF-8.
    static std::string noticeText();

    // The dialog as resource data.
    static platform::DialogTemplate dialogTemplate();

    // Sets the server's icon (128) as the dialog's large and small icon.
    bool onInitDialog() override;
};
