/*
 * Loads TGA images with a colour map, or with 8, 16, 24 or 32 bits per pixel, raw or run-length
 * encoded. The stream is read strictly forwards: header, image id, colour map if there is one,
 * then pixels, so each step must consume exactly its part. TgaRowReader hides the encoding from
 * the two pixel loops, which fill the bitmap in the order of the file. LoadTGA turns it over at
 * the end if the bottom row came first.
 */
#include <algorithm>
#include <array>

#include "base/streams/InvalidFile.h"
#include "base/streams/YStream.h"
#include "gui/graphics/ImageFiles.h"

namespace ondrima {
namespace {

struct TgaHeader {
    int idLength;
    bool colorMapped;
    bool runLengthEncoded;
    int mapLength;
    int mapEntryBits;
    YSize size;
    int pixelBits;
    bool topRowFirst;
};

[[noreturn]] void ThrowInvalidHeader() {
    ThrowInvalidFile(u"Invalid TGA header.");
}

TgaHeader ReadHeader(YStream& stream) {
    std::array<std::uint8_t, 18> bytes;
    if (stream.Read(bytes.data(), bytes.size()) != std::ssize(bytes)) ThrowInvalidFile(u"No TGA header present.");
    // Low byte first: the bytes 0x40 and 0x01 give 64 + 256 = 320.
    const auto word = [&](int offset) { return bytes[offset] | bytes[offset + 1] << 8; };
    // Of the image type only the run-length bit is used; whether there is a map comes from its own
    // byte. The sizes are taken as signed, so 40000 would become -25536.
    return {.idLength = bytes[0],
            .colorMapped = bytes[1] != 0,
            .runLengthEncoded = (bytes[2] & 0x08) != 0,
            .mapLength = word(5),
            .mapEntryBits = bytes[7],
            .size = {static_cast<std::int16_t>(word(12)), static_cast<std::int16_t>(word(14))},
            .pixelBits = bytes[16],
            .topRowFirst = (bytes[17] & 0x20) != 0};
}

void SkipImageId(YStream& stream, const TgaHeader& header) {
    // The length comes from one byte, so 255 is the most that can be asked for.
    std::array<std::uint8_t, 255> id;
    stream.Read(id.data(), header.idLength);
}

YColor DecodeColor(const std::uint8_t* bytes, int bits) {
    switch (bits) {
        case 8: return YColor::FromRgb(bytes[0], bytes[0], bytes[0]);
        case 16: {
            const int word = bytes[0] | bytes[1] << 8;
            // The cast drops the bits above the channel, and the low three stay 0, so a full
            // channel gives 248. The word 0x7C1F becomes 248, 0, 248.
            const auto channel = [&](int shift) { return static_cast<std::uint8_t>(word >> shift << 3); };
            // The alpha bit is shifted up like the others, to 128. Existing images were made for that.
            return {channel(0), channel(5), channel(10), static_cast<std::uint8_t>(bytes[1] & 0x80)};
        }
        // Callers let only 24 and 32 bits get here. The fourth byte is touched only for 32, as a
        // 24-bit entry does not have it.
        default: return {bytes[0], bytes[1], bytes[2], bits == 32 ? bytes[3] : std::uint8_t{255}};
    }
}

/// Hands out the file's pixels or indices, raw or run-length encoded. Packets run on across the ends of rows.
class TgaRowReader {
public:
    TgaRowReader(YStream& stream, int bytesPerItem, bool encoded)
        : stream(stream), bytesPerItem(bytesPerItem), encoded(encoded) {}

    // The size of `row` must be a multiple of bytesPerItem. As bytesLeft is one too, a packet is
    // split only between items. What is left of it stays for the next call, so one reader must
    // serve the whole image.
    void Read(std::span<std::uint8_t> row) {
        if (!encoded) return stream.ReadExactly(row.data(), static_cast<int>(row.size()));
        while (!row.empty()) {
            if (bytesLeft == 0) BeginPacket();
            const int count = std::min(bytesLeft, static_cast<int>(row.size()));
            if (repeats) {
                for (int i = 0; i < count; i += bytesPerItem) std::copy_n(repeated.begin(), bytesPerItem, &row[i]);
            } else {
                stream.ReadExactly(row.data(), count);
            }
            bytesLeft -= count;
            row = row.subspan(count);
        }
    }

private:
    // The top bit tells a repeated item from raw ones, and the rest is the count less one, so no
    // packet is empty. With 3 bytes per item, 0x83 means one item repeated 4 times, or 12 bytes.
    // Only that item is read here; raw items are left to Read.
    void BeginPacket() {
        const auto packet = stream.ReadNumber<std::uint8_t>();
        repeats = (packet & 0x80) != 0;
        bytesLeft = ((packet & 0x7F) + 1) * bytesPerItem;
        if (repeats) stream.ReadExactly(repeated.data(), bytesPerItem);
    }

    YStream& stream;
    int bytesPerItem;
    bool encoded;
    int bytesLeft = 0;  // That the current packet still gives.
    bool repeats = false;
    std::array<std::uint8_t, 4> repeated{};
};

void ReadTrueColor(YBitmap& bitmap, YStream& stream, const TgaHeader& header, BitmapStorage storage) {
    const int bits = header.pixelBits;
    // Checked before Create, so an unknown depth allocates nothing, and DecodeColor sees only
    // depths it can handle.
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) ThrowInvalidHeader();
    bitmap.Create(header.size, storage);

    const int bytesPerPixel = bits / 8;
    TgaRowReader reader(stream, bytesPerPixel, header.runLengthEncoded);
    std::vector<std::uint8_t> row(header.size.width * bytesPerPixel);
    for (int y = 0; y < header.size.height; ++y) {
        reader.Read(row);
        for (int x = 0; x < header.size.width; ++x) bitmap.At(x, y) = DecodeColor(&row[x * bytesPerPixel], bits);
    }
}

void ReadColorMapped(YBitmap& bitmap, YStream& stream, const TgaHeader& header) {
    // Zeroed, because the map may be shorter than the palette. HasUsableMap must have accepted the
    // header, or first() would go beyond the palette and an entry beyond its four bytes.
    YPalette palette{};
    for (YColor& color : std::span(palette).first(header.mapLength)) {
        std::array<std::uint8_t, 4> entry;
        stream.ReadExactly(entry.data(), header.mapEntryBits / 8);
        color = DecodeColor(entry.data(), header.mapEntryBits);
    }
    bitmap.CreatePaletted(header.size, palette);

    // Items are single bytes, the indices, and go into the rows without decoding.
    TgaRowReader reader(stream, 1, header.runLengthEncoded);
    for (int y = 0; y < header.size.height; ++y) reader.Read(bitmap.RowBytes(y));
}

bool HasUsableMap(const TgaHeader& header) {
    return header.mapLength <= std::ssize(YPalette{}) && (header.mapEntryBits == 24 || header.mapEntryBits == 32);
}

}  // namespace

void LoadTGA(YBitmap& bitmap, YStream& stream, BitmapStorage storage) {
    // Done first, so a header that is refused leaves an empty bitmap and not the former image.
    bitmap.Free();
    const TgaHeader header = ReadHeader(stream);
    SkipImageId(stream, header);
    if (header.colorMapped && !HasUsableMap(header)) ThrowInvalidHeader();
    if (header.size.IsEmpty()) return;

    if (header.colorMapped)
        ReadColorMapped(bitmap, stream, header);
    else
        ReadTrueColor(bitmap, stream, header, storage);
    if (!header.topRowFirst) bitmap.FlipVertical();
}

}  // namespace ondrima
