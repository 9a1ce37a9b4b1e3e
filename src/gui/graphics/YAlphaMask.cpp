/*
 * Keeps a coverage value for each pixel in sectors, which hold either one value for all their
 * pixels or an array of their own. A mask is filled from a stream or by SetCoverage. BuildRuns
 * then lists the covered stretches of each row, and View passes them on with the sectors. Changes
 * discard the runs, so BuildRuns has to be called again after the last one.
 */
#include "gui/graphics/YAlphaMask.h"

#include <array>
#include <limits>

#include "base/streams/InvalidFile.h"
#include "base/streams/YMemoryStream.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {
namespace {

enum class SectorState : std::int32_t { Uniform = 0, Full = 1 };

constexpr int kUnusedHeaderBytes = 12;
constexpr std::array kTerminator{'M', 'A', 'S', 'K'};

constexpr int kMaxSectorsASide = std::numeric_limits<std::int16_t>::max();
/// Keeps a header from claiming more memory than any real mask needs.
constexpr int kMaxSectors = 1 << 20;

YSize ReadMaskHeader(YStream& stream) {
    // The braces matter: they guarantee that the width is read before the height.
    const YSize size{stream.ReadNumber<std::int32_t>(), stream.ReadNumber<std::int32_t>()};
    std::array<char, kUnusedHeaderBytes> unused;
    stream.ReadExactly(unused.data(), unused.size());

    if (size.width < 0 || size.height < 0) ThrowInvalidFile();
    const int columns = MaskSector::CountFor(size.width);
    const int rows = MaskSector::CountFor(size.height);
    // The sides are tested first, which keeps the product within an int: 32767 * 32767 is below
    // 2^31.
    if (columns > kMaxSectorsASide || rows > kMaxSectorsASide || columns * rows > kMaxSectors) ThrowInvalidFile();
    return size;
}

void ReadSector(YStream& stream, MaskSector& sector) {
    switch (static_cast<SectorState>(stream.ReadNumber<std::int32_t>())) {
        // Without data the sector counts as uniform. The value takes four bytes in the file, of
        // which the lowest is kept.
        case SectorState::Uniform: sector.value = static_cast<std::uint8_t>(stream.ReadNumber<std::int32_t>()); return;
        case SectorState::Full:
            sector.data = std::make_unique<MaskSector::Data>();
            stream.ReadExactly(sector.data->data(), sizeof(MaskSector::Data));
            return;
    }
    ThrowInvalidFile(u"Invalid sector state.");
}

}  // namespace

void YAlphaMask::Create(YSize size) {
    runs.reset();
    sectors.clear();
    // The size is set again only after resize, so a failed allocation leaves a consistent empty
    // mask.
    SetSize({});
    if (size.IsEmpty()) return;
    sectors.resize(static_cast<std::size_t>(MaskSector::CountFor(size.width)) * MaskSector::CountFor(size.height));
    SetSize(size);
}

void YAlphaMask::SetCoverage(int x, int y, std::uint8_t coverage) {
    runs.reset();
    MaskSector& sector = sectors[IndexOf(x, y)];
    if (!sector.data) {
        // A uniform sector gets its array only when a pixel really differs. The array is filled
        // with the old value first, so the other pixels keep theirs.
        if (coverage == sector.value) return;
        sector.data = std::make_unique<MaskSector::Data>();
        sector.data->fill(sector.value);
    }
    (*sector.data)[MaskSector::OffsetOf(x, y)] = coverage;
}

void YAlphaMask::BuildRuns() {
    std::vector<MaskRun> found;
    for (int y = 0; y < GetHeight(); ++y) {
        for (int x = 0; x < GetWidth(); ++x) {
            if (GetCoverage(x, y) == 0) continue;
            // Column 0 always starts a new run, so none continues from the row above. Both ends
            // are included: the coverages 0 5 5 0 7 give the runs 1..2 and 4..4.
            if (x == 0 || GetCoverage(x - 1, y) == 0) found.push_back({y, x, x});
            found.back().x2 = x;
        }
    }
    runs = std::move(found);
}

MaskView YAlphaMask::View() const {
    MaskView view{sectors, GetWidth(), GetHeight()};
    if (runs) view.runs = *runs;
    return view;
}

void YAlphaMask::ToBitmap(YBitmap& bitmap, YColor color) const {
    bitmap.Create(GetSize(), BitmapStorage::System);
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < GetWidth(); ++x) bitmap.At(x, y) = ScaledAlpha(color, GetCoverage(x, y));
    bitmap.ReleaseAlphaBitmap();
}

void LoadAlphaMask(YAlphaMask& mask, YStream& stream) {
    // The header is checked before Create, so a bad one leaves the mask as it was. Create also
    // fixes how many sectors follow; an empty mask has none, but still needs the terminator.
    mask.Create(ReadMaskHeader(stream));
    for (MaskSector& sector : mask.sectors) ReadSector(stream, sector);
    std::array<char, kTerminator.size()> terminator;
    stream.ReadExactly(terminator.data(), terminator.size());
    if (terminator != kTerminator) ThrowInvalidFile(u"No alpha mask terminator found.");
}

void LoadAlphaMaskFromMemory(YAlphaMask& mask, std::span<const std::uint8_t> file) {
    YMemoryStream stream(file);
    LoadAlphaMask(mask, stream);
}

}  // namespace ondrima
