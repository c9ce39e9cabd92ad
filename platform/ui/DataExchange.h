// Moves values between a dialog's controls and its fields in both
// directions. Loading fills the controls; saving reads them back and may
// fail: the failing control gets the focus and the dialog stays open.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class Dialog;

// Thrown by fail(); Dialog catches it.
class DataExchangeFailure : public std::runtime_error {
public:
    explicit DataExchangeFailure(int controlId) : std::runtime_error("data exchange failed"), m_controlId(controlId) {}
    int controlId() const { return m_controlId; }

private:
    int m_controlId;
};

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    bool isSaving() const { return m_saving; }
    Dialog& dialog() { return m_dialog; }

    // Edits and labels
    void text(int controlId, std::string& value);
    // Limits the edit's length (refuses further typing); checks it when saving.
    void maxLength(int controlId, int maximum, const std::string& value);
    void integer(int controlId, int& value); // fails on a non-number when saving
    void integerRange(int controlId, int value, int minimum, int maximum);
    // Check boxes: 0 clear, 1 ticked, 2 indeterminate
    void check(int controlId, int& value);
    // A group of radio buttons from first: index of the chosen one, -1 none
    void radio(int firstControlId, int& index);
    // List and combo boxes: the selected index, -1 none
    void listIndex(int controlId, int& index);

    // Ends a save: shows message (when not empty), focuses the control and
    // throws DataExchangeFailure.
    [[noreturn]] void fail(int controlId, const std::string& message = std::string());

private:
    Dialog& m_dialog;
    bool m_saving;
};

} // namespace platform
