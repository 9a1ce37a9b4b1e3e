#include "base/core/Guarded.h"

#include "base/core/StringFormatter.h"

namespace ondrima {

void ReportSystemException(const YString&) {}

void ReportSystemExceptionIn(const char* operation) noexcept {
    try {
        ReportSystemException(Format(u"SYSTEM EXCEPTION! {0}", operation));
    } catch (...) {
        // Memory has run out even for the report, which is no reason to end the host.
    }
}

}  // namespace ondrima
