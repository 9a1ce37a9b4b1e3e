/*
 * Supplies the two tables that give languages and countries their names and, by the place of each
 * name, their numbers. The overloads are told apart by the type of the argument alone: its value
 * is ignored, so YValueEnum can call NamesOf(Enum{}) for either type. Each table is a
 * function-local static, which is built once, even if several threads make the first call
 * together, and then keeps its address until the program ends. YValueEnumBase relies on that,
 * since it keeps a pointer to the table and asks it for the count, the names and the indices.
 */
#include "base/values/YLocale.h"

namespace ondrima::YLocale {

// A language's number is its place here: "Default" is 0, which matches Language::Default, "C" is 1
// and "Abkhazian" 2. The others have no enumerator but are valid values all the same, because an
// enum class without a stated type has int beneath it. "Default" must stay first, and a name
// inserted in the middle moves the numbers of those after it, which matters wherever a number is
// kept instead of a name. "Nynorsk" stands at the end, after "Zulu", so the list must not be
// searched as if it were sorted.
const EnumNameTable& NamesOf(Language) {
    // clang-format off
    static const EnumNameTable names{
        u"Default", u"C", u"Abkhazian", u"Afan", u"Afar", u"Afrikaans", u"Albanian", u"Amharic", u"Arabic", u"Armenian",
        u"Assamese", u"Aymara", u"Azerbaijani", u"Bashkir", u"Basque", u"Bengali", u"Bhutani", u"Bihari", u"Bislama",
        u"Breton", u"Bulgarian", u"Burmese", u"Byelorussian", u"Cambodian", u"Catalan", u"Chinese", u"Corsican",
        u"Croatian", u"Czech", u"Danish", u"Dutch", u"English", u"Esperanto", u"Estonian", u"Faroese", u"Fiji",
        u"Finnish", u"French", u"Frisian", u"Gaelic", u"Galician", u"Georgian", u"German", u"Greek", u"Greenlandic",
        u"Guarani", u"Gujarati", u"Hausa", u"Hebrew", u"Hindi", u"Hungarian", u"Icelandic", u"Indonesian",
        u"Interlingua", u"Interlingue", u"Inuktitut", u"Inupiak", u"Irish", u"Italian", u"Japanese", u"Javanese",
        u"Kannada", u"Kashmiri", u"Kazakh", u"Kinyarwanda", u"Kirghiz", u"Korean", u"Kurdish", u"Kurundi", u"Laothian",
        u"Latin", u"Latvian", u"Lingala", u"Lithuanian", u"Macedonian", u"Malagasy", u"Malay", u"Malayalam", u"Maltese",
        u"Maori", u"Marathi", u"Moldavian", u"Mongolian", u"Nauru", u"Nepali", u"Norwegian", u"Occitan", u"Oriya",
        u"Pashto", u"Persian", u"Polish", u"Portuguese", u"Punjabi", u"Quechua", u"RhaetoRomance", u"Romanian",
        u"Russian", u"Samoan", u"Sangho", u"Sanskrit", u"Serbian", u"SerboCroatian", u"Sesotho", u"Setswana", u"Shona",
        u"Sindhi", u"Singhalese", u"Siswati", u"Slovak", u"Slovenian", u"Somali", u"Spanish", u"Sundanese", u"Swahili",
        u"Swedish", u"Tagalog", u"Tajik", u"Tamil", u"Tatar", u"Telugu", u"Thai", u"Tibetan", u"Tigrinya", u"Tonga",
        u"Tsonga", u"Turkish", u"Turkmen", u"Twi", u"Uigur", u"Ukrainian", u"Urdu", u"Uzbek", u"Vietnamese", u"Volapuk",
        u"Welsh", u"Wolof", u"Xhosa", u"Yiddish", u"Yoruba", u"Zhuang", u"Zulu", u"Nynorsk"
    };
    // clang-format on
    return names;
}

// Places count as for the languages: "Default" is 0, "Afghanistan" 1 and "Albania" 2. Without a
// text function, a YValueEnum stores the name itself, so after a change of spelling a text stored
// under the old one selects the fallback. The order is only roughly alphabetical: "IvoryCoast"
// stands between "CostaRica" and "Croatia". "Nauru" and "Tonga" are languages as well, but each
// table numbers them on its own, so an index means nothing without its type.
const EnumNameTable& NamesOf(Country) {
    // clang-format off
    static const EnumNameTable names{
        u"Default", u"Afghanistan", u"Albania", u"Algeria", u"AmericanSamoa", u"Andorra", u"Angola", u"Anguilla",
        u"Antarctica", u"AntiguaAndBarbuda", u"Argentina", u"Armenia", u"Aruba", u"Australia", u"Austria",
        u"Azerbaijan", u"Bahamas", u"Bahrain", u"Bangladesh", u"Barbados", u"Belarus", u"Belgium", u"Belize", u"Benin",
        u"Bermuda", u"Bhutan", u"Bolivia", u"BosniaAndHerzegowina", u"Botswana", u"BouvetIsland", u"Brazil",
        u"BritishIndianOceanTerritory", u"BruneiDarussalam", u"Bulgaria", u"BurkinaFaso", u"Burundi", u"Cambodia",
        u"Cameroon", u"Canada", u"CapeVerde", u"CaymanIslands", u"CentralAfricanRepublic", u"Chad", u"Chile", u"China",
        u"ChristmasIsland", u"CocosIslands", u"Colombia", u"Comoros", u"DemocraticRepublicOfCongo",
        u"PeoplesRepublicOfCongo", u"CookIslands", u"CostaRica", u"IvoryCoast", u"Croatia", u"Cuba", u"Cyprus",
        u"CzechRepublic", u"Denmark", u"Djibouti", u"Dominica", u"DominicanRepublic", u"EastTimor", u"Ecuador",
        u"Egypt", u"ElSalvador", u"EquatorialGuinea", u"Eritrea", u"Estonia", u"Ethiopia", u"FalklandIslands",
        u"FaroeIslands", u"Fiji", u"Finland", u"France", u"MetropolitanFrance", u"FrenchGuiana", u"FrenchPolynesia",
        u"FrenchSouthernTerritories", u"Gabon", u"Gambia", u"Georgia", u"Germany", u"Ghana", u"Gibraltar", u"Greece",
        u"Greenland", u"Grenada", u"Guadeloupe", u"Guam", u"Guatemala", u"Guinea", u"GuineaBissau", u"Guyana", u"Haiti",
        u"HeardAndMcDonaldIslands", u"Honduras", u"HongKong", u"Hungary", u"Iceland", u"India", u"Indonesia", u"Iran",
        u"Iraq", u"Ireland", u"Israel", u"Italy", u"Jamaica", u"Japan", u"Jordan", u"Kazakhstan", u"Kenya", u"Kiribati",
        u"DemocraticRepublicOfKorea", u"RepublicOfKorea", u"Kuwait", u"Kyrgyzstan", u"Lao", u"Latvia", u"Lebanon",
        u"Lesotho", u"Liberia", u"LibyanArabJamahiriya", u"Liechtenstein", u"Lithuania", u"Luxembourg", u"Macau",
        u"Macedonia", u"Madagascar", u"Malawi", u"Malaysia", u"Maldives", u"Mali", u"Malta", u"MarshallIslands",
        u"Martinique", u"Mauritania", u"Mauritius", u"Mayotte", u"Mexico", u"Micronesia", u"Moldova", u"Monaco",
        u"Mongolia", u"Montserrat", u"Morocco", u"Mozambique", u"Myanmar", u"Namibia", u"Nauru", u"Nepal",
        u"Netherlands", u"NetherlandsAntilles", u"NewCaledonia", u"NewZealand", u"Nicaragua", u"Niger", u"Nigeria",
        u"Niue", u"NorfolkIsland", u"NorthernMarianaIslands", u"Norway", u"Oman", u"Pakistan", u"Palau",
        u"PalestinianTerritory", u"Panama", u"PapuaNewGuinea", u"Paraguay", u"Peru", u"Philippines", u"Pitcairn",
        u"Poland", u"Portugal", u"PuertoRico", u"Qatar", u"Reunion", u"Romania", u"RussianFederation", u"Rwanda",
        u"SaintKittsAndNevis", u"StLucia", u"StVincentAndTheGrenadines", u"Samoa", u"SanMarino", u"SaoTomeAndPrincipe",
        u"SaudiArabia", u"Senegal", u"Seychelles", u"SierraLeone", u"Singapore", u"Slovakia", u"Slovenia",
        u"SolomonIslands", u"Somalia", u"SouthAfrica", u"SouthGeorgiaAndTheSouthSandwichIslands", u"Spain", u"SriLanka",
        u"StHelena", u"StPierreAndMiquelon", u"Sudan", u"Suriname", u"SvalbardAndJanMayenIslands", u"Swaziland",
        u"Sweden", u"Switzerland", u"SyrianArabRepublic", u"Taiwan", u"Tajikistan", u"Tanzania", u"Thailand", u"Togo",
        u"Tokelau", u"Tonga", u"TrinidadAndTobago", u"Tunisia", u"Turkey", u"Turkmenistan", u"TurksAndCaicosIslands",
        u"Tuvalu", u"Uganda", u"Ukraine", u"UnitedArabEmirates", u"UnitedKingdom", u"UnitedStates",
        u"UnitedStatesMinorOutlyingIslands", u"Uruguay", u"Uzbekistan", u"Vanuatu", u"VaticanCityState", u"Venezuela",
        u"VietNam", u"BritishVirginIslands", u"USVirginIslands", u"WallisAndFutunaIslands", u"WesternSahara", u"Yemen",
        u"Yugoslavia", u"Zambia", u"Zimbabwe"
    };
    // clang-format on
    return names;
}

}  // namespace ondrima::YLocale
