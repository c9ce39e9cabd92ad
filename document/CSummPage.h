// The Summary page (dialog 109) of the Document Properties sheet: the
// application name (shown, not editable), author, keywords, comments,
// title, subject and template. The sheet fills the strings before and
// reads them after the dialog.
#pragma once

#include "platform/ui/PropertyPage.h"

#include <string>

class CSummPage : public platform::PropertyPage {
public:
    static constexpr int TemplateId = 109;
    enum Control {
        AppNameText = 1022,
        AuthorEdit = 1016,
        KeywordsEdit = 1018,
        CommentsEdit = 1019,
        TitleEdit = 1021,
        SubjectEdit = 1017,
        TemplateEdit = 1009
    };

    CSummPage();
    static platform::DialogTemplate makeTemplate();
    void dataExchange(platform::DataExchange& exchange) override;

    std::string m_appName;
    std::string m_author;
    std::string m_keywords;
    std::string m_comments;
    std::string m_title;
    std::string m_subject;
    std::string m_template;
};
