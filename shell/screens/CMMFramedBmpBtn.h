// A picture button that draws a bevelled frame while the pointer is over
// it: raised while hovered, sunken while pressed, the picture moved by two
// pixels with it.
#pragma once

#include "shell/screens/CMMDIBitmap.h"

namespace shell {

class CMMFramedBmpBtn : public CMMDIBitmap {
public:
    // Normal and pressed pictures by name; the rectangle is 2 pixels wider
    // and higher than the picture, for the frame. Raises CUserException as
    // CMMDIBitmap does.
    CMMFramedBmpBtn(CMMWnd* window, CMMScreen* screen, platform::Point point, const std::string& normal,
                    const std::string& pressed);
    CMMFramedBmpBtn(CMMWnd* window, CMMScreen* screen, platform::Point point, const DibInfo* normal,
                    const DibInfo* pressed, const DibInfo* hover);
    CMMFramedBmpBtn(CMMWnd* window, CMMScreen* screen, const platform::Rect& rect);

    void OnFlyOverEnter() override;
    void OnFlyOverLeave() override;
    void OnLButtonDown(platform::Point point) override;
    void OnLButtonClick(platform::Point point) override;
    void Draw(platform::DeviceContext& dc) override;
};

} // namespace shell
