/*
 * Each path is a drive prefix and a folder, joined from macros at compile time.
 */
#include "support/common/Locations.h"

namespace ondrima {

std::string SourceFolder() {
    return ONDRIMA_DRIVE ONDRIMA_SOURCE_DIR;
}

std::string ProgramFolder() {
    return ONDRIMA_DRIVE ONDRIMA_PROGRAM_DIR;
}

std::string TestFontFolder() {
    return ONDRIMA_DRIVE ONDRIMA_FONT_DIR;
}

}  // namespace ondrima
