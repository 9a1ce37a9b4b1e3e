#include "base/streams/YMD5Stream.h"

#include <bit>
#include <cstring>

namespace ondrima {
namespace {

using Words = std::array<std::uint32_t, 4>;

constexpr std::size_t kBlockSize = 64;
constexpr Words kInitialState = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
constexpr Words kVariantMultipliers = {0x9e3779b1, 0x85ebca77, 0xc2b2ae3d, 0x27d4eb2f};

constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The whole part of 2^32 |sin(step + 1)|.
constexpr std::uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

/// What a step adds from the state and the message; each round of sixteen steps has its own rule.
std::uint32_t Mix(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d, const std::uint32_t (&message)[16]) {
    switch (step / 16) {
        case 0: return ((b & c) | (~b & d)) + message[step];
        case 1: return ((d & b) | (~d & c)) + message[(5 * step + 1) % 16];
        case 2: return (b ^ c ^ d) + message[(3 * step + 5) % 16];
        default: return (c ^ (b | ~d)) + message[7 * step % 16];
    }
}

void MD5Transform(Words& state, std::span<const std::uint8_t> block) {
    std::uint32_t message[16];
    std::memcpy(message, block.data(), sizeof message);

    Words work = state;
    for (int step = 0; step < 64; ++step) {
        const auto [a, b, c, d] = work;
        const std::uint32_t sum = a + Mix(step, b, c, d, message) + kSines[step];
        work = {d, b + std::rotl(sum, kRotations[step / 16][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += work[i];
}

}  // namespace

YMD5Stream::YMD5Stream(std::uint32_t variantNumber) : YHashStream(kBlockSize), variant(variantNumber) {
    Reset();
}

void YMD5Stream::Write(const void* bytes, int count) {
    if (count <= 0) return;
    YHashStream::Write(bytes, count);
    byteCount += count;
}

void YMD5Stream::Reset() {
    YHashStream::Reset();
    byteCount = 0;
    for (std::size_t i = 0; i < state.size(); ++i) state[i] = kInitialState[i] + variant * kVariantMultipliers[i];
}

void YMD5Stream::Finish() {
    const std::uint64_t bitCount = byteCount * 8;
    WriteNumber<std::uint8_t>(0x80);
    while (byteCount % kBlockSize != kBlockSize - sizeof bitCount) WriteNumber<std::uint8_t>(0);
    WriteNumber<std::uint64_t>(bitCount);
}

void YMD5Stream::WriteDigest(YStream& destination) {
    for (const std::uint32_t word : state) destination.WriteNumber<std::uint32_t>(word);
}

void YMD5Stream::ProcessBlock(std::span<const std::uint8_t> bytes) {
    MD5Transform(state, bytes);
}

}  // namespace ondrima
