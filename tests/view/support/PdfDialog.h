// The print dialog answered by a test: a PDF file at the given path, or
// cancelled; how often it was shown and the options it was last shown
// with. The real dialog comes back when it goes.
#pragma once

#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"

#include <filesystem>
#include <utility>

namespace viewtest {

class PdfDialog {
public:
    explicit PdfDialog(std::filesystem::path pdf) : m_pdf(std::move(pdf))
    {
        platform::setPrintDialogHandler([this](platform::PrintDialogOptions& options) {
            ++shown;
            lastOptions = options;
            return cancel ? nullptr : platform::Printer::openPdfFile(m_pdf.string());
        });
    }
    ~PdfDialog() { platform::setPrintDialogHandler({}); }
    PdfDialog(const PdfDialog&) = delete;
    PdfDialog& operator=(const PdfDialog&) = delete;

    int shown = 0;
    bool cancel = false;
    platform::PrintDialogOptions lastOptions;

private:
    std::filesystem::path m_pdf;
};

} // namespace viewtest
