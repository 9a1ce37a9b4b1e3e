#pragma once

#include "base/streams/YStream.h"

namespace ondrima {

/// The base of a filter that is tied to one inner stream, which must outlive it.
class YDispatchStream : public YStream {
public:
    explicit YDispatchStream(YStream& innerStream) : inner(innerStream) {}

    void Flush() override { inner.Flush(); }
    bool IsEOF() override { return inner.IsEOF(); }

protected:
    YStream& inner;
};

}  // namespace ondrima
