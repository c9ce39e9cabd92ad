// Writing a Motion JPEG AVI file (see MotionJpegAvi.h): the RIFF "AVI "
// form with its header list (the main header, one stream header and its
// bitmap format), the "movi" list of "00dc" frame chunks and the "idx1"
// index whose offsets count from the "movi" list's type.

#include "tools/screen-clips/MotionJpegAvi.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <fstream>

namespace MotionJpegAvi {

namespace {

void put16(QByteArray& out, std::uint16_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

// Low byte first, as RIFF wants it whatever the machine's own byte order: 500000, or 0x0007A120,
// goes out as 20 A1 07 00.
void put32(QByteArray& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The size field counts the data alone, without the eight bytes of tag and size or the padding
// byte that keeps the next chunk on an even offset. Five bytes of data give a size of 5 but 14
// bytes in all. The tag must have four characters.
QByteArray chunk(const char* tag, const QByteArray& data)
{
    QByteArray out(tag, 4);
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.append(data);
    if (data.size() % 2)
        out.append('\0');
    return out;
}

// Unlike a chunk's tag, the list's type counts towards its size, hence the 4. No padding is
// needed, because the data passed in is made of chunks and lists of even length.
QByteArray list(const char* type, const QByteArray& data)
{
    QByteArray out("LIST", 4);
    put32(out, static_cast<std::uint32_t>(data.size() + 4));
    out.append(type, 4);
    out.append(data);
    return out;
}

} // namespace

// The whole file is built in memory before it is opened, so a frame of the wrong size or one that
// cannot be coded leaves an existing file as it was. The error pointer is written without a test
// and must not be null.
bool write(const std::filesystem::path& file, const std::vector<QImage>& frames, int framesPerSecond,
           std::string* error)
{
    if (frames.empty() || framesPerSecond <= 0) {
        *error = "a clip needs frames and a frame rate";
        return false;
    }
    const auto width = static_cast<std::uint32_t>(frames.front().width());
    const auto height = static_cast<std::uint32_t>(frames.front().height());
    const auto count = static_cast<std::uint32_t>(frames.size());

    QByteArray movie;
    QByteArray index;
    std::uint32_t offset = 4; // past the list's type
    std::uint32_t largest = 0;
    for (const QImage& frame : frames) {
        if (static_cast<std::uint32_t>(frame.width()) != width
            || static_cast<std::uint32_t>(frame.height()) != height) {
            *error = "the frames differ in size";
            return false;
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!frame.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", 85)) {
            *error = "a frame could not be coded as JPEG";
            return false;
        }
        const QByteArray frameChunk = chunk("00dc", jpeg);
        index.append("00dc", 4);
        put32(index, 0x10); // a key frame
        // Taken before the frame is counted in, so it points at the frame's own tag. If the first
        // JPEG has 5 bytes, its entry says 4 and the next one 18.
        put32(index, offset);
        put32(index, static_cast<std::uint32_t>(jpeg.size()));
        movie.append(frameChunk);
        offset += static_cast<std::uint32_t>(frameChunk.size());
        largest = std::max(largest, static_cast<std::uint32_t>(jpeg.size()));
    }

    QByteArray mainHeader;
    put32(mainHeader, 1000000 / static_cast<std::uint32_t>(framesPerSecond)); // microseconds a frame
    // An upper bound, as if all frames were as big as the largest one.
    put32(mainHeader, largest * static_cast<std::uint32_t>(framesPerSecond)); // bytes a second
    put32(mainHeader, 0);
    put32(mainHeader, 0x10); // has an index
    put32(mainHeader, count);
    put32(mainHeader, 0);
    put32(mainHeader, 1); // one stream
    put32(mainHeader, largest);
    put32(mainHeader, width);
    put32(mainHeader, height);
    for (int i = 0; i < 4; ++i)
        put32(mainHeader, 0);

    QByteArray streamHeader("vidsMJPG", 8);
    put32(streamHeader, 0); // flags
    put16(streamHeader, 0); // priority
    put16(streamHeader, 0); // language
    put32(streamHeader, 0); // initial frames
    // Rate divided by scale gives the frames a second, so a scale of 1 lets the rate be
    // framesPerSecond itself.
    put32(streamHeader, 1); // scale
    put32(streamHeader, static_cast<std::uint32_t>(framesPerSecond)); // rate
    put32(streamHeader, 0); // start
    put32(streamHeader, count);
    put32(streamHeader, largest);
    put32(streamHeader, 0xFFFFFFFF); // quality: the default
    put32(streamHeader, 0); // sample size: frames vary
    put16(streamHeader, 0);
    put16(streamHeader, 0);
    put16(streamHeader, static_cast<std::uint16_t>(width));
    put16(streamHeader, static_cast<std::uint16_t>(height));

    QByteArray format;
    // The size of this format block itself, the 40 bytes of a BITMAPINFOHEADER.
    put32(format, 40);
    put32(format, width);
    put32(format, height);
    put16(format, 1);
    put16(format, 24);
    format.append("MJPG", 4);
    put32(format, width * height * 3);
    for (int i = 0; i < 4; ++i)
        put32(format, 0);

    QByteArray body("AVI ", 4);
    body.append(
        list("hdrl", chunk("avih", mainHeader) + list("strl", chunk("strh", streamHeader) + chunk("strf", format))));
    body.append(list("movi", movie));
    body.append(chunk("idx1", index));
    QByteArray riff("RIFF", 4);
    // The size covers the "AVI " type and all that follows, but not the eight bytes of "RIFF" and
    // the size itself.
    put32(riff, static_cast<std::uint32_t>(body.size()));
    riff.append(body);

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(riff.constData(), riff.size());
    // Catches a file that could not be opened too, since writing to such a stream leaves it in a
    // failed state.
    if (!out) {
        *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace MotionJpegAvi
