// The clipboard over the toolkit's clipboard: text as UTF-8 text, named
// formats as their own MIME types.

#include "platform/ui/Clipboard.h"

#include "platform/text/Cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <map>

namespace platform {

namespace {

// A format's number is 0xC000 plus its index here, so entries must not be removed or reordered
// while numbers are in use. The list lasts as long as the program.
std::vector<std::string>& formatNames()
{
    static std::vector<std::string> names;
    return names;
}

// The type carries the format's name, not its number, which depends on the order of registration;
// two programs can thus exchange a format they numbered differently. Percent encoding keeps the
// type plain ASCII: "My Format" becomes "My%20Format".
QString mimeTypeOf(unsigned format)
{
    std::string name = Clipboard::formatName(format);
    QByteArray encoded = QByteArray::fromStdString(name).toPercentEncoding();
    return QStringLiteral("application/x-homelex-format;name=") + QString::fromLatin1(encoded);
}

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

// Windows text out: "\r\n" becomes the system's "\n".
std::string toSystemLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops '\r' only before '\n', so "a\r\nb" becomes "a\nb" and a lone '\r' stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

// Text in: every line break, whichever convention, becomes "\r\n".
std::string toWindowsLineBreaks(const std::string& text)
{
    std::string out;
    // Room for some growth, as each lone break gets one byte longer.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // Skips the '\n' of a pair, so "\r\n" gives one break and not two.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

// The same name gives the same number again: the first name gets 0xC000, the second 0xC001, and
// repeating the first gives 0xC000. The comparison is case-sensitive.
unsigned Clipboard::registerFormat(const std::string& name)
{
    auto& names = formatNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<unsigned>(0xC000 + i);
    names.push_back(name);
    return static_cast<unsigned>(0xC000 + names.size() - 1);
}

std::string Clipboard::formatName(unsigned format)
{
    auto& names = formatNames();
    // The order matters: the subtraction is unsigned and would wrap for a number below 0xC000. The
    // empty result is how setData and hasFormat recognise an unknown format.
    if (format < 0xC000 || format - 0xC000 >= names.size())
        return std::string();
    return names[format - 0xC000];
}

void Clipboard::setText(const std::string& text)
{
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // Format 0 stands for text throughout; setData does its conversion.
    setData({Item{0, bytes}});
}

std::optional<std::string> Clipboard::text()
{
    const QMimeData* mime = clipboard()->mimeData();
    if (!mime || !mime->hasText())
        return std::nullopt;
    return toWindowsLineBreaks(utf8ToCp1252(mime->text().toStdString()));
}

// Replaces the whole clipboard, so a text and its private formats must be passed in one call; two
// calls would leave only the second. Items with an unregistered format are left out.
void Clipboard::setData(const std::vector<Item>& items)
{
    auto* mime = new QMimeData;
    for (const Item& item : items) {
        if (item.format == 0) {
            std::string text(item.bytes.begin(), item.bytes.end());
            // Line breaks are changed while the text is still Windows-1252, the reverse of the
            // order in text().
            mime->setText(QString::fromStdString(cp1252ToUtf8(toSystemLineBreaks(text))));
        } else if (!formatName(item.format).empty()) {
            mime->setData(mimeTypeOf(item.format),
                          QByteArray(reinterpret_cast<const char*>(item.bytes.data()),
                                     static_cast<qsizetype>(item.bytes.size())));
        }
    }
    // The clipboard takes ownership of the mime object, so it is not deleted here.
    clipboard()->setMimeData(mime);
}

bool Clipboard::hasFormat(unsigned format)
{
    const QMimeData* mime = clipboard()->mimeData();
    if (!mime)
        return false;
    if (format == 0)
        return mime->hasText();
    return !formatName(format).empty() && mime->hasFormat(mimeTypeOf(format));
}

// Text comes back converted, with "\r\n" breaks and no closing zero byte; other formats come back
// byte for byte. Nothing there gives nullopt, while a format stored with no bytes gives an empty
// vector.
std::optional<std::vector<std::uint8_t>> Clipboard::data(unsigned format)
{
    if (format == 0) {
        auto text = Clipboard::text();
        if (!text)
            return std::nullopt;
        return std::vector<std::uint8_t>(text->begin(), text->end());
    }
    if (!hasFormat(format))
        return std::nullopt;
    QByteArray bytes = clipboard()->mimeData()->data(mimeTypeOf(format));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void Clipboard::clear()
{
    clipboard()->clear();
}

} // namespace platform
