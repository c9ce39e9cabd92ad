// The credits that the About box opens. In 16 colours (a 16-colour display,
// or the preference "Dislplay16"), the logo stands at the left and the
// credits text, drawn once into a picture, scrolls up beside it 2 pixels
// every 40 ms, its first lines following its last without a gap; OK closes
// it. In 256 colours the credits clip "CREDITS.AVI" plays in the dialog
// instead, without the OK button; Escape closes it (and closes the empty
// dialog that is left when the clip cannot be opened).
#pragma once

#include "platform/paint/Bitmap.h"
#include "platform/ui/Dialog.h"
#include "shell/screens/CVideoWnd.h"

#include <cstdint>

class CCreditsDlg : public platform::Dialog {
public:
    explicit CCreditsDlg(platform::Window* parent = nullptr);
    ~CCreditsDlg() override;

    bool onInitDialog() override;
    void onTimer(int id) override;
    void onPaint(platform::DeviceContext& dc) override;
    void onDestroy() override;

    bool IsScrolling() const { return !m_creditsPicture.isNull(); }
    bool IsPlayingClip() const { return m_video.IsValid(); }
    int ScrollOffset() const { return m_scrollOffset; }
    const platform::Bitmap& CreditsPicture() const { return m_creditsPicture; }
    platform::Rect TextArea() const;
    // The clip's window on the screen (empty without a clip).
    platform::Rect ClipWindowRect() { return m_video.IsValid() ? m_video.GetWindow().windowRect() : platform::Rect{}; }

    static constexpr int ScrollTimer = 1;
    static constexpr int ScrollMilliseconds = 40;
    static constexpr const char* ClipName = "CREDITS.AVI";

private:
    bool initScrollingText();
    void initClip();

    platform::Bitmap m_logo;
    platform::Bitmap m_creditsPicture;
    std::int16_t m_scrollOffset = 0;
    std::int16_t m_textLeft = 0;
    std::int16_t m_textTop = 20;
    std::int16_t m_textWidth = 0;
    std::int16_t m_textHeight = 0;
    std::int16_t m_visibleHeight = 0;
    shell::CVideoWnd m_video;
};
