// A second program on the same X display for the clipboard test: another
// process that puts text and a named format on the clipboard through the
// platform layer and keeps them there until its standard input closes, or
// reads what is on the clipboard and prints it. Bytes travel as hex, so
// that the test sees exactly what went across.
//
//   clipboard_peer put <format name> <text as hex> <format bytes as hex>
//   clipboard_peer get <format name>   prints the text's hex and the
//                                      format's hex ("none" when absent)
//   clipboard_peer utf8 <format name>  prints the hex of the text as any
//                                      other program gets it (UTF-8)
#include "platform/ui/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::vector<std::uint8_t> fromHex(const std::string& hex)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string toHex(const std::vector<std::uint8_t>& bytes)
{
    std::string hex;
    char pair[3];
    for (std::uint8_t byte : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    const unsigned format = platform::Clipboard::registerFormat(argv[2]);
    if (mode == "put" && argc == 5) {
        platform::Clipboard::setData({{0, fromHex(argv[3])}, {format, fromHex(argv[4])}});
        std::printf("ready\n");
        std::fflush(stdout);
        // The clipboard's owner must live while others read from it.
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &application, [&application] {
            char byte = 0;
            if (::read(STDIN_FILENO, &byte, 1) <= 0)
                application.quit();
        });
        return application.exec();
    }
    if (mode == "get") {
        const std::optional<std::string> text = platform::Clipboard::text();
        const std::optional<std::vector<std::uint8_t>> data = platform::Clipboard::data(format);
        std::printf("%s\n%s\n", text ? toHex(std::vector<std::uint8_t>(text->begin(), text->end())).c_str() : "none",
                    data ? toHex(*data).c_str() : "none");
        return 0;
    }
    if (mode == "utf8") {
        const QByteArray utf8 = QGuiApplication::clipboard()->text().toUtf8();
        std::printf("%s\n", toHex(std::vector<std::uint8_t>(utf8.begin(), utf8.end())).c_str());
        return 0;
    }
    return 2;
}
