// An upper-casing validator on the edit's line-edit widget.
#include "document/PasswordEditCase.h"

#include "platform/text/CaseMapping.h"
#include "platform/ui/Dialog.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// A validator rewrites the edit's text in upper case as it is entered, while a separate function
// does the same for plain strings.
class UppercaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

void makeUppercaseEdit(platform::Dialog& dialog, int editId)
{
    // A widget that is not a QLineEdit is skipped; the edit, as parent, deletes the validator.
    if (auto* edit = qobject_cast<QLineEdit*>(dialog.controlWidget(editId)))
        edit->setValidator(new UppercaseValidator(edit));
}

std::string uppercasePasswordText(const std::string& text)
{
    return platform::toUpper(text);
}
