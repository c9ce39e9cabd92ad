// A page of the Address Manager that adds or edits one entry of the address
// store (dialog 172): page 1 of the sheet is the person page, page 2 the
// business page. Both show the same controls; the person page hides the
// company name and labels the name "Name:". While it holds an existing
// entry its OK button reads "Save".
//
// Saving an edited entry puts the new entry in before the old one goes (a
// failure between them loses nothing), and a person's name is kept alike
// in the list and in the person's record, so a renamed person is renamed
// everywhere.
#pragma once

#include "document/CPIRecord.h"
#include "document/MaskedField.h"
#include "platform/ui/PropertyPage.h"

#include <cstdint>
#include <memory>
#include <string>

class CPISheet;

class CPIRecordPage : public platform::PropertyPage {
public:
    static constexpr int TemplateId = 172;
    static constexpr unsigned HelpContext = 0x20000 + TemplateId;
    static constexpr int AddBusinessString = 61204;
    static constexpr int AddPersonString = 61206;
    enum Control {
        NameEdit = 1079, // the person's name (list name); a business's contact
        CompanyEdit = 1080, // a business's company (list name); hidden on the person page
        AddressEdit = 1081,
        CityEdit = 1083,
        ZipEdit = 1084, // masked, "99999-9999"
        StateEdit = 1085,
        Phone1Edit = 1086, // masked, "(999) 999-9999"
        Phone2Edit = 1087,
        Extension1Edit = 1088,
        FaxEdit = 1089,
        Extension2Edit = 1090,
        OkButton = 1091,
        CancelButton = 1092,
        HelpButton = 1093,
        NameLabel = 1102,
        CompanyLabel = 1103,
    };
    // The masks' answer types.
    static constexpr int PhoneType = 5;
    static constexpr int ZipType = 23;
    static constexpr const char* NoPersonNameText = "Please type the person's name.";
    static constexpr const char* NoBusinessNameText = "Please type the company's name or the contact's name.";

    CPIRecordPage(CPISheet* sheet, const std::string& caption);
    ~CPIRecordPage() override;
    static platform::DialogTemplate makeTemplate(const std::string& caption);

    bool IsBusinessPage() const;

    bool onInitDialog() override;
    bool onSetActive() override;
    void dataExchange(platform::DataExchange& exchange) override;
    void onCommandMessage(int id) override;

    // Takes an existing entry to edit: its number, its record and the
    // plain name of its list entry.
    void Edit(std::uint16_t personNumber, const CPIRecord& person, const std::string& plainName);
    // Saves the entry (OK, or Save while editing).
    void OnSave();
    // Back to adding, every text empty; the controls show it.
    void Clear();

    std::uint16_t GetPersonNumber() const { return m_personNumber; }

    // The strings exchanged with the controls.
    std::string m_city;
    std::string m_state;
    std::string m_address;
    std::string m_address2; // no control shows it; carried from the record
    std::string m_name0; // string 0 of the record
    std::string m_extension1;
    std::string m_extension2;
    std::string m_listName;
    std::string m_phone1;
    std::string m_phone2;
    std::string m_fax;
    std::string m_zip;

private:
    void ClearStrings();
    bool& EditingFlag();
    void ShowButtonText();

    CPISheet* m_sheet;
    std::uint16_t m_personNumber = 0;
    std::unique_ptr<MaskedField> m_phone1Field;
    std::unique_ptr<MaskedField> m_phone2Field;
    std::unique_ptr<MaskedField> m_faxField;
    std::unique_ptr<MaskedField> m_zipField;
};
