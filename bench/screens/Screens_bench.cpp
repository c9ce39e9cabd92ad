// The picture screens as a user feels them: a screen of 50 objects with
// their pictures loaded and parsed from its script (the main screen and the
// category browser open this way; target under 5 ms), and one hover over a
// button, which redraws it at once (target under 1 ms).

#include "platform/ui/GuiApplication.h"
#include "shell/screens/CMMObj.h"
#include "shell/screens/CMMScreen.h"
#include "shell/screens/CMMWnd.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// An uncompressed 8-bit BMP of one colour with a 256-entry palette.
void writePicture(const std::filesystem::path& file, int width, int height, int colour)
{
    const int rowBytes = (width + 3) / 4 * 4;
    const std::uint32_t bits = static_cast<std::uint32_t>(rowBytes * height);
    const std::uint32_t offset = 14 + 40 + 1024;
    std::vector<std::uint8_t> out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    out.push_back('B');
    out.push_back('M');
    put(offset + bits, 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(8, 2);
    put(0, 4);
    put(bits, 4);
    put(2835, 4);
    put(2835, 4);
    put(256, 4);
    put(0, 4);
    for (int i = 0; i < 256; ++i)
        put(static_cast<std::uint32_t>((i * 7) << 16 | (i * 3) << 8 | i), 4);
    out.resize(out.size() + bits, static_cast<std::uint8_t>(colour));
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

// A program folder with a 640 x 480 background and the three pictures of
// each of 49 buttons, and the script of that screen.
struct ScreenOf50 {
    ScreenOf50()
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::ensureGuiApplication();
        folder = std::filesystem::temp_directory_path() / ("homelex-screens-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "BMP");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        writePicture(folder / "BMP" / "back.bmp", 640, 480, 1);
        lines.push_back("SCREEN 1 back.bmp");
        for (int i = 1; i < 50; ++i) {
            const std::string name = "b" + std::to_string(i);
            writePicture(folder / "BMP" / (name + "n.bmp"), 60, 30, 10);
            writePicture(folder / "BMP" / (name + "p.bmp"), 60, 30, 20);
            writePicture(folder / "BMP" / (name + "h.bmp"), 60, 30, 30);
            const int x = 10 + (i % 7) * 88;
            const int y = 50 + (i / 7) * 50;
            lines.push_back("BUTTON " + std::to_string(x) + " " + std::to_string(y) + " " + name + "n.bmp " + name
                            + "p.bmp " + name + "h.bmp");
            lines.push_back("LBTNCLK POSTMSG 1812 " + std::to_string(i));
            // Without the focus a button loses its highlight as the pointer
            // leaves, so every step below redraws.
            lines.push_back("NOTABSTOP");
        }
        for (const std::string& line : lines)
            table.push_back(line.c_str());
        table.push_back(nullptr);
    }
    ~ScreenOf50()
    {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::filesystem::path folder;
    std::vector<std::string> lines;
    std::vector<const char*> table;
};

ScreenOf50& fixture()
{
    static ScreenOf50 screen;
    return screen;
}

void BM_LoadScreenOf50ObjectsWithPictures(benchmark::State& state)
{
    ScreenOf50& screen = fixture();
    for (auto _ : state) {
        shell::CMMWnd window;
        window.LoadScriptTable(screen.table.data());
        bool loaded = window.GetScreen()->Load(1);
        benchmark::DoNotOptimize(loaded);
        if (window.GetScreen()->GetCount() != 50)
            state.SkipWithError("the screen did not get its 50 objects");
    }
}
BENCHMARK(BM_LoadScreenOf50ObjectsWithPictures)->Unit(benchmark::kMillisecond);

// A real window on the offscreen display; each step moves the pointer onto
// a button or off it again, so every step is one hover redraw, shown in
// the window at once.
void BM_HoverRepaint(benchmark::State& state)
{
    ScreenOf50& screen = fixture();
    platform::Window host;
    host.createPlainWindow(nullptr, true);
    host.show();
    shell::CMMWnd window;
    window.LoadScriptTable(screen.table.data());
    window.Create(&host, platform::Rect{0, 0, 640, 480});
    window.updateNow();
    shell::CMMScreen& objects = *window.GetScreen();
    const platform::Rect button = objects.GetAt(10)->GetRect();
    const platform::Point over{button.left + 5, button.top + 5};
    const platform::Point away{button.right + 3, button.top + 5};
    bool inside = false;
    for (auto _ : state) {
        inside = !inside;
        objects.OnMouseMove(0, inside ? over : away);
        // The redrawn button reaches the screen before the next step.
        window.updateRectNow(button);
    }
    if (!objects.GetAt(10)->IsPointerOver() && inside)
        state.SkipWithError("the button did not take the hover");
}
BENCHMARK(BM_HoverRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
