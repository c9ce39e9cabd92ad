// Every text of every screen of the shipped samples measured against the
// control that shows it, with the fonts this system has, in a main window
// of the smallest size it takes and of a whole 1024-pixel screen: the
// heading, the labels (option texts too) whole in their rectangles, each
// date, amount and masked box wide enough for its longest text with the
// caret beside it, text boxes as wide as their line allows (on the whole
// screen, wide enough for a long name), the help text of each slot inside
// the help panel's border, and the panel laid out for the width it has,
// also when the window was resized before the interview began.

#include "PanelFixture.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "interview/panel/AmountText.h"
#include "interview/panel/C3DCalcEdit.h"
#include "interview/panel/CAnswerRadioButton.h"
#include "interview/panel/CPicEdit.h"
#include "interview/panel/CQuestionLabel.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiField.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>
#include <fstream>
#include <set>

#include <unistd.h>

namespace {

using namespace paneltest;

// The headless screen is 800 pixels wide unless told otherwise: this
// program's is 1024 x 768, the screen the samples were tried on, where the
// main window is maximised when a document opens.
const bool wideScreen = [] {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "offscreen")
        return false;
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("homelex-wide-screen-" + std::to_string(::getpid()) + ".json");
    std::ofstream(config) << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                          << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
    return true;
}();

// The height and widest line of a text wrapped at words into a width.
QSize wrapped(const QFont& font, const std::string& text, int width)
{
    QFontMetrics metrics(font);
    return metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, QString::fromLatin1(text.c_str())).size();
}

struct FitCase {
    const char* sample;
    int frameWidth;
};

class PanelTextFit : public PanelTest, public ::testing::WithParamInterface<FitCase> {
protected:
    bool wholeScreen() const { return GetParam().frameWidth >= 1024; }

    // A long answer of the field's kind, as a user would give it.
    static std::string longAnswer(const CcsiField* field)
    {
        const int kind = field->GetKind();
        if (kind == CcsiField::DateKind)
            return "12/31/2026";
        if (CcsiField::IsNumberKind(kind)) {
            char buffer[AmountTextSize];
            const auto* entry = dynamic_cast<const CcsiEntryField*>(field);
            return FormatAmount(buffer, kind == CcsiField::PercentKind ? 100.0 : 99999999.99,
                                entry ? entry->GetPrecision() : 2);
        }
        if (CcsiField::IsMaskedKind(kind))
            return MaskForAnswerType(kind);
        if (kind == CcsiField::PickListKind)
            return "SEMI-ANNUALLY";
        return "Acme Savings and Loan Company";
    }
    // Text boxes take what their line has, which only a wide panel makes
    // enough for a long name.
    static bool fixedShape(const CcsiField* field)
    {
        const int kind = field->GetKind();
        return kind == CcsiField::DateKind || CcsiField::IsNumberKind(kind) || CcsiField::IsMaskedKind(kind);
    }

    void expectLabelsWhole(bool questionScreen)
    {
        for (int i = 0; i < CInterviewBar::LabelCount; ++i) {
            CQuestionLabel* label = panel().GetLabel(i);
            auto* widget = qobject_cast<QLabel*>(platform::widgetOf(*label));
            if (!widget || !widget->isVisible() || label->text().empty())
                continue;
            const QSize needed = wrapped(widget->font(), label->text(), widget->width());
            EXPECT_LE(needed.height(), widget->height()) << "label \"" << label->text() << "\" is cut";
            EXPECT_LE(needed.width(), widget->width()) << "label \"" << label->text() << "\"";
            if (questionScreen) {
                EXPECT_LE(label->rectInParent().right, panel().GetLabelColumn()) << label->text();
            }
        }
    }

    void expectAnswersWhole()
    {
        for (std::size_t c = 0; c < panel().GetAnswerControlCount(); ++c) {
            AnswerControl* control = panel().GetAnswerControl(c);
            auto* edit = qobject_cast<QLineEdit*>(platform::widgetOf(control->window()));
            if (!edit || c >= panel().GetFieldItems().size() || !panel().GetFieldItems()[c])
                continue;
            const CcsiField* field = panel().GetFieldItems()[c];
            const std::string text = longAnswer(field);
            if (!fixedShape(field) && !wholeScreen()) {
                // The box reaches the label column (a pick list with its
                // drop button).
                const int right = control->window().rectInParent().right
                    + (control->answerKind() == AnswerControlKind::PickList ? 19 : 0);
                EXPECT_EQ(right, panel().GetLabelColumn()) << "a text box short of its line";
                continue;
            }
            const std::string before = control->window().text();
            edit->setText(QString::fromLatin1(text.c_str()));
            edit->setFocus();
            edit->end(false);
            uitest::processEvents();
            // Nothing scrolled away on the left, and the caret inside the box.
            const int advance = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
            const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            EXPECT_GE(caret.center().x(), advance) << "\"" << text << "\" does not fit its box";
            EXPECT_LT(caret.right(), edit->width()) << "no room for the caret after \"" << text << "\"";
            EXPECT_GE(edit->height(), QFontMetrics(edit->font()).height()) << text;
            edit->setText(QString::fromLatin1(before.c_str()));
        }
    }

    void expectHelpInsideItsPanel()
    {
        const platform::Rect area = panel().GetHelpArea();
        const platform::Rect text = panel().GetHelpTextRect();
        EXPECT_LE(text.right, area.right - 5) << "the help text runs into the panel's border";
        QFont font = platform::widgetOf(*panel().GetLabel(0))->font();
        const QSize needed = wrapped(font, panel().GetHelpText(), text.width());
        EXPECT_LE(needed.height(), text.height()) << "help: " << panel().GetHelpText();
    }

    void expectHeadingWhole()
    {
        const platform::Rect heading = panel().GetHeadingRect();
        QFont font = platform::widgetOf(*panel().GetLabel(0))->font();
        font.setPixelSize(18);
        const QSize needed = wrapped(font, panel().GetHeading(), heading.width());
        EXPECT_LE(needed.height(), heading.height()) << "heading: " << panel().GetHeading();
    }

    void expectScreenWhole()
    {
        SCOPED_TRACE(question());
        // The panel is laid out for the width it has, none of it unused.
        EXPECT_EQ(panel().GetHelpArea().right, panel().clientRect().width() - 10);
        expectHeadingWhole();
        expectLabelsWhole(true);
        // Each slot's help as its control gets the focus.
        for (std::size_t c = 0; c < panel().GetAnswerControlCount(); ++c) {
            panel().GetAnswerControl(c)->window().setFocus();
            uitest::processEvents();
            expectHelpInsideItsPanel();
        }
        expectAnswersWhole();
    }
};

TEST_P(PanelTextFit, EveryTextOfEveryScreenFitsWhereItIsShown)
{
    // The window is maximised when the document opens, while the frame
    // tells the panel of no sizes; then, for the small case, brought down
    // to the smallest size it takes.
    openSample(GetParam().sample, false); // every screen in turn, without a verify pass
    QWidget* window = platform::widgetOf(*frame);
    if (window->width() != GetParam().frameWidth) {
        window->showNormal();
        window->resize(GetParam().frameWidth, 600);
        ASSERT_TRUE(uitest::waitFor([&] { return window->width() == GetParam().frameWidth; }));
        uitest::processEvents(20);
    }
    // The checklist offer.
    expectLabelsWhole(false);
    expectHelpInsideItsPanel();
    tab();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    next();
    std::set<std::string> seen;
    int children = 0;
    for (int i = 0; i < 25 && panel().GetState() != CInterviewBar::Finished; ++i) {
        expectScreenWhole();
        seen.insert(question());
        // Yes to the will's children, and one child, so that the child's and
        // the guardian's screens are measured too.
        if (question() == "CHILDREN") {
            panel().GetAnswerControl(0)->window().setFocus();
            uitest::processEvents();
            key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        } else if (question() == "CHILD" && children++ == 0) {
            panel().GetAnswerControl(0)->window().setFocus();
            uitest::processEvents();
            type("Carl");
        }
        next();
    }
    ASSERT_EQ(panel().GetState(), CInterviewBar::Finished);
    expectLabelsWhole(false);
    if (std::string(GetParam().sample).rfind("WILL", 0) == 0) {
        EXPECT_TRUE(seen.count("CHILD") && seen.count("GUARDIAN"));
    }
}

// The frame tells the panel of sizes only during an interview, so what it
// was last told may be stale (the window maximised before the interview
// began): each screen is laid out for the width the panel has.
TEST_F(PanelTest, EachScreenIsLaidOutForTheWidthThePanelHas)
{
    openSample(SimpleWill::FileName, false);
    tab();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    next();
    ASSERT_EQ(question(), "TESTATOR");
    const int width = panel().clientRect().width();
    ASSERT_GT(width, 700);
    panel().OnParentSize(platform::SizeType::Restored, 640, 300); // a size the panel no longer has
    next();
    ASSERT_EQ(question(), "SPOUSE");
    EXPECT_EQ(panel().GetLayoutWidth(), width);
    EXPECT_EQ(panel().GetHelpArea().right, width - 10);
    EXPECT_EQ(panel().GetLabelColumn(), width / 10 * 5);
}

// Every sample that the panel interviews (the questionnaire runs in the
// document-suggestions wizard), at both widths.
std::vector<FitCase> interviewedSamples()
{
    std::vector<FitCase> cases;
    for (const auto& sample : SampleSet::templates())
        if (std::string(sample.fileName) != "QUESTN.CSI")
            for (int width : {640, 1024})
                cases.push_back({sample.fileName, width});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Samples, PanelTextFit, ::testing::ValuesIn(interviewedSamples()),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             std::string name = info.param.sample;
                             name = name.substr(0, name.find('.')) + "_" + std::to_string(info.param.frameWidth);
                             return name;
                         });

} // namespace
