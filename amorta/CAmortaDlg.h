// The server's notice (dialog 102): "The automation server has registered
// itself." with the maker's notices and an OK button. Shown when the server
// registers itself and by the ShowCalculator method.
#pragma once

#include "platform/ui/Dialog.h"

#include <QIcon>

class CAmortaDlg : public platform::Dialog {
public:
    // Icon 128: a coin over a ledger line, drawn once.
    static const QIcon& icon();

    static constexpr int TemplateId = 102;
    static constexpr int NoticeTextId = 1000;

    static constexpr int IconId = 128;

    explicit CAmortaDlg(platform::Window* parent = nullptr);

    // The dialog as resource data.
    static platform::DialogTemplate dialogTemplate();

    // Sets the server's icon (128) as the dialog's large and small icon.
    bool onInitDialog() override;
};
