#include "base/streams/YHashStream.h"

#include <algorithm>

#include "base/core/YException.h"
#include "base/streams/YHexaStream.h"
#include "base/streams/YMemoryStream.h"

namespace ondrima {

void YHashStream::Write(const void* bytes, int count) {
    if (block.empty()) throw YException(Translate(u"Cryptographic hash stream has not been initialized."));
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes), std::max(count, 0))) {
        block[waiting++] = byte;
        if (waiting < block.size()) continue;
        ProcessBlock(block);
        waiting = 0;
    }
}

void YHashStream::Finish() {
    if (waiting > 0) WriteZeros(static_cast<int>(block.size() - waiting));
}

YString DigestToHex(YHashStream& hash) {
    YMemoryStream digest;
    hash.WriteDigest(digest);
    return EncodeHex(digest, true);
}

}  // namespace ondrima
