// Upper-casing an edit's text with the Windows-1252 mapping (see
// UpperCaseValidator.h).
#include "platform/ui/UpperCaseValidatorPrivate.h"

#include "platform/text/CaseMapping.h"
#include "platform/text/Cp1252.h"

namespace platform {

QValidator::State UpperCaseValidator::validate(QString& input, int&) const
{
    // Character by character, so that the length and the cursor stay: a
    // character outside Windows-1252 is left to the edit as it is.
    for (qsizetype i = 0; i < input.size(); ++i) {
        const int byte = unicodeToCp1252(input[i].unicode());
        if (byte < 0)
            continue;
        const auto upper = static_cast<unsigned char>(toUpper(static_cast<char>(byte)));
        if (upper != byte)
            input[i] = QChar(static_cast<char16_t>(cp1252ToUnicode(upper)));
    }
    return Acceptable;
}

} // namespace platform
