// The credits (see CCreditsDlg.h).

#include "shell/CCreditsDlg.h"

#include "platform/paint/DeviceContext.h"
#include "platform/paint/FontDescription.h"
#include "platform/ui/StringTable.h"
#include "resources/ResourceIds.h"
#include "shell/CSplashDlg.h"

namespace {

constexpr int CreditsTextString = 30300;
const platform::Color ButtonFace{192, 192, 192};

} // namespace

CCreditsDlg::CCreditsDlg(platform::Window* parent) : platform::Dialog(resources::DialogId::Credits, parent) {}

// onDestroy has normally closed the clip already, so Close must bear a second call.
CCreditsDlg::~CCreditsDlg()
{
    m_video.Close();
}

// Sets up one of two forms, the scrolling text or the clip. False comes back only when the text
// form could not be built and the dialog has already been told to end.
bool CCreditsDlg::onInitDialog()
{
    platform::Dialog::onInitDialog();
    if (CSplashDlg::UseSixteenColorPresentation())
        return initScrollingText();
    initClip();
    return true;
}

// Builds the credits picture first and lays out the dialog around it afterwards, because every
// size below comes from the logo and the measured text. A filled m_creditsPicture is what marks
// this form for onTimer, onPaint and IsScrolling.
bool CCreditsDlg::initScrollingText()
{
    m_logo = platform::Bitmap::fromResource(resources::BitmapId::CreditsLogo);
    if (m_logo.isNull()) {
        endDialog(0);
        return false;
    }
    // The text is drawn once, in black on the button face, at its own size.
    const std::string text = platform::loadString(CreditsTextString);
    platform::FontDescription font;
    font.height = 20;
    font.weight = platform::FontWeight::Normal;
    font.pitchAndFamily = platform::FontPitch::Variable | platform::FontFamily::Swiss;
    const unsigned format = platform::DrawTextFormat::Center | platform::DrawTextFormat::NoPrefix;
    // Stays empty when there is no display context or no text; the picture is then never made, and
    // the dialog ends below.
    platform::Rect measured{0, 0, 0, 0};
    {
        std::unique_ptr<platform::DeviceContext> display = platform::DeviceContext::createForDisplay();
        if (display) {
            display->selectFont(font);
            // This call only measures: it widens the rectangle to fit the text and draws nothing.
            display->drawText(text, measured, format | platform::DrawTextFormat::CalculateRect);
        }
    }
    if (measured.width() > 0 && measured.height() > 0) {
        m_creditsPicture = platform::Bitmap(measured.width(), measured.height(), ButtonFace);
        std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForBitmap(m_creditsPicture);
        // A different context from the one that measured, so the same font must be selected again
        // or the text would not fit the picture.
        dc->selectFont(font);
        dc->setTextColor(platform::Color::black());
        dc->setBackgroundMode(platform::BackgroundMode::Transparent);
        // A copy, since drawText can change its rectangle and the measured size is still needed
        // below.
        platform::Rect area = measured;
        dc->drawText(text, area, format | platform::DrawTextFormat::NoClip);
    }
    // 20 pixels left of the logo and 20 between it and the text: a logo 200 wide puts the text at
    // 240.
    m_textLeft = static_cast<std::int16_t>(m_logo.width() + 40);
    m_textTop = 20;
    m_textWidth = static_cast<std::int16_t>(measured.width());
    // Kept in 16 bits, so the text may be at most 32767 rows high.
    m_textHeight = static_cast<std::int16_t>(measured.height());
    if (m_creditsPicture.isNull()) {
        m_logo = platform::Bitmap();
        endDialog(0);
        return false;
    }
    startTimer(ScrollTimer, ScrollMilliseconds);
    // With a logo of 200 by 300 and text 260 wide, the client area is 200 + 260 + 60 = 520 by 340,
    // which leaves 20 pixels at each side and between the two.
    const platform::Size client{m_logo.width() + m_textWidth + 60, m_logo.height() + 40};
    setClientSize(client);
    const platform::Rect ok = controlRect(platform::DialogResult::OK);
    const int bw = ok.width();
    const int bh = ok.height();
    // Centres OK under the text. In the same example a button of 80 by 24 goes to x = 520 - 90 -
    // 80 - 20 = 330 and y = 296, its middle at 370 like that of the text (240 to 500).
    moveControl(platform::DialogResult::OK,
                platform::Rect::fromPositionAndSize(client.width - (m_textWidth - bw) / 2 - bw - 20,
                                                    client.height - bh - 20, bw, bh));
    m_scrollOffset = 0;
    // Ends the text 20 pixels above the button: 340 - 24 - 20 - 40 = 256 rows, from 20 to 276.
    m_visibleHeight = static_cast<std::int16_t>(client.height - bh - m_textTop - 40);
    centerOn(parentWindow());
    return true;
}

void CCreditsDlg::initClip()
{
    showControl(platform::DialogResult::OK, false);
    // The clip's window with 12 pixels of the dialog above and below it.
    if (m_video.Open(this, 0, 12, ClipName)) {
        // The clip's size is known only once it is open, so the dialog is fitted to it here,
        // before the clip is shown.
        const platform::Rect clip = m_video.GetWindow().windowRect();
        setClientSize(platform::Size{clip.width(), clip.height() + 24});
        m_video.Show(true);
        m_video.Play();
    }
    // Centred last, because the size may just have changed.
    centerOn(parentWindow());
}

platform::Rect CCreditsDlg::TextArea() const
{
    return platform::Rect::fromPositionAndSize(m_textLeft, m_textTop, m_textWidth, m_visibleHeight);
}

void CCreditsDlg::onTimer(int id)
{
    if (id != ScrollTimer || m_creditsPicture.isNull())
        return;
    m_scrollOffset = static_cast<std::int16_t>(m_scrollOffset + 2);
    // The offset may equal the text's height; onPaint then draws wholly from the first row, the
    // same picture as at offset 0.
    if (m_scrollOffset > m_textHeight)
        m_scrollOffset = 0;
    // Only the text's area is painted again; the logo stays untouched.
    invalidateRect(TextArea());
}

void CCreditsDlg::onPaint(platform::DeviceContext& dc)
{
    if (!m_logo.isNull())
        dc.drawBitmap(platform::Rect::fromPositionAndSize(20, 20, m_logo.width(), m_logo.height()), m_logo,
                      platform::Rect::fromPositionAndSize(0, 0, m_logo.width(), m_logo.height()));
    if (m_creditsPicture.isNull())
        return;
    // The rows from the offset on; where they run out, the first rows follow.
    const int first = std::min<int>(m_visibleHeight, m_textHeight - m_scrollOffset);
    if (first > 0)
        dc.drawBitmap(platform::Rect::fromPositionAndSize(m_textLeft, m_textTop, m_textWidth, first), m_creditsPicture,
                      platform::Rect::fromPositionAndSize(0, m_scrollOffset, m_textWidth, first));
    const int rest = m_visibleHeight - std::max(first, 0);
    if (rest > 0)
        dc.drawBitmap(
            platform::Rect::fromPositionAndSize(m_textLeft, m_textTop + std::max(first, 0), m_textWidth, rest),
            m_creditsPicture, platform::Rect::fromPositionAndSize(0, 0, m_textWidth, rest));
}

void CCreditsDlg::onDestroy()
{
    killTimer(ScrollTimer);
    // The clip's window goes before the dialog's, as the screens' does.
    m_video.Close();
    // With the pictures gone, a late timer tick or paint finds nothing to draw and returns.
    m_logo = platform::Bitmap();
    m_creditsPicture = platform::Bitmap();
}
