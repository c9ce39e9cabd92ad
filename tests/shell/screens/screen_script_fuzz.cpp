// Fuzz target: a screen script's bytes, read as a script resource and as a
// table of lines, parsed screen by screen into a screen whose pictures
// come from a small folder of real BMP files. Nothing may crash, hang or
// read out of bounds, whatever the lines say.
#include "shell/screens/CMMScreen.h"
#include "shell/screens/CMMWnd.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/message/MessageBox.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void writePicture(const std::filesystem::path& file, int width, int height)
{
    // A 1-bit picture: 14-byte file header, 40-byte information header, two
    // colours, rows of 4 bytes.
    const int rowBytes = ((width + 31) / 32) * 4;
    const std::uint32_t bits = static_cast<std::uint32_t>(rowBytes * height);
    std::vector<std::uint8_t> out;
    auto word = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    out.push_back('B');
    out.push_back('M');
    word(62 + bits, 4);
    word(0, 4);
    word(62, 4);
    word(40, 4);
    word(static_cast<std::uint32_t>(width), 4);
    word(static_cast<std::uint32_t>(height), 4);
    word(1, 2);
    word(1, 2);
    word(0, 4);
    word(bits, 4);
    word(2835, 4);
    word(2835, 4);
    word(2, 4);
    word(0, 4);
    word(0x000000, 4);
    word(0xFFFFFF, 4);
    out.resize(out.size() + bits, 0x55);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

// The program folder with the pictures the seeds name.
void preparePictures()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "homelex-screen-script-fuzz";
    std::filesystem::create_directories(folder / "BMP");
    writePicture(folder / "BMP" / "back.bmp", 64, 48);
    writePicture(folder / "BMP" / "a.bmp", 8, 4);
    writePicture(folder / "BMP" / "b.bmp", 5, 3);
    ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
    // No program disc: a folder without its marker, so that no mounted
    // medium of the machine is looked at.
    std::filesystem::create_directories(folder / "nodisc");
    ::setenv("HOMELEX_PROGRAM_DISC", (folder / "nodisc").c_str(), 1);
    // A missing picture would ask for the program disc: the answer is
    // Cancel, always.
    platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDCANCEL; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    preparePictures();
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        shell::CMMWnd window;
        if (window.LoadScriptTable(nullptr)) {
            shell::CMMScreen& screen = *window.GetScreen();
            screen.GetScript().OpenResourceText(&screen, &window, text);
            for (int n = 0; n < 4; ++n)
                screen.Load(n);
            screen.MoveFocus(true);
            screen.OnKeyDown(0x0D, false);
            screen.HandleAccelerator('M');
        }
    }
    // The same bytes as a table, one entry per line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size() && lines.size() < 4096) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::vector<const char*> table;
    for (const std::string& line : lines)
        table.push_back(line.c_str());
    table.push_back(nullptr);
    shell::CMMWnd window;
    if (window.LoadScriptTable(table.data())) {
        shell::CMMScreen& screen = *window.GetScreen();
        screen.Load(1);
        screen.GetScript().AddObjectsFrom(table.data());
    }
    return 0;
}
