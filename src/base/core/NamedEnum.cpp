/*
 * Raises the failure of ParseEnumStrictly, out of line so that the template's header needs neither
 * formatter nor exception.
 */
#include "base/core/NamedEnum.h"

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"

namespace ondrima {

void ThrowInvalidIdentifier(std::u16string_view enumName, std::u16string_view text) {
    throw YException(Format(u"Invalid {0} identifier to parse ({1}).", enumName, text));
}

}  // namespace ondrima
