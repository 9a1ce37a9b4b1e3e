/*
 * Feeds hand-made TGA data, PNG round trips and folder icons to the image loaders. LoadTga turns a
 * Tga description into a file in memory and loads it, while PngOf and FromPng save and load
 * through strings, so that a test can search or cut the bytes in between. Broken input must raise
 * the expected exception.
 */
#include "gui/graphics/ImageFiles.h"

#include <gtest/gtest.h>

#include "base/streams/YMemoryStream.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/Throws.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Describes a TGA file for LoadTga to write. The defaults make a plain 8-bit image of two pixels
// with its top row first, so each case names only what differs. The body holds the color map, if
// there is one, followed by the pixels.
struct Tga {
    YSize size{2, 1};
    std::uint8_t depth = 8;
    bool encoded = false;
    int mapLength = 0;
    std::uint8_t mapDepth = 0;
    bool topFirst = true;
    Bytes body;
};

YBitmap LoadTga(const Tga& tga) {
    YMemoryStream file;
    // The leading 2 is the length of the identification text, the bytes 'i' and 'd' that end the
    // header. The loader has to skip them to find the body.
    file.WriteBytes(Bytes{2, tga.mapDepth != 0, std::uint8_t(tga.encoded ? 10 : 2), 0, 0});
    file.WriteNumber<std::uint16_t>(tga.mapLength);
    file.WriteBytes(Bytes{tga.mapDepth, 0, 0, 0, 0});
    file.WriteNumber<std::int16_t>(tga.size.width);
    file.WriteNumber<std::int16_t>(tga.size.height);
    file.WriteBytes(Bytes{tga.depth, std::uint8_t(tga.topFirst ? 0x20 : 0), 'i', 'd'});
    file.WriteBytes(tga.body);
    // Writing has left the position at the end, where the loader would find nothing.
    file.Rewind();
    // The bitmap starts with a pixel, so an image without any area must actually empty it.
    YBitmap bitmap({1, 1});
    LoadTGA(bitmap, file, BitmapStorage::System);
    return bitmap;
}

constexpr YColor Grey(std::uint8_t level) {
    return YColor::FromRgb(level, level, level);
}

TEST(TgaFile, DecodesEveryForm) {
    // A 16-bit pixel holds three fields of five bits, lowest first, and an alpha bit on top:
    // 0x0C41 has the fields 1, 2 and 3, which become 8, 16 and 24. In encoded data 0x82 repeats
    // the next pixel 3 times, and 0x05 announces 6 separate pixels, of which only the 3 that still
    // fit are read. Likewise 0xFF would repeat 128 times but fills just two pixels.
    const struct {
        Tga file;
        std::vector<YColor> colors;
    } cases[] = {
        {{.depth = 32, .body = {1, 2, 3, 4, 5, 6, 7, 8}}, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {{.depth = 24, .body = {1, 2, 3, 4, 5, 6}}, {{1, 2, 3, 255}, {4, 5, 6, 255}}},
        {{.size = {3, 1}, .depth = 16, .body = {0, 0x80, 0xFF, 0x7F, 0x41, 0x0C}},
         {{0, 0, 0, 128}, {248, 248, 248, 0}, {8, 16, 24, 0}}},
        {{.size = {1, 3}, .topFirst = false, .body = {1, 2, 3}}, {Grey(3), Grey(2), Grey(1)}},
        // Packets cross the ends of rows, and the last is cut.
        {{.size = {2, 3}, .encoded = true, .body = {0x82, 9, 0x05, 1, 2, 3}},
         {Grey(9), Grey(9), Grey(9), Grey(1), Grey(2), Grey(3)}},
        {{.depth = 24, .encoded = true, .body = {0xFF, 1, 2, 3}}, {{1, 2, 3, 255}, {1, 2, 3, 255}}},
        // An index beyond the map is transparent.
        {{.size = {1, 2}, .mapLength = 1, .mapDepth = 24, .body = {1, 2, 3, 200, 0}}, {{}, {1, 2, 3, 255}}},
        {{.encoded = true, .mapLength = 1, .mapDepth = 32, .body = {1, 2, 3, 4, 0x81, 0}},
         {{1, 2, 3, 4}, {1, 2, 3, 4}}},
        {{.size = {0, 5}}, {}},
        {{.size = {5, -1}}, {}},
    };
    for (const auto& [file, colors] : cases) {
        const YBitmap bitmap = LoadTga(file);
        EXPECT_EQ(ColorsOf(bitmap), colors);
        EXPECT_EQ(bitmap.IsPaletted(), file.mapDepth != 0);
    }
}

TEST(TgaFile, IsRefusedWhenBroken) {
    // The body is long enough for all of these, so only the header can be the reason for refusing
    // them.
    const Bytes plenty(2000);
    for (const Tga& file : {Tga{.depth = 15, .body = plenty},
                            {.mapLength = 257, .mapDepth = 24, .body = plenty},
                            {.mapLength = 2, .mapDepth = 16, .body = plenty},
                            {.mapLength = 2, .mapDepth = 40, .body = plenty}})
        EXPECT_YEXCEPTION(LoadTga(file), u"Invalid file contents. Invalid TGA header.", YErrorCode::Stream);
    // These headers are valid, but each body ends before the second pixel.
    for (const Tga& file :
         {Tga{.body = {1}}, {.encoded = true, .body = {0, 1}}, {.mapLength = 1, .mapDepth = 24, .body = {1, 2, 3, 0}}})
        EXPECT_YEXCEPTION(LoadTga(file), u"Could not read required data from stream.", YErrorCode::Stream);

    // A TGA header takes 18 bytes, so this one is a single byte short.
    YMemoryStream cut(plenty.data(), 17);
    YBitmap bitmap;
    EXPECT_YEXCEPTION(LoadTGA(bitmap, cut, BitmapStorage::Memory), u"Invalid file contents. No TGA header present.");
}

std::string PngOf(const YBitmap& bitmap) {
    YMemoryStream file;
    SavePNG(bitmap, file);
    return std::string(file.Chars());
}

YBitmap FromPng(std::string_view png) {
    YMemoryStream file(png.data(), png.size());
    YBitmap bitmap;
    LoadPNG(bitmap, file);
    return bitmap;
}

TEST(PngFile, KeepsBothFormsAndWritesTransparencyOnlyWhenThereIsSome) {
    YBitmap trueColor({3, 2});
    trueColor.At(2, 1) = {1, 2, 3, 4};
    EXPECT_EQ(ColorsOf(FromPng(PngOf(trueColor))), ColorsOf(trueColor));

    // With alpha 255 the whole palette is opaque and the tRNS chunk must be missing; with 40 it
    // must be there.
    for (const std::uint8_t alpha : {255, 40}) {
        YPalette palette;
        palette.fill(kOpaqueWhite);
        // Using the last entry shows that all 256 survive.
        palette[255] = {1, 2, 3, alpha};
        YBitmap paletted;
        paletted.CreatePaletted({3, 2}, palette);
        paletted.RowBytes(1)[2] = 255;
        const std::string png = PngOf(paletted);
        EXPECT_EQ(png.find("tRNS") != png.npos, alpha != 255);
        EXPECT_EQ(FromPng(png).GetPalette(), palette);
        EXPECT_EQ(ColorsOf(FromPng(png)), ColorsOf(paletted));
    }
}

TEST(PngFile, ReportsItsOwnFailuresAndThoseOfTheStream) {
    YBitmap bitmap({9, 9});
    const std::string png = PngOf(bitmap);
    EXPECT_YEXCEPTION(PngOf(YBitmap()), u"Empty image cannot be saved to PNG.");
    EXPECT_YEXCEPTION(FromPng("This is no picture."), u"Error loading a PNG file.", YErrorCode::General);
    // The cut keeps the chunk name IDAT and two bytes of its data, so loading starts well and
    // fails midway.
    EXPECT_YEXCEPTION(FromPng(png.substr(0, png.find("IDAT") + 6)), u"Error loading a PNG file.");

    // An exception from the stream must come out with its own message, not as a general PNG error.
    struct FailingStream : YStream {
        void Write(const void*, int) override { throw YException(u"The disk is gone."); }
        int Read(void*, int) override { throw YException(u"The disk is gone."); }
    } stream;
    EXPECT_YEXCEPTION(SavePNG(bitmap, stream), u"The disk is gone.");
    EXPECT_YEXCEPTION(LoadPNG(bitmap, stream), u"The disk is gone.");
}

TEST(FileIcon, OfAFolderIsTheNearestReadableDirectoryImage) {
    // The sizes tell which image was loaded. The search from a/b/c goes upwards, passes over the
    // broken image in a/b and stops at the one in a, before it reaches the top.
    const TemporaryFolder folder;
    folder.Write(u".directoryicon", PngOf(YBitmap({1, 1})));
    folder.Write(u"a/.directoryicon", PngOf(YBitmap({2, 3})));
    folder.Write(u"a/b/.directoryicon", "broken");
    const YString file = folder.Write(u"a/b/c/file.txt", "");

    YBitmap icon;
    LoadFileIconBitmap(folder.Path(u"a/b/c"), icon, 16);
    EXPECT_EQ(icon.GetSize(), (YSize{2, 3}));
    // If the old icon stayed, the last check would fail when the next call loads nothing.
    icon.Free();
    LoadFileIconBitmap(file, icon, 16);
    EXPECT_NE(icon.GetSize(), (YSize{2, 3})) << "files are the shell's business";
}

}  // namespace
}  // namespace ondrima
