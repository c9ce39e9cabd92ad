// Asks for the command-line arguments of a tool (template 229): one edit,
// 1084, of at most 128 characters.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CArgumentsDlg : public platform::Dialog {
public:
    explicit CArgumentsDlg(platform::Window* parent = nullptr);

    void SetArguments(const std::string& arguments) { m_arguments = arguments; }
    const std::string& GetArguments() const { return m_arguments; }

    void dataExchange(platform::DataExchange& exchange) override;

private:
    std::string m_arguments;
};
