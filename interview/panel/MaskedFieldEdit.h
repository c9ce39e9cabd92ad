// The masked edit of the interview (CPicEdit) as the masked field that the
// Address Manager's record page asks for: the same mask and typing rules,
// but outside the interview it tells the main window nothing when it gets
// or loses the focus (the panel's answer notices are for its own slots).
#pragma once

#include "document/MaskedField.h"
#include "interview/panel/CPicEdit.h"

class MaskedFieldEdit : public MaskedField {
public:
    explicit MaskedFieldEdit(int answerType) : m_answerType(answerType) {}

    bool create(platform::Window* parent, const platform::Rect& rect, int id) override;
    platform::ChildControl& window() override { return m_edit; }
    void setText(const std::string& text) override;
    std::string text() const override;

    // Installs the maker of these edits for the record page.
    static void Install();

private:
    class Edit : public CPicEdit {
    public:
        void onFocusGained() override;
        void onFocusLost() override {}
    };

    int m_answerType;
    Edit m_edit;
};
