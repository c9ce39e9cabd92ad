// What the layout reads of its document: the template's root (the body it
// lays out, the field tree, the pools and the page margins), a field by
// its id, the stored answers, and the first control field without an
// answer (whose range is hidden). The document answers it, through the
// view (DocumentLayoutSource), so that the layout library stands on the
// model and the platform's painting alone.
//
// Not the document itself: the layout never saves, opens or posts.
#pragma once

#include <cstdint>
#include <memory>

class CAnswerValue;
class CcsiDocInfo;
class CcsiField;

class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    // The template root of the document; null while it has none.
    virtual CcsiDocInfo* GetDocInfo() const = 0;
    // The field of the field tree with that id, or null.
    virtual CcsiField* FindItemById(std::uint32_t id) const = 0;
    // A copy of the answer stored for the key; null when none is stored.
    virtual std::unique_ptr<CAnswerValue> GetAnswerById(std::uint32_t id, std::uint16_t repeatIndex) = 0;
    // The first control field, in the field tree's pre-order, that governs
    // a range and has no answer at the repeat index, or an answer 0.
    virtual CcsiField* FindFirstUnanswered(std::uint16_t repeatIndex) = 0;
};
