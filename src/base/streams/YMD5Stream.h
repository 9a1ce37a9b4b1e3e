#pragma once

#include <array>

#include "base/streams/YHashStream.h"

namespace ondrima {

/// MD5 (RFC 1321): a checksum that the online services expect, not a safeguard.
class YMD5Stream final : public YHashStream {
public:
    /// Variant 0 is the standard digest; any other number starts from a state of its own.
    explicit YMD5Stream(std::uint32_t variantNumber = 0);

    void Write(const void* bytes, int count) override;
    void Reset() override;
    void Finish() override;
    void WriteDigest(YStream& destination) override;
    int GetDigestSize() const override { return sizeof state; }

private:
    void ProcessBlock(std::span<const std::uint8_t> bytes) override;

    std::uint32_t variant;
    std::uint64_t byteCount = 0;
    std::array<std::uint32_t, 4> state;
};

}  // namespace ondrima
