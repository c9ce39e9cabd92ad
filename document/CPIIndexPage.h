// The Address Manager's list page (dialog 179 "Address List"): every person
// and business of the address store, with Edit (also a double click),
// Delete, Close and Help. The list is filled once, when the page is first
// made, and kept up to date by the record pages' saves and by Delete.
#pragma once

#include "document/CAddressListBox.h"
#include "platform/ui/PropertyPage.h"

class CPISheet;

class CPIIndexPage : public platform::PropertyPage {
public:
    static constexpr int TemplateId = 179;
    static constexpr unsigned HelpContext = 0x20000 + TemplateId;
    enum Control { CloseButton = 1094, EditButton = 1095, DeleteButton = 1096, HelpButton = 1097, AddressList = 1098 };
    static constexpr const char* DeleteQuestion = "Delete selected address?";

    explicit CPIIndexPage(CPISheet* sheet);
    static platform::DialogTemplate makeTemplate();

    bool onInitDialog() override;
    bool onSetActive() override;
    void onCommandMessage(int id) override;

    void FillList();
    void RefreshButtons();
    void OnEdit();
    void OnDelete();

    CAddressListBox& GetList() { return m_list; }
    // The font of the dialogs' texts, for the controls the pages make.
    static platform::FontDescription DialogFont();

private:
    CPISheet* m_sheet;
    CAddressListBox m_list;
};
