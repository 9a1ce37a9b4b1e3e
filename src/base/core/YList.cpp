/*
 * Throws out of line, so YList.h itself includes no YException.h.
 */
#include "base/core/YList.h"

#include "base/core/YException.h"

namespace ondrima {

void ThrowIndexOutOfRange() {
    throw YException(u"Index out of range.");
}

}  // namespace ondrima
