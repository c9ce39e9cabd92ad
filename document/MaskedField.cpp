// The maker of masked edits (see MaskedField.h) and the plain edit that
// stands in while none is installed.
#include "document/MaskedField.h"

#include "platform/ui/EditControl.h"

namespace {

class PlainField : public MaskedField {
public:
    bool create(platform::Window* parent, const platform::Rect& rect, int id) override
    {
        return m_edit.create(parent, rect, id, platform::EditStyle::TabStop | platform::EditStyle::AutoHScroll);
    }
    platform::ChildControl& window() override { return m_edit; }
    void setText(const std::string& text) override { m_edit.setText(text); }
    std::string text() const override { return m_edit.text(); }

private:
    platform::EditControl m_edit;
};

MaskedFieldMaker& installedMaker()
{
    static MaskedFieldMaker maker;
    return maker;
}

} // namespace

void setMaskedFieldMaker(MaskedFieldMaker maker)
{
    installedMaker() = std::move(maker);
}

std::unique_ptr<MaskedField> makeMaskedField(int answerType)
{
    if (installedMaker())
        if (std::unique_ptr<MaskedField> field = installedMaker()(answerType))
            return field;
    return std::make_unique<PlainField>();
}
