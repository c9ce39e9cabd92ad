// The main program's dialog templates of the shell, in dialog units: the
// notices, the arguments dialog, the tool bar and preferences dialogs, the
// preview title bar, the interview panel's buttons and the document
// suggestions wizard.

#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/ui/Dialog.h"

namespace resources {

using namespace platform;

namespace {

// Describes the shell's dialogs as data and registers each description with Dialog under its
// number. Small helpers fill in one control each, dialog() joins a list of controls to a caption,
// size and flags, and registerHomelexDialogs() passes the results on. Boxes are given as position
// and size, not as two corners: at(70, 154, 56, 14) reaches from x 70 to 126. Control numbers have
// meaning only within their own template, since several recur in others with another use.
Rect at(int x, int y, int width, int height)
{
    return Rect::fromPositionAndSize(x, y, width, height);
}

// Labels that no code needs to address share the default id -1. Pass an id of its own when the
// text has to be found or replaced later, as the preview title bar and the wizard do.
DialogControlTemplate label(const char* text, Rect bounds, int id = -1)
{
    DialogControlTemplate control;
    control.kind = ControlKind::Label;
    control.id = id;
    control.text = text;
    control.bounds = bounds;
    // With NoPrefix an ampersand in the text is shown as it is instead of underlining the next
    // letter. A label that needs a mnemonic has to clear this flag.
    control.flags = ControlFlag::NoPrefix;
    return control;
}

// The default button is the one Enter presses, so pass true for one button of a dialog at most. An
// ampersand in the text marks the mnemonic, as in "&Help".
DialogControlTemplate button(int id, const char* text, Rect bounds, bool isDefault = false)
{
    DialogControlTemplate control;
    control.kind = isDefault ? ControlKind::DefaultPushButton : ControlKind::PushButton;
    control.id = id;
    control.text = text;
    control.bounds = bounds;
    control.flags = ControlFlag::TabStop;
    return control;
}

// Sets no checked state; the template carries only the caption and place of the box.
DialogControlTemplate checkBox(int id, const char* text, Rect bounds)
{
    DialogControlTemplate control;
    control.kind = ControlKind::CheckBox;
    control.id = id;
    control.text = text;
    control.bounds = bounds;
    control.flags = ControlFlag::TabStop;
    return control;
}

// A radio button that starts out invisible, for a dialog that decides at run time which options to
// show.
DialogControlTemplate hiddenOption(int id, const std::string& text, Rect bounds, bool firstOfGroup)
{
    DialogControlTemplate control;
    control.kind = ControlKind::RadioButton;
    control.id = id;
    control.text = text;
    control.bounds = bounds;
    // Only the first button opens the group and takes the Tab key; the arrow keys move among the
    // rest. The inner parentheses are needed because | binds tighter than ?:. Without them the
    // condition would be Hidden | firstOfGroup, and the Hidden flag would be lost from the result.
    control.flags = ControlFlag::Hidden | (firstOfGroup ? ControlFlag::Group | ControlFlag::TabStop : 0);
    return control;
}

// Only the size of the dialog is given; its origin stays at 0, 0. The order of the controls
// matters, as it is the order in which Tab visits them. Dialogs get a system menu by default,
// while pages and bars that live inside another window pass Child instead.
DialogTemplate dialog(int id, const char* caption, int width, int height, std::vector<DialogControlTemplate> controls,
                      std::uint32_t flags = DialogFlag::SystemMenu)
{
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.bounds = at(0, 0, width, height);
    t.flags = flags;
    // The list was taken by value, so it can be moved on without copying the controls again.
    t.controls = std::move(controls);
    return t;
}

} // namespace

// Each template is complete in itself and refers to no other, so the blocks may be reordered or
// extended freely as long as each number stays unique.
void registerHomelexDialogs()
{
    // Cancel is the default and comes first, so a hasty Enter keeps the user in the interview
    // instead of cutting it short. The two buttons are centred: 70 + 56 + 8 + 56 is 190, which
    // leaves 70 on the right of the 260 units. Label boxes have fixed heights, so a longer text
    // needs a taller box and everything below it moved down.
    Dialog::registerTemplate(dialog(
        DialogId::EndInterview, "Warning", 260, 176,
        {label("You have chosen to end the Interview before answering all of the questions for this "
               "document.\n\nBy skipping the remaining questions, essential portions of the document will not be "
               "included.",
               at(10, 8, 240, 56)),
         label("Your document may NOT be legally binding without the necessary information the skipped questions "
               "would provide.",
               at(10, 68, 240, 26)),
         label("If you are certain that you want to stop the Interview at this time, press the OK button.\n\nPress "
               "Cancel to remain in the Interview.",
               at(10, 98, 240, 48)),
         button(DialogResult::Cancel, "Cancel", at(70, 154, 56, 14), true),
         button(DialogResult::OK, "OK", at(134, 154, 56, 14))}));

    // A notice without a choice: its single button is centred at (260 - 56) / 2 = 102.
    Dialog::registerTemplate(dialog(
        DialogId::EditorWarning, "Editor", 260, 160,
        {label("The Editor allows you to change the appearance, layout, and content of this document.\n\nANY "
               "CHANGES TO THE CONTENT OF THE DOCUMENT MAY HAVE SIGNIFICANT LEGAL EFFECTS ON THE DOCUMENT'S "
               "VALIDITY OR HOW IT IS INTERPRETED.",
               at(10, 8, 240, 64)),
         label("Corvale Technology is not in a position to provide answers to your questions regarding the legal "
               "consequences of changes that you make to the content of the document.  You should seek the advice "
               "of a lawyer for the answers to such questions.",
               at(10, 78, 240, 52)),
         button(DialogResult::OK, "OK", at(102, 138, 56, 14), true)}));

    // Cancel is again the default, because OK may cost the user changes made in the Editor.
    Dialog::registerTemplate(dialog(
        DialogId::ReturnToInterview, "Homelex", 260, 130,
        {label("You have chosen to return to the Interview.  Some of the changes you have made to this document in "
               "the Editor may be lost when the Interview re-opens. ",
               at(10, 8, 240, 36)),
         label("Press OK to re-open the Interview now.\n\nPress Cancel to remain in the Editor.  To save the changes "
               "you have made, use the Save As choice under the File menu.",
               at(10, 50, 240, 50)),
         button(DialogResult::Cancel, "Cancel", at(70, 108, 56, 14), true),
         button(DialogResult::OK, "OK", at(134, 108, 56, 14))}));

    // No helper makes lines, so this one is filled in by hand; its id and flags keep the defaults
    // of DialogControlTemplate. It lies between the label that ends at y 88 and the one that
    // starts at 98.
    DialogControlTemplate line;
    line.kind = ControlKind::HorizontalLine;
    line.bounds = at(10, 92, 240, 2);
    // OK is the default here, since printing a worksheet loses nothing. The numbered steps are
    // indented to x 18 and narrowed to 232, so they still end at 250 like the labels above them.
    Dialog::registerTemplate(
        dialog(DialogId::PrintInterview, "Print Interview", 260, 226,
               {label("This feature will print a worksheet containing all of the questions for this document.  You can "
                      "use this worksheet to collect the information you will need at your leisure.",
                      at(10, 8, 240, 36)),
                label("This worksheet is not a legally binding document.\n\nYou must enter the information from this "
                      "worksheet into Homelex to create a valid document.",
                      at(10, 48, 240, 40)),
                line, label("To create a worksheet with all of this document's questions:", at(10, 98, 240, 12)),
                label("1.  Press the OK button to print the worksheet.\n\n2.  Complete the worksheet using your "
                      "information.",
                      at(18, 114, 232, 34)),
                label("3.  Enter the information from the worksheet into Homelex.\n\n4. Follow the instructions at the "
                      "end of the Interview to ensure\n    that you have properly completed the document.",
                      at(18, 150, 232, 48)),
                button(DialogResult::OK, "OK", at(70, 204, 56, 14), true),
                button(DialogResult::Cancel, "Cancel", at(134, 204, 56, 14))}));

    Dialog::registerTemplate(
        dialog(DialogId::ConversionDone, "Homelex", 260, 130,
               {label("Conversion of this document to the Homelex 7 format is complete.", at(10, 8, 240, 14)),
                label("Because the language of the new document may have changed, some data from the original document "
                      "may not have transferred to the new document in some situations.",
                      at(10, 28, 240, 36)),
                label("Use the interview to carefully review the document to ensure it contains all of the desired "
                      "information.",
                      at(10, 70, 240, 26)),
                button(DialogResult::OK, "OK", at(102, 108, 56, 14), true)}));

    // This label has to stand directly before the edit in the list: in Windows a label's mnemonic,
    // here Alt+A, moves the focus to the next control that can take it.
    DialogControlTemplate argumentsLabel = label("&Arguments:", at(8, 10, 40, 10));
    argumentsLabel.flags = 0; // the mnemonic leads to the edit
    DialogControlTemplate argumentsEdit;
    argumentsEdit.kind = ControlKind::Edit;
    argumentsEdit.id = 1084;
    argumentsEdit.bounds = at(50, 8, 160, 12);
    // AutoHScroll lets the user type arguments longer than the visible 160 units.
    argumentsEdit.flags = ControlFlag::TabStop | ControlFlag::AutoHScroll | ControlFlag::Border;
    Dialog::registerTemplate(
        dialog(DialogId::Arguments, "Command Line Arguments", 220, 50,
               {argumentsLabel, argumentsEdit, button(DialogResult::OK, "OK", at(50, 30, 50, 14), true),
                button(DialogResult::Cancel, "Cancel", at(110, 30, 50, 14))}));

    // Registered under a bare number, so code that opens this dialog has to use the same 1542.
    Dialog::registerTemplate(dialog(1542, "Open/Convert .FWP Document", 220, 70,
                                    {label("This file is not a data file of the earlier version and cannot be "
                                           "opened or converted.",
                                           at(10, 10, 200, 30)),
                                     button(DialogResult::OK, "OK", at(82, 48, 56, 14), true)}));

    // The mnemonics T, L, O, S and H are all different; a new control needs a letter that is still
    // free.
    Dialog::registerTemplate(dialog(
        DialogId::ToolbarPreferences, "Toolbar Preferences", 189, 68,
        {checkBox(1018, "&Toolbar", at(8, 7, 100, 10)), checkBox(1019, "&Large Buttons", at(8, 21, 100, 10)),
         checkBox(1020, "C&olor Buttons", at(8, 35, 100, 10)), checkBox(1021, "&Show ToolTips", at(8, 49, 100, 10)),
         button(DialogResult::OK, "OK", at(132, 6, 50, 14), true),
         button(DialogResult::Cancel, "Cancel", at(132, 24, 50, 14)), button(101, "&Help", at(132, 42, 50, 14))}));

    // A child page without OK or Cancel of its own; the window that holds it has to supply them.
    Dialog::registerTemplate(dialog(DialogId::GeneralPage, "General", 187, 103,
                                    {checkBox(1071, "Auto Correct feature", at(12, 12, 160, 10)),
                                     checkBox(1056, "Auto scroll document preview area", at(12, 30, 160, 10)),
                                     checkBox(1072, "Display in 16 colors only", at(12, 48, 160, 10))},
                                    DialogFlag::Child));

    // Number 1056 is the "DRAFT" box here but the auto scroll box on the General page, so code
    // handling both pages has to tell them apart by page, not by number alone.
    Dialog::registerTemplate(
        dialog(DialogId::PrintPage, "Print", 187, 95,
               {checkBox(1077, "View Signing Instructions with current document", at(12, 12, 170, 10)),
                checkBox(1076, "Print on Letterhead", at(12, 30, 170, 10)),
                checkBox(1075, "Area to initial on bottom of each page", at(12, 48, 170, 10)),
                checkBox(1056, "Print \"DRAFT\" on document", at(12, 66, 170, 10))},
               DialogFlag::Child));

    // The label starts empty and has the id 1027 so that a title can be put in later. As it comes
    // from label(), an ampersand in that title shows as a plain character.
    Dialog::registerTemplate(
        dialog(DialogId::PreviewTitleBar, "", 376, 16, {label("", at(3, 2, 370, 10), 1027)}, DialogFlag::Child));

    // The interview panel (dialog bar 105): its buttons; the panel places
    // them itself in pixels and adds its labels and answer controls.
    {
        // A second "<Back" with the same box as button 1011 but another id, so the two lie on top
        // of each other. The flag is added with |= to keep the TabStop that button() has set.
        DialogControlTemplate disabledBack = button(1119, "<Back", at(150, 120, 40, 12));
        disabledBack.flags |= ControlFlag::Disabled;
        // Next comes first in the list, although Help and Close lie further left, so Tab starts
        // from Next and not from the left edge.
        Dialog::registerTemplate(
            dialog(DialogId::InterviewPanel, "", 420, 133,
                   {button(1010, "Next>", at(200, 120, 40, 12), true), button(1011, "<Back", at(150, 120, 40, 12)),
                    button(1020, "Help", at(10, 120, 40, 12)), button(32807, "Close", at(60, 120, 40, 12)),
                    button(10032, "Finish", at(250, 120, 40, 12)), disabledBack},
                   DialogFlag::Child));
    }

    // The document suggestions wizard: its picture (bitmap 186, painted by
    // the dialog) fills the left; the texts and the question's option
    // buttons stand to its right, the buttons along the bottom.
    {
        // Kept in a named vector because the option buttons are appended below. Both labels have
        // ids, so their texts can be addressed. The second begins exactly where the first ends, at
        // y 54, and its leading line break makes the gap. Back and Next touch at x 197 to form a
        // pair, while the other neighbours in that row stand further apart.
        std::vector<DialogControlTemplate> controls = {
            label("Welcome to the Document Suggestions Wizard.\n\nThe Document Suggestions Wizard will ask you a "
                  "series of questions about you and your family.",
                  at(104, 10, 198, 44), 1110),
            label("\nAfter you answer all of the questions, the Wizard will then create a report listing the "
                  "documents in this program that may be applicable to your current circumstances.\n\nPress the "
                  "Next button to start the Document Suggestions Wizard.",
                  at(104, 54, 198, 104), 1111),
            button(1116, "&Help", at(7, 170, 50, 14)),
            button(DialogResult::Cancel, "Cancel", at(91, 170, 50, 14)),
            button(1113, "< &Back", at(147, 170, 50, 14)),
            button(1114, "&Next >", at(197, 170, 50, 14), true),
            button(1115, "&Finish", at(253, 170, 50, 14)),
        };
        // Makes the options 1126 to 1131, 15 units apart: the first at y 58, the last at 58 + 15 *
        // 5 = 133, ending at 145 and so above the buttons at 170. They lie over the box of label
        // 1111, which is why they have to start hidden. Being appended last, they have no other
        // control after them that would fall into their group.
        for (int i = 0; i < 6; ++i)
            controls.push_back(
                hiddenOption(1126 + i, "Radio" + std::to_string(i + 1), at(112, 58 + 15 * i, 190, 12), i == 0));
        // The vector is given away here and must not be used afterwards.
        Dialog::registerTemplate(
            dialog(DialogId::DocumentSuggestionsWizard, "Document Suggestions Wizard", 310, 191, std::move(controls)));
    }
}

} // namespace resources
