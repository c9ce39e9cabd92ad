// "New Document" (dialog 104): asks for the name of the template a new
// document is to be made from. The document offers it as AskTemplateName;
// the New command itself uses the category browser instead.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CTemplateNameDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 104;
    static constexpr int NameEdit = 1000;
    // Template file names keep to the eight-and-three form.
    static constexpr int MaxLength = 12;

    explicit CTemplateNameDlg(platform::Window* parent = nullptr);

    std::string m_name;

    static platform::DialogTemplate makeTemplate();

    void dataExchange(platform::DataExchange& exchange) override;
};
