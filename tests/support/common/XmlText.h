#pragma once

#include <string>
#include <string_view>

#include "base/text/YXmlItem.h"

namespace ondrima {

/// The tree of a document given as bytes.
YXmlItem ParseXmlText(std::string_view document);

/// The tree on one line, in the compact form without its declaration: `<a x="1"><b>text</b></a>`.
std::string ToXmlText(const YXmlItem& element);

}  // namespace ondrima
