// The application's side of a document for programs that make documents
// without a window (fuzz targets, benchmarks): New takes the template it is
// given, the edit mode is kept, and every request of the frame is answered
// with nothing to do. Tests that check what the document asks of the
// application use DocumentFixture's RecordingShell instead.
#pragma once

#include "document/DocumentShell.h"

#include <cstdint>
#include <string>

namespace documenttest {

class TemplateShell : public DocumentShell {
public:
    void SetEditMode(std::uint16_t mode) override { editMode = mode; }
    std::uint16_t GetEditMode() const override { return editMode; }
    void PostToMainWindow(unsigned, std::uintptr_t, std::intptr_t) override {}
    void UpdateMainWindow() override {}
    void ShowMainScreenAgain() override {}
    int RunNewDocumentDialog(std::string& path) override
    {
        path = templatePath;
        return 1;
    }
    bool RunPrintInterviewNotice() override { return false; }
    std::string ApplicationTitle() const override { return "Homelex"; }

    std::string templatePath;
    std::uint16_t editMode = 1;
};

} // namespace documenttest
