// Dialog 107, "The Clearterm Law Dictionary": what the dictionary offers,
// how to order it, and Browse to locate an installed copy. The path picked
// (empty after Cancel) is written as "Path" of "Legal Dictionary" and the
// dialog ends. OK has the id 2, so Escape closes it too.
#pragma once

#include "platform/ui/Dialog.h"

class CDictionaryInfoDlg : public platform::Dialog {
public:
    explicit CDictionaryInfoDlg(platform::Window* parent = nullptr);
    void onCommandMessage(int id) override;

    static constexpr int BrowseButton = 1000;

protected:
    CDictionaryInfoDlg(int templateId, platform::Window* parent);
    void OnBrowse();
};
