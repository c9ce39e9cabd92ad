// The printed schedule, printed by the automation object into a PDF file
// and read back with pdftotext: heading, rows, subtotals, totals, page
// frame and the settings of AMORTA.INI.

#include "TestBus.h"

#include "amorta/CAppObject.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/print/Printer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/GuiApplication.h"
#include "platform/variant/Date.h"
#include "platform/ui/WindowBridge.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Prints loans through the automation object's PrintSchedule and checks the text of the resulting
// PDF. The fixture clears the default PDF and writes AMORTA.INI before a test; print sends the
// loan as a list of variants, and testbus reads the pages back. The helpers then cut a page into
// lines, lines into words, and words into typed rows with their amounts and column positions. The
// PDF path and the settings file are shared by the tests, so one that prints again removes the old
// PDF where a leftover could mislead it.
struct Loan {
    double principal;
    double payment;
    int count;
    // In percent: 9.0 means 9%, where the engine's own Build takes 0.09.
    float ratePercent;
    const char* frequency;
    int year, month, day;
    // Last and defaulted, so a loan without a balloon can leave it out of its braces.
    double finalAmount = 0.0;
};

// Blank lines stay in the result as empty strings, which the layout check relies on.
std::vector<std::string> linesOf(const std::string& page)
{
    std::vector<std::string> lines;
    std::istringstream in(page);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Strips blanks only; tabs stay.
std::string trimmed(const std::string& text)
{
    // The check for npos has to come before substr, which throws when it is asked to start beyond
    // the end of the text.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// pdftotext may join the blank-separated letters of the draft line.
bool hasDraftLine(const std::string& page)
{
    // Blanks are dropped but line breaks are kept, so the letters must stand on one line to match:
    // "* * D R A F T * *" turns into "**DRAFT**".
    std::string letters;
    for (char c : page) {
        if (c != ' ')
            letters += c;
    }
    return letters.find("**DRAFT**") != std::string::npos;
}

// One recognised line of the schedule. The end columns matter because the amounts are
// right-aligned: a longer number starts further left but ends at the same place.
struct Row {
    std::string kind; // "payment", "subtotal", "totals"
    std::vector<double> amounts;
    std::vector<std::size_t> amountEnds; // the column after each amount
    std::string line;
};

struct Word {
    std::string text;
    std::size_t end; // the column after it
};

std::vector<Word> wordsOf(const std::string& line)
{
    std::vector<Word> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
        // For the last word find_first_of answers npos, the largest value of its type, so min
        // picks the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.push_back({line.substr(at, end - at), end});
        at = end;
    }
    return words;
}

bool isDigits(std::string_view text)
{
    // Empty text is refused explicitly, since all_of is true for it. The lambda takes unsigned
    // char because isdigit is undefined for negative values.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "-?d+.dd"
bool isAmount(std::string_view text)
{
    // Takes off one minus sign at most; a second one fails the digit test.
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const std::size_t dot = text.find('.');
    // Exactly two digits must follow the point and at least one must precede it: "-200.00" passes,
    // ".50" and "1,000.00" do not.
    return dot != std::string_view::npos && isDigits(text.substr(0, dot)) && text.size() == dot + 3
        && isDigits(text.substr(dot + 1));
}

// "d+/dd/dd"
bool isShortDate(std::string_view text)
{
    const std::size_t slash = text.find('/');
    // The length test stands before text[slash + 3], which keeps that index in range. In "3/01/01"
    // the slash is at 1 and the length is 1 + 6 = 7.
    return slash != std::string_view::npos && isDigits(text.substr(0, slash)) && text.size() == slash + 6
        && isDigits(text.substr(slash + 1, 2)) && text[slash + 3] == '/' && isDigits(text.substr(slash + 4));
}

// "Totals" and one or more "-", then ">".
bool isTotalsArrow(std::string_view text)
{
    // The first character after "Totals" that is not a dash has to be the last one, the ">". The
    // length test demands at least one dash, so "Totals>" is refused.
    return text.size() > 7 && text.substr(0, 6) == "Totals" && text.back() == '>'
        && text.find_first_not_of('-', 6) == text.size() - 1;
}

// The schedule rows of a page as pdftotext shows them: a payment row
// (indented: number, date and five amounts), a subtotal (its year and
// three amounts) and the totals (three amounts).
std::vector<Row> rowsOf(const std::string& page)
{
    std::vector<Row> rows;
    for (const auto& line : linesOf(page)) {
        const std::vector<Word> words = wordsOf(line);
        Row row;
        std::size_t firstAmount = 0;
        // The word count, the indent and the shape of the first two words together tell a payment
        // row from heading text.
        if (words.size() == 7 && !line.empty() && (line[0] == ' ' || line[0] == '\t') && isDigits(words[0].text)
            && isShortDate(words[1].text)) {
            row.kind = "payment";
            firstAmount = 2;
        } else if (words.size() == 5 && words[0].text == "Subtotal" && isDigits(words[1].text)) {
            row.kind = "subtotal";
            firstAmount = 2;
        } else if (words.size() == 5 && words[0].text == "Report" && isTotalsArrow(words[1].text)) {
            row.kind = "totals";
            firstAmount = 2;
        } else {
            continue;
        }
        // One word that is no amount rejects the whole line. A row that is printed badly thus goes
        // missing from the result and shows up in the tests' row counts.
        bool amounts = true;
        for (std::size_t i = firstAmount; i < words.size() && amounts; ++i) {
            amounts = isAmount(words[i].text);
            row.amounts.push_back(std::strtod(words[i].text.c_str(), nullptr));
            row.amountEnds.push_back(words[i].end);
        }
        if (!amounts)
            continue;
        row.line = line;
        rows.push_back(row);
    }
    return rows;
}

// Gives each test a fresh automation object, no PDF at the default path and both document options
// off.
class ScheduleReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders = &testbus::start();
        ensureGuiApplication();
        // Without this a PDF left by an earlier test could pass for this one's output. The error
        // code overload reports a failure there instead of throwing.
        fs::remove(folders->pdf, ec);
        writeSettings(false, false);
    }
    // The settings file outlives the test, so a draft or initials option left on would change what
    // later tests print.
    void TearDown() override { writeSettings(false, false); }

    void writeSettings(bool draft, bool initials)
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the cache is cleared.
        std::ofstream(folders->windows / "AMORTA.INI")
            << "[Document Options]\nDraft=" << (draft ? 1 : 0) << "\nInitials=" << (initials ? 1 : 0) << "\n";
        // Makes the next read of the settings go to the new file and not to values cached from the
        // previous one.
        Profile::clearCache();
    }

    // Builds the twelve arguments in the order PrintSchedule takes them; the last one says whether
    // to print at all. The amounts and the date are dereferenced unchecked, so a loan must use
    // values that Currency and Date can hold.
    static std::vector<Variant> scheduleArguments(const Loan& loan, const std::string& printer)
    {
        return {Variant("extra"),
                Variant(printer),
                Variant(*Currency::fromDouble(loan.principal)),
                Variant(*Currency::fromDouble(loan.payment)),
                Variant(*Currency::fromDouble(loan.finalAmount)),
                Variant(Currency::fromUnits(0)),
                Variant(static_cast<std::int16_t>(loan.count)),
                Variant(loan.ratePercent),
                Variant(loan.frequency),
                Variant(*Date::fromParts(loan.year, loan.month, loan.day)),
                Variant(false),
                Variant(true)};
    }

    // True means that the call succeeded and answered a Boolean true. It does not prove that
    // anything was printed: a request that makes no schedule also answers true, so tests look at
    // the PDF as well.
    bool print(const Loan& loan, const std::string& printer = "")
    {
        const DispatchOutcome outcome = object.invoke("PrintSchedule", scheduleArguments(loan, printer));
        EXPECT_TRUE(outcome.isOk()) << outcome.message;
        return outcome.isOk() && outcome.result.type() == VarType::Bool && outcome.result.boolValue();
    }

    // The call's failure message, empty when it succeeded.
    std::string printFailure(const Loan& loan, const std::string& printer)
    {
        const DispatchOutcome outcome = object.invoke("PrintSchedule", scheduleArguments(loan, printer));
        // A failing call must report the kind Failed, which sets it apart from other dispatch
        // failures.
        EXPECT_EQ(outcome.failure, outcome.isOk() ? DispatchFailure::None : DispatchFailure::Failed);
        return outcome.message;
    }

    const testbus::Folders* folders = nullptr;
    CAppObject object;
    std::error_code ec;
};

TEST_F(ScheduleReportTest, TwelvePaymentsFromMarchFitOnePage)
{
    // Twelve payments from March 2001 put ten rows in 2001 and two in 2002, so a single page shows
    // two subtotals.
    ASSERT_TRUE(print({12000.0, 1054.99, 12, 9.0f, "monthly", 2001, 3, 1}));
    ASSERT_EQ(testbus::pdfPageCount(folders->pdf), 1);
    const auto pages = testbus::pdfPages(folders->pdf);
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];
    EXPECT_NE(page.find("Loan Amortization Schedule"), std::string::npos);
    EXPECT_NE(page.find("Annual Percentage Rate = 9.0000% - Principal = $12000.00"), std::string::npos) << page;
    EXPECT_NE(page.find("Remaining"), std::string::npos);
    EXPECT_NE(page.find("Number"), std::string::npos);
    // The trailing blank belongs to the search: it looks for a page number such as "Page 1", which
    // a one-page schedule does not carry.
    EXPECT_EQ(page.find("Page "), std::string::npos);
    EXPECT_EQ(page.find("Initials"), std::string::npos);
    EXPECT_FALSE(hasDraftLine(page));

    // Heading rule, ten rows, rule, subtotal 2001, two rows, rule, subtotal
    // 2002, an empty line, rule, totals.
    std::vector<std::string> shape;
    bool body = false;
    for (const auto& line : linesOf(page)) {
        const std::string t = trimmed(line);
        if (!body) {
            // The first rule ends the heading and only switches the collecting on. It is not added
            // to the shape itself, so the expected list begins with a row.
            body = t.find("-----") == 0;
            continue;
        }
        if (t.find("-----") == 0)
            shape.push_back("rule");
        else if (t.rfind("Subtotal", 0) == 0)
            shape.push_back(t.substr(0, 8) + " " + std::to_string(std::stoi(trimmed(t.substr(8)))));
        else if (t.rfind("Report Totals", 0) == 0)
            shape.push_back("totals");
        else if (t.empty())
            shape.push_back("");
        else
            shape.push_back("row");
    }
    // Empty lines at the end of the page are not part of the layout under test.
    while (!shape.empty() && shape.back().empty())
        shape.pop_back();
    // pdftotext keeps the empty line after the heading and the one before
    // the totals' rule; drop runs of empty lines at the start.
    while (!shape.empty() && shape.front().empty())
        shape.erase(shape.begin());
    const std::vector<std::string> expected = {"row",  "row",           "row", "row",  "row",           "row", "row",
                                               "row",  "row",           "row", "rule", "Subtotal 2001", "row", "row",
                                               "rule", "Subtotal 2002", "",    "rule", "totals"};
    EXPECT_EQ(shape, expected) << page;

    // A payment date as month/day/two-digit year, the month without a zero.
    const auto rows = rowsOf(page);
    ASSERT_FALSE(rows.empty());
    // The blank before the 3 is part of the check: "03/01/01" would not match.
    EXPECT_NE(rows[0].line.find(" 3/01/01 "), std::string::npos) << rows[0].line;
}

TEST_F(ScheduleReportTest, LongScheduleWithDraftAndInitialsOnEveryPage)
{
    // Must come before printing, since the report takes its options from AMORTA.INI.
    writeSettings(true, true);
    const Loan loan{150000.0, 1048.82, 360, 7.5f, "MONTHLY", 2001, 5, 2};
    ASSERT_TRUE(print(loan));
    const int count = testbus::pdfPageCount(folders->pdf);
    const auto pages = testbus::pdfPages(folders->pdf);
    ASSERT_GT(count, 2);
    ASSERT_EQ(static_cast<int>(pages.size()), count);

    // Rows are gathered across the pages because a year can run over a page break; sums kept per
    // page would not match its subtotal.
    std::vector<Row> all;
    for (int i = 0; i < count; ++i) {
        const std::string& page = pages[static_cast<std::size_t>(i)];
        EXPECT_TRUE(hasDraftLine(page)) << "page " << i + 1;
        EXPECT_NE(page.find("Initials:"), std::string::npos) << "page " << i + 1;
        EXPECT_NE(page.find("Loan Amortization Schedule"), std::string::npos) << "page " << i + 1;
        const std::string number = "Page " + std::to_string(i + 1) + " of " + std::to_string(count);
        // The first page goes without a number even when others follow; numbering starts with
        // "Page 2 of" the count.
        if (i == 0)
            EXPECT_EQ(page.find("Page "), std::string::npos);
        else
            EXPECT_NE(page.find(number), std::string::npos) << page;
        const auto rows = rowsOf(page);
        EXPECT_FALSE(rows.empty()) << "page " << i + 1;
        all.insert(all.end(), rows.begin(), rows.end());
    }

    // Every payment once, in order; each subtotal sums its year's rows and
    // the totals sum them all.
    int payments = 0;
    double yearPrincipal = 0, yearInterest = 0, principal = 0, interest = 0;
    int subtotals = 0;
    bool totals = false;
    for (const Row& row : all) {
        if (row.kind == "payment") {
            ++payments;
            ASSERT_EQ(row.amounts.size(), 5u);
            // The third amount is the payment, principal plus interest. All three are printed to
            // the cent, so a gap of a whole cent is caught while floating-point noise passes.
            EXPECT_NEAR(row.amounts[0] + row.amounts[1], row.amounts[2], 0.006) << row.line;
            yearPrincipal += row.amounts[0];
            yearInterest += row.amounts[1];
            principal += row.amounts[0];
            interest += row.amounts[1];
        } else if (row.kind == "subtotal") {
            ++subtotals;
            // The sums are made from the printed cents, so this holds only if the report adds up
            // rounded amounts; adding unrounded ones could drift by a cent over twelve rows.
            EXPECT_NEAR(row.amounts[0], yearPrincipal, 0.005) << row.line;
            EXPECT_NEAR(row.amounts[1], yearInterest, 0.005) << row.line;
            EXPECT_NEAR(row.amounts[2], yearPrincipal + yearInterest, 0.005) << row.line;
            // A new year starts after its subtotal, while the loan's own sums run on to the totals
            // row.
            yearPrincipal = yearInterest = 0;
        } else {
            totals = true;
            EXPECT_NEAR(row.amounts[0], principal, 0.005) << row.line;
            EXPECT_NEAR(row.amounts[1], interest, 0.005) << row.line;
            EXPECT_NEAR(row.amounts[2], principal + interest, 0.005) << row.line;
        }
    }
    EXPECT_EQ(payments, 360);
    // 360 monthly payments from May 2001 touch 31 calendar years: eight payments in 2001, twelve
    // in each of the 29 years that follow, and four in 2031.
    EXPECT_EQ(subtotals, 31); // May 2001 to April 2031
    EXPECT_TRUE(totals);
    EXPECT_NEAR(principal, 150000.0, 0.005);

    // Amounts of 100,000.00 and more keep the columns in line: on every
    // page, the amounts of every payment row end at the same columns.
    for (int i = 0; i < count; ++i) {
        // Emptied for each page, so columns are compared only within a page; the first payment row
        // found there sets the positions for the rest.
        std::vector<std::size_t> ends;
        for (const Row& row : rowsOf(pages[static_cast<std::size_t>(i)])) {
            if (row.kind != "payment")
                continue;
            const std::vector<std::size_t>& rowEnds = row.amountEnds;
            if (ends.empty())
                ends = rowEnds;
            EXPECT_EQ(rowEnds, ends) << "page " << i + 1 << ": " << row.line;
        }
    }
}

// Rules on a page: the heading's, and one before every subtotal and the
// totals, except for a row that begins the page directly under the heading.
TEST_F(ScheduleReportTest, SubtotalThatBeginsAPageHasNoRule)
{
    // Counts the pages that show the special case, so that the test can tell if it never came up.
    int pagesBegunBySubtotals = 0;
    // Moving the first month shifts the subtotals down the pages: a January start has twelve rows
    // before the first subtotal, a December start only one.
    for (int month = 1; month <= 12; ++month) {
        fs::remove(folders->pdf, ec);
        ASSERT_TRUE(print({150000.0, 1048.82, 360, 7.5f, "MONTHLY", 2001, month, 2}));
        const auto pages = testbus::pdfPages(folders->pdf);
        ASSERT_GT(pages.size(), 1u);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            int rules = 0;
            int closingRows = 0;
            bool first = true;
            bool firstIsClosing = false;
            for (const auto& line : linesOf(pages[i])) {
                const std::string t = trimmed(line);
                if (t.rfind("-----", 0) == 0) {
                    // A rule is counted and skipped before the first-row test, so a rule at the
                    // top does not pass for the row that begins the page.
                    ++rules;
                    continue;
                }
                const bool closing = t.rfind("Subtotal", 0) == 0 || t.rfind("Report Totals", 0) == 0;
                // Once trimmed, a payment row begins with its number; heading and footer lines
                // that begin otherwise are passed over below.
                const bool payment = !t.empty() && std::isdigit(static_cast<unsigned char>(t[0]));
                if (!closing && !payment)
                    continue;
                if (first)
                    firstIsClosing = closing;
                first = false;
                closingRows += closing ? 1 : 0;
            }
            pagesBegunBySubtotals += firstIsClosing ? 1 : 0;
            // A page with two subtotals, one of them at the very top, has 1 + 2 - 1 = 2 rules: the
            // heading's and the one before the second subtotal.
            EXPECT_EQ(rules, 1 + closingRows - (firstIsClosing ? 1 : 0))
                << "month " << month << " page " << i + 1 << "\n"
                << pages[i];
        }
    }
    // Without such a page the loop above would pass and prove nothing about the exception.
    EXPECT_GT(pagesBegunBySubtotals, 0) << "no start month put a subtotal at the top of a page";
}

TEST_F(ScheduleReportTest, InitialsWithoutDraftAndNoPageNumberOnPageOne)
{
    // The two options are separate: initials must show without bringing the draft line along.
    writeSettings(false, true);
    ASSERT_TRUE(print({5000.0, 440.0, 12, 10.0f, "Monthly", 2001, 1, 15}));
    const auto pages = testbus::pdfPages(folders->pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("Initials:"), std::string::npos);
    EXPECT_FALSE(hasDraftLine(pages[0]));
    EXPECT_EQ(pages[0].find("Page "), std::string::npos);
}

TEST_F(ScheduleReportTest, DraftKeepsThePageCount)
{
    const Loan loan{80000.0, 600.0, 200, 6.0f, "monthly", 2001, 1, 1};
    ASSERT_TRUE(print(loan));
    const int plain = testbus::pdfPageCount(folders->pdf);
    writeSettings(true, false);
    // Clears the plain print, so the second count can only come from the draft one.
    fs::remove(folders->pdf, ec);
    ASSERT_TRUE(print(loan));
    const int draft = testbus::pdfPageCount(folders->pdf);
    EXPECT_GT(plain, 1);
    // The draft print may run to more pages than the plain one but not to fewer.
    EXPECT_GE(draft, plain);
    const auto pages = testbus::pdfPages(folders->pdf);
    ASSERT_EQ(static_cast<int>(pages.size()), draft);
    // The count printed in the page number has to include any page added by the draft line.
    EXPECT_NE(pages.back().find("Page " + std::to_string(draft) + " of " + std::to_string(draft)), std::string::npos);
}

TEST_F(ScheduleReportTest, RequestsThatMakeNoScheduleSilentlyPrintNothing)
{
    // Each case spoils one value of a loan. The payment of 0.99 and the principal of 0.50 are
    // positive and still give no schedule.
    const struct {
        const char* what;
        Loan loan;
    } cases[] = {
        {"payment of 0.99", {5000.0, 0.99, 12, 10.0f, "monthly", 2001, 1, 15}},
        {"principal of 0.50", {0.5, 100.0, 12, 10.0f, "monthly", 2001, 1, 15}},
        {"no payments", {5000.0, 440.0, 0, 10.0f, "monthly", 2001, 1, 15}},
        {"negative rate", {5000.0, 440.0, 12, -1.0f, "monthly", 2001, 1, 15}},
        {"negative balloon", {5000.0, 440.0, 12, 10.0f, "monthly", 2001, 1, 15, -5.0}},
    };
    std::vector<std::string> boxes;
    // Answers a message box at once and keeps its text, so an unexpected box shows up as a failed
    // check and does not hold up the run.
    ScopedMessageBoxHandler handler([&](const MessageBoxRequest& request) {
        boxes.push_back(request.text);
        return IDOK;
    });
    for (const auto& c : cases) {
        EXPECT_TRUE(print(c.loan)) << c.what;
        // Nothing removes the PDF between cases; none is needed as long as no case prints, and the
        // first one that did would fail here.
        EXPECT_FALSE(fs::exists(folders->pdf)) << c.what;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ScheduleReportTest, PrintFalseAnswersTrueAndPrintsNothing)
{
    std::vector<Variant> arguments = {Variant(""),
                                      Variant(""),
                                      Variant(Currency::fromUnits(50000000)),
                                      Variant(Currency::fromUnits(4400000)),
                                      Variant(Currency::fromUnits(0)),
                                      Variant(Currency::fromUnits(0)),
                                      Variant(std::int16_t(12)),
                                      Variant(10.0f),
                                      Variant("monthly"),
                                      Variant(*Date::fromParts(2001, 1, 15)),
                                      Variant(false),
                                      Variant(false)};
    const DispatchOutcome outcome = object.invoke("PrintSchedule", arguments);
    ASSERT_TRUE(outcome.isOk());
    EXPECT_TRUE(outcome.result.boolValue());
    EXPECT_FALSE(fs::exists(folders->pdf));
    // The request named twelve payments, so a count of 0 shows that the object took nothing over
    // from it.
    EXPECT_EQ(object.numberOfPayments(), 0) << "nothing stored";
}

// A schedule that cannot be printed fails the call with the reason, for
// the client to show: a server that the bus started has no place on the
// user's screen of its own, and shows nothing itself.
TEST_F(ScheduleReportTest, NoPrinterAtAllFailsTheCallWithItsReason)
{
    // With a default printer on the machine the schedule would really be printed, and there would
    // be no failure to look at.
    if (!Printer::defaultPrinterName().empty())
        GTEST_SKIP() << "this machine has a default printer";
    // Copied into a string first, because the pointer that getenv returns may not survive the
    // unsetenv that follows.
    const std::string saved = std::getenv("HOMELEX_PRINT_TO_PDF");
    ::unsetenv("HOMELEX_PRINT_TO_PDF");
    std::vector<std::string> boxes;
    std::vector<std::string> failures;
    {
        ScopedMessageBoxHandler handler([&](const MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return IDOK;
        });
        for (const char* printer : {"", "Missing Printer"})
            failures.push_back(printFailure({5000.0, 440.0, 12, 10.0f, "monthly", 2001, 1, 15}, printer));
    }
    ::setenv("HOMELEX_PRINT_TO_PDF", saved.c_str(), 1);
    // Checked after the variable is back in place, so a failure here leaves the PDF route working
    // for later tests. An empty name asks for the default printer; an unknown name is reported
    // together with the missing default.
    EXPECT_EQ(failures,
              (std::vector<std::string>{
                  "Could not start print job.\nNo printer is set up.",
                  "Could not start print job.\nThere is no printer named \"Missing Printer\", and no default "
                  "printer."}));
    EXPECT_TRUE(boxes.empty());
}

// The client that printed its own document to a PDF file names a PDF file
// beside it as the printer: the schedule goes there. Only a full path
// ending in ".pdf" names a file; one that cannot be written says why.
TEST_F(ScheduleReportTest, APdfFileNamedAsThePrinterTakesTheSchedule)
{
    const Loan loan{5000.0, 440.0, 12, 10.0f, "monthly", 2001, 1, 15};
    const fs::path named = folders->root / "note-schedule.pdf";
    // The fixture clears only the default PDF, so this one has to be removed here for the exists
    // check to mean anything.
    fs::remove(named, ec);
    EXPECT_TRUE(print(loan, named.string()));
    ASSERT_TRUE(fs::exists(named));
    EXPECT_NE(testbus::pdfPages(named).front().find("Loan Amortization Schedule"), std::string::npos);
    EXPECT_FALSE(fs::exists(folders->pdf)) << "the default printer printed it too";

    // The path is well formed but its folder does not exist, and the message must name that
    // folder, not the file.
    const fs::path missing = folders->root / "no such folder" / "x-schedule.pdf";
    EXPECT_EQ(printFailure(loan, missing.string()),
              "Could not start print job.\nThe path " + (folders->root / "no such folder").string()
                  + " could not be found.");
    // A bare name is a printer's: none has it, so the default one prints.
    EXPECT_TRUE(print(loan, "schedule.pdf"));
    // The PDF was absent a few lines above, so it can only come from the calls after that check.
    EXPECT_TRUE(fs::exists(folders->pdf));
}

TEST_F(ScheduleReportTest, ShowCalculatorShowsTheNoticeAndAnswersTrue)
{
    int shown = 0;
    // The hook runs in place of the modal loop: it inspects the dialog and ends it, so the call
    // returns without a user.
    Dialog::ModalHook previous = Dialog::setModalHook([&](Dialog& dialog) {
        EXPECT_EQ(dialog.dialogTemplate().id, 102);
        EXPECT_EQ(dialog.dialogTemplate().caption, "Amorta");
        EXPECT_FALSE(platform::widgetOf(dialog)->windowIcon().isNull()) << "the server's icon";
        ++shown;
        dialog.endDialog(1);
    });
    // Eleven arguments, one fewer than PrintSchedule takes: there is no print flag at the end.
    std::vector<Variant> arguments = {Variant(""),
                                      Variant(""),
                                      Variant(Currency()),
                                      Variant(Currency()),
                                      Variant(Currency()),
                                      Variant(Currency()),
                                      Variant(std::int16_t(0)),
                                      Variant(0.0f),
                                      Variant(""),
                                      Variant(Date()),
                                      Variant(false)};
    const DispatchOutcome outcome = object.invoke("ShowCalculator", arguments);
    // Put back before the first ASSERT, which leaves the test on failure; a hook left behind would
    // refer to a local counter that is gone.
    Dialog::setModalHook(previous);
    ASSERT_TRUE(outcome.isOk()) << outcome.message;
    EXPECT_TRUE(outcome.result.boolValue());
    // Counting catches both a call that answers true without showing the notice and one that shows
    // it twice.
    EXPECT_EQ(shown, 1);
}

} // namespace
