// The upper-case mode of the layer's single-line edits: every letter typed,
// pasted or set turns into its capital as the program's own Windows-1252
// case mapping has it, so the edit shows exactly the text the program
// keeps. Letters without a single-byte capital ("ß", "µ") stay as they are,
// where the toolkit's Unicode rules would make "SS" or a character that
// Windows-1252 cannot hold. Internal to the layer.
#pragma once

#include <QValidator>

namespace platform {

class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace platform
