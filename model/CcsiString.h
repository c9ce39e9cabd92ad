// A pooled text: the default text of an answer field, shared through the
// root's string pool. Stored form: the text alone.
#pragma once

#include "model/CStorageItem.h"

#include <string>

class CcsiString : public CStorageItem {
    HOMELEX_DECLARE_PERSISTENT(CcsiString)
public:
    CcsiString() = default;
    explicit CcsiString(std::string text) : m_text(std::move(text)) {}

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    // Equal texts, case-sensitively.
    bool IsEqual(const CStorageItem& prototype) const override;
    CStorageItem* Clone() const override;

    void Serialize(platform::Archive& ar) override;

private:
    std::string m_text;
};
