#include "base/streams/YWriteBuffer.h"

#include <utility>

#include "base/streams/YStream.h"

namespace ondrima {

YWriteBuffer::~YWriteBuffer() {
    try {
        Flush();
    } catch (...) {
        // Bytes are left only when the writer has failed, and its exception is the one to report.
    }
}

void YWriteBuffer::Flush() {
    // Emptied first, so that a block which failed half way is not written a second time.
    if (count > 0) stream.WriteBytes({bytes.data(), std::exchange(count, 0)});
}

}  // namespace ondrima
