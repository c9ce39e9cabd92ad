// Formats over the layout (see CDocLayout.h): testing and applying a
// character or paragraph format code to one fragment or paragraph in one
// repetition. A style is never changed in place: a changed copy is pooled
// (the template's pool for repetition 0, the repetition's own slot of the
// repeating-section editor otherwise) and the node is pointed at the
// pooled item, so equal styles stay shared and other holders of the old
// style keep it.
#include "view/layout/CDocLayout.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CTstorage.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"

namespace {

// Code 6 compares what the font dialog sets: height, weight, italic,
// underline and the face.
bool sameFont(const CLogFont& a, const CLogFont& b)
{
    return a.height == b.height && a.weight == b.weight && a.italic == b.italic && a.underline == b.underline
        && a.faceName == b.faceName;
}

} // namespace

bool CDocLayout::TestCharFormat(const CcsiFragment* fragment, std::uint16_t repetition, int code,
                                const CLogFont* font) const
{
    const std::string* text = GetFragmentText(fragment, repetition);
    if (!text || text->empty())
        return true;
    const CcsiCharStyle* style = nullptr;
    if (repetition > 0) {
        if (CCyclicEditor* editor = m_view.GetCyclicEditor())
            style = editor->GetFragmentStyle(fragment, repetition);
    }
    if (!style)
        style = fragment->GetCharStyle();
    if (!style)
        return true;
    const CLogFont& own = style->GetFont();
    switch (code) {
    case Bold:
        return own.weight == CcsiCharStyle::boldWeight;
    case UnderlineOn:
        return own.underline == 1;
    case ItalicOn:
        return own.italic == 1;
    case NotBold:
        return own.weight == CcsiCharStyle::normalWeight;
    case UnderlineOff:
        return own.underline == 0;
    case ItalicOff:
        return own.italic == 0;
    case WholeFont:
        return !font || sameFont(own, *font);
    default:
        return true;
    }
}

void CDocLayout::ApplyCharFormat(CcsiFragment* fragment, std::uint16_t repetition, int code, const CLogFont* font)
{
    if (!fragment)
        return;
    CCyclicEditor* editor = m_view.GetCyclicEditor();
    const CcsiCharStyle* current = nullptr;
    if (repetition > 0 && editor)
        current = editor->GetFragmentStyle(fragment, repetition);
    if (!current)
        current = fragment->GetCharStyle();
    CcsiCharStyle changed;
    if (current)
        current->CopyTo(changed);
    CLogFont& logFont = changed.GetFont();
    switch (code) {
    case Bold:
        logFont.weight = CcsiCharStyle::boldWeight;
        break;
    case UnderlineOn:
        logFont.underline = 1;
        break;
    case ItalicOn:
        logFont.italic = 1;
        break;
    case NotBold:
        logFont.weight = CcsiCharStyle::normalWeight;
        break;
    case UnderlineOff:
        logFont.underline = 0;
        break;
    case ItalicOff:
        logFont.italic = 0;
        break;
    case WholeFont:
        if (font) {
            const bool underlined = logFont.underline == 1;
            logFont = *font;
            if (underlined)
                logFont.underline = 1;
        }
        break;
    case StrikeOutOn:
        logFont.strikeOut = 1;
        break;
    case StrikeOutOff:
        logFont.strikeOut = 0;
        break;
    default:
        break;
    }
    if (repetition > 0) {
        if (editor)
            editor->SetFragmentStyle(changed, repetition, fragment);
        return;
    }
    CcsiDocInfo* root = m_view.GetDocInfo();
    CTstorage* pool = root ? root->GetCharStylePool() : nullptr;
    if (!pool)
        return;
    fragment->SetCharStyle(static_cast<CcsiCharStyle*>(CTstorage::FindOrAdd(pool, changed)));
}

bool CDocLayout::TestParaFormat(const CcsiParagraph* paragraph, std::uint16_t repetition, int code) const
{
    if (!paragraph)
        return false;
    const CcsiParaStyle* style = nullptr;
    if (repetition > 0) {
        if (CCyclicEditor* editor = m_view.GetCyclicEditor())
            style = editor->GetParaStyle(paragraph, repetition);
    }
    if (!style)
        style = paragraph->GetStyle();
    if (!style)
        return false;
    switch (code) {
    case AlignLeft:
        return style->GetAlignment() == CcsiParaStyle::Left;
    case AlignCentre:
        return style->GetAlignment() == CcsiParaStyle::Centred;
    case AlignRight:
        return style->GetAlignment() == CcsiParaStyle::Right;
    default:
        return false;
    }
}

void CDocLayout::ApplyParaFormat(int code, std::uint16_t repetition, CcsiParagraph* paragraph)
{
    if (!paragraph)
        return;
    CCyclicEditor* editor = m_view.GetCyclicEditor();
    const CcsiParaStyle* current = nullptr;
    if (repetition > 0 && editor)
        current = editor->GetParaStyle(paragraph, repetition);
    if (!current)
        current = paragraph->GetStyle();
    CcsiParaStyle changed;
    if (current)
        current->CopyTo(changed);
    switch (code) {
    case AlignLeft:
        changed.SetAlignment(CcsiParaStyle::Left);
        break;
    case AlignCentre:
        changed.SetAlignment(CcsiParaStyle::Centred);
        break;
    case AlignRight:
        changed.SetAlignment(CcsiParaStyle::Right);
        break;
    case RemoveIndent:
    case RemoveIndentKeepKind:
        changed.GetFormat().leftIndent = CMeasurement(0);
        changed.GetFormat().firstLineWord = code == RemoveIndent ? 0 : 3;
        break;
    default:
        break;
    }
    if (repetition > 0) {
        if (editor)
            editor->SetParaStyle(paragraph, repetition, changed);
        return;
    }
    CcsiDocInfo* root = m_view.GetDocInfo();
    CTstorage* pool = root ? root->GetParaStylePool() : nullptr;
    if (!pool)
        return;
    paragraph->SetStyle(static_cast<CcsiParaStyle*>(CTstorage::FindOrAdd(pool, changed)));
}
