// A button that shows a word-wrapped text in a font of its window's font
// cache (the category browser's document list): raised while hovered,
// sunken while pressed.
#pragma once

#include "platform/paint/Color.h"
#include "platform/paint/FontDescription.h"
#include "shell/screens/CMMObj.h"

#include <string>

namespace shell {

class CMMTextBtn : public CMMObj {
public:
    // The rectangle is the text measured with word breaks in width - 8
    // pixels, widened by 8 at the right and 4 at the bottom. font is not
    // owned and may be null (the rectangle then stays empty).
    CMMTextBtn(CMMWnd* window, CMMScreen* screen, int top, int left, int width, platform::Color textColour,
               const std::string& text, const platform::FontDescription* font);

    void OnFlyOverEnter() override;
    void OnFlyOverLeave() override;
    void Draw(platform::DeviceContext& dc) override;
    bool HitLButtonDown(platform::Point point, bool handled) override;
    bool HitLButtonUp(platform::Point point, bool handled) override;

    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
    const platform::FontDescription* m_font;
    platform::Color m_textColour;
};

} // namespace shell
