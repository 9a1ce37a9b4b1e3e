#pragma once

#include <cstdint>
#include <span>

namespace ondrima {

/// The module's resource package, which the build makes from resources/ and links in: the product's pictures and, as
/// the resource "ystyle", the default style. For ModuleImage::embeddedPackage.
std::span<const std::uint8_t> EmbeddedPackage();

}  // namespace ondrima
