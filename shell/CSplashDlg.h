// The splash screen that start-up shows for three seconds before the
// template catalogue is built: a popup without caption or controls, above
// every window, centred on the screen at the size of its picture (its top
// or left edge at 0 on a screen smaller than the picture). On a display of
// more than 16 colours, unless the preference "Dislplay16" asks for 16,
// the 256-colour picture (bitmap 123) is drawn through the palette of its
// colour table; otherwise the 16-colour picture (bitmap 184). It ends
// itself after 3000 ms; Escape or Enter end it sooner.
#pragma once

#include "platform/paint/Bitmap.h"
#include "platform/paint/Color.h"
#include "platform/ui/Dialog.h"

#include <cstdint>
#include <vector>

class CSplashDlg : public platform::Dialog {
public:
    explicit CSplashDlg(platform::Window* parent = nullptr);

    bool onInitDialog() override;
    void onPaint(platform::DeviceContext& dc) override;
    void onTimer(int id) override;

    // Prepares the 256-colour picture and its palette; false when the
    // display or the preference calls for 16 colours or the picture cannot
    // be read.
    bool LoadPalettedDib();
    bool ShowsPalettedPicture() const { return m_palettedPicture; }
    std::uint32_t ColorCount() const { return m_colorCount; }

    // The 16-colour pictures are shown: the display has 16 colours, or the
    // preference "Dislplay16" asks for them. Taken afresh at every call.
    static bool UseSixteenColorPresentation();

    static constexpr int CloseTimer = 1;
    static constexpr int ShowMilliseconds = 3000;

private:
    bool m_palettedPicture = false;
    std::vector<std::uint8_t> m_dib; // header, colour table and bits of "#123"
    std::vector<platform::Color> m_palette; // from the colour table
    std::uint32_t m_colorCount = 0;
    platform::Bitmap m_picture; // the picture drawn
};
