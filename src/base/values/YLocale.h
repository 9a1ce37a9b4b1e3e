#pragma once

#include "base/core/NamedEnum.h"

namespace ondrima {

/// The languages and countries that a GUI description can offer. No code asks for a particular one, so a value is
/// just a place in its list of names.
namespace YLocale {

enum class Language { Default };
enum class Country { Default };

const EnumNameTable& NamesOf(Language);
const EnumNameTable& NamesOf(Country);

}  // namespace YLocale

inline YLocale::Language ParseLanguage(std::u16string_view name) {
    return ParseEnum<YLocale::Language>(name);
}

inline YLocale::Country ParseCountry(std::u16string_view name) {
    return ParseEnum<YLocale::Country>(name);
}

}  // namespace ondrima
