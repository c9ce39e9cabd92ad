// Numbers of the main program's resources and commands that more than one
// folder names.
#pragma once

namespace resources {

namespace MenuId {
// Menus, bitmaps, dialogs, strings and commands are numbered apart, so a value may recur: 2 is
// this menu and also AboutIcon, 137 is LargeMonochrome and also PreviewTitleBar. A number means
// something only together with its kind, and since all are plain ints, the compiler accepts one of
// the wrong kind.
inline constexpr int Main = 2; // main screen and interview
inline constexpr int InPlaceContainer = 4;
inline constexpr int EmbeddedInterview = 5;
inline constexpr int InPlaceObject = 6;
// CHomelexApp::initInstance gives this menu to the single document template, along with the makers
// of the document, main frame and view.
inline constexpr int Editor = 175; // the document template's
inline constexpr int EmbeddedEditor = 176;
} // namespace MenuId

namespace BitmapId {
inline constexpr int LargeColor = 136;
inline constexpr int LargeMonochrome = 137;
inline constexpr int SmallColor = 138;
inline constexpr int SmallMonochrome = 139;
inline constexpr int AboutIcon = 2; // icon 2, kept among the pictures
inline constexpr int Splash256 = 123;
// CCreditsDlg loads this for the scrolling text, takes the dialog's size partly from it, and ends
// at once when it cannot be loaded.
inline constexpr int CreditsLogo = 152;
inline constexpr int Splash16 = 184;
} // namespace BitmapId

namespace DialogId {
inline constexpr int About = 100;
inline constexpr int InterviewPanel = 105;
inline constexpr int AlsoAvailable = 106;
inline constexpr int DictionaryInfo = 107;
inline constexpr int DictionaryOrder = 108;
inline constexpr int ToolbarPreferences = 113;
inline constexpr int Splash = 124;
inline constexpr int PreviewTitleBar = 137;
// CGeneralPage names the boxes of this template by bare number (1056, 1071, 1072), so renumbering
// them in the template means changing that class too.
inline constexpr int GeneralPage = 147;
inline constexpr int PrintPage = 159;
// The template must hold an OK button: CCreditsDlg moves it under the scrolling text, or hides it
// for the clip.
inline constexpr int Credits = 178;
inline constexpr int ReturnToInterview = 182;
inline constexpr int PrintInterview = 183;
inline constexpr int DocumentSuggestionsWizard = 187;
inline constexpr int HomePage = 194;
inline constexpr int ConversionDone = 198;
inline constexpr int SpellCheck = 203;
inline constexpr int WordProcessorMissing = 224;
inline constexpr int Arguments = 229;
inline constexpr int ToolMenuSetup = 240; // the template "ToolMenuSetupDlg"
inline constexpr int EndInterview = 1537;
inline constexpr int EditorWarning = 1538;
inline constexpr int FindText = 1539;
inline constexpr int AlsoAvailableNoWeb = 1541;
// 1542 is taken as well: CHomelexApp::onFileOpen shows that template by its bare number for a
// ".FWP" path whose file fails IsLegacyFileV6.
inline constexpr int LegalPage = 1543;
inline constexpr int UpgradeInfo = 1544;
inline constexpr int OnlineSupport = 1545;
inline constexpr int LegalHandbook = 1546;
inline constexpr int LegislativeUpdates = 1547;
} // namespace DialogId

namespace StringId {
inline constexpr int SpellingComplete = 57876;
inline constexpr int TextNotFound = 57877;
} // namespace StringId

namespace Command {
inline constexpr int Next = 1010;
inline constexpr int Back = 1011;
inline constexpr int PanelHelp = 1020;
inline constexpr int PanelHelp2 = 10031;
inline constexpr int Finish = 10032;
// The command is 112 and the dialog of the same name is 113, so the namespace has to be right.
inline constexpr int ToolbarPreferences = 112;
inline constexpr int MainScreen = 114;
// Both ends belong to the range: 308 - 301 + 1 = 8 numbers.
inline constexpr int FirstTool = 301;
inline constexpr int LastTool = 308;
// From here on the numbers exceed a signed 16-bit integer: 32768 kept in a std::int16_t reads back
// as -32768. Hold command numbers in an int or an unsigned type.
inline constexpr int ViewEscape = 32768;
inline constexpr int Password = 32771;
inline constexpr int SummaryInfo = 32772;
inline constexpr int FindNext = 32774;
inline constexpr int SpellCheck = 32775;
inline constexpr int OfficeCompatible = 32783;
inline constexpr int FileFind = 32784;
inline constexpr int TechnicalSupport = 32785;
inline constexpr int DocumentInformation = 32786;
inline constexpr int AskTheExpert = 32787;
inline constexpr int ToolsMenuSetup = 32788;
inline constexpr int TourIndex = 32789;
inline constexpr int HelpTopic32790 = 32790;
// CHomelexApp enables this command only while an address manager runner is set. After the run the
// main window is told to load its person lists again, whatever the sheet returned.
inline constexpr int AddressManager = 32792;
inline constexpr int Preferences = 32793;
inline constexpr int Editor = 32794;
inline constexpr int Interview = 32795;
inline constexpr int Bold = 32798;
inline constexpr int Italic = 32799;
inline constexpr int Underline = 32800;
inline constexpr int AlignCenter = 32803;
inline constexpr int PrintInterview = 32805;
inline constexpr int Export = 32806;
inline constexpr int Close = 32807;
inline constexpr int SelectAll = 32808;
inline constexpr int Font = 32809;
inline constexpr int AlignLeft = 32810;
inline constexpr int AlignRight = 32811;
inline constexpr int Restore = 32812;
inline constexpr int LegalDictionary = 32815;
inline constexpr int Showcase = 32816;
inline constexpr int LegalPage = 32817;
inline constexpr int HomePage = 32818;
inline constexpr int Upgrade = 32821;
inline constexpr int CustomerSupport = 32822;
inline constexpr int OnRamp = 32823;
inline constexpr int LegislativeUpdates = 32824;
inline constexpr int LegalHandbook = 32825;
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
// The application's own handler runs the set-up dialog, with no owner window.
inline constexpr int PrintSetup = 57606;
inline constexpr int Print = 57607;
inline constexpr int PrintPreview = 57608;
inline constexpr int Update = 57609;
inline constexpr int SaveCopyAs = 57610;
inline constexpr int RecentFile = 57616;
inline constexpr int Clear = 57632;
inline constexpr int Copy = 57634;
inline constexpr int Cut = 57635;
inline constexpr int Find = 57636;
inline constexpr int Paste = 57637;
inline constexpr int PasteLink = 57638;
inline constexpr int Undo = 57643;
inline constexpr int About = 57664;
inline constexpr int Exit = 57665;
inline constexpr int HelpIndex = 57666;
inline constexpr int HelpUsing = 57667;
inline constexpr int ContextHelp = 57668;
inline constexpr int Help = 57669;
inline constexpr int DefaultHelp = 57670;
inline constexpr int NextPane = 57680;
inline constexpr int PreviousPane = 57681;
inline constexpr int InsertObject = 57856;
inline constexpr int EditLinks = 57857;
// Counting up from here reaches 57876, which is also StringId::SpellingComplete; that one is a
// string, so the two do not clash.
inline constexpr int OleVerbFirst = 57872;
inline constexpr int ViewStatusBar = 59393;
} // namespace Command

} // namespace resources
