/*
 * Loads the input as a resource package in two ways, from a stream and from memory, and aborts
 * unless both give the same outcome. ReadEverything turns a load into a value that can be
 * compared, so a package that only one of the loaders refuses counts as a difference, as does an
 * item that only one of them can open.
 */
#include <cstdlib>

#include "base/core/YException.h"
#include "base/text/YResourcePackage.h"

namespace ondrima {
namespace {

using Contents = std::vector<std::optional<std::vector<std::uint8_t>>>;

/// What each resource holds, with nothing for one that is corrupt; nothing at all if the package is refused.
template <class Reader>
std::optional<Contents> ReadEverything(std::span<const std::uint8_t> bytes, Reader read) {
    YMemoryStream source(bytes);
    YResourcePackage package;
    try {
        read(package, source);
    } catch (const YException&) {
        return std::nullopt;
    }
    Contents contents;
    for (const auto& item : package.Items()) {
        // Looking the item up by its id, though it is at hand, exercises the search as well.
        YResourceItem& found = package.FindItem(item->GetId());
        // Caught for each item, so that a corrupt one still takes its place in the list and the
        // rest are read.
        try {
            contents.push_back(ReadAllBytes(found.OpenStream()));
        } catch (const YException&) {
            contents.emplace_back();
        }
    }
    return contents;
}

}  // namespace
}  // namespace ondrima

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ondrima;
    const std::span bytes(data, size);
    if (ReadEverything(bytes, LoadResourcePackage) != ReadEverything(bytes, LoadResourcePackageFromMemory))
        std::abort();
    return 0;
}
