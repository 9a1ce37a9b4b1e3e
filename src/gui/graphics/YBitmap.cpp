/*
 * Keeps the pixels of a bitmap either in a calloc block or in a system surface, with `bytes`
 * pointing into whichever is in use. New storage comes from Allocate, while CreateSystemBitmap
 * moves existing pixels into a surface. SourceView and ColorAt hide from readers whether the
 * pixels are colours or palette indices. CreateWithAlpha takes a premultiplied snapshot on
 * request; FlipVertical and SetPalette drop it, but code that writes through Pixels or View must
 * release it itself.
 */
#include "gui/graphics/YBitmap.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "base/core/YAllocator.h"
#include "base/core/YException.h"
#include "gui/graphics/SystemSurface.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/raster/StretchTransfer.h"

namespace ondrima {
namespace {

/// The system takes sizes in bytes as an int.
constexpr std::int64_t kMaxPixels = std::numeric_limits<int>::max() / sizeof(YColor);

/// In bytes. Index rows are padded to four as the system wants them, so that both kinds of storage look alike.
std::size_t StrideOf(int width, bool paletted) {
    // Five indices take 8 bytes; five true-colour pixels take 20 and need no padding.
    const auto count = static_cast<std::size_t>(width);
    return paletted ? (count + 3) / 4 * 4 : count * sizeof(YColor);
}

YColor Premultiplied(YColor color) {
    // The shift divides by 256: a channel of 200 at alpha 128 becomes 100.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(channel * color.a >> 8); };
    return {scale(color.b), scale(color.g), scale(color.r), color.a};
}

}  // namespace

void YBitmap::FreeBlock::operator()(void* block) const {
    std::free(block);
}

// Defined here, where SystemSurface is complete, because the unique_ptr members must be able to
// delete it.
YBitmap::YBitmap() = default;
YBitmap::~YBitmap() = default;

YBitmap::YBitmap(YSize size, BitmapStorage storage) {
    Create(size, storage);
}

// The copy gets a clip rectangle over the whole bitmap and does not take over the current points.
YBitmap::YBitmap(const YBitmap& other) : YBaseBitmap() {
    Allocate(other.GetSize(), BitmapStorage::Memory, other.palette.get());
    CopyRowsFrom(other);
}

YBitmap::YBitmap(YBitmap&& other) noexcept {
    *this = std::move(other);
}

YBitmap& YBitmap::operator=(const YBitmap& other) {
    // The copy is made first, so if that throws, this bitmap keeps its contents.
    return *this = YBitmap(other);
}

YBitmap& YBitmap::operator=(YBitmap&& other) noexcept {
    if (this == &other) return *this;
    YBaseBitmap::operator=(other);
    bytes = other.bytes;
    memory = std::move(other.memory);
    systemBitmap = std::move(other.systemBitmap);
    palette = std::move(other.palette);
    alphaBitmap = std::move(other.alphaBitmap);
    // Clears the `bytes` of `other`, which still points into storage that is now ours. In a
    // self-move this would free the pixels, hence the test at the top.
    other.Free();
    return *this;
}

void YBitmap::Create(YSize size, BitmapStorage storage) {
    if (size != GetSize() || IsPaletted()) Allocate(size, storage, nullptr);
}

void YBitmap::CreatePaletted(YSize size, const YPalette& colors) {
    if (size == GetSize() && IsPaletted()) return;
    const YPalette kept = colors;  // They may be our own, which Allocate frees.
    Allocate(size, BitmapStorage::System, &kept);
}

void YBitmap::Free() {
    alphaBitmap.reset();
    systemBitmap.reset();
    memory.reset();
    palette.reset();
    bytes = nullptr;
    SetSize({});
}

void YBitmap::Allocate(YSize size, BitmapStorage storage, const YPalette* colors) {
    // The old contents go first, and palette and size are set last, so a throw in between leaves a
    // valid empty bitmap. `colors` must not point to our own palette, which is gone after this.
    Free();
    if (size.IsEmpty()) return;
    // Indices have the same limit, because drawing expands them.
    if (std::int64_t{size.width} * size.height > kMaxPixels) ThrowOutOfMemory();

    std::unique_ptr<YPalette> ownColors = colors ? std::make_unique<YPalette>(*colors) : nullptr;
    if (storage == BitmapStorage::System && SystemSurface::IsAvailable()) {
        systemBitmap = SystemSurface::Create(size, colors);
        if (!systemBitmap) throw YException(u"Could not create system bitmap with direct access.");
        bytes = systemBitmap->GetBits();
    } else {
        // calloc touches no pages, so a file that only claims to be huge costs nothing.
        memory.reset(std::calloc(size.height, StrideOf(size.width, colors != nullptr)));
        if (!memory) ThrowOutOfMemory();
        bytes = memory.get();
    }
    palette = std::move(ownColors);
    SetSize(size);
}

void YBitmap::CopyFrom(const YBitmap& other) {
    *this = other;
}

void YBitmap::CopyRowsFrom(const YBitmap& other) {
    for (int y = 0; y < GetHeight(); ++y) std::ranges::copy(other.Row(y), Row(y).begin());
}

void YBitmap::Resize(YSize size) {
    if (size == GetSize() || size == YSize{}) return;
    // Built completely before it replaces this bitmap, so a failed allocation changes nothing.
    YBitmap resized(size, BitmapStorage::System);
    std::vector<YColor> expanded;
    StretchBltKernel(resized.View(), resized.GetBounds(), SourceView(expanded), GetBounds(), 255, YColorOp::Copy);
    *this = std::move(resized);
}

void YBitmap::FlipVertical() {
    // With 5 rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < GetHeight() / 2; ++y) std::ranges::swap_ranges(Row(y), Row(GetHeight() - 1 - y));
    ReleaseAlphaBitmap();
}

std::span<std::uint8_t> YBitmap::Row(int y) const {
    const std::size_t stride = StrideOf(GetWidth(), IsPaletted());
    return {static_cast<std::uint8_t*>(bytes) + y * stride, IsPaletted() ? GetWidth() : stride};
}

YColor YBitmap::ColorAt(int x, int y) const {
    return IsPaletted() ? (*palette)[Row(y)[x]] : Pixels()[static_cast<std::size_t>(y) * GetWidth() + x];
}

PixelView YBitmap::View() {
    if (IsPaletted()) return {};
    return {Pixels().data(), GetWidth(), GetHeight(), GetClipRect()};
}

ConstPixelView YBitmap::SourceView(std::vector<YColor>& expanded) const {
    // Here the view refers to the bitmap's own pixels, and `expanded` is left as it was.
    if (!IsPaletted()) return {Pixels().data(), GetWidth(), GetHeight()};
    expanded.clear();
    expanded.reserve(static_cast<std::size_t>(GetWidth()) * GetHeight());
    for (int y = 0; y < GetHeight(); ++y)
        for (const std::uint8_t index : Row(y)) expanded.push_back((*palette)[index]);
    return {expanded.data(), GetWidth(), GetHeight()};
}

void YBitmap::SetPalette(const YPalette& colors) {
    *palette = colors;
    // The surface was given the palette when it was created, and the snapshot holds colours
    // already looked up, so neither would notice the new one.
    if (systemBitmap) systemBitmap->SetPalette(colors);
    ReleaseAlphaBitmap();
}

void YBitmap::ExtractAlphaMask(YAlphaMask& mask) const {
    mask.Create(GetSize());
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < GetWidth(); ++x) mask.SetCoverage(x, y, ColorAt(x, y).a);
}

SystemSurface* YBitmap::CreateSystemBitmap() {
    std::unique_ptr<SystemSurface> surface = IsEmpty() ? nullptr : SystemSurface::Create(GetSize(), palette.get());
    if (!surface) return nullptr;
    // Rows are laid out alike in both kinds of storage, so one copy moves them all, padding
    // included. It must come before the old storage is released; pointers and spans taken earlier
    // are invalid afterwards.
    std::copy_n(static_cast<const std::uint8_t*>(bytes), GetHeight() * StrideOf(GetWidth(), IsPaletted()),
                static_cast<std::uint8_t*>(surface->GetBits()));
    bytes = surface->GetBits();
    systemBitmap = std::move(surface);
    memory.reset();
    return systemBitmap.get();
}

const SystemSurface* YBitmap::CreateWithAlpha() const {
    // Goes first, so that no outdated snapshot survives a failure.
    ReleaseAlphaBitmap();
    if (!SystemSurface::IsAvailable()) return nullptr;
    std::vector<YColor> expanded;
    const ConstPixelView source = SourceView(expanded);
    alphaBitmap = SystemSurface::Create(GetSize());
    if (!alphaBitmap) throw YException(u"Could not create system bitmap with alpha.");
    std::transform(source.pixels, source.pixels + source.width * source.height,
                   static_cast<YColor*>(alphaBitmap->GetBits()), Premultiplied);
    return alphaBitmap.get();
}

void YBitmap::ReleaseAlphaBitmap() const {
    alphaBitmap.reset();
}

}  // namespace ondrima
