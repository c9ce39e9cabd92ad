// Fuzz target: the bytes of a picture file, loaded as the picture loaders
// load a BMP image and drawn whole and in part as the screens draw their
// pictures. Nothing may crash or read past the bytes, whatever the header
// claims about sizes, colours and offsets.
#include "platform/paint/Bitmap.h"
#include "platform/paint/DeviceContext.h"
#include "shell/screens/BitmapLoading.h"
#include "shell/screens/ScreenDrawing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    shell::DibInfo info;
    if (shell::ReadDib(data, size, info)) {
        platform::Bitmap target(64, 64);
        if (std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForBitmap(target)) {
            shell::DrawDib(*dc, info, platform::Rect{0, 0, info.width, info.height}, nullptr);
            const platform::Rect part{1, 1, 9, 9};
            shell::DrawDib(*dc, info, platform::Rect{3, 3, 11, 11}, &part);
        }
        shell::FreeDib(info);
    }
    return 0;
}
