// What the Address Manager's record page needs of a masked edit (the
// telephone, fax and ZIP fields): an edit made at run time that takes text
// only through the mask of an answer type, as the interview's masked edit
// does. That edit belongs to the interview layer above; it installs a maker
// here. Without one, a plain edit stands in and takes any text.
#pragma once

#include "platform/paint/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class ChildControl;
class Window;
} // namespace platform

class MaskedField {
public:
    virtual ~MaskedField() = default;
    // Makes the edit as a child of parent at rect (parent's client
    // coordinates), with the mask of the answer type it was made for.
    virtual bool create(platform::Window* parent, const platform::Rect& rect, int id) = 0;
    virtual platform::ChildControl& window() = 0;
    // Shows the text through the mask (what does not fit it is dropped).
    virtual void setText(const std::string& text) = 0;
    // The text as shown, literals included; empty when nothing was typed
    // into the mask.
    virtual std::string text() const = 0;
};

using MaskedFieldMaker = std::function<std::unique_ptr<MaskedField>(int answerType)>;
// Installs the maker (an empty one restores the plain edit).
void setMaskedFieldMaker(MaskedFieldMaker maker);
// A masked edit for the answer type: the installed maker's, or a plain edit.
std::unique_ptr<MaskedField> makeMaskedField(int answerType);
