// The device context over the toolkit's painter: the one implementation of
// DeviceContext, for window paints, memory bitmaps, the display information
// context and printer pages. Only the platform layer includes this header.
//
// The painter always works in device pixels; logical coordinates are mapped
// here and fonts are realised at their device size, so text stays upright in
// mapping modes whose y axis grows upward. Without a painter (an information
// context, or a printer before its document starts) it measures but draws
// nothing.
//
// Fonts are realised once per description and device size, for the whole
// run, and unshaped: a text is as wide as the sum of its characters'
// advances, which are kept per font as they are first measured.
#pragma once

#include "platform/paint/DeviceContext.h"

#include <QFont>
#include <QRegion>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

namespace platform {

class PainterDeviceContext : public DeviceContext {
public:
    // device: what fonts are measured against; both may be changed later.
    PainterDeviceContext(QPaintDevice* device, QPainter* painter, bool printing = false);
    ~PainterDeviceContext() override;

    void setPainter(QPainter* painter);
    QPainter* painter() const { return m_painter; }
    void setDevice(QPaintDevice* device) { m_device = device; }
    // Printers: the whole page and the printable area's offset, in pixels.
    void setPageGeometry(Size physicalSize, Point printableOffset, Size printableSize);

    // The font that text is drawn with, at device size.
    QFont realizedFont() const;
    // A realised font with its metrics and the advances of its characters,
    // shared by every context that selects the same font at the same size.
    struct RealizedFont;

    int deviceCapability(DeviceCapability which) const override;
    bool isPrinting() const override { return m_printing; }
    void saveState() override;
    void restoreState() override;

    void setMappingMode(MappingMode mode) override;
    MappingMode mappingMode() const override { return m_state.mode; }
    void setWindowOrigin(Point origin) override { m_state.windowOrigin = origin; }
    void setWindowExtent(Size extent) override;
    void setViewportOrigin(Point origin) override { m_state.viewportOrigin = origin; }
    void setViewportExtent(Size extent) override;
    Point windowOrigin() const override { return m_state.windowOrigin; }
    Size windowExtent() const override { return m_state.windowExtent; }
    Point viewportOrigin() const override { return m_state.viewportOrigin; }
    Size viewportExtent() const override { return m_state.viewportExtent; }
    Point logicalToDevice(Point p) const override;
    Point deviceToLogical(Point p) const override;
    using DeviceContext::deviceToLogical;
    using DeviceContext::logicalToDevice;

    FontDescription selectFont(const FontDescription& font) override;
    FontDescription selectedFont() const override { return m_state.font; }
    TextMetrics textMetrics() const override;
    Size textExtent(std::string_view text) const override;
    std::vector<int> characterWidths(std::string_view text) const override;
    using DeviceContext::prefixExtents;
    void prefixExtents(std::string_view text, std::vector<int>& widths) const override;
    void setTextColor(Color color) override { m_state.textColor = color; }
    Color textColor() const override { return m_state.textColor; }
    void setBackgroundColor(Color color) override { m_state.backgroundColor = color; }
    Color backgroundColor() const override { return m_state.backgroundColor; }
    void setBackgroundMode(BackgroundMode mode) override { m_state.backgroundMode = mode; }
    BackgroundMode backgroundMode() const override { return m_state.backgroundMode; }
    void setTextAlign(unsigned flags) override { m_state.textAlign = flags; }
    unsigned textAlign() const override { return m_state.textAlign; }
    void textOut(int x, int y, std::string_view text) override;
    int drawText(std::string_view text, Rect& rect, unsigned format) override;

    void setPen(PenStyle style, int width, Color color) override;
    void setBrush(Color color) override;
    void setNullBrush() override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    Point currentPosition() const override { return m_state.position; }
    void rectangle(const Rect& rect) override;
    void ellipse(const Rect& rect) override;
    void fillRect(const Rect& rect, Color color) override;
    void invertRect(const Rect& rect) override;
    void invertRegion(const Region& region) override;
    void drawFocusRect(const Rect& rect) override;
    void drawBitmap(const Rect& destination, const Bitmap& bitmap, const Rect& source,
                    RasterOperation operation) override;

    void setClipRect(const Rect& rect) override;
    void intersectClipRect(const Rect& rect) override;
    void setClipRegion(const Region& region) override;
    void removeClip() override;
    Rect clipBox() const override;

private:
    struct State {
        MappingMode mode = MappingMode::Text;
        Point windowOrigin;
        Size windowExtent{1, 1};
        Point viewportOrigin;
        Size viewportExtent{1, 1};
        FontDescription font;
        Color textColor = Color::black();
        Color backgroundColor = Color::white();
        BackgroundMode backgroundMode = BackgroundMode::Opaque;
        unsigned textAlign = 0;
        PenStyle penStyle = PenStyle::Solid;
        int penWidth = 0;
        Color penColor = Color::black();
        bool hasBrush = true;
        Color brushColor = Color::white();
        Point position;
        bool clipped = false;
        QRegion clip; // device pixels
    };

    double scaleX() const;
    double scaleY() const;
    QRect toDevice(const Rect& rect) const;
    void applyPainterState();
    void fixIsotropicExtents();
    int deviceLogicalPixels(bool vertical) const;
    Size deviceSize() const;
    int toLogicalX(double deviceLength) const;
    int toLogicalY(double deviceLength) const;
    // A text width in 64ths of a device pixel, in logical units.
    int logicalWidth(std::int64_t units) const;
    void drawTextLine(const std::string& line, int x, int y, int width, unsigned format, int lineHeight);

    QPaintDevice* m_device;
    QPainter* m_painter;
    bool m_printing;
    bool m_hasPageGeometry = false;
    Size m_physicalSize;
    Point m_printableOffset;
    Size m_printableSize;
    State m_state;
    std::vector<State> m_saved;
    const RealizedFont& realized() const;

    mutable bool m_fontValid = false;
    mutable const RealizedFont* m_realized = nullptr;
    mutable std::uint64_t m_realizedGeneration = 0;
    struct RecentFont {
        FontDescription description;
        double height = 0;
        const RealizedFont* font = nullptr;
        std::uint64_t generation = 0;
    };
    mutable std::array<RecentFont, 4> m_recentFonts;
    mutable std::size_t m_nextRecent = 0;
};

// The toolkit font for a description at a device pixel height (its sign as
// in FontDescription).
QFont realizeFont(const FontDescription& description, double deviceHeight);

} // namespace platform
