#include "base/streams/YReadBuffer.h"

#include <algorithm>

#include "base/streams/YStream.h"

namespace ondrima {

bool YReadBuffer::Refill() {
    count = std::max(0, stream.Read(bytes.data(), static_cast<int>(bytes.size())));
    position = 0;
    return count > 0;
}

}  // namespace ondrima
