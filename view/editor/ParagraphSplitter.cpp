// Enter and Tab (see ParagraphSplitter.h).
#include "view/editor/ParagraphSplitter.h"

#include "view/editor/EditorHost.h"
#include "view/editor/FragmentEditor.h"

ParagraphSplitter::ParagraphSplitter(EditorHost& host, FragmentEditor& fragments) : m_host(host), m_fragments(fragments) {}
CDocPosition ParagraphSplitter::OnEnterKey(const CDocPosition&) { return {}; }
CcsiParagraph* ParagraphSplitter::SplitParagraph(const SplitPlace&, const CcsiParaStyle*) { return nullptr; }
CDocPosition ParagraphSplitter::InsertTabAtCaret(const CDocPosition&) { return {}; }
