// Dialog data exchange of a measurement shown in inches. Written over any
// data-exchange object with isSaving(), text(control, string&) and
// fail(control, message), so that the model needs no window layer: the
// dialogs pass the window layer's exchange.
//
// Filling: the measurement as inches (for example 1.5"), or an empty text
// when it has no value. Reading: an empty text clears has-value; a text
// that parses (inches when it names no unit) sets the measurement and
// has-value; anything else shows "Invalid value." and fails the exchange,
// which keeps the dialog open on the control.
#pragma once

#include "model/CMeasurement.h"

#include <string>

template <class Exchange>
void DDX_Measurement(Exchange& exchange, int controlId, CMeasurement& measurement, bool& hasValue)
{
    std::string text;
    if (!exchange.isSaving()) {
        if (hasValue)
            measurement.FormatAs(text, CMeasurement::Inches);
        exchange.text(controlId, text);
        return;
    }
    exchange.text(controlId, text);
    if (text.empty()) {
        hasValue = false;
        return;
    }
    if (measurement.Parse(text, CMeasurement::Inches)) {
        hasValue = true;
        return;
    }
    exchange.fail(controlId, "Invalid value.");
}
