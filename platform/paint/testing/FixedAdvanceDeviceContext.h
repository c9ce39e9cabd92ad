// A device context whose every font has the same fixed advance: each
// character is `characterWidth` logical units wide, whatever its face, size
// or weight, and a font is as tall as its height asks. Text that is drawn is
// recorded (position, text, font, alignment) instead of painted. Layout and
// drawing code run on it exactly as on a real surface, so break positions,
// tab columns and alignment come out as whole numbers a test can state.
//
// Not a stand-in for the real surfaces: it paints no pixels, and measures
// no face. Its mapping follows the same rules as the real contexts (text,
// isotropic and anisotropic extents), its capabilities are what it is
// given. No toolkit is involved.
#pragma once

#include "platform/paint/DeviceContext.h"

#include <string>
#include <vector>

namespace platform {

class FixedAdvanceDeviceContext : public DeviceContext {
public:
    struct Setup {
        int characterWidth = 10;
        // Applied to a font of height 0.
        int defaultFontHeight = 16;
        int externalLeading = 0;
        int horizontalResolution = 1024;
        int verticalResolution = 768;
        int logicalPixelsX = 96;
        int logicalPixelsY = 96;
        bool printing = false;
    };

    // One text drawn with textOut.
    struct DrawnText {
        int x = 0;
        int y = 0;
        std::string text;
        FontDescription font;
        unsigned align = 0;
    };

    FixedAdvanceDeviceContext() : FixedAdvanceDeviceContext(Setup{}) {}
    explicit FixedAdvanceDeviceContext(const Setup& setup);

    const std::vector<DrawnText>& drawnTexts() const { return m_drawn; }
    void clearDrawnTexts() { m_drawn.clear(); }
    // How many fonts were selected so far.
    int fontSelections() const { return m_selections; }

    int deviceCapability(DeviceCapability which) const override;
    bool isPrinting() const override { return m_setup.printing; }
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

    void setPen(PenStyle, int, Color) override {}
    void setBrush(Color) override {}
    void setNullBrush() override {}
    void moveTo(int x, int y) override { m_state.position = Point{x, y}; }
    void lineTo(int x, int y) override { m_state.position = Point{x, y}; }
    Point currentPosition() const override { return m_state.position; }
    void rectangle(const Rect&) override {}
    void ellipse(const Rect&) override {}
    void fillRect(const Rect&, Color) override {}
    void invertRect(const Rect&) override {}
    void invertRegion(const Region&) override {}
    void drawFocusRect(const Rect&) override {}
    void drawBitmap(const Rect&, const Bitmap&, const Rect&, RasterOperation) override {}

    void setClipRect(const Rect& rect) override;
    void intersectClipRect(const Rect& rect) override;
    // Keeps the region's bounding rectangle.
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
        Point position;
        bool clipped = false;
        Rect clip; // logical units
    };

    int fontHeight() const;

    Setup m_setup;
    State m_state;
    std::vector<State> m_saved;
    std::vector<DrawnText> m_drawn;
    int m_selections = 0;
};

} // namespace platform
