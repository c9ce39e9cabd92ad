// The splash screen (see CSplashDlg.h).

#include "shell/CSplashDlg.h"

#include "model/ShellServices.h"
#include "platform/paint/DeviceContext.h"
#include "platform/paint/PackedDib.h"
#include "platform/ui/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "shell/Preferences.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Shows a picture in a window of the picture's size and closes it by a timer. onInitDialog tries
// LoadPalettedDib first and falls back to the 16-colour resource, then places the window and
// starts the timer. Both ways leave the result in m_picture, and m_palettedPicture tells onPaint
// how to draw it.
constexpr std::size_t FileHeaderSize = 14;

// Gives the palette size for a header that names none. The results for 24 bits and for unlisted
// depths both fail the 1 to 256 check in LoadPalettedDib.
std::uint32_t colorCountFor(std::uint16_t bitCount)
{
    switch (bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    case 24:
        return 16777215;
    default:
        return 0;
    }
}

} // namespace

bool CSplashDlg::UseSixteenColorPresentation()
{
    return shellServices().GetColorDepth() == 16 || shell::GetPrefDisplay16();
}

CSplashDlg::CSplashDlg(platform::Window* parent) : platform::Dialog(resources::DialogId::Splash, parent) {}

bool CSplashDlg::LoadPalettedDib()
{
    // Emptied first, so that a repeated call does not append to the earlier palette.
    m_dib.clear();
    m_palette.clear();
    m_colorCount = 0;
    if (UseSixteenColorPresentation())
        return false;
    // The resource "#123": a BMP file whose packed bitmap follows its file
    // header.
    const std::optional<std::vector<std::uint8_t>> file =
        platform::findProgramResource("bitmaps", std::to_string(resources::BitmapId::Splash256) + ".bmp");
    // The size test comes first: it makes the two signature bytes readable and leaves at least one
    // byte after the file header.
    if (!file || file->size() <= FileHeaderSize || (*file)[0] != 'B' || (*file)[1] != 'M')
        return false;
    m_dib.assign(file->begin() + FileHeaderSize, file->end());
    const std::optional<platform::PackedDibHeader> header = platform::readPackedDibHeader(m_dib.data(), m_dib.size());
    if (!header || header->size < platform::PackedDibHeaderSize)
        return false;
    m_colorCount = colorCountFor(header->bitCount);
    // A count in the header wins over the one from the depth: an 8-bit picture that names 236
    // colours has a table of 944 bytes, and with a 40-byte header its pixels start at 984.
    if (header->colorsUsed != 0)
        m_colorCount = header->colorsUsed;
    // A palette of more than 256 entries, or a colour table past the end of
    // the block, cannot be made.
    if (m_colorCount == 0 || m_colorCount > 256 || header->size + 4u * m_colorCount > m_dib.size())
        return false;
    for (std::uint32_t i = 0; i < m_colorCount; ++i) {
        // Table entries are four bytes in the order blue, green, red, unused, hence the reversed
        // indexes.
        const std::uint8_t* quad = m_dib.data() + header->size + 4 * i;
        m_palette.push_back(platform::Color{quad[2], quad[1], quad[0]});
    }
    m_picture = platform::decodePackedDib(m_dib.data(), m_dib.size(), header->size + 4 * m_colorCount, m_palette);
    return !m_picture.isNull();
}

bool CSplashDlg::onInitDialog()
{
    platform::Dialog::onInitDialog();
    m_palettedPicture = LoadPalettedDib();
    // If this picture is missing too, the window still opens at a default size, stays blank and
    // closes by the timer.
    if (!m_palettedPicture)
        m_picture = platform::Bitmap::fromResource(resources::BitmapId::Splash16);
    // The picture's size, centred on the screen; never off its top or left.
    const platform::Size size = m_picture.isNull() ? platform::Size{520, 315} : m_picture.size();
    const platform::Size screen = platform::Window::screenSize();
    // On a 1024 x 768 screen a 520 x 315 picture gets left 512 - 260 = 252 and top 384 - 157 =
    // 227.
    const int left = std::max(0, screen.width / 2 - size.width / 2);
    const int top = std::max(0, screen.height / 2 - size.height / 2);
    setClientSize(size);
    moveWindow(platform::Rect::fromPositionAndSize(left, top, size.width, size.height));
    startTimer(CloseTimer, ShowMilliseconds);
    return true;
}

void CSplashDlg::onPaint(platform::DeviceContext& dc)
{
    if (m_picture.isNull())
        return;
    const platform::Rect client = clientRect();
    if (m_palettedPicture) {
        // The whole picture stretched over the client area.
        dc.drawBitmap(client, m_picture,
                      platform::Rect::fromPositionAndSize(0, 0, m_picture.width(), m_picture.height()));
    } else {
        // The 16-colour picture copied at the client area's size.
        dc.drawBitmap(platform::Rect::fromPositionAndSize(0, 0, client.width(), client.height()), m_picture,
                      platform::Rect::fromPositionAndSize(0, 0, client.width(), client.height()));
    }
}

void CSplashDlg::onTimer(int id)
{
    if (id != CloseTimer)
        return;
    // Stopped before the dialog ends, so that no further tick asks to end it again.
    killTimer(CloseTimer);
    endDialog(platform::DialogResult::OK);
}
