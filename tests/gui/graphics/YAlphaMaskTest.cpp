/*
 * Builds masks pixel by pixel, from a bitmap's alpha channel and from file words, then reads them
 * back through GetCoverage, View or a bitmap. A mask is split into sectors of 16 by 16 pixels,
 * each either one uniform value or a block of 256 bytes. The table of covered runs comes from
 * BuildRuns and is dropped by a later write.
 */
#include "gui/graphics/YAlphaMask.h"

#include <gtest/gtest.h>

#include "support/common/Throws.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

constexpr std::uint32_t kTerminator = 0x4B53414D;  // "MASK"

void LoadMask(YAlphaMask& mask, const std::vector<std::uint32_t>& words) {
    LoadAlphaMaskFromMemory(mask, {reinterpret_cast<const std::uint8_t*>(words.data()), words.size() * 4});
}

TEST(AlphaMask, ListsItsCoveredSpansAcrossSectors) {
    // Columns 0 to 15, 16 to 31 and 32 make three sectors, so sectors[2] holds column 32 alone.
    YAlphaMask mask({33, 2});
    for (const YPoint point : {YPoint{15, 0}, {16, 0}, {18, 0}, {0, 1}}) mask.SetCoverage(point.x, point.y, 9);
    mask.SetCoverage(32, 1, 0);
    EXPECT_FALSE(mask.View().sectors[2].data) << "writing a sector's own value keeps it uniform";
    EXPECT_FALSE(mask.View().runs);

    mask.BuildRuns();
    // Each run is row, first and last column, both included; 15 and 16 join although a sector
    // border lies between them.
    EXPECT_TRUE(std::ranges::equal(*mask.View().runs, std::vector<MaskRun>{{0, 15, 16}, {0, 18, 18}, {1, 0, 0}}));
    mask.SetCoverage(17, 0, 1);
    EXPECT_FALSE(mask.View().runs) << "a stale table would hide the new pixel";
}

TEST(AlphaMask, CarriesTheAlphaChannelFromBitmapToBitmap) {
    YBitmap bitmap;
    bitmap.CreatePaletted({2, 1}, {YColor{1, 2, 3, 128}, YColor{1, 2, 3, 255}});
    bitmap.RowBytes(0)[1] = 1;
    YAlphaMask mask;
    bitmap.ExtractAlphaMask(mask);
    mask.ToBitmap(bitmap, {7, 8, 9, 127});
    EXPECT_EQ(ColorsOf(bitmap), (std::vector<YColor>{{7, 8, 9, 64}, {7, 8, 9, 127}}));
}

TEST(AlphaMaskFile, HoldsUniformAndFullSectors) {
    // After width, height and three more words comes a state for each sector: 0 is followed by one
    // value, whose low byte 0x80 counts, and 1 by 256 bytes.
    std::vector<std::uint32_t> file{18, 2, 7, 7, 7, 0, 0xFFFFFF80, 1};
    // Byte n of the block gets the value n, so column 17, row 1 reads byte 1 * 16 + 1 = 17.
    for (std::uint32_t i = 0; i < 256; i += 4) file.push_back(0x03020100 + i * 0x01010101);
    file.push_back(kTerminator);
    YAlphaMask mask;
    LoadMask(mask, file);
    EXPECT_EQ(mask.GetSize(), (YSize{18, 2}));
    EXPECT_EQ(mask.GetCoverage(15, 1), 0x80);
    EXPECT_EQ(mask.GetCoverage(17, 1), 17);
}

TEST(AlphaMaskFile, IsRefusedWhenBroken) {
    const struct {
        std::vector<std::uint32_t> file;
        const char16_t* message;
    } cases[] = {
        {{1, 1, 0}, u"Could not read required data from stream."},
        {{1, 1, 0, 0, 0, 1, 5, kTerminator}, u"Could not read required data from stream."},
        {{1, 1, 0, 0, 0, 2, 0, kTerminator}, u"Invalid file contents. Invalid sector state."},
        {{1, 1, 0, 0, 0, 0, 0, 0}, u"Invalid file contents. No alpha mask terminator found."},
        {{0xFFFFFFFF, 1, 0, 0, 0, kTerminator}, u"Invalid file contents. "},
        {{0x100000, 1, 0, 0, 0, kTerminator}, u"Invalid file contents. "},
        {{500000, 500000, 0, 0, 0, kTerminator}, u"Invalid file contents. "},
    };
    for (const auto& each : cases) {
        YAlphaMask mask;
        EXPECT_YEXCEPTION(LoadMask(mask, each.file), each.message, YErrorCode::Stream);
    }
}

}  // namespace
}  // namespace ondrima
