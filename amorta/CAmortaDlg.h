// The server's notice (dialog 102): "The automation server has registered
// itself." with the maker's notices and an OK button. Shown when the server
// registers itself and by the ShowCalculator method.
#pragma once

#include "platform/ui/Dialog.h"

class CAmortaDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 102;
    static constexpr int NoticeTextId = 1000;

    explicit CAmortaDlg(platform::Window* parent = nullptr);

    // The dialog as resource data.
    static platform::DialogTemplate dialogTemplate();
};
