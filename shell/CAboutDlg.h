// The About box of command 57664: the program's name and the version the
// build gave it beside the program's icon, what the program is, OK and
// "&Credits", which runs the credits over it. Captioned with the
// application's title and centred on its owner.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CAboutDlg : public platform::Dialog {
public:
    explicit CAboutDlg(platform::Window* parent = nullptr);

    bool onInitDialog() override;
    void onCommandMessage(int id) override;

    // "Version" and the version of this build.
    static std::string VersionText();

    static constexpr int CreditsButton = 102;
    static constexpr int NameText = 1201;
    static constexpr int VersionLabel = 1202;
};
