#pragma once

#include <vector>

#include "base/streams/YStream.h"

namespace ondrima {

/// A write-only stream that digests what it is given, block by block. Write, Finish once, then take the digest.
class YHashStream : public YStream {
public:
    void Write(const void* bytes, int count) override;

    /// Starts a new message.
    virtual void Reset() { waiting = 0; }
    /// Ends the message. Unless overridden, fills the last block with zeros.
    virtual void Finish();

    virtual void WriteDigest(YStream& destination) = 0;
    virtual int GetDigestSize() const = 0;

protected:
    explicit YHashStream(std::size_t blockSize) : block(blockSize) {}

    virtual void ProcessBlock(std::span<const std::uint8_t> bytes) = 0;

private:
    std::vector<std::uint8_t> block;
    std::size_t waiting = 0;  // The bytes at the start of `block` that are not processed yet.
};

/// The digest of a finished stream in upper-case hexadecimal.
YString DigestToHex(YHashStream& hash);

}  // namespace ondrima
