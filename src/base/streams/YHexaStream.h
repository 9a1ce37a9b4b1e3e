#pragma once

#include "base/streams/YDispatchStream.h"

namespace ondrima {

/// Writes each byte to the inner stream as two upper-case hexadecimal digits, and reads digits of either case back.
/// Offsets, positions and sizes count bytes, not digits.
class YHexaStream : public YDispatchStream {
public:
    using YDispatchStream::YDispatchStream;

    void Write(const void* bytes, int count) override;
    /// Drops a last digit that has no partner; throws on a character that is no digit.
    int Read(void* buffer, int count) override;
    void Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t GetPosition() override;
    std::int64_t GetSize() override;
};

/// The hexadecimal text of the rest of the stream, or with `rewind` of all of it.
YString EncodeHex(YStream& stream, bool rewind);

}  // namespace ondrima
