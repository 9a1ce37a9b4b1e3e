#include "gui/skin/EmbeddedPackage.h"

// The assembler takes in the file at once; a compiler would chew on a megabyte of numbers for seconds.
asm(".section " ONDRIMA_CONSTANTS_SECTION "\n"
    ".globl ondrimaPackageBegin, ondrimaPackageEnd\n"
    "ondrimaPackageBegin: .incbin \"" ONDRIMA_PACKAGE_FILE "\"\n"
    "ondrimaPackageEnd:\n"
    ".text");

extern "C" const std::uint8_t ondrimaPackageBegin[], ondrimaPackageEnd[];

namespace ondrima {

std::span<const std::uint8_t> EmbeddedPackage() {
    return {ondrimaPackageBegin, ondrimaPackageEnd};
}

}  // namespace ondrima
