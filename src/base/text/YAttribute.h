#pragma once

#include "base/core/YString.h"

namespace ondrima {

/// A named text: an attribute of a markup element, a form field, a header of a reply.
struct YAttribute {
    YString name;
    YString value;
};

}  // namespace ondrima
