// The fixed-advance device context (see FixedAdvanceDeviceContext.h).

#include "platform/paint/testing/FixedAdvanceDeviceContext.h"

#include "platform/paint/Region.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Computes value * numerator / denominator in double, so the product cannot overflow int, and
// rounds halves away from zero: 5 * 1 / 2 gives 3 and -5 gives -3. A zero denominator returns the
// value unscaled.
int scaled(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return value;
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

} // namespace

FixedAdvanceDeviceContext::FixedAdvanceDeviceContext(const Setup& setup) : m_setup(setup) {}

int FixedAdvanceDeviceContext::deviceCapability(DeviceCapability which) const
{
    switch (which) {
    case DeviceCapability::HorizontalResolution:
    case DeviceCapability::PhysicalWidth:
        return m_setup.horizontalResolution;
    case DeviceCapability::VerticalResolution:
    case DeviceCapability::PhysicalHeight:
        return m_setup.verticalResolution;
    case DeviceCapability::LogicalPixelsX:
        return m_setup.logicalPixelsX;
    case DeviceCapability::LogicalPixelsY:
        return m_setup.logicalPixelsY;
    case DeviceCapability::HorizontalSizeMm:
        // 254 over ten times the resolution is 25.4 mm per inch in whole numbers: 960 pixels at 96
        // per inch give 960 * 254 / 960 = 254 mm. The lower bound of 1 keeps scaled() from
        // returning the pixel count as millimetres.
        return scaled(m_setup.horizontalResolution, 254, std::max(1, m_setup.logicalPixelsX) * 10);
    case DeviceCapability::VerticalSizeMm:
        return scaled(m_setup.verticalResolution, 254, std::max(1, m_setup.logicalPixelsY) * 10);
    case DeviceCapability::BitsPerPixel:
        return 24;
    case DeviceCapability::Planes:
        return 1;
    case DeviceCapability::PhysicalOffsetX:
    case DeviceCapability::PhysicalOffsetY:
        return 0;
    }
    return 0;
}

// Copies the whole state, including font, mapping and clip. The recorded texts and the selection
// count lie outside it, so restoring does not undo them.
void FixedAdvanceDeviceContext::saveState()
{
    m_saved.push_back(m_state);
}

void FixedAdvanceDeviceContext::restoreState()
{
    // A restore without a matching save leaves the state as it is.
    if (m_saved.empty())
        return;
    m_state = m_saved.back();
    m_saved.pop_back();
}

void FixedAdvanceDeviceContext::setMappingMode(MappingMode mode)
{
    m_state.mode = mode;
    // These two modes map one logical unit to one device pixel. Other modes keep the extents
    // already set, and the origins survive every mode change.
    if (mode == MappingMode::Text || mode == MappingMode::Twips) {
        m_state.windowExtent = Size{1, 1};
        m_state.viewportExtent = Size{1, 1};
    }
}

void FixedAdvanceDeviceContext::setWindowExtent(Size extent)
{
    // Extents are ignored in other modes, so the mode has to be selected before them.
    if (m_state.mode == MappingMode::Isotropic || m_state.mode == MappingMode::Anisotropic)
        m_state.windowExtent = extent;
}

void FixedAdvanceDeviceContext::setViewportExtent(Size extent)
{
    if (m_state.mode == MappingMode::Isotropic || m_state.mode == MappingMode::Anisotropic)
        m_state.viewportExtent = extent;
}

// Window origin off, scale, viewport origin on. With window origin 100, extents 1440 to 96 and
// viewport origin 10, x = 820 becomes 720 * 96 / 1440 + 10 = 58.
Point FixedAdvanceDeviceContext::logicalToDevice(Point p) const
{
    return Point{scaled(p.x - m_state.windowOrigin.x, m_state.viewportExtent.width, m_state.windowExtent.width)
                     + m_state.viewportOrigin.x,
                 scaled(p.y - m_state.windowOrigin.y, m_state.viewportExtent.height, m_state.windowExtent.height)
                     + m_state.viewportOrigin.y};
}

// Undoes logicalToDevice with the extents swapped: 58 goes back to 48 * 1440 / 96 + 100 = 820.
// Rounding loses detail, as 821 also maps to 58 and returns as 820.
Point FixedAdvanceDeviceContext::deviceToLogical(Point p) const
{
    return Point{scaled(p.x - m_state.viewportOrigin.x, m_state.windowExtent.width, m_state.viewportExtent.width)
                     + m_state.windowOrigin.x,
                 scaled(p.y - m_state.viewportOrigin.y, m_state.windowExtent.height, m_state.viewportExtent.height)
                     + m_state.windowOrigin.y};
}

FontDescription FixedAdvanceDeviceContext::selectFont(const FontDescription& font)
{
    // Counts every call, also one that selects the same font again or puts the previous one back.
    ++m_selections;
    FontDescription previous = m_state.font;
    m_state.font = font;
    return previous;
}

int FixedAdvanceDeviceContext::fontHeight() const
{
    // The sign of the height is dropped, and zero selects the default from the setup.
    const int height = std::abs(m_state.font.height);
    return height == 0 ? m_setup.defaultFontHeight : height;
}

TextMetrics FixedAdvanceDeviceContext::textMetrics() const
{
    TextMetrics metrics;
    metrics.height = fontHeight();
    metrics.descent = metrics.height / 5;
    // Taking the ascent as the remainder keeps ascent + descent equal to the height despite
    // integer division: 12 splits into 10 and 2.
    metrics.ascent = metrics.height - metrics.descent;
    metrics.externalLeading = m_setup.externalLeading;
    metrics.averageCharWidth = m_setup.characterWidth;
    metrics.maxCharWidth = m_setup.characterWidth;
    metrics.weight = m_state.font.weight;
    metrics.italic = m_state.font.italic;
    metrics.underlined = m_state.font.underline;
    metrics.struckOut = m_state.font.strikeOut;
    metrics.fixedPitch = true;
    return metrics;
}

// Counts bytes, so a character encoded in several bytes is several advances wide, and a line break
// adds width rather than height.
Size FixedAdvanceDeviceContext::textExtent(std::string_view text) const
{
    return Size{static_cast<int>(text.size()) * m_setup.characterWidth, fontHeight()};
}

std::vector<int> FixedAdvanceDeviceContext::characterWidths(std::string_view text) const
{
    return std::vector<int>(text.size(), m_setup.characterWidth);
}

void FixedAdvanceDeviceContext::prefixExtents(std::string_view text, std::vector<int>& widths) const
{
    widths.resize(text.size());
    // Each entry includes its own character: an advance of 8 gives 8, 16, 24 for three characters,
    // the last matching textExtent().
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = static_cast<int>(i + 1) * m_setup.characterWidth;
}

void FixedAdvanceDeviceContext::textOut(int x, int y, std::string_view text)
{
    // Nothing is painted. The position is recorded as passed, with the alignment flags beside it
    // instead of applied, and the text is copied because the view may not outlive the call.
    m_drawn.push_back(DrawnText{x, y, std::string(text), m_state.font, m_state.textAlign});
}

int FixedAdvanceDeviceContext::drawText(std::string_view text, Rect& rect, unsigned format)
{
    const Size extent = textExtent(text);
    // Measuring only resizes the rectangle from its top left corner and records no text.
    if (format & DrawTextFormat::CalculateRect) {
        rect.right = rect.left + extent.width;
        rect.bottom = rect.top + extent.height;
        return extent.height;
    }
    int x = rect.left;
    // Center wins if both flags are set. A 24 wide text in a rectangle from 0 to 100 starts at 38;
    // one wider than the rectangle starts left of it.
    if (format & DrawTextFormat::Center)
        x = rect.left + (rect.width() - extent.width) / 2;
    else if (format & DrawTextFormat::Right)
        x = rect.right - extent.width;
    m_drawn.push_back(DrawnText{x, rect.top, std::string(text), m_state.font, m_state.textAlign});
    return extent.height;
}

void FixedAdvanceDeviceContext::setClipRect(const Rect& rect)
{
    m_state.clipped = true;
    m_state.clip = rect.normalized();
}

void FixedAdvanceDeviceContext::intersectClipRect(const Rect& rect)
{
    // The clip must be computed before the flag is set: without a clip, clipBox() has to return
    // the whole device area, not a leftover rectangle.
    m_state.clip =
        m_state.clipped ? m_state.clip.intersected(rect.normalized()) : clipBox().intersected(rect.normalized());
    m_state.clipped = true;
}

void FixedAdvanceDeviceContext::setClipRegion(const Region& region)
{
    m_state.clipped = true;
    // Only the bounding box is kept, so gaps inside the region count as clipped in. An empty
    // region leaves an empty clip, not an absent one.
    m_state.clip = region.boundingRect();
}

void FixedAdvanceDeviceContext::removeClip()
{
    m_state.clipped = false;
}

Rect FixedAdvanceDeviceContext::clipBox() const
{
    if (m_state.clipped)
        return m_state.clip;
    // The unclipped box follows the current mapping, while a set clip is returned in the units it
    // was given. Normalizing restores the edge order when an extent of opposite sign flips an
    // axis.
    return deviceToLogical(Rect{0, 0, m_setup.horizontalResolution, m_setup.verticalResolution}).normalized();
}

} // namespace platform
