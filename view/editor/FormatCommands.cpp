// The format commands and strike-out deletion (see FormatCommands.h).
#include "view/editor/FormatCommands.h"

#include "view/editor/EditorHost.h"
#include "view/editor/FragmentEditor.h"

FormatCommands::FormatCommands(EditorHost& host, FragmentEditor& fragments) : m_host(host), m_fragments(fragments) {}

bool FormatCommands::HasSelection(const CDocPosition& anchor, const CDocPosition& end)
{
    return anchor.m_bValid && end.m_bValid && !(anchor == end);
}

bool FormatCommands::TestCharFormat(const CDocPosition&, const CDocPosition&, int, const CLogFont*) const { return false; }
FormatCommands::Outcome FormatCommands::ApplyCharFormat(const CDocPosition&, const CDocPosition&, int, const CLogFont*) { return {}; }
bool FormatCommands::TestParaFormat(const CDocPosition&, const CDocPosition&, int) const { return false; }
bool FormatCommands::ApplyParaFormat(const CDocPosition&, const CDocPosition&, int) { return false; }
FormatCommands::Outcome FormatCommands::StrikeSelection(const CDocPosition&, const CDocPosition&) { return {}; }
FormatCommands::Outcome FormatCommands::OnBold(const CDocPosition&, const CDocPosition&) { return {}; }
FormatCommands::Outcome FormatCommands::OnItalic(const CDocPosition&, const CDocPosition&) { return {}; }
FormatCommands::Outcome FormatCommands::OnUnderline(const CDocPosition&, const CDocPosition&) { return {}; }
FormatCommands::Outcome FormatCommands::OnAlign(int, const CDocPosition&, const CDocPosition&, const CDocPosition&) { return {}; }
FormatCommands::Outcome FormatCommands::OnClear(const CDocPosition&, const CDocPosition&) { return {}; }
FormatCommands::Outcome FormatCommands::OnFont(platform::Window*, const CDocPosition&, const CDocPosition&) { return {}; }
bool FormatCommands::IsTicked(int, const CDocPosition&, const CDocPosition&, const CDocPosition&) const { return false; }
std::optional<CLogFont> FormatCommands::FontAt(const CDocPosition&) const { return std::nullopt; }
FormatCommands::Outcome FormatCommands::Toggle(int, int, const CDocPosition&, const CDocPosition&) { return {}; }
