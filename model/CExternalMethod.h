// An external-method record of a template: the call of a method of an
// outside automation server, named by ProgID and method name, with an extra
// text and the fields whose answers are passed, grouped by a method id. The
// model keeps and stores the records; the interview performs the calls.
//
// Stored form (a tagged "CExternalMethod" object in the external-method
// list): the leaf's id word, the method id (DWORD), ProgID, method name and
// extra text (TEXT each), a WORD count and that many field ids (DWORD).
#pragma once

#include "model/CTleaf.h"
#include "model/CTnode.h"

#include <cstdint>
#include <string>
#include <vector>

class CExternalMethod : public CTleaf {
    HOMELEX_DECLARE_PERSISTENT(CExternalMethod)
public:
    CExternalMethod() = default;

    std::uint32_t GetMethodId() const { return m_methodId; }
    void SetMethodId(std::uint32_t id) { m_methodId = id; }
    const std::string& GetProgId() const { return m_progId; }
    void SetProgId(std::string progId) { m_progId = std::move(progId); }
    const std::string& GetMethodName() const { return m_methodName; }
    void SetMethodName(std::string name) { m_methodName = std::move(name); }
    const std::string& GetExtraString() const { return m_extra; }
    void SetExtraString(std::string extra) { m_extra = std::move(extra); }
    const std::vector<std::uint32_t>& GetFieldIds() const { return m_fieldIds; }
    std::vector<std::uint32_t>& GetFieldIds() { return m_fieldIds; }

    void CopyFrom(const CExternalMethod& other);
    // Appends a copy of every record of `source` to `target`.
    static void CopyList(const CTnode& source, CTnode& target);

    void Serialize(platform::Archive& ar) override;

private:
    std::uint32_t m_methodId = 0;
    std::string m_progId;
    std::string m_methodName;
    std::string m_extra;
    std::vector<std::uint32_t> m_fieldIds;
};

// The list of a template's external methods: a node that holds records only.
class CExternalMethodList : public CTnode {
public:
    bool AcceptsChild(const CTleaf& child) const override
    {
        return dynamic_cast<const CExternalMethod*>(&child) != nullptr;
    }
};
