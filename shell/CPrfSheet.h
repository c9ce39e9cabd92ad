// The preferences sheet: the General and Print pages over "Application
// Preferences". OK and Apply Now write the keys of the pages that were shown
// since the sheet opened; Cancel writes nothing (values applied before stay).
#pragma once

#include "platform/ui/PropertySheet.h"
#include "shell/CGeneralPage.h"
#include "shell/CPrefsPrint.h"

#include <string>

class CPrfSheet : public platform::PropertySheet {
public:
    CPrfSheet(const std::string& caption, platform::Window* parent, int firstPage);

    void WritePreferences();
    void onSheetOK() override;
    void onApplyNow() override;

    CGeneralPage& generalPage() { return m_general; }
    CPrefsPrint& printPage() { return m_print; }

private:
    CGeneralPage m_general;
    CPrefsPrint m_print;
};
