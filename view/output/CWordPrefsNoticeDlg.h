// The notice that the word-processor export needs a word processor the
// program can hand the document to (template 224, caption "Homelex", icon
// 225, OK): modal, centred on the main window, its owner.
#pragma once

#include "platform/ui/Dialog.h"

class CWordPrefsNoticeDlg : public platform::Dialog {
public:
    static constexpr int NotInstalledTemplate = 224;

    explicit CWordPrefsNoticeDlg(int templateId = NotInstalledTemplate) : Dialog(templateId, nullptr) {}
};
