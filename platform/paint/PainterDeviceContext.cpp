// The device context over QPainter: mapping, fonts at device size, text,
// lines, fills, inversion, bitmaps and clipping (see PainterDeviceContext.h).

#include "platform/paint/PainterDeviceContextPrivate.h"
#include "platform/paint/BitmapPrivate.h"

#include "platform/text/Cp1252.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/Region.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace platform {

namespace {

// Keeps the drawing state in logical units and turns it into QPainter calls at the moment
// something is drawn. Coordinates pass through the window and viewport extents and origins, while
// clipping is held in device pixels and pushed to the painter whenever it changes. Text goes
// through realized(), which finds or builds the toolkit font for the selected description at the
// current vertical scale, so changes of font or mapping must mark the font invalid. Realised fonts
// live in a cache shared by the contexts, and a generation number tells a context when its
// pointers into that cache have expired. Without a painter the context still measures text and
// tracks state, but draws nothing.
QString toQString(std::string_view text)
{
    return QString::fromStdString(cp1252ToUtf8(text));
}

QColor toQColor(Color color)
{
    return QColor(color.red, color.green, color.blue);
}

// Half away from zero, as lround, without its library call: text is
// measured a character at a time.
int roundToInt(double value)
{
    return static_cast<int>(value >= 0.0 ? value + 0.5 : value - 0.5);
}

// Removes '&' mnemonic markers ("&&" stands for one '&').
std::string withoutPrefixes(std::string_view text)
{
    // "A&&B &C" becomes "A&B C"; a lone '&' at the end is dropped.
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                result.push_back('&');
                ++i;
            }
            continue;
        }
        result.push_back(text[i]);
    }
    return result;
}

} // namespace

// Both pointers are kept, not owned. With a null device, size, resolution and depth fall back to
// fixed values; with a null painter the context only measures.
PainterDeviceContext::PainterDeviceContext(QPaintDevice* device, QPainter* painter, bool printing)
    : m_device(device), m_painter(painter), m_printing(printing)
{
    applyPainterState();
}

PainterDeviceContext::~PainterDeviceContext() = default;

// The new painter knows nothing of this context's clip, so it is applied again here. Pens, brushes
// and fonts need no such step because the drawing methods set them before use.
void PainterDeviceContext::setPainter(QPainter* painter)
{
    m_painter = painter;
    applyPainterState();
}

// From here on deviceSize() reports the printable area instead of the device's own size, which
// also changes the millimetre sizes and the default clip box.
void PainterDeviceContext::setPageGeometry(Size physicalSize, Point printableOffset, Size printableSize)
{
    m_hasPageGeometry = true;
    m_physicalSize = physicalSize;
    m_printableOffset = printableOffset;
    m_printableSize = printableSize;
}

Size PainterDeviceContext::deviceSize() const
{
    if (m_hasPageGeometry)
        return m_printableSize;
    if (!m_device)
        return Size{640, 480};
    return Size{m_device->width(), m_device->height()};
}

int PainterDeviceContext::deviceLogicalPixels(bool vertical) const
{
    if (!m_device)
        return 96;
    int dpi = vertical ? m_device->logicalDpiY() : m_device->logicalDpiX();
    return dpi > 0 ? dpi : 96;
}

int PainterDeviceContext::deviceCapability(DeviceCapability which) const
{
    Size size = deviceSize();
    switch (which) {
    case DeviceCapability::HorizontalResolution:
        return size.width;
    case DeviceCapability::VerticalResolution:
        return size.height;
    case DeviceCapability::LogicalPixelsX:
        return deviceLogicalPixels(false);
    case DeviceCapability::LogicalPixelsY:
        return deviceLogicalPixels(true);
    case DeviceCapability::HorizontalSizeMm:
        // Derived from pixels and resolution, not asked of the device: 960 pixels at 96 per inch
        // give 254 mm.
        return roundToInt(size.width * 25.4 / deviceLogicalPixels(false));
    case DeviceCapability::VerticalSizeMm:
        return roundToInt(size.height * 25.4 / deviceLogicalPixels(true));
    case DeviceCapability::BitsPerPixel:
        return m_device ? std::max(1, m_device->depth()) : 24;
    case DeviceCapability::Planes:
        return 1;
    case DeviceCapability::PhysicalWidth:
        return m_hasPageGeometry ? m_physicalSize.width : size.width;
    case DeviceCapability::PhysicalHeight:
        return m_hasPageGeometry ? m_physicalSize.height : size.height;
    case DeviceCapability::PhysicalOffsetX:
        return m_hasPageGeometry ? m_printableOffset.x : 0;
    case DeviceCapability::PhysicalOffsetY:
        return m_hasPageGeometry ? m_printableOffset.y : 0;
    }
    return 0;
}

void PainterDeviceContext::saveState()
{
    m_saved.push_back(m_state);
}

// Undoes the latest saveState(); a call without a matching save changes nothing. The restored font
// or mapping may differ from the current one, so the realised font is looked up again, and the
// painter gets the restored clip.
void PainterDeviceContext::restoreState()
{
    if (m_saved.empty())
        return;
    m_state = m_saved.back();
    m_saved.pop_back();
    m_fontValid = false;
    applyPainterState();
}

// Clipping is the only part of the state that lives on in the painter between calls. The font is
// marked invalid even when there is no painter, because measuring needs it too.
void PainterDeviceContext::applyPainterState()
{
    m_fontValid = false;
    if (!m_painter)
        return;
    if (m_state.clipped)
        m_painter->setClipRegion(m_state.clip);
    else
        m_painter->setClipping(false);
}

// Mapping -------------------------------------------------------------------

void PainterDeviceContext::setMappingMode(MappingMode mode)
{
    // The font's device height depends on the vertical scale, so a new mode makes the realised
    // font stale. The origins are left as they were.
    m_state.mode = mode;
    m_fontValid = false;
    switch (mode) {
    case MappingMode::Text:
        m_state.windowExtent = Size{1, 1};
        m_state.viewportExtent = Size{1, 1};
        break;
    case MappingMode::Twips:
        m_state.windowExtent = Size{1440, 1440};
        // The negative height turns the y axis upward: at 96 pixels per inch, a logical y of 1440
        // lands 96 pixels above the viewport origin.
        m_state.viewportExtent = Size{deviceLogicalPixels(false), -deviceLogicalPixels(true)};
        break;
    case MappingMode::Isotropic:
    case MappingMode::Anisotropic:
        // Windows keeps the extents of the previous mode; start from 1:1.
        break;
    }
}

void PainterDeviceContext::setWindowExtent(Size extent)
{
    // The other modes have fixed extents, so the call is ignored there.
    if (m_state.mode != MappingMode::Isotropic && m_state.mode != MappingMode::Anisotropic)
        return;
    if (extent.width == 0 || extent.height == 0)
        return; // a zero extent would divide by zero: ignored as Windows refuses it
    m_state.windowExtent = extent;
    m_fontValid = false;
    fixIsotropicExtents();
}

void PainterDeviceContext::setViewportExtent(Size extent)
{
    if (m_state.mode != MappingMode::Isotropic && m_state.mode != MappingMode::Anisotropic)
        return;
    if (extent.width == 0 || extent.height == 0)
        return;
    m_state.viewportExtent = extent;
    m_fontValid = false;
    fixIsotropicExtents();
}

// Isotropic mode shrinks one viewport extent so both axes have the same scale.
void PainterDeviceContext::fixIsotropicExtents()
{
    if (m_state.mode != MappingMode::Isotropic)
        return;
    // The viewport extent is overwritten after each extent change, so the order of calls matters.
    // Starting from 1:1, window 100x50 and then viewport 300x200 gives 300x150; the viewport first
    // is cut to 200x200, and the window then makes it 200x100.
    Size& w = m_state.windowExtent;
    Size& v = m_state.viewportExtent;
    double sx = std::fabs(static_cast<double>(v.width) / w.width);
    double sy = std::fabs(static_cast<double>(v.height) / w.height);
    if (sx < sy) {
        int h = roundToInt(std::fabs(static_cast<double>(w.height)) * sx);
        v.height = (v.height < 0) != (w.height < 0) ? -h : h;
    } else if (sy < sx) {
        int width = roundToInt(std::fabs(static_cast<double>(w.width)) * sy);
        v.width = (v.width < 0) != (w.width < 0) ? -width : width;
    }
}

double PainterDeviceContext::scaleX() const
{
    // Signed, and negative when the axis runs backwards. The setters refuse zero window extents,
    // so the division is defined; the cast keeps it from being an integer division.
    return static_cast<double>(m_state.viewportExtent.width) / m_state.windowExtent.width;
}

double PainterDeviceContext::scaleY() const
{
    return static_cast<double>(m_state.viewportExtent.height) / m_state.windowExtent.height;
}

Point PainterDeviceContext::logicalToDevice(Point p) const
{
    // The offset from the window origin is scaled and rounded before the viewport origin is added,
    // so moving the viewport shifts a picture by whole pixels without changing its rounding. In
    // Twips at 96 pixels per inch with zero origins, (720, 1440) becomes (48, -96).
    return Point{roundToInt((p.x - m_state.windowOrigin.x) * scaleX()) + m_state.viewportOrigin.x,
                 roundToInt((p.y - m_state.windowOrigin.y) * scaleY()) + m_state.viewportOrigin.y};
}

Point PainterDeviceContext::deviceToLogical(Point p) const
{
    // Not an exact inverse, since both directions round: at 15 twips to the pixel, 7 twips map to
    // pixel 0, which maps back to 0.
    return Point{roundToInt((p.x - m_state.viewportOrigin.x) / scaleX()) + m_state.windowOrigin.x,
                 roundToInt((p.y - m_state.viewportOrigin.y) / scaleY()) + m_state.windowOrigin.y};
}

QRect PainterDeviceContext::toDevice(const Rect& rect) const
{
    // With y running upward the converted top can lie below the bottom; normalising keeps the
    // QRect from getting a negative height.
    Rect device = logicalToDevice(rect).normalized();
    return QRect(device.left, device.top, device.width(), device.height());
}

int PainterDeviceContext::toLogicalX(double deviceLength) const
{
    // Lengths use the size of the scale without its sign, so widths and heights stay positive when
    // an axis is reversed.
    return roundToInt(deviceLength / std::fabs(scaleX()));
}

int PainterDeviceContext::toLogicalY(double deviceLength) const
{
    return roundToInt(deviceLength / std::fabs(scaleY()));
}

// Fonts and text --------------------------------------------------------------

FontDescription PainterDeviceContext::selectFont(const FontDescription& font)
{
    // Returns the font that was selected before, so a caller can select it again when done.
    // Nothing is realised yet; that waits until realized() is next needed.
    FontDescription previous = m_state.font;
    m_state.font = font;
    m_fontValid = false;
    return previous;
}

// A realised font: the toolkit font, its metrics and, filled as text is
// measured, the advance of each of the 256 characters. Fonts are realised
// without kerning or shaping, so a text's width is the sum of its
// characters' advances and every prefix of a text measures as it draws.
struct PainterDeviceContext::RealizedFont {
    // The toolkit keeps advances in 64ths of a pixel: held as whole numbers
    // they add up exactly, in any order.
    static constexpr double UnitsPerPixel = 64.0;

    explicit RealizedFont(QFont realized)
        : font(std::move(realized)), metrics(font), fixedPitch(QFontInfo(font).fixedPitch())
    {
        // -1 marks a character not measured yet; advance() fills entries on first use.
        advances.fill(-1);
    }

    std::int64_t advance(unsigned char c) const
    {
        std::int64_t& known = advances[c];
        if (known < 0) {
            char32_t code = cp1252ToUnicode(c);
            // An advance of 7.5 pixels is kept as 480.
            known = std::llround(metrics.horizontalAdvance(QString::fromUcs4(&code, 1)) * UnitsPerPixel);
        }
        return known;
    }

    // In 64ths of a pixel.
    std::int64_t width(std::string_view text) const
    {
        std::int64_t sum = 0;
        for (char c : text)
            sum += advance(static_cast<unsigned char>(c));
        return sum;
    }

    // The order of these members matters: metrics and fixedPitch are initialised from font, which
    // must therefore be declared first.
    QFont font;
    QFontMetricsF metrics;
    bool fixedPitch;
    mutable std::array<std::int64_t, 256> advances;
};

int PainterDeviceContext::logicalWidth(std::int64_t units) const
{
    // One expression for every text width, so that a text and each of its
    // prefixes round alike.
    return roundToInt(static_cast<double>(units) / (RealizedFont::UnitsPerPixel * std::fabs(scaleX())));
}

namespace {

// Realised fonts by description and device height, for the run of the
// program: layout selects the same few fonts thousands of times.
using RealizedFontCache = std::map<std::pair<std::string, double>, std::unique_ptr<PainterDeviceContext::RealizedFont>>;

// One cache serves all contexts and has no lock, so measuring has to stay on one thread. The fonts
// are held by pointer, so adding entries does not move those that contexts point to.
RealizedFontCache& realizedFontCache()
{
    static RealizedFontCache cache;
    return cache;
}

// Counts the times the cache was started afresh: what a context remembers
// of an earlier generation is gone.
std::uint64_t& realizedFontGeneration()
{
    static std::uint64_t generation = 0;
    return generation;
}

std::string fontKey(const FontDescription& d)
{
    // The NUL ends the face name and the commas keep neighbouring numbers apart: height 1 with
    // width 12 gives "1,12,", height 11 with width 2 gives "11,2,".
    std::string key = d.faceName;
    key += '\0';
    for (int value :
         {d.height, d.width, d.escapement, d.orientation, d.weight, int(d.italic), int(d.underline), int(d.strikeOut),
          int(d.charSet), int(d.outPrecision), int(d.clipPrecision), int(d.quality), int(d.pitchAndFamily)}) {
        key += std::to_string(value);
        key += ',';
    }
    return key;
}

} // namespace

// Finds the font in three steps: the one already in hand, then this context's short list of recent
// fonts, then the shared cache, which builds it if needed. The reference holds only until the
// cache is cleared, which a later call from another context can cause, so fetch it anew for each
// operation instead of storing it.
const PainterDeviceContext::RealizedFont& PainterDeviceContext::realized() const
{
    if (!m_fontValid || !m_realized || m_realizedGeneration != realizedFontGeneration()) {
        // The scale loses its sign but the height keeps its own, because realizeFont reads
        // negative as em height and positive as cell height. In Twips at 96 pixels per inch, -240
        // becomes an em of 16 pixels.
        double height = m_state.font.height * std::fabs(scaleY());
        // The default is a cell height of 16 pixels at 96 per inch, so 50 at 300.
        if (m_state.font.height == 0)
            height = 16.0 * deviceLogicalPixels(true) / 96.0;
        // The few fonts selected last answer without building a key: a line
        // of text selects and restores the same two or three again and again.
        const std::uint64_t generation = realizedFontGeneration();
        for (const RecentFont& recent : m_recentFonts) {
            // The generation has to match before the pointer is used: after a clear, an entry may
            // still hold the address of a destroyed font. The device height is compared as well,
            // since the same description gives another font under another mapping.
            if (recent.font && recent.generation == generation && recent.height == height
                && recent.description == m_state.font) {
                m_realized = recent.font;
                m_realizedGeneration = generation;
                m_fontValid = true;
                return *m_realized;
            }
        }
        RealizedFontCache& cache = realizedFontCache();
        // Bounded: a run that asks for ever new sizes starts the cache afresh.
        if (cache.size() > 512) {
            // This destroys fonts that other contexts still point to. Raising the generation right
            // after it makes them look theirs up again at their next use.
            cache.clear();
            ++realizedFontGeneration();
        }
        // The key is inserted with an empty pointer first, so a font is realised only if the key
        // was not there.
        auto [at, added] = cache.try_emplace(std::make_pair(fontKey(m_state.font), height));
        if (added)
            at->second = std::make_unique<RealizedFont>(realizeFont(m_state.font, height));
        m_realized = at->second.get();
        m_realizedGeneration = realizedFontGeneration();
        m_fontValid = true;
        // The slots are used in turn, so the entry written longest ago is replaced.
        RecentFont& slot = m_recentFonts[m_nextRecent];
        m_nextRecent = (m_nextRecent + 1) % m_recentFonts.size();
        slot.description = m_state.font;
        slot.height = height;
        slot.font = m_realized;
        slot.generation = realizedFontGeneration();
    }
    return *m_realized;
}

QFont PainterDeviceContext::realizedFont() const
{
    return realized().font;
}

TextMetrics PainterDeviceContext::textMetrics() const
{
    const RealizedFont& current = realized();
    const QFont& font = current.font;
    const QFontMetricsF& metrics = current.metrics;
    TextMetrics result;
    result.ascent = toLogicalY(metrics.ascent());
    result.descent = toLogicalY(metrics.descent());
    // Added from the rounded parts instead of rounding the sum, so height equals ascent plus
    // descent exactly and agrees with the height textExtent() returns.
    result.height = result.ascent + result.descent;
    // The part of the cell beyond the em: ascent 15, descent 4 and an em of 16 give 3.
    result.internalLeading = std::max(0, result.height - toLogicalY(font.pixelSize()));
    result.externalLeading = std::max(0, toLogicalY(metrics.leading()));
    // At least 1, even when a coarse mapping would round the width to 0.
    result.averageCharWidth = std::max(1, toLogicalX(metrics.averageCharWidth()));
    result.maxCharWidth = std::max(1, toLogicalX(metrics.maxWidth()));
    result.weight = font.weight();
    result.italic = font.italic();
    result.underlined = font.underline();
    result.struckOut = font.strikeOut();
    result.fixedPitch = current.fixedPitch;
    return result;
}

Size PainterDeviceContext::textExtent(std::string_view text) const
{
    const RealizedFont& current = realized();
    return Size{logicalWidth(current.width(text)),
                toLogicalY(current.metrics.ascent()) + toLogicalY(current.metrics.descent())};
}

std::vector<int> PainterDeviceContext::characterWidths(std::string_view text) const
{
    const RealizedFont& current = realized();
    std::vector<int> widths;
    widths.reserve(text.size());
    for (char c : text)
        widths.push_back(logicalWidth(current.advance(static_cast<unsigned char>(c))));
    return widths;
}

void PainterDeviceContext::prefixExtents(std::string_view text, std::vector<int>& widths) const
{
    const RealizedFont& current = realized();
    widths.clear();
    widths.reserve(text.size());
    // The exact sum is carried along and only the stored value is rounded, so errors do not pile
    // up: two advances of 7.5 pixels give 8 and 15. The last entry therefore equals the width from
    // textExtent().
    std::int64_t sum = 0;
    for (char c : text) {
        sum += current.advance(static_cast<unsigned char>(c));
        widths.push_back(logicalWidth(sum));
    }
}

void PainterDeviceContext::textOut(int x, int y, std::string_view text)
{
    if (!m_painter)
        return;
    const RealizedFont& current = realized();
    const QFont& font = current.font;
    const QFontMetricsF& metrics = current.metrics;
    QString string = toQString(text);
    // The unrounded device width from the same advances that measuring uses, so right-aligned and
    // centred text lines up with its measured extent.
    double width = static_cast<double>(current.width(text)) / RealizedFont::UnitsPerPixel;
    Point origin = logicalToDevice(Point{x, y});
    double left = origin.x;
    // The masked value is compared as a whole because the flags share bits: Center (0x06) contains
    // Right (0x02), and Baseline (0x18) contains Bottom (0x08).
    switch (m_state.textAlign & TextAlign::HorizontalMask) {
    case TextAlign::Right:
        left -= width;
        break;
    case TextAlign::Center:
        left -= width / 2.0;
        break;
    default:
        break;
    }
    // QPainter places text by its baseline, so for top alignment the ascent is added to y.
    double baseline = origin.y + metrics.ascent();
    switch (m_state.textAlign & TextAlign::VerticalMask) {
    case TextAlign::Baseline:
        baseline = origin.y;
        break;
    case TextAlign::Bottom:
        baseline = origin.y - metrics.descent();
        break;
    default:
        break;
    }
    // The background covers the full cell and must go down before the characters, or it would hide
    // them.
    if (m_state.backgroundMode == BackgroundMode::Opaque)
        m_painter->fillRect(QRectF(left, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                            toQColor(m_state.backgroundColor));
    m_painter->setFont(font);
    m_painter->setPen(toQColor(m_state.textColor));
    m_painter->drawText(QPointF(left, baseline), string);
}

void PainterDeviceContext::drawTextLine(const std::string& line, int x, int y, int width, unsigned format,
                                        int lineHeight)
{
    // A line wider than the rectangle gets a negative offset when centred and sticks out equally
    // on both sides: width 100 and extent 120 start 10 units to the left.
    Size extent = textExtent(line);
    int left = x;
    if (format & DrawTextFormat::Center)
        left = x + (width - extent.width) / 2;
    else if (format & DrawTextFormat::Right)
        left = x + width - extent.width;
    // left and y name the top left corner, so the caller's alignment is set aside for this one
    // textOut() and put back afterwards.
    unsigned savedAlign = m_state.textAlign;
    m_state.textAlign = TextAlign::Left | TextAlign::Top;
    textOut(left, y, line);
    m_state.textAlign = savedAlign;
    (void)lineHeight;
}

// Works in stages: drop the mnemonic markers, expand tabs, split into lines, measure, and then
// either store the extent in rect or draw line by line. Splitting and measuring need no painter,
// so CalculateRect works on a context that cannot draw.
int PainterDeviceContext::drawText(std::string_view input, Rect& rect, unsigned format)
{
    std::string text = (format & DrawTextFormat::NoPrefix) ? std::string(input) : withoutPrefixes(input);
    if (format & DrawTextFormat::ExpandTabs) {
        std::string expanded;
        for (char c : text) {
            // A tab becomes eight blanks wherever it stands; columns are not aligned to tab stops.
            if (c == '\t')
                expanded.append(8, ' ');
            else
                expanded.push_back(c);
        }
        text = expanded;
    }
    TextMetrics metrics = textMetrics();
    const int lineHeight = std::max(1, metrics.height);
    // In logical units the rectangle may run upward; work on its span.
    const int width = std::abs(rect.right - rect.left);
    std::vector<std::string> lines;
    if (format & DrawTextFormat::SingleLine) {
        std::string single;
        // Each break character becomes its own blank, so a CR LF pair leaves two.
        for (char c : text)
            single.push_back(c == '\r' || c == '\n' ? ' ' : c);
        lines.push_back(single);
    } else {
        std::size_t start = 0;
        // The comparison includes the end of the text, so empty text still gives one empty line,
        // and "a\n" gives "a" and an empty line.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!paragraph.empty() && paragraph.back() == '\r')
                paragraph.pop_back();
            if (!(format & DrawTextFormat::WordBreak)) {
                lines.push_back(paragraph);
            } else {
                // Break at blanks; a word wider than the rectangle stands alone.
                std::string current;
                std::size_t i = 0;
                while (i < paragraph.size()) {
                    std::size_t wordEnd = paragraph.find(' ', i);
                    if (wordEnd == std::string::npos)
                        wordEnd = paragraph.size();
                    std::string word = paragraph.substr(i, wordEnd - i);
                    std::string candidate = current.empty() ? word : current + " " + word;
                    // If "aa bb" fits but "aa bb cc" does not, "aa bb" is stored and "cc" starts
                    // the next line. The check for an empty current keeps an overlong first word
                    // from leaving an empty line before it.
                    if (!current.empty() && textExtent(candidate).width > width) {
                        lines.push_back(current);
                        current = word;
                    } else {
                        current = candidate;
                    }
                    i = wordEnd + 1;
                    if (wordEnd == paragraph.size())
                        break;
                }
                // Stores the rest of the paragraph. An empty paragraph adds an empty line here, so
                // blank lines keep their height.
                lines.push_back(current);
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, textExtent(line).width);
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    // -1 when the rectangle runs upward: with top 0, bottom -1440 and a line height of 240, the
    // lines start at 0, -240, -480 and so on.
    const int direction = rect.bottom >= rect.top ? 1 : -1;

    if (format & DrawTextFormat::CalculateRect) {
        if (lines.size() > 1 || !(format & DrawTextFormat::WordBreak) || widest > width || width == 0)
            rect.right = rect.left + (rect.right >= rect.left ? widest : -widest);
        else
            rect.right = rect.left + (rect.right >= rect.left ? widest : -widest);
        rect.bottom = rect.top + direction * totalHeight;
        return totalHeight;
    }

    // Vertical placement applies to single-line text only; other text starts at the top. With top
    // 10, bottom 50 and a line height of 16, centring gives y = 10 + 24 / 2 = 22.
    int y = rect.top;
    if (format & DrawTextFormat::SingleLine) {
        int span = std::abs(rect.bottom - rect.top);
        if (format & DrawTextFormat::VerticalCenter)
            y = rect.top + direction * (span - lineHeight) / 2;
        else if (format & DrawTextFormat::Bottom)
            y = rect.top + direction * (span - lineHeight);
    }
    bool clip = !(format & DrawTextFormat::NoClip) && m_painter;
    if (clip) {
        // The narrower clip is set on the painter alone, not in m_state, and the matching
        // restore() below takes it off again. It is intersected with the context's own clip so
        // text cannot escape that either.
        m_painter->save();
        QRect area = toDevice(rect);
        if (m_state.clipped)
            m_painter->setClipRegion(m_state.clip.intersected(area));
        else
            m_painter->setClipRect(area);
    }
    int left = std::min(rect.left, rect.right);
    for (const std::string& line : lines) {
        drawTextLine(line, left, y, width, format, lineHeight);
        y += direction * lineHeight;
    }
    if (clip)
        m_painter->restore();
    return totalHeight;
}

// Lines and shapes ----------------------------------------------------------------

void PainterDeviceContext::setPen(PenStyle style, int width, Color color)
{
    m_state.penStyle = style;
    m_state.penWidth = width;
    m_state.penColor = color;
}

void PainterDeviceContext::setBrush(Color color)
{
    m_state.hasBrush = true;
    m_state.brushColor = color;
}

void PainterDeviceContext::setNullBrush()
{
    m_state.hasBrush = false;
}

void PainterDeviceContext::moveTo(int x, int y)
{
    m_state.position = Point{x, y};
}

void PainterDeviceContext::lineTo(int x, int y)
{
    // The start must be converted before the position is overwritten. The position moves even when
    // nothing is drawn, so a chain of lineTo() calls stays connected with a null pen or without a
    // painter.
    Point from = logicalToDevice(m_state.position);
    Point to = logicalToDevice(Point{x, y});
    m_state.position = Point{x, y};
    if (!m_painter || m_state.penStyle == PenStyle::None)
        return;
    QPen pen(toQColor(m_state.penColor));
    // The pen width is in logical units, so it is scaled, but never below one pixel.
    pen.setWidthF(std::max(1.0, m_state.penWidth * std::fabs(scaleX())));
    pen.setStyle(m_state.penStyle == PenStyle::Dash      ? Qt::DashLine
                     : m_state.penStyle == PenStyle::Dot ? Qt::DotLine
                                                         : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    m_painter->setPen(pen);
    // Windows draws a line without its last pixel.
    m_painter->drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
}

void PainterDeviceContext::rectangle(const Rect& rect)
{
    if (!m_painter)
        return;
    QRect area = toDevice(rect);
    if (m_state.hasBrush)
        m_painter->fillRect(area, toQColor(m_state.brushColor));
    if (m_state.penStyle != PenStyle::None) {
        QPen pen(toQColor(m_state.penColor));
        pen.setWidth(std::max(1, roundToInt(m_state.penWidth * std::fabs(scaleX()))));
        m_painter->setPen(pen);
        // The area is already filled; a brush left on the painter by another call would fill it
        // again.
        m_painter->setBrush(Qt::NoBrush);
        // A one-pixel outline covers one more column and row than the QRect it is given, so a
        // 10x10 area is drawn as 9x9 to end on pixel 9.
        m_painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void PainterDeviceContext::ellipse(const Rect& rect)
{
    if (!m_painter)
        return;
    QRect area = toDevice(rect).adjusted(0, 0, -1, -1);
    // Saved and restored so that antialiasing stays limited to the ellipse and does not soften
    // later shapes.
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_state.penStyle != PenStyle::None) {
        QPen pen(toQColor(m_state.penColor));
        pen.setWidth(std::max(1, roundToInt(m_state.penWidth * std::fabs(scaleX()))));
        m_painter->setPen(pen);
    } else {
        m_painter->setPen(Qt::NoPen);
    }
    m_painter->setBrush(m_state.hasBrush ? QBrush(toQColor(m_state.brushColor)) : QBrush(Qt::NoBrush));
    m_painter->drawEllipse(area);
    m_painter->restore();
}

void PainterDeviceContext::fillRect(const Rect& rect, Color color)
{
    if (m_painter)
        m_painter->fillRect(toDevice(rect), toQColor(color));
}

void PainterDeviceContext::invertRect(const Rect& rect)
{
    if (!m_painter)
        return;
    m_painter->save();
    // The result depends on the destination only, so the black fill colour has no effect and a
    // second call over the same area restores the pixels.
    m_painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    m_painter->fillRect(toDevice(rect), Qt::black);
    m_painter->restore();
}

void PainterDeviceContext::invertRegion(const Region& region)
{
    // This relies on the region's rectangles not overlapping: a shared part would be inverted
    // twice and so look unchanged.
    for (const Rect& rect : region.rects())
        invertRect(rect);
}

void PainterDeviceContext::drawFocusRect(const Rect& rect)
{
    if (!m_painter)
        return;
    m_painter->save();
    // XOR with white flips the colours under the dots, so drawing the same rectangle a second time
    // removes it.
    m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white);
    pen.setStyle(Qt::DotLine);
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(toDevice(rect).adjusted(0, 0, -1, -1));
    m_painter->restore();
}

void PainterDeviceContext::drawBitmap(const Rect& destination, const Bitmap& bitmap, const Rect& source,
                                      RasterOperation operation)
{
    if (!m_painter || bitmap.isNull())
        return;
    // Limits the source to pixels the bitmap has; a source wholly outside it draws nothing.
    Rect clipped = source.intersected(Rect{0, 0, bitmap.width(), bitmap.height()});
    if (clipped.isEmpty())
        return;
    m_painter->save();
    switch (operation) {
    case RasterOperation::Copy:
        break;
    case RasterOperation::Invert:
        m_painter->setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    case RasterOperation::Xor:
        m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case RasterOperation::And:
        m_painter->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case RasterOperation::Or:
        m_painter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    }
    m_painter->drawImage(toDevice(destination), imageOf(bitmap),
                         QRect(clipped.left, clipped.top, clipped.width(), clipped.height()));
    m_painter->restore();
}

// Clipping -------------------------------------------------------------------------

void PainterDeviceContext::setClipRect(const Rect& rect)
{
    // The clip is stored in device pixels, so a later change of mapping does not move it on the
    // surface.
    m_state.clipped = true;
    m_state.clip = QRegion(toDevice(rect));
    applyPainterState();
}

void PainterDeviceContext::setClipRegion(const Region& region)
{
    QRegion area;
    for (const Rect& rect : region.rects())
        area += toDevice(rect);
    // Set even when the region has no rectangles: the clip then holds nothing, which is the
    // opposite of removeClip().
    m_state.clipped = true;
    m_state.clip = area;
    applyPainterState();
}

void PainterDeviceContext::intersectClipRect(const Rect& rect)
{
    QRegion area(toDevice(rect));
    if (m_state.clipped) {
        m_state.clip = m_state.clip.intersected(area);
    } else {
        // Without a clip, the whole device area is the starting point: on a device 200 pixels
        // wide, a rectangle from -10 to 50 leaves 0 to 50.
        Size size = deviceSize();
        m_state.clip = area.intersected(QRect(0, 0, size.width, size.height));
        m_state.clipped = true;
    }
    applyPainterState();
}

void PainterDeviceContext::removeClip()
{
    m_state.clipped = false;
    m_state.clip = QRegion();
    applyPainterState();
}

Rect PainterDeviceContext::clipBox() const
{
    QRect box;
    if (m_state.clipped) {
        box = m_state.clip.boundingRect();
    } else {
        Size size = deviceSize();
        box = QRect(0, 0, size.width, size.height);
    }
    // Right and bottom are built from the width and height because QRect::right() names the last
    // pixel inside, while Rect ends one past it: 100 pixels from 0 end at 100, not 99.
    Rect device{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    // Converted with the current mapping, which may not be the one the clip was set under;
    // normalising puts top and bottom in order when y runs upward.
    return deviceToLogical(device).normalized();
}

} // namespace platform
