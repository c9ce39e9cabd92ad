// The answer of a date field: an edit that takes the characters of a date
// and the date shortcut keys ("T" today, "+" and "-" a day on or back, and
// the rest of the date library's keys), refuses every other letter with a
// beep, reads and writes its text through the date library and checks it
// against its range (1 January 100 to 31 December 9999). Its focus and
// change notices are posted.
#pragma once

#include "interview/panel/C3DBtnEdit.h"

#include "interview/CPackedDate.h"

#include <string>

class C3DDateEdit : public C3DBtnEdit {
public:
    C3DDateEdit() = default;
    ~C3DDateEdit() override;

    AnswerControlKind answerKind() const override { return AnswerControlKind::Date; }

    // True for empty text (the empty date) or a valid date.
    bool GetDate(CPackedDate* date) const;
    bool SetDate(CPackedDate date);
    bool Validate(const std::string& text);
    bool Validate() { return Validate(text()); }
    void ReportInvalid();

    bool onEditCharacter(unsigned char character) override;
    void onFocusGained() override;
    void onFocusLost() override;

    CPackedDate m_firstDate{1, 1, 100};
    CPackedDate m_lastDate{31, 12, 9999};
};

std::string DateInvalidText(const std::string& windowText, CPackedDate first, CPackedDate last);
