// The one-line bar above the document view during the interview (dialog
// template 137, static text 1027): "A preview of your " and the template's
// title, without a trailing "- Standard".
#pragma once

#include "platform/ui/DialogBar.h"

#include <functional>
#include <string>

class CPreviewTitleBar : public platform::DialogBar {
public:
    CPreviewTitleBar();

    bool create(platform::FrameWindow* frame, int templateId, platform::BarAlign align, int barId) override;
    // Takes the title of the active document's template.
    void UpdateTitle();
    void UpdateTitle(const std::string& templateTitle);
    const std::string& GetTitle() const { return m_title; }

    // Where UpdateTitle finds the active document's template title; the
    // program sets it once its document type is known.
    using TemplateTitleSource = std::function<std::string()>;
    static void SetTemplateTitleSource(TemplateTitleSource source);

private:
    std::string m_title;
};
