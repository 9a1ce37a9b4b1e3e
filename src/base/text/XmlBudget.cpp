#include "base/text/XmlBudget.h"

#include "base/text/YMLTextSource.h"

namespace ondrima {

void XmlBudget::CountBytes(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        if (afterOpening && byte != '/' && byte != '!' && byte != '?') CountElement();
        afterOpening = byte == '<';
        if (byte == '=') CountAttribute();
    }
}

void XmlBudget::ThrowOverBudget() {
    ThrowInvalidMarkup("The document has too many elements or attributes.");
}

}  // namespace ondrima
