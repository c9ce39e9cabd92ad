// The clips and the expert help (see ScreenClips.h).

#include "tools/screen-clips/ScreenClips.h"

#include "tools/screen-clips/MotionJpegAvi.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <fstream>

namespace ScreenClips {

namespace {

// The boxes the clips play in, less the video window's one-pixel border:
// the Welcome screen's at (8, 60) and the expert screen's at (14, 119).
constexpr int IntroductionWidth = 318;
constexpr int IntroductionHeight = 238;
constexpr int AnswerWidth = 246;
constexpr int AnswerHeight = 196;
// One image lasts half a second. The frame counts in revealed() and the hold counts passed to it
// are in this unit, so changing the rate changes the pace of all the clips.
constexpr int FramesPerSecond = 2;

// The background runs from Navy at the top to Night at the bottom; Gold is for the titles.
const QColor Night(0, 0, 51);
const QColor Navy(0, 40, 102);
const QColor Gold(255, 204, 51);

// A new QImage has undefined pixels, so the fill must cover the whole of it before anything is
// drawn on top. The gradient is laid over the given height, so both clip sizes show the full run
// of colour.
QImage slide(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, Navy);
    gradient.setColorAt(1, Night);
    p.fillRect(image.rect(), gradient);
    return image;
}

// The size is in pixels, not points, so the text takes the same room in the frame whatever
// resolution the platform reports. Where the family is not installed Qt picks another, and lines
// may then break at other places.
QFont face(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The sentences of a text, each with its closing stop.
QStringList sentences(const QString& text)
{
    QStringList parts;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        current += text[i];
        // A stop ends a sentence only at the end of the text or before a space, so the point in
        // "3.5" does not split it. A colon counts as well: "Documents, then New Document: pick a
        // category" comes in two steps. An exclamation mark or a semicolon does not end a part.
        if ((text[i] == '.' || text[i] == '?' || text[i] == ':') && (i + 1 == text.size() || text[i + 1] == ' ')) {
            // Trimming drops the space that followed the previous stop; revealed() puts one back
            // when it joins the parts.
            parts << current.trimmed();
            current.clear();
        }
    }
    // Keeps a last part that has no closing stop, which would otherwise be lost. An empty text, or
    // one of spaces alone, gives an empty list.
    if (!current.trimmed().isEmpty())
        parts << current.trimmed();
    return parts;
}

// A title at the top and as much of the text below it as is shown.
QImage titledFrame(int width, int height, const QString& title, const QString& text, int titlePixels, int textPixels)
{
    QImage image = slide(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The title may wrap over several lines but gets a third of the height at most: 65 of an
    // answer's 196 pixels, 79 of the introduction's 238. What goes beyond the area is clipped.
    const QRect titleArea(10, 8, width - 20, height / 3);
    p.setFont(face(titlePixels, true));
    p.setPen(Gold);
    // Filled by drawText with the space the title really took, which decides where the text
    // starts.
    QRect used;
    p.drawText(titleArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title, &used);
    p.setPen(QColor(255, 255, 255));
    p.setFont(face(textPixels, false));
    // A title of two lines pushes the text down instead of running into it. As the title is the
    // same in all frames of a slide and the text is set from the top left, the words already shown
    // stay in place when a sentence is added below or after them.
    const int top = used.bottom() + 10;
    // The text gets what is left of the height, less 6 pixels at the bottom. It is not shrunk to
    // fit, so a longer text is cut off at the lower edge; look at the last frame after lengthening
    // one.
    p.drawText(QRect(10, top, width - 20, height - top - 6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return image;
}

// The title alone for a moment, then the text a sentence at a time, and
// the whole held at the end.
std::vector<QImage> revealed(int width, int height, const QString& title, const QString& text, int titlePixels,
                             int textPixels, int holdFrames)
{
    // The result has two frames for the title, two for each sentence and then holdFrames more. A
    // text of two sentences held for 2 makes 2 + 4 + 2 = 8 frames, four seconds at two a second.
    std::vector<QImage> frames;
    frames.push_back(titledFrame(width, height, title, QString(), titlePixels, textPixels));
    // Repeating a frame is cheap in memory, since copies of a QImage share their pixels until one
    // of them is changed.
    frames.push_back(frames.back());
    QString shown;
    for (const QString& sentence : sentences(text)) {
        // The text grows from frame to frame, so each picture is drawn afresh with all the
        // sentences so far, not painted over the last one. The space goes between sentences, not
        // before the first.
        shown += (shown.isEmpty() ? QString() : QStringLiteral(" ")) + sentence;
        const QImage frame = titledFrame(width, height, title, shown, titlePixels, textPixels);
        frames.push_back(frame);
        frames.push_back(frame);
    }
    // Repeats the complete text. With no sentences at all it is the title that is held; the two
    // frames pushed first mean that back() has something to return in either case.
    for (int i = 0; i < holdFrames; ++i)
        frames.push_back(frames.back());
    return frames;
}

// Makes text fit to stand between HTML tags. Quotation marks pass unchanged, so the result is not
// meant for an attribute's value. The text must be a terminated string and not null.
std::string htmlText(const char* text)
{
    std::string out;
    // The input is read once, character by character, so the ampersand of an entity just added to
    // the output is not escaped a second time.
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += *c;
        }
    }
    return out;
}

} // namespace

// The one table behind both the answer clips and the help page; writeAll() walks it in this order,
// which is not that of the code numbers. An entry holds the clip's name, the question and the
// answer. The name becomes a file name and an anchor, so it must be unique, or a later clip
// replaces an earlier one, and must keep to characters that suit both. Where the stops stand in an
// answer sets the steps in which its clip reveals it.
const std::vector<Category>& expertCategories()
{
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid and later calls cost nothing.
    static const std::vector<Category> categories = {
        {"Common Questions",
         {{"COM042", "Do I need a lawyer?",
           "For many everyday papers, such as a simple will or a loan between family members, you do not. When "
           "much is at stake, a business is involved or your family is in an unusual situation, have a lawyer read "
           "the document before you sign it."},
          {"COM043", "What makes a document legal?",
           "It must say what the law of your state requires and be signed by the right people. Some documents must "
           "also be witnessed or notarized. Follow the signing instructions that come with each document."},
          {"COM044", "Where do I keep my papers?",
           "Keep the signed originals in a safe, dry place, such as a fire-proof box, and tell someone you trust "
           "where they are. Keep copies apart from the originals."},
          {"COM045", "When should I update my documents?",
           "Read them again after a marriage, a divorce, a birth or a death in the family, a move to another state, "
           "or a large change in what you own."}}},
        {"Consumer Credit",
         {{"CON038", "What is a promissory note?",
           "A written promise by a borrower to repay a loan to a lender, with interest, on set dates. It records the "
           "amount, the rate, the payments and what happens if they are late."},
          {"CON039", "How is interest figured?",
           "Interest is charged on the part of the loan not yet repaid. Each equal payment covers the interest due "
           "first and the rest reduces the loan, so later payments repay more of it."},
          {"CON040", "What if a payment is late?",
           "The note can say how late a payment may be, what late fee is charged and when the whole balance becomes "
           "due. Write down every payment received."},
          {"CON042", "Can a loan be paid early?",
           "Usually yes. The note can allow early payment without a penalty, so that the borrower saves the interest "
           "that would have been charged."},
          {"CON041", "What happens when a borrower cannot pay?",
           "Talk first: the lender can agree in writing to smaller or later payments. If that fails, the signed note "
           "is the lender's proof of the debt in court."}}},
        {"Business",
         {{"CORP036", "Which form of business suits me?",
           "A sole owner may simply trade in his or her own name. Partners, or owners who want to limit what they can "
           "lose, often form a partnership, a limited liability company or a corporation."},
          {"CORP037", "What is a partnership agreement?",
           "A written agreement between partners on what each puts in, how profits and losses are shared, who decides "
           "what, and what happens when a partner leaves."},
          {"CORP033", "How do I protect my personal property?",
           "A corporation or a limited liability company usually keeps the business's debts apart from the owners' "
           "own property, as long as its money and records are kept apart too."},
          {"CORP034", "What records must a company keep?",
           "Its founding papers, the minutes of its meetings, a list of its owners, its accounts and its tax returns. "
           "Your state may ask for a yearly report as well."}}},
        {"Employment",
         {{"EM026", "What belongs in a job offer?",
           "The job's title and duties, the pay and how often it is paid, the hours, the first day and any benefits. "
           "Both sides keep a signed copy."},
          {"EM027", "Is an employee a contractor?",
           "Not always. Someone who works when and how the business says, with its tools, is usually an employee. "
           "Someone who runs a business of his or her own and chooses how to work is usually a contractor."},
          {"EM028", "What must a pay slip show?",
           "Usually the pay period, the hours worked, the gross pay, every amount taken off and the net pay. The "
           "rules differ from state to state."},
          {"EM029", "How much notice must I give?",
           "What the employment agreement says. Without one, many jobs can end at any time, but two weeks' notice in "
           "writing is the common courtesy."},
          {"EM030", "What is a non-compete clause?",
           "A promise not to work for a competitor for a time after leaving. Courts enforce only reasonable ones, and "
           "some states none at all."}}},
        {"Estate Planning",
         {{"EP002", "Why make a will?",
           "Without a will the law of your state decides who receives what you leave and who raises your minor "
           "children. A will lets you decide, and names the person who carries it out."},
          {"EP003", "Who can be my executor?",
           "Any adult you trust who is able to do the work: often a spouse, a grown child or a close friend. Name an "
           "alternate in case your first choice cannot serve."},
          {"EP007", "What is a living will?",
           "A written statement of the medical treatment you want, or do not want, if you can no longer speak for "
           "yourself at the end of your life."},
          {"EP004", "Can I leave out a family member?",
           "Usually yes, though a spouse often has rights that the law protects. Name the person in your will and say "
           "that you leave him or her nothing, so that it is clear you did not forget."},
          {"EP005", "What is a trust?",
           "An arrangement in which a trustee holds property for others, by the rules you set. It can provide for "
           "children, or pass property on without the court's probate."},
          {"EP006", "How are debts paid after death?",
           "Your executor pays your debts and taxes from what you leave before anything goes to your beneficiaries. "
           "Your family does not inherit your debts."},
          {"EP008", "Where should my will be kept?",
           "Keep the signed original in a safe place where your executor can find it, such as a fire-proof box or "
           "your lawyer's office. Tell your executor where it is."}}},
        {"Finances",
         {{"FI0321", "How do I plan a budget?",
           "Write down what comes in each month and what goes out, the fixed bills first. Set aside a little for "
           "savings and for the unexpected."},
          {"FI0322", "What should a loan agreement say?",
           "Who lends and who borrows, the amount, the interest rate, the payments and their dates, and what happens "
           "if a payment is missed. Both sign it."},
          {"FI031", "How long do I keep tax records?",
           "Keep your tax returns and the papers behind them for at least seven years, and the records of property "
           "for as long as you own it."}}},
        {"Health",
         {{"HM021", "What is a health-care proxy?",
           "A document naming the person who makes medical decisions for you when you cannot make them yourself."},
          {"HM018", "Who decides if I cannot?",
           "The person you named in a health-care proxy. Without one, the law of your state says who decides, often a "
           "spouse or the nearest relative."},
          {"HM017", "Can I refuse treatment in advance?",
           "Yes. A living will can say which treatments you do not want, for example to be kept alive by machines "
           "when there is no hope of recovery."},
          {"HM020", "Who sees my medical records?",
           "You, and those you allow in writing. Doctors and hospitals must keep them private, and give you a copy "
           "when you ask."},
          {"HM019", "How do I make my wishes known?",
           "Put them in writing and sign the papers as your state requires. Give copies to your doctor and to the "
           "person you named, and talk with your family."}}},
        {"Family",
         {{"FAM009", "What is a prenuptial agreement?",
           "An agreement made before marriage on how property and money are shared during the marriage and if it "
           "ends. Each partner should have a lawyer of his or her own."},
          {"FAM010", "How do I name a guardian for my children?",
           "In your will: name the person who would raise your minor children if both parents die, and an alternate. "
           "Ask them first."},
          {"FAM011", "What does a separation agreement cover?",
           "How a couple who live apart share their property and debts, support one another and care for their "
           "children."},
          {"FAM012", "How is property shared in a divorce?",
           "That depends on your state. Some divide what the couple earned during the marriage equally, others "
           "fairly by the circumstances. What each owned before is often kept."}}},
        {"Power of Attorney",
         {{"POA013", "What is a power of attorney?",
           "A document that lets someone you choose, your agent, act for you in money matters, such as paying bills "
           "or selling property."},
          {"POA014", "Whom should I choose as agent?",
           "Someone you trust completely, who is careful with money and near enough to act for you. Name an "
           "alternate too."},
          {"POA016", "What is a durable power of attorney?",
           "One that stays in force if you become unable to manage your own affairs. An ordinary power of attorney "
           "ends at that moment."},
          {"POA015", "How do I end a power of attorney?",
           "Sign a written revocation, give a copy to your agent and to everyone who relied on the power, and ask "
           "for the original back."}}},
        {"Property",
         {{"RE022", "What belongs in a lease?",
           "The landlord and the tenant, the property, the rent and when it is due, the term, the deposit, who "
           "repairs what, and the rules of the house."},
          {"RE023", "Can a landlord keep my deposit?",
           "Only for unpaid rent or for damage beyond normal wear. Most states set a time within which the rest must "
           "be returned, with a list of what was kept."},
          {"RE024", "What is a bill of sale?",
           "A written record that property, such as a car or furniture, was sold: the buyer, the seller, the thing "
           "sold, the price and the date."},
          {"RE025", "How do I lend property safely?",
           "Write down what you lend, its condition, when it comes back and who pays if it is damaged, and have the "
           "borrower sign."},
          {"RE026", "What if a tenant will not leave?",
           "Give the notice your state requires, in writing. If the tenant still stays, only a court can order an "
           "eviction: do not change the locks yourself."}}},
        {"About the Expert",
         {{"INTRO001", "About the Expert",
           "Short answers to the questions people ask most often about their own legal papers. Choose a category "
           "above, then a question on the right: its answer plays here. The answers explain; they are no substitute "
           "for the advice of a lawyer."}}},
    };
    return categories;
}

// Joins the slides into one clip, with a cut from one to the next. The first slide has one
// sentence and makes 6 frames, the other three have two parts and make 8 each: 30 frames, or
// fifteen seconds at two a second.
std::vector<QImage> introductionFrames()
{
    struct Slide {
        const char* title;
        const char* text;
    };
    // The numbers belong in the titles, which are drawn as they are. In the text, the stop of "1.
    // " would count as the end of a sentence and the number would appear alone for a second.
    const Slide slides[] = {
        {"Welcome to Homelex", "Your own legal documents, written from your answers."},
        {"1. Choose a document", "Documents, then New Document: pick a category and a document from its list."},
        {"2. Answer the questions", "One screen at a time. The document fills in as you answer."},
        {"3. Print and save",
         "Print the finished document and sign it as its instructions say. Save it to change "
         "an answer later."},
    };
    std::vector<QImage> frames;
    // Titles are 22 pixels high and text 15. The hold of 2 adds one second to the one that the
    // last sentence gets by itself.
    for (const Slide& s : slides)
        for (const QImage& frame : revealed(IntroductionWidth, IntroductionHeight, QString::fromLatin1(s.title),
                                            QString::fromLatin1(s.text), 22, 15, 2))
            frames.push_back(frame);
    return frames;
}

// The question serves as the title and the answer as the text, in smaller type than the
// introduction's for the smaller box. The longer hold leaves time to read: the two sentences on
// needing a lawyer make 2 + 4 + 6 = 12 frames, six seconds, with the full answer on view for the
// last four.
std::vector<QImage> answerFrames(const Answer& answer)
{
    // The strings are read as Latin-1, one byte a character, so the table should stay plain ASCII:
    // a curly quote or an accented letter saved as UTF-8 would be drawn as several wrong
    // characters.
    return revealed(AnswerWidth, AnswerHeight, QString::fromLatin1(answer.question), QString::fromLatin1(answer.answer),
                    15, 12, 6);
}

// Drawing text needs a QGuiApplication, which the caller must have created before. The work stops
// at the first failure with the reason in error, and the files finished until then stay where they
// are.
bool writeAll(const std::filesystem::path& folder, const std::filesystem::path& helpFolder, std::string* error)
{
    // The results are not looked at here, because a folder that is missing in the end shows up
    // when a file in it cannot be opened, and that message names the file.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::create_directories(helpFolder, ignored);
    // The case of the names counts on some file systems: this clip ends in a small "avi", the
    // answers' clips in a capital "AVI".
    if (!MotionJpegAvi::write(folder / "introf.avi", introductionFrames(), FramesPerSecond, error))
        return false;
    // An existing page is emptied at this point, before the answers' clips are made. The stream is
    // not tested until the end, so if it fails the clips are still written first.
    std::ofstream help(helpFolder / "TARVEN.HLP", std::ios::trunc);
    help << "<html>\n<head><title>Ask the Expert</title></head>\n<body>\n<h1>Ask the Expert</h1>\n"
            "<p>Short answers to questions people often ask about personal legal documents. They explain the words "
            "and the choices you meet in the interview; they are no substitute for the advice of a lawyer who knows "
            "your circumstances and the law of your state.</p>\n";
    // One pass makes the clip and the help entry of an answer together, so the page and the clips
    // hold the same questions and wording. Categories become second-level headings and questions
    // third-level ones.
    for (const Category& category : expertCategories()) {
        help << "\n<h2>" << htmlText(category.title) << "</h2>\n";
        for (const Answer& answer : category.answers) {
            // The name is used as it stands in the table, so COM042 gives COM042.AVI.
            if (!MotionJpegAvi::write(folder / (std::string(answer.clip) + ".AVI"), answerFrames(answer),
                                      FramesPerSecond, error))
                return false;
            // The anchor has the clip's name, so one code leads to both the clip and its place on
            // the page. It is written without htmlText(), another reason to keep the codes to
            // letters and digits.
            help << "<h3><a name=\"" << answer.clip << "\"></a>" << htmlText(answer.question) << "</h3>\n<p>"
                 << htmlText(answer.answer) << "</p>\n";
        }
    }
    help << "</body>\n</html>\n";
    // A stream that has failed stays failed and ignores further output, so this one test also
    // covers the opening of the file and the writes before it.
    if (!help) {
        *error = "cannot write " + (helpFolder / "TARVEN.HLP").string();
        return false;
    }
    return true;
}

} // namespace ScreenClips
