// Calls of a template's external methods: each record names an automation
// server by ProgID and one of its methods, with an extra text and the
// fields whose answers are passed. A caller asks for every record of one
// method id; the rule machine pushes the result, the Print command ignores
// it.
//
// The method receives, in order: the record's extra text, the caller's
// text (empty when there is none), then the answers of the listed fields,
// each in its stored variant type. Only servers in the registration
// database can be reached (the automation layer refuses any other name).
// A server that cannot be reached or does not know the method shows the
// failure message and fails the call; a listed field without an answer, or
// a failure of the method itself, fails it silently.
#pragma once

#include "platform/variant/Variant.h"

#include <cstdint>
#include <functional>
#include <string>

class CExternalMethod;
class CTnode;
class RuleDocument;

// Fills the argument with the field's answer at repeat index 0; false when
// the field has none, which cancels the call.
using ExternalMethodArgumentSource = std::function<bool(std::uint32_t fieldId, platform::Variant& argument)>;

// The text shown when a server or a method cannot be reached: the pointer
// to the Readme topic, a line break and the failed step with its ProgID,
// method name and status.
std::string ExternalMethodFailureText(const std::string& stepLine);

// Performs the record's call when its method id is `methodId`; true without
// doing anything when it is not.
bool InvokeExternalMethod(const CExternalMethod& record, std::uint32_t methodId, const std::string* callerText,
                          const ExternalMethodArgumentSource& arguments, platform::Variant* result);

// Calls every record of the list with that id, in list order, until one
// fails; true when all called ones succeeded (and for an empty list).
bool InvokeExternalMethods(std::uint32_t methodId, const std::string* callerText,
                           const ExternalMethodArgumentSource& arguments, platform::Variant* result,
                           const CTnode& list);

// The document's form of the call: the answers come from the document at
// repeat index 0. A missing list calls nothing and succeeds.
bool CallExternalMethod(RuleDocument& document, const CTnode* list, std::uint32_t methodId,
                        const std::string* callerText, platform::Variant* result);
