// The main program's string table: the document string, the application
// title, the status bar's prompts and indicators, the interview panel's and
// the suggestions wizard's texts, the tool bar's tips, the help file names the
// shell opens and the worksheet's introduction.

#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/ui/StringTable.h"

namespace resources {

using platform::registerString;

// Fills the string registry with the texts that other code looks up by number. Three kinds of key
// share this one number space: ids of the window layer, plain numbers and this program's own ids,
// among them the command ids, which double as the keys of their status-bar prompts. A new id must
// therefore be free among all three kinds, not just within its own group. The calls do not depend
// on each other, so their order serves the reader only. Texts with placeholders or
// newline-separated fields have a layout that the code using them relies on.
void registerHomelexStrings()
{
    // One string with seven fields separated by newlines, laid out like an MFC document template
    // string: window title, document name, name for File New, filter text, filter extension,
    // registry type id and registry type name. Fields are found by position, so an empty one must
    // still keep its newline; dropping the second, for example, would turn "Hlx Document" into the
    // default document name.
    registerString(MenuId::Editor,
                   "Homelex\nUntitled\nHlx Document\nHomelex Files (*.hlx)\n.hlx\nHlx.Document\nHlx Document");
    registerString(100, "OLE 2.0 initialization failed.  Make sure that the OLE libraries are the correct version.");
    // These ids belong to the window layer, which names the texts it needs and leaves the wording
    // to the program. The platform qualifier is required: a plain StringId in this namespace means
    // the program's own set, used at the end of the function.
    registerString(platform::StringId::ApplicationTitle, "Homelex");
    registerString(platform::StringId::IdleMessage, "For Help, press F1");
    registerString(platform::StringId::Untitled, "Untitled");
    registerString(platform::StringId::IndicatorCaps, "CAP");
    registerString(platform::StringId::IndicatorNum, "NUM");
    registerString(platform::StringId::IndicatorScroll, "SCRL");

    // The interview panel.
    registerString(11000,
                   "Each document requires different kinds of information.  Homelex provides a Before You Begin "
                   "Checklist which tells you what information is needed to complete the document.  Select this "
                   "option to view or print the checklist.");
    registerString(11001, "For more help, press here:");
    registerString(11004, "This question will repeat to allow additional entries.  Press Next to continue.");
    registerString(11005, "Yes");
    registerString(11006, "No");
    registerString(11007,
                   "The program has verified that some of your answers are incomplete.  Would you like to see "
                   "those questions again?");
    registerString(11009, "Select this option if you do not wish to view or print the checklist.");
    registerString(11010, "Congratulations!");
    registerString(11011, "Would you like to view the Before You Begin Checklist?");
    registerString(11012,
                   "You have answered the last question in the Interview.  Press Next to print, edit, or save "
                   "your document.");
    registerString(30020,
                   "Press the 'Help' button for more information about this question from Document Information.");
    registerString(30021, "Press the 'Close' button to close this document and return to the Main Menu.");
    registerString(30022, "Press the 'Back' button to go to the previous question.");
    registerString(30023, "Press the 'Next' button to go to the next question in the Interview.");
    // The blank line sets the warning about finishing early apart from the description of the
    // button.
    registerString(30024,
                   "Press the 'Finish' button to end the Interview and view the document in the Editor.\n\nPressing "
                   "'Finish' before answering all of the questions may affect the validity of the document.");
    // The four messages from here on are printf-style formats. The first two take one string, the
    // rejected entry; the next two take two, the lower limit and then the upper.
    registerString(30401, "'%s' is not recognizable.\n\nPlease enter a valid date.");
    registerString(30402, "'%s' is not recognizable.\n\nPlease enter a valid amount.");
    registerString(30403, "Please enter a date between '%s' and '%s'.");
    // With the limits 1 and 500 this reads "Please enter an amount between '1' and '500'." The
    // limits are strings, so a number must be formatted before it is put in; passing it directly
    // to a printf-style call would be undefined behaviour.
    registerString(30404, "Please enter an amount between '%s' and '%s'.");

    // The document suggestions wizard's closing page.
    registerString(4, "You have answered the final question in the Document Suggestions Wizard.");
    registerString(5,
                   "Press Finish to view the suggested documents report the Wizard has created for you.  The report "
                   "describes which documents may be applicable to your current circumstances.");
    registerString(6, "Press the Back button if you'd like to change any of your answers at this time.");

    // Help files of the Help menu's outside pages and of the main screen.
    registerString(30025, "TOUR.HLP");
    // The help files are bare names without a directory, so finding the folder is left to the code
    // that opens them.
    registerString(30026, "TARVEN.HLP");
    registerString(30027, "SHOWCASE.HLP");
    registerString(30028, "ONRAMP.HLP");

    // The credits, which scroll beside the logo: four empty lines, then the
    // roles and their people.
    registerString(30300,
                   "\n\n\n\nHomelex\n\n"
                   "PRODUCT DESIGN\nMargaret Ellery\nThomas Okafor\n\n"
                   "LEGAL CONTENT\nJudith Van Horne, J.D.\nRaymond Castellano, J.D.\nPriya Natarajan, J.D.\n\n"
                   "PROGRAMMING\nDaniel Whitcombe\nSusan Tremblay\nKenji Morita\nLeonard Ashby\n\n"
                   "INTERVIEW WRITING\nCarol Lindqvist\nAnthony Reyes\n\n"
                   "ART AND MULTIMEDIA\nNina Abernathy\nGabriel Fontaine\n\n"
                   "QUALITY ASSURANCE\nRobert Kessler\nAngela Moreau\nWilliam Osei\n\n"
                   "DOCUMENTATION\nEleanor Pryce\n\n"
                   "TECHNICAL SUPPORT\nMichael Durant\nTeresa Calloway\n\n"
                   "PRODUCER\nHarold Bennington\n\n"
                   "With thanks to the families who\ntried every interview first.\n\n"
                   "Corvale Technology\n\n");

    // The messages of the Tools menu setup dialog.
    registerString(57682, "The Menu Name for this tool is not valid.");
    // A hotkey is the character after an ampersand in the menu name, as the set-up dialog
    // explains. "&Calc" and "&Cards" would both claim C, which is the case for this message;
    // "&Ca&lc" marks two characters, which is the case for the next one.
    registerString(57683, "The hotkey for this tool must be unique.");
    registerString(57684, "Only one hotkey is allowed for this tool.");
    registerString(57685, "The Command Line path or Working Directory for this tool is invalid.");

    // The introduction of the blank interview worksheet.
    registerString(30201,
                   "The following pages contain a worksheet with all of the possible questions for this document.");
    registerString(30202,
                   "The worksheet allows you to gather the information you will need to create a document at your "
                   "leisure.");
    // The asterisks and the trailing space are part of the text; nothing here adds emphasis in
    // another way.
    registerString(30203, "** THIS WORKSHEET CANNOT BE USED AS A LEGALLY BINDING DOCUMENT. ** ");
    registerString(30204,
                   "When you enter your information into the program, you may find that the Interview will not ask "
                   "some of the questions that appear on this worksheet.");
    registerString(30205,
                   "The Interview will automatically bypass the questions that do not apply to you based on the "
                   "information you have entered earlier in the document.");
    registerString(30206,
                   "Follow the instructions at the end of the Interview to ensure that you have properly completed "
                   "the document.");

    // Tool tips of the tool bar.
    registerString(57686, "New");
    // The tips are numbered upwards from 57686, one for each button, apart from the support
    // button's.
    registerString(57687, "Open");
    registerString(57688, "Save");
    registerString(57689, "Print");
    registerString(57690, "Cut");
    registerString(57691, "Copy");
    registerString(57692, "Paste");
    registerString(57693, "Address Manager");
    registerString(57694, "Return to Interview");
    registerString(57695, "Re-open Main screen");
    // This tip has the id 7 and breaks the run: 57695 is followed by 57696, "Document
    // Information". Code that finds tips by counting up from 57686 would pass over this one, so it
    // has to be looked up by its own id.
    registerString(7, "Online Customer Support");
    registerString(57696, "Document Information");
    registerString(57697, "Help");

    // The Address Manager's sheet and pages (the pages keep the "Add"
    // captions while they edit an entry).
    registerString(11013, "Address Manager");
    registerString(61204, "Add A Business");
    registerString(61206, "Add A Person");
    registerString(61207, "Edit A Business");
    registerString(61208, "Edit A Person");

    // Status-bar prompts of the commands, by command id.
    registerString(Command::FileNew, "Create a new document");
    // A command and its prompt share one number, so no table is needed to get from a menu item to
    // its text. A new command must not take a number that already keys another text, such as 100
    // or 11000.
    registerString(Command::FileOpen, "Open an existing document");
    registerString(Command::Close, "Close the active document");
    registerString(Command::FileSave, "Save the active document");
    registerString(Command::FileSaveAs, "Save the active document with a new name");
    registerString(Command::Print, "Print the active document");
    registerString(Command::PrintPreview, "Displays the current document on screen");
    registerString(Command::PrintSetup, "Change the printer and printing options");
    registerString(Command::Exit, "Quit the application; prompts to save documents");
    registerString(Command::Cut, "Cut the selection and put it on the Clipboard");
    registerString(Command::Copy, "Copy the selection and put it on the Clipboard");
    registerString(Command::Paste, "Insert Clipboard contents");
    registerString(Command::AddressManager, "Manage the names and addresses the interview reuses");
    registerString(Command::Interview, "Return to the interview");
    registerString(Command::Editor, "Open the editor");
    registerString(Command::MainScreen, "Re-open the main screen");
    registerString(Command::CustomerSupport, "Visit online customer support");
    registerString(Command::DocumentInformation, "Show information about this document");
    registerString(Command::ContextHelp, "Display help for clicked on buttons, menus and windows");
    registerString(Command::HelpIndex, "List help topics");
    registerString(Command::About, "Display program information, version number and copyright");
    registerString(Command::ViewStatusBar, "Show or hide the status bar");
    registerString(Command::ToolbarPreferences, "Change the tool bar's settings");
    registerString(Command::Preferences, "Change the program's preferences");
    // The recent files take four consecutive ids, RecentFile + 0 to RecentFile + 3, and all get
    // the same prompt. The menu template holds only the first. A longer list needs a higher bound
    // here and free command ids after the fourth.
    for (int i = 0; i < 4; ++i)
        registerString(Command::RecentFile + i, "Open this document");
    registerString(Command::ToolsMenuSetup, "Add, remove and arrange the programs of the Tools menu");
    // Both ends are included: with the tool ids 301 to 308 this registers eight prompts, as many
    // as the set-up dialog allows tools. The prompt is general because the programs are chosen by
    // the user and are not known here.
    for (int tool = Command::FirstTool; tool <= Command::LastTool; ++tool)
        registerString(tool, "Start this program");
    registerString(Command::HomePage, "Open the Corvale Home Page in your web browser");
    registerString(Command::LegalPage, "Open the Corvale Legal Page in your web browser");
    registerString(Command::LegislativeUpdates, "Open the Legislative Updates page in your web browser");
    registerString(Command::Upgrade, "Open the Tallyon Juristack upgrade page in your web browser");
    registerString(Command::LegalHandbook, "Open the Citizens' Law Handbook Online in your web browser");
    registerString(Command::LegalDictionary, "Look up legal terms in The Clearterm Law Dictionary");

    // The ends of the spelling check and of a search.
    registerString(StringId::SpellingComplete, "The Spelling Check of this document is complete.");
    // One text covers two outcomes, no match at all and no further match before the end, so the
    // user is not told which of them occurred.
    registerString(StringId::TextNotFound,
                   "The desired text was not found or you have reached the end of the document.");
}

} // namespace resources
