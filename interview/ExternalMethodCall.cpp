// Calls of external methods over the automation layer (see
// ExternalMethodCall.h).
#include "interview/ExternalMethodCall.h"

#include "interview/RuleDocument.h"

#include "model/CExternalMethod.h"
#include "model/CTnode.h"

#include "platform/automation/AutomationStatus.h"
#include "platform/automation/RemoteObject.h"
#include "platform/message/MessageBox.h"

#include <cstdio>
#include <vector>

using platform::Variant;

namespace {

// The step's line: "<step> failed. ProgId = <id>. MethodName = <name>.
// HRESULT= 0x<status>", and for the creation step ". n=0". Composed at
// whatever length the names have.
std::string stepLine(const char* step, const CExternalMethod& record, std::uint32_t status, bool withCount)
{
    char hex[16];
    if (status == 0)
        std::snprintf(hex, sizeof hex, "0");
    else
        std::snprintf(hex, sizeof hex, "%#lx", static_cast<unsigned long>(status));
    std::string line = std::string(step) + " failed. ProgId = " + record.GetProgId()
        + ". MethodName = " + record.GetMethodName() + ". HRESULT= " + hex;
    if (withCount)
        line += ". n=0";
    return line;
}

void showFailure(const std::string& line)
{
    platform::showMessageBox(ExternalMethodFailureText(line), {}, platform::MB_OK);
}

} // namespace

std::string ExternalMethodFailureText(const std::string& stepLine)
{
    return "Please, see topic \"Repairing CORRUPTED REG.DAT File for Promissory Note\" in Readme file\n" + stepLine;
}

bool InvokeExternalMethod(const CExternalMethod& record, std::uint32_t methodId, const std::string* callerText,
                          const ExternalMethodArgumentSource& arguments, Variant* result)
{
    if (record.GetMethodId() != methodId)
        return true;

    platform::AutomationError error;
    if (!platform::RemoteObject::classIdFromProgId(record.GetProgId(), &error)) {
        showFailure(stepLine("CLSIDFromProgID", record, error.status, false));
        return false;
    }
    // Every call has an object of its own, released at the end; the server
    // ends with its last object.
    std::unique_ptr<platform::RemoteObject> object = platform::RemoteObject::create(record.GetProgId(), &error);
    if (!object) {
        showFailure(stepLine("CoCreateInstance", record, error.status, true));
        return false;
    }

    // The extra text, the caller's text, then the fields in list order.
    const std::vector<std::uint32_t>& fieldIds = record.GetFieldIds();
    std::vector<Variant> values;
    values.reserve(fieldIds.size() + 2);
    values.emplace_back(record.GetExtraString());
    values.emplace_back(callerText ? *callerText : std::string());
    for (std::uint32_t fieldId : fieldIds) {
        Variant argument;
        if (!arguments || !arguments(fieldId, argument))
            return false; // a field without an answer: no call, no message
        values.push_back(std::move(argument));
    }

    Variant outcome;
    if (!object->invoke(record.GetMethodName(), values, result ? &outcome : nullptr, &error)) {
        // A name the server does not know is the lookup's failure, with its
        // message. A method that ran and failed is silent to a caller that
        // takes its result (a rule goes on without it); one whose result nobody
        // takes (File Print's schedule) is told to the user in the server's
        // words, or no one would ever hear of it.
        if (error.status == platform::AutomationStatus::UnknownName)
            showFailure(stepLine("GetIDsOfNames", record, error.status, false));
        else if (!result && error.status == platform::AutomationStatus::Exception && !error.message.empty())
            platform::showMessageBox(error.message, {}, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return false;
    }
    if (result)
        *result = std::move(outcome);
    return true;
}

bool InvokeExternalMethods(std::uint32_t methodId, const std::string* callerText,
                           const ExternalMethodArgumentSource& arguments, Variant* result, const CTnode& list)
{
    for (CTleaf* child = list.GetHead(); child; child = list.GetNext(child)) {
        const auto* record = dynamic_cast<const CExternalMethod*>(child);
        if (!record)
            continue;
        if (!InvokeExternalMethod(*record, methodId, callerText, arguments, result))
            return false;
    }
    return true;
}

bool CallExternalMethod(RuleDocument& document, const CTnode* list, std::uint32_t methodId,
                        const std::string* callerText, Variant* result)
{
    if (!list)
        return true;
    auto fromDocument = [&document](std::uint32_t fieldId, Variant& argument) {
        std::optional<Variant> answer = document.GetAnswerById(fieldId, 0);
        if (!answer)
            return false;
        argument = std::move(*answer);
        return true;
    };
    return InvokeExternalMethods(methodId, callerText, fromDocument, result, *list);
}
