// The files that the fresh-process benchmarks read and write: their shapes
// (2,000 streams, how large, how many in the mini stream) and the bytes of
// every stream, the same in the benchmark and in each program it starts.
//
// The bytes come from one pool of random bytes: stream i is the pool read
// from an offset of its own, round and round. A writer can so hand each
// stream's bytes over from memory it already holds, and holds no copy of
// the file besides what it writes. Shared by the benchmark and its
// programs; not a general helper.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace freshprocess {

struct SampleShape {
    const char* name;
    std::size_t totalBytes;
    int smallOneIn; // every n-th stream goes into the mini stream
    std::size_t largeFrom, largeTo;
};

inline constexpr int StreamCount = 2000;
inline constexpr SampleShape SixteenMegabytes{"16MiB", 16u << 20, 4, 4096, 14096};
inline constexpr SampleShape SixtyFourMegabytes{"64MiB", 64u << 20, 10, 8192, 65536};

// The shape of that name, or nullptr.
inline const SampleShape* shapeNamed(const std::string& name)
{
    for (const SampleShape* shape : {&SixteenMegabytes, &SixtyFourMegabytes}) {
        if (name == shape->name)
            return shape;
    }
    return nullptr;
}

inline std::string streamName(int index)
{
    return "Stream " + std::to_string(index);
}

// Stream sizes of a shape: small ones of 100 to 3,999 bytes, large ones
// drawn from the shape's range and then scaled so that all together come
// to the shape's total.
inline std::vector<std::size_t> streamSizes(const SampleShape& shape)
{
    std::mt19937 random(2000);
    std::vector<std::size_t> sizes(StreamCount);
    std::size_t smallTotal = 0, largeTotal = 0;
    for (int i = 0; i < StreamCount; ++i) {
        if (i % shape.smallOneIn == 0) {
            sizes[i] = 100 + random() % 3900;
            smallTotal += sizes[i];
        } else {
            sizes[i] = shape.largeFrom + random() % (shape.largeTo - shape.largeFrom);
            largeTotal += sizes[i];
        }
    }
    const double scale = static_cast<double>(shape.totalBytes - smallTotal) / static_cast<double>(largeTotal);
    std::size_t total = 0;
    for (int i = 0; i < StreamCount; ++i) {
        if (i % shape.smallOneIn != 0)
            sizes[i] = std::max<std::size_t>(4096, static_cast<std::size_t>(static_cast<double>(sizes[i]) * scale));
        total += sizes[i];
    }
    sizes[1] += shape.totalBytes - std::min(total, shape.totalBytes);
    return sizes;
}

class SampleBytes {
public:
    static constexpr std::size_t PoolSize = 1 << 20;

    SampleBytes() : m_pool(PoolSize)
    {
        std::mt19937 random(16);
        for (std::uint8_t& b : m_pool)
            b = static_cast<std::uint8_t>(random());
    }

    // Calls `put(pointer, length)` for the bytes of stream `index`, `size`
    // of them, in pieces of at most the pool's size.
    template <typename Put>
    void forEachPiece(int index, std::size_t size, Put&& put) const
    {
        std::size_t at = (static_cast<std::size_t>(index) * 40009) % PoolSize;
        while (size > 0) {
            const std::size_t piece = std::min(size, PoolSize - at);
            put(m_pool.data() + at, piece);
            size -= piece;
            at = 0;
        }
    }

    // The bytes of stream `index`, whole: for checking what was written.
    std::string bytesOf(int index, std::size_t size) const
    {
        std::string bytes;
        forEachPiece(index, size,
                     [&](const std::uint8_t* p, std::size_t n) { bytes.append(reinterpret_cast<const char*>(p), n); });
        return bytes;
    }

private:
    std::vector<std::uint8_t> m_pool;
};

} // namespace freshprocess
