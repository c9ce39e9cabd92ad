// A screen object drawn from pictures: a normal, a hover and a pressed
// picture, each optional (with none it is an invisible hot area). Its
// size is that of the first picture present in the order normal, pressed,
// hover. An optional source rectangle draws only part of the picture (the
// expert screen's buttons show parts of the background).
#pragma once

#include "shell/screens/CMMObj.h"
#include "shell/screens/DibInfo.h"

#include <string>

namespace shell {

class CMMDIBitmap : public CMMObj {
public:
    // Loads the named pictures (empty names: none) from the "BMP" folder,
    // normal, pressed, hover. Raises CUserException when one fails to load
    // (the loader has reported it).
    CMMDIBitmap(CMMWnd* window, CMMScreen* screen, platform::Point point, const std::string& normal,
                const std::string& pressed, const std::string& hover);
    // Copies of loaded pictures, each may be null; not owned.
    CMMDIBitmap(CMMWnd* window, CMMScreen* screen, platform::Point point, const DibInfo* normal, const DibInfo* pressed,
                const DibInfo* hover);
    // A hot area: no pictures.
    CMMDIBitmap(CMMWnd* window, CMMScreen* screen, const platform::Rect& rect);
    ~CMMDIBitmap() override;

    void OnFlyOverEnter() override;
    void OnFlyOverLeave() override;
    void OnLButtonDown(platform::Point point) override;
    void OnLButtonClick(platform::Point point) override;
    void Draw(platform::DeviceContext& dc) override;

    void SetImages(const DibInfo* normal, const DibInfo* hover, const DibInfo* pressed, bool owns);
    void SetImageRect(const platform::Rect& rect) { m_sourceRect = rect; }
    const platform::Rect& GetImageRect() const { return m_sourceRect; }
    // The palette of the normal picture; null without one.
    const DibPalette* GetPalette() const { return m_normal.palette.get(); }

    const DibInfo& GetNormalImage() const { return m_normal; }
    const DibInfo& GetHoverImage() const { return m_hover; }
    const DibInfo& GetPressedImage() const { return m_pressed; }
    bool OwnsImages() const { return m_ownsImages; }

protected:
    // The picture that the state chooses, or null.
    const DibInfo* ChoosePicture() const;
    void FreeImages();
    // The size of the first picture present, normal, pressed, hover.
    void SizeToFirstPicture(platform::Point point);

    DibInfo m_normal;
    DibInfo m_hover;
    DibInfo m_pressed;
    platform::Rect m_sourceRect;
    bool m_ownsImages = false;
};

} // namespace shell
