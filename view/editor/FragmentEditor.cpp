// The fragment editing primitives (see FragmentEditor.h).
#include "view/editor/FragmentEditor.h"

#include "view/editor/EditorHost.h"

#include "view/layout/CDocLayout.h"

FragmentEditor::FragmentEditor(EditorHost& host) : m_host(host) {}
CDocLayout* FragmentEditor::GetLayout() const { return m_host.GetScreenLayout(); }
ViewLayoutState& FragmentEditor::GetState() const { return m_host.GetLayoutState(); }
std::string* FragmentEditor::GetFragmentText(const CcsiFragment* fragment, std::uint16_t repetition) const
{
    CDocLayout* layout = GetLayout();
    return layout ? layout->GetFragmentText(fragment, repetition) : nullptr;
}
FragmentEditor::Split FragmentEditor::SplitFragmentAt(const CDocPosition&, int) { return {}; }
CDocPosition FragmentEditor::PositionAfterSplit(const CDocPosition& position, const Split&) { return position; }
CcsiFragment* FragmentEditor::InsertFragment(CcsiParagraph*, CcsiFragment*, const std::string&, std::uint16_t, int, int) { return nullptr; }
void FragmentEditor::SetParagraphDirty(const CcsiFragment*, std::uint16_t) {}
void FragmentEditor::SetParagraphDirty(const CcsiParagraph*, std::uint16_t) {}
void FragmentEditor::OrderSelection(CDocPosition&, CDocPosition&) const {}
bool FragmentEditor::DeleteParagraph(CcsiSection*, CcsiParagraph*) { return false; }
bool FragmentEditor::DeleteFragment(CcsiFragment*) { return false; }
bool FragmentEditor::RemoveEmptyParagraph(const CDocPosition&, std::uint16_t) { return false; }
FragmentEditor::TabDecrement FragmentEditor::DecrementTabCount(CcsiFragment*, std::uint16_t) { return TabDecrement::NotATab; }
bool FragmentEditor::IsAtFragmentStart(const CDocPosition&) const { return false; }
bool FragmentEditor::IsAtParagraphStart(const CDocPosition&) const { return false; }
bool FragmentEditor::IsAtFragmentLineStart(const CDocPosition&) const { return false; }
bool FragmentEditor::IsLineEmpty(const CDocPosition&) const { return false; }
bool FragmentEditor::IsAtLineEnd(const CDocPosition&) const { return false; }
CcsiFragment* FragmentEditor::GetAdjacentFragment(const CDocPosition&, int) const { return nullptr; }
std::uint16_t FragmentEditor::GetRepeatIndexOf(const CTnode*) { return 0; }
CDocPosition FragmentEditor::PositionAtLine(int, int) const { return {}; }
void FragmentEditor::ForgetNode(const CTnode*) {}
void FragmentEditor::ForgetFragment(const CcsiFragment*) {}
int FragmentEditor::RepetitionCountOf(const CcsiSection*) const { return 0; }
