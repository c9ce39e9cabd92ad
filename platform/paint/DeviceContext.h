// A surface to measure and draw on: the screen, a window while it paints, a
// memory bitmap or a printer page. It keeps the state the drawing code works
// with (selected font, text and background colours, pen, brush, text
// alignment, mapping mode, clipping) and converts logical units to device
// pixels. Layout and drawing code depend on this interface only, never on
// the toolkit that implements it.
//
// Text is Windows-1252, one byte per character. Coordinates are logical
// units of the current mapping mode.
#pragma once

#include "platform/paint/Color.h"
#include "platform/paint/FontDescription.h"
#include "platform/paint/Geometry.h"
#include "platform/paint/TextMetrics.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Bitmap;
class Region;

enum class MappingMode {
    Text, // one logical unit is one device pixel, y down
    Twips, // 1/1440 inch, y up
    Isotropic, // window/viewport extents, same scale on both axes
    Anisotropic, // window/viewport extents, each axis on its own
};

enum class DeviceCapability {
    HorizontalResolution, // printable width in device pixels
    VerticalResolution, // printable height in device pixels
    LogicalPixelsX, // pixels per logical inch across
    LogicalPixelsY, // pixels per logical inch down
    HorizontalSizeMm,
    VerticalSizeMm,
    BitsPerPixel,
    Planes,
    PhysicalWidth, // the whole page, printers only (else the resolution)
    PhysicalHeight,
    PhysicalOffsetX, // unprintable margin, printers only (else 0)
    PhysicalOffsetY,
};

// Text alignment of textOut: one horizontal flag, one vertical flag.
namespace TextAlign {
inline constexpr unsigned Left = 0x00;
inline constexpr unsigned Right = 0x02;
inline constexpr unsigned Center = 0x06;
inline constexpr unsigned Top = 0x00;
inline constexpr unsigned Bottom = 0x08;
inline constexpr unsigned Baseline = 0x18;
inline constexpr unsigned HorizontalMask = 0x06;
inline constexpr unsigned VerticalMask = 0x18;
} // namespace TextAlign

// Format flags of drawText.
namespace DrawTextFormat {
inline constexpr unsigned Left = 0x0000;
inline constexpr unsigned Center = 0x0001;
inline constexpr unsigned Right = 0x0002;
inline constexpr unsigned VerticalCenter = 0x0004;
inline constexpr unsigned Bottom = 0x0008;
inline constexpr unsigned WordBreak = 0x0010;
inline constexpr unsigned SingleLine = 0x0020;
inline constexpr unsigned ExpandTabs = 0x0040;
inline constexpr unsigned NoClip = 0x0100;
inline constexpr unsigned CalculateRect = 0x0400;
inline constexpr unsigned NoPrefix = 0x0800;
} // namespace DrawTextFormat

enum class BackgroundMode { Transparent, Opaque };

enum class PenStyle { Solid, Dash, Dot, None };

enum class RasterOperation {
    Copy, // source replaces destination
    Invert, // destination inverted, no source
    Xor, // source XOR destination
    And, // source AND destination (masks)
    Or,
};

class DeviceContext {
public:
    DeviceContext() = default;
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    virtual ~DeviceContext() = default;

    // An information context on the display: measures text and reports the
    // display's capabilities; drawing on it is discarded.
    static std::unique_ptr<DeviceContext> createForDisplay();
    // Draws into the bitmap, which must outlive the context.
    static std::unique_ptr<DeviceContext> createForBitmap(Bitmap& bitmap);

    virtual int deviceCapability(DeviceCapability which) const = 0;
    virtual bool isPrinting() const = 0;

    // Saved and restored together: font, colours, pen, brush, alignment,
    // mapping and clipping.
    virtual void saveState() = 0;
    virtual void restoreState() = 0;

    // Mapping
    virtual void setMappingMode(MappingMode mode) = 0;
    virtual MappingMode mappingMode() const = 0;
    virtual void setWindowOrigin(Point origin) = 0;
    virtual void setWindowExtent(Size extent) = 0;
    virtual void setViewportOrigin(Point origin) = 0;
    virtual void setViewportExtent(Size extent) = 0;
    virtual Point windowOrigin() const = 0;
    virtual Size windowExtent() const = 0;
    virtual Point viewportOrigin() const = 0;
    virtual Size viewportExtent() const = 0;
    virtual Point logicalToDevice(Point p) const = 0;
    virtual Point deviceToLogical(Point p) const = 0;
    Rect logicalToDevice(const Rect& r) const;
    Rect deviceToLogical(const Rect& r) const;
    Size logicalToDevice(Size s) const; // signed, as the axes run
    Size deviceToLogical(Size s) const;

    // Fonts and text. selectFont returns the description that was selected.
    virtual FontDescription selectFont(const FontDescription& font) = 0;
    virtual FontDescription selectedFont() const = 0;
    virtual TextMetrics textMetrics() const = 0;
    virtual Size textExtent(std::string_view text) const = 0;
    // The advance of each character of text, in logical units.
    virtual std::vector<int> characterWidths(std::string_view text) const = 0;
    // The width of every prefix of text: entry i is textExtent of its first
    // i + 1 characters. Line layout measures character positions this way,
    // in one call per piece instead of one per character; the second form
    // fills a list the caller keeps.
    std::vector<int> prefixExtents(std::string_view text) const;
    virtual void prefixExtents(std::string_view text, std::vector<int>& widths) const;
    virtual void setTextColor(Color color) = 0;
    virtual Color textColor() const = 0;
    virtual void setBackgroundColor(Color color) = 0;
    virtual Color backgroundColor() const = 0;
    virtual void setBackgroundMode(BackgroundMode mode) = 0;
    virtual BackgroundMode backgroundMode() const = 0;
    virtual void setTextAlign(unsigned flags) = 0;
    virtual unsigned textAlign() const = 0;
    virtual void textOut(int x, int y, std::string_view text) = 0;
    // Draws (or with CalculateRect only measures) text in rect; with
    // CalculateRect the rect's right and bottom are set to the text's extent.
    // Returns the height of the text drawn.
    virtual int drawText(std::string_view text, Rect& rect, unsigned format) = 0;

    // Lines and shapes
    virtual void setPen(PenStyle style, int width, Color color) = 0;
    virtual void setBrush(Color color) = 0;
    virtual void setNullBrush() = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual Point currentPosition() const = 0;
    virtual void rectangle(const Rect& rect) = 0; // outline with the pen, filled with the brush
    // The ellipse that fits the rectangle, outlined and filled as rectangle.
    virtual void ellipse(const Rect& rect) = 0;
    virtual void fillRect(const Rect& rect, Color color) = 0;
    virtual void invertRect(const Rect& rect) = 0;
    virtual void invertRegion(const Region& region) = 0;
    virtual void drawFocusRect(const Rect& rect) = 0;

    // Bitmaps: copies source (in bitmap pixels) to destination (logical).
    virtual void drawBitmap(const Rect& destination, const Bitmap& bitmap, const Rect& source,
                            RasterOperation operation = RasterOperation::Copy) = 0;

    // Clipping, in logical units.
    virtual void setClipRect(const Rect& rect) = 0;
    virtual void intersectClipRect(const Rect& rect) = 0;
    // Clips to the region (logical units), replacing any clip before.
    virtual void setClipRegion(const Region& region) = 0;
    virtual void removeClip() = 0;
    virtual Rect clipBox() const = 0; // the visible area when nothing clips
};

} // namespace platform
