// The texts of one interview screen: the question (the part before
// "[DIALOG]" is an introduction on a screen of its own), a second text, the
// lines the panel keeps with the screen, three carried texts and a token.
// The leaf's id word is the format word: 1 in every template written here;
// format 0 has no texts 4 and 5 in its stored form.
//
// Stored form: the format word (set to 1 when storing), the lines (COUNT,
// then each text), the token, then question, text 3, text 1, text 4 and
// text 5.
#pragma once

#include "model/CAtoken.h"
#include "model/CStorageItem.h"

#include <string>
#include <vector>

class CIVQTemplate : public CStorageItem {
    HOMELEX_DECLARE_PERSISTENT(CIVQTemplate)
public:
    CIVQTemplate() = default;

    const std::vector<std::string>& GetLines() const { return m_lines; }
    std::vector<std::string>& GetLines() { return m_lines; }
    const std::string& GetQuestion() const { return m_question; }
    const std::string& GetText1() const { return m_text1; }
    const std::string& GetText3() const { return m_text3; }
    const std::string& GetText4() const { return m_text4; }
    const std::string& GetText5() const { return m_text5; }
    void SetQuestion(std::string text) { m_question = std::move(text); }
    void SetText1(std::string text) { m_text1 = std::move(text); }
    void SetText3(std::string text) { m_text3 = std::move(text); }
    void SetText4(std::string text) { m_text4 = std::move(text); }
    void SetText5(std::string text) { m_text5 = std::move(text); }
    const CIvqToken& GetToken() const { return m_token; }
    CIvqToken& GetToken() { return m_token; }

    // Lines and the five texts equal, case-sensitively; token and format
    // word are not compared.
    bool IsEqual(const CStorageItem& prototype) const override;
    // Copies of the lines and texts; token AAAA, format word 0.
    CStorageItem* Clone() const override;

    void Serialize(platform::Archive& ar) override;

private:
    std::vector<std::string> m_lines;
    std::string m_text1;
    std::string m_question;
    std::string m_text3;
    std::string m_text4;
    std::string m_text5;
    CIvqToken m_token;
};
