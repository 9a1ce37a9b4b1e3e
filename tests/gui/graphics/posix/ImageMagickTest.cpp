// ImageMagick as the independent judge of the image files.

#include <gtest/gtest.h>

#include "base/streams/YMemoryStream.h"
#include "gui/graphics/ImageFiles.h"
#include "support/common/RunProgram.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

// Encode spells the same size out as the text 13x9, so the two must change together. At 1 bit per
// pixel a row of 13 fills two bytes and leaves 3 bits over.
constexpr YSize kSize{13, 9};  // Neither rows nor interlacing passes come out even.

/// A picture of `count` colours, which a file of few bits can hold exactly.
YBitmap Picture(int count, YColor (*colorOf)(std::uint8_t level)) {
    YBitmap bitmap(kSize);
    // Seven shares no factor with a power of two, so the steps reach each of `count` levels before
    // one repeats, if the picture has pixels enough. For a count of 4 the levels run 0, 255, 170,
    // 85. A count of 1 would divide by zero.
    for (int i = 0; YColor & pixel : bitmap.Pixels()) pixel = colorOf(i++ * 7 % count * 255 / (count - 1));
    return bitmap;
}

YColor OpaqueGrey(std::uint8_t level) {
    return {level, level, level, 255};
}
// Alpha runs from 1 to 128, so no pixel is fully clear or fully opaque.
YColor TranslucentGrey(std::uint8_t level) {
    return OpaqueGrey(level).WithAlpha(level / 2 + 1);
}
YColor Colored(std::uint8_t level) {
    // Red and green add up to 255, an odd sum, so they always differ and no colour is a grey.
    return YColor::FromRgb(level, 255 - level, level / 3);
}
YColor Translucent(std::uint8_t level) {
    return Colored(level).WithAlpha(level / 2 + 1);
}

// The view borrows the pixels, which must outlive it. As input for `bgra:-` they must lie in
// memory as blue, green, red, alpha.
std::string_view BytesOf(std::span<const YColor> colors) {
    return {reinterpret_cast<const char*>(colors.data()), colors.size_bytes()};
}

// The options follow the input, so they act on the output, and the last one must name it, as
// `png:-` does.
std::string Encode(const YBitmap& picture, const std::vector<std::string>& options) {
    std::vector<std::string> command{"convert", "-size", "13x9", "-depth", "8", "bgra:-"};
    command.insert(command.end(), options.begin(), options.end());
    return OutputOf(command, BytesOf(picture.Pixels()));
}

TEST(ImageMagick, WritesPngFilesOfEveryColourTypeThatWeRead) {
    const struct {
        int colorType;
        std::vector<int> depths;
        YColor (*colorOf)(std::uint8_t);
    } cases[] = {{0, {1, 2, 4, 8, 16}, OpaqueGrey},
                 {2, {8, 16}, Colored},
                 {3, {1, 2, 4, 8}, Colored},
                 {4, {8, 16}, TranslucentGrey},
                 {6, {8, 16}, Translucent}};
    for (const auto& [colorType, depths, colorOf] : cases) {
        for (const int depth : depths) {
            for (const bool interlaced : {false, true}) {
                SCOPED_TRACE(testing::Message() << "type " << colorType << ", " << depth << " bits, " << interlaced);
                // YColor holds 8 bits a channel, so a 16-bit file is tested with 256 levels too.
                const YBitmap picture = Picture(1 << std::min(depth, 8), colorOf);
                const std::string png =
                    Encode(picture, {"-define", "png:color-type=" + std::to_string(colorType), "-define",
                                     "png:bit-depth=" + std::to_string(depth), "-define", "png:exclude-chunk=bKGD",
                                     "-interlace", interlaced ? "PNG" : "None", "png:-"});
                // After 8 bytes of signature, 8 of chunk length and type and 8 of width and height
                // come depth at 24 and colour type at 25, with interlacing at 28. Without this
                // check another choice by the encoder would go unnoticed.
                ASSERT_EQ((std::vector<int>{png.at(24), png.at(25), png.at(28)}),
                          (std::vector<int>{depth, colorType, interlaced}))
                    << "the header is not what was asked for";

                YMemoryStream file(png.data(), png.size());
                YBitmap loaded;
                LoadPNG(loaded, file);
                EXPECT_EQ(ColorsOf(loaded), ColorsOf(picture));
                EXPECT_EQ(loaded.IsPaletted(), colorType == 0 || colorType == 3);
            }
        }
    }
}

TEST(ImageMagick, ReadsOurPngFiles) {
    YPalette palette;
    for (int i = 0; i < 256; ++i) palette[i] = Translucent(i);
    YBitmap paletted;
    paletted.CreatePaletted(kSize, palette);
    // The index stays within a byte, at most 12 * 19 + 8 = 236, and no two pixels share one.
    for (int y = 0; y < kSize.height; ++y)
        for (int x = 0; x < kSize.width; ++x) paletted.RowBytes(y)[x] = x * 19 + y;

    for (const YBitmap& picture : {Picture(256, Translucent), paletted}) {
        YMemoryStream file;
        SavePNG(picture, file);
        EXPECT_EQ(OutputOf({"convert", "png:-", "-depth", "8", "bgra:-"}, file.Chars()), BytesOf(ColorsOf(picture)));
    }
}

TEST(ImageMagick, WritesTgaFilesThatWeRead) {
    const std::pair<const char*, YColor (*)(std::uint8_t)> cases[] = {
        {"TrueColorAlpha", Translucent}, {"TrueColor", Colored}, {"Grayscale", OpaqueGrey}, {"Palette", Colored}};
    for (const auto& [type, colorOf] : cases) {
        for (const char* compression : {"None", "RLE"}) {
            YBitmap picture = Picture(16, colorOf);
            // Thirty equal pixels give RLE a run that crosses two row ends, while neighbours
            // outside it differ.
            std::ranges::fill(picture.Pixels().subspan(5, 30), colorOf(0));
            const std::string tga =
                Encode(picture, {"-type", type, "-compress", compression, "-orient", "TopLeft", "tga:-"});
            YMemoryStream file(tga.data(), tga.size());
            YBitmap loaded;
            LoadTGA(loaded, file, BitmapStorage::Memory);
            EXPECT_EQ(ColorsOf(loaded), ColorsOf(picture)) << type << ", " << compression;
        }
    }
}

}  // namespace
}  // namespace ondrima
