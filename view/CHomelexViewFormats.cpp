// The view's format commands (Bold, Italic, Underline, Font, the three
// alignments, Clear) and their update handlers: each hands the editor's
// selection to its format commands and takes back the selection and caret
// they leave; the ticks and enables read the selection and the caret.
#include "view/CHomelexView.h"

#include "view/editor/FormatCommands.h"

#include "view/layout/CDocLayout.h"

#include "resources/ResourceIds.h"

namespace Command = resources::Command;

namespace {

// The format code each command's tick tests.
struct Ticked {
    int command;
    int code;
};
// Font and Clear are not in this table: they have no tick, so a separate handler below only
// enables them.
constexpr Ticked TickedCommands[] = {
    {Command::Bold, CDocLayout::Bold},
    {Command::Italic, CDocLayout::ItalicOn},
    {Command::Underline, CDocLayout::UnderlineOn},
    {Command::AlignLeft, CDocLayout::AlignLeft},
    {Command::AlignCenter, CDocLayout::AlignCentre},
    {Command::AlignRight, CDocLayout::AlignRight},
};

} // namespace

void CHomelexView::RegisterFormatCommands()
{
    // Runs a command that leaves a selection behind: the given call gets the anchor and the
    // selection's end, and the editor takes over the outcome. The lambda holds only the view's
    // pointer, so the copies that [=] puts into the handlers stay usable after this function
    // returns.
    auto selection = [this](auto&& run) {
        Editor& editor = m_editor;
        if (!editor.IsEditing() || !editor.HasSelection())
            return;
        editor.TakeFormatOutcome(run(editor.Formats(), editor.m_posAnchor, editor.SelectionEnd()));
    };
    addCommand(Command::Bold, [=] { selection([](FormatCommands& f, auto& a, auto& e) { return f.OnBold(a, e); }); });
    addCommand(Command::Italic,
               [=] { selection([](FormatCommands& f, auto& a, auto& e) { return f.OnItalic(a, e); }); });
    addCommand(Command::Underline,
               [=] { selection([](FormatCommands& f, auto& a, auto& e) { return f.OnUnderline(a, e); }); });
    addCommand(Command::Clear, [=] { selection([](FormatCommands& f, auto& a, auto& e) { return f.OnClear(a, e); }); });
    // Font also receives the view itself, hence the extra capture of this.
    addCommand(Command::Font,
               [=, this] { selection([this](FormatCommands& f, auto& a, auto& e) { return f.OnFont(this, a, e); }); });
    const std::pair<int, int> alignments[] = {{Command::AlignLeft, CDocLayout::AlignLeft},
                                              {Command::AlignCenter, CDocLayout::AlignCentre},
                                              {Command::AlignRight, CDocLayout::AlignRight}};
    // The alignments bypass the runner above because OnAlign also takes the caret, and they end
    // with a caret alone instead of a selection.
    for (const auto& [command, code] : alignments) {
        addCommand(command, [this, code = code] {
            Editor& editor = m_editor;
            if (!editor.IsEditing() || !editor.HasSelection())
                return;
            const FormatCommands::Outcome aligned =
                editor.Formats().OnAlign(code, editor.m_posAnchor, editor.SelectionEnd(), editor.m_posCaret);
            // When nothing was done, the selection, its highlight and the caret stay as they are.
            if (!aligned.done)
                return;
            // Drops the selection: the highlight goes, and anchor and track are marked invalid
            // before the caret is placed where OnAlign left it.
            editor.ClearSelectionHighlight();
            editor.m_posAnchor.m_bValid = false;
            editor.m_posTrack.m_bValid = false;
            editor.PlaceCaretAtPosition(aligned.caret);
        });
    }

    for (const Ticked& ticked : TickedCommands) {
        addUpdateHandler(ticked.command, [this, code = ticked.code](platform::CommandState& state) {
            const Editor& editor = m_editor;
            state.enabled = editor.IsEditing();
            // Without a selection this default position is passed for both ends, leaving the caret
            // as the one place taken from the editor.
            const CDocPosition none;
            // Tested first, so that outside editing the tick is off and the format commands are
            // not asked.
            state.checked = editor.IsEditing()
                && const_cast<Editor&>(editor).Formats().IsTicked(
                    code, editor.HasSelection() ? editor.m_posAnchor : none,
                    editor.HasSelection() ? editor.SelectionEnd() : none, editor.m_posCaret);
        });
    }
    // The same two conditions the runner tests, so the command is enabled when it would act.
    auto whenSelected = [this](platform::CommandState& state) {
        state.enabled = m_editor.IsEditing() && m_editor.HasSelection();
    };
    addUpdateHandler(Command::Font, whenSelected);
    addUpdateHandler(Command::Clear, whenSelected);
}
