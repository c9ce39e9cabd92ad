// The worksheet over the main frame's interview panel (see
// InterviewWorksheet.h).

#include "shell/InterviewWorksheet.h"

#include "interview/panel/CInterviewBar.h"
#include "interview/worksheet/CWorksheet.h"
#include "interview/worksheet/PrintBlankInterview.h"
#include "interview/worksheet/WorksheetScreens.h"
#include "shell/CMainFrame.h"

namespace {

// The panel reads the screens for the worksheet.
class PanelScreens : public WorksheetScreens {
public:
    // Keeps a reference and owns nothing, so the panel must outlive this object.
    explicit PanelScreens(CInterviewBar& panel) : m_panel(panel) {}
    int GetScreenCount() const override { return m_panel.GetScreenCount(); }
    bool GetScreenText(std::string& name, std::string& heading, std::string& layoutText, int& screenNumber,
                       std::vector<std::uint16_t>& fields) override
    {
        return m_panel.GetScreenText(name, heading, layoutText, screenNumber, fields);
    }

private:
    CInterviewBar& m_panel;
};

} // namespace

// Adapts the frame's panel to the interface the worksheet reads from, then prints. The adapter and
// the worksheet are locals, so nothing may hold on to them after the call returns.
void PrintInterviewWorksheet(CMainFrame& frame, CHomelexDoc& document)
{
    PanelScreens screens(frame.GetInterviewBar());
    // The worksheet is built on the adapter, which is therefore declared first and destroyed last.
    CWorksheet worksheet(document, screens);
    PrintBlankInterview(worksheet, &frame);
}
