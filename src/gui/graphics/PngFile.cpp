/*
 * Reads and writes PNG images through libpng, with a YStream as the source or target. A session
 * owns libpng's structures, and its Run method is the gate for calls that can fail: stream
 * exceptions are stored, carried out of libpng as a long jump, and thrown again from Run. Loading
 * takes two runs, one for the header and one for the pixels, because the bitmap has to be created
 * between them. Both directions move rows straight between libpng and the bitmap's own storage.
 */
#include <png.h>

#include <csetjmp>
#include <exception>

#include "base/core/YException.h"
#include "base/streams/YStream.h"
#include "gui/graphics/ImageFiles.h"

namespace ondrima {
namespace {

/// libpng's structures for one file, bound to a stream. libpng fails by a long jump and is no place for exceptions, so
/// this is where each is turned into the other.
class PngSession {
public:
    enum class Direction { Read, Write };

    PngSession(YStream& stream, Direction direction) : stream(stream), direction(direction) {
        const auto create = direction == Direction::Read ? png_create_read_struct : png_create_write_struct;
        png = create(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
        if (!png) throw YException(u"Could not initialize libpng.");
        info = png_create_info_struct(png);
        if (!info) {
            // The destructor does not run for an object whose constructor throws, so the first
            // structure has to be released here.
            Destroy();
            throw YException(u"Could not initialize libpng info structure.");
        }
        if (direction == Direction::Read)
            png_set_read_fn(png, this, PngReadCallback);
        else
            png_set_write_fn(png, this, PngWriteCallback, PngFlushCallback);
    }
    // libpng holds the address of this object for its callbacks, so a copy would leave it pointing
    // at the wrong session.
    PngSession(const PngSession&) = delete;
    PngSession& operator=(const PngSession&) = delete;
    ~PngSession() { Destroy(); }

    /// Runs calls into libpng. A failure jumps out of `calls`, which therefore must hold nothing with a destructor.
    template <class Calls>
    void Run(Calls calls) {
        // setjmp first returns 0 and the calls run. A failure returns here a second time with 1,
        // and only then is an exception thrown, with no libpng frame left on the stack. The jump
        // target is valid only while this function is active, so every Run sets it anew.
        if (setjmp(png_jmpbuf(png))) ThrowFailure();
        calls(png, info);
    }

private:
    [[noreturn]] void ThrowFailure() const {
        // The stream's own exception says more than libpng's failure that followed from it, so it
        // goes first.
        if (streamFailure) std::rethrow_exception(streamFailure);
        throw YException(u"Error loading a PNG file.");  // Also when saving.
    }

    void Destroy() {
        // libpng has separate functions for its read and write structures, which must match the
        // one that created them. Both accept a null `info`, as after a failed constructor.
        if (direction == Direction::Read)
            png_destroy_read_struct(&png, &info, nullptr);
        else
            png_destroy_write_struct(&png, &info);
    }

    /// `transfer` returns whether it moved all the bytes.
    template <class Transfer>
    static void UseStream(png_structp png, const char* error, Transfer transfer) {
        PngSession& session = *static_cast<PngSession*>(png_get_io_ptr(png));
        try {
            if (transfer(session.stream)) return;
        } catch (...) {
            // An exception must not pass through libpng's C code, so it is kept for ThrowFailure.
            // The jump comes after the handler has ended, because jumping out of it would leave
            // the exception unfinished.
            session.streamFailure = std::current_exception();
        }
        png_error(png, error);
    }

    static void PngReadCallback(png_structp png, png_bytep buffer, std::size_t size) {
        const int count = static_cast<int>(size);
        // libpng expects exactly the bytes it asked for, so a short read, as at the end of a
        // truncated file, counts as a failure.
        UseStream(png, "read error", [&](YStream& stream) { return stream.Read(buffer, count) == count; });
    }

    static void PngWriteCallback(png_structp png, png_bytep bytes, std::size_t size) {
        UseStream(png, "write error", [&](YStream& stream) {
            stream.WriteBytes({bytes, size});
            return true;
        });
    }

    static void PngFlushCallback(png_structp png) {
        UseStream(png, "write error", [](YStream& stream) {
            stream.Flush();
            return true;
        });
    }

    // libpng's own handlers would print to the host's console.
    static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    // A warning does not stop the image from being read or written.
    static void OnWarning(png_structp, png_const_charp) {}

    YStream& stream;
    Direction direction;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Set when a callback catches an exception; empty when libpng itself found the fault.
    std::exception_ptr streamFailure;
};

/// Makes every image arrive as one byte of index or grey level, or as our four-byte pixels.
void AskForOurPixels(png_structp png, png_infop info, int colorType) {
    // Samples of 16 bits are scaled to 8, so that 65535 becomes 255.
    png_set_scale_16(png);
    switch (colorType) {
        // Indices of 1, 2 or 4 bits are only spread to a byte each and keep their values. Grey
        // levels below are scaled as well, so that a 1-bit white becomes 255 and fits the grey
        // palette.
        case PNG_COLOR_TYPE_PALETTE: png_set_packing(png); break;
        case PNG_COLOR_TYPE_GRAY:
            if (png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
            break;
        // Grey with alpha becomes four bytes. Its three colours are equal, so their order needs no
        // change.
        case PNG_COLOR_TYPE_GRAY_ALPHA: png_set_gray_to_rgb(png); break;
        // Adds an opaque alpha after each colour, then falls through to the swap to blue, green,
        // red, which images with an alpha of their own need too.
        case PNG_COLOR_TYPE_RGB: png_set_filler(png, 0xFF, PNG_FILLER_AFTER); [[fallthrough]];
        default: png_set_bgr(png);
    }
}

YPalette GreyPalette() {
    YPalette palette;
    // Entry i becomes grey i, so that a grey sample can be stored unchanged as an index.
    for (std::uint8_t level = 0; YColor & color : palette) {
        color = YColor::FromRgb(level, level, level);
        ++level;
    }
    return palette;
}

YPalette ReadPalette(PngSession& session) {
    // These point into memory that libpng owns, valid as long as the session. Without a
    // transparency chunk `alphaCount` stays 0, and every colour is opaque.
    png_colorp colors = nullptr;
    png_bytep alphas = nullptr;
    int colorCount = 0;
    int alphaCount = 0;
    session.Run([&](png_structp png, png_infop info) {
        png_get_PLTE(png, info, &colors, &colorCount);
        png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    });

    YPalette palette{};
    // The count is checked before the loop, which would otherwise write past the palette.
    if (!colors || colorCount > std::ssize(palette)) throw YException(u"Error loading PNG palette.");
    // A file may give fewer alphas than colours: with 16 colours and 1 alpha, entry 0 takes that
    // alpha and entries 1 to 15 take 255.
    for (int i = 0; i < colorCount; ++i)
        palette[i] = YColor::FromRgb(colors[i].red, colors[i].green, colors[i].blue, i < alphaCount ? alphas[i] : 255);
    return palette;
}

void WritePalette(png_structp png, png_infop info, const YPalette& palette) {
    png_color colors[PNG_MAX_PALETTE_LENGTH];
    png_byte alphas[PNG_MAX_PALETTE_LENGTH];
    bool opaque = true;
    for (int i = 0; i < PNG_MAX_PALETTE_LENGTH; ++i) {
        colors[i] = {palette[i].r, palette[i].g, palette[i].b};
        alphas[i] = palette[i].a;
        opaque = opaque && alphas[i] == 255;
    }
    png_set_PLTE(png, info, colors, PNG_MAX_PALETTE_LENGTH);
    // The transparency chunk is left out when all entries are opaque, which ReadPalette
    // understands as alpha 255.
    if (!opaque) png_set_tRNS(png, info, alphas, PNG_MAX_PALETTE_LENGTH, nullptr);
}

}  // namespace

void LoadPNG(YBitmap& bitmap, YStream& stream) {
    bitmap.Free();
    PngSession session(stream, PngSession::Direction::Read);
    // Declared outside the run, because creating the bitmap may throw and so has to happen between
    // the two runs.
    YSize size;
    int colorType = 0;
    session.Run([&](png_structp png, png_infop info) {
        png_read_info(png, info);
        size = {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
        colorType = png_get_color_type(png, info);
    });

    if (colorType == PNG_COLOR_TYPE_PALETTE)
        bitmap.CreatePaletted(size, ReadPalette(session));
    else if (colorType == PNG_COLOR_TYPE_GRAY)
        bitmap.CreatePaletted(size, GreyPalette());
    else
        bitmap.Create(size, BitmapStorage::System);

    session.Run([&](png_structp png, png_infop info) {
        AskForOurPixels(png, info, colorType);
        // An interlaced image comes in several passes, each over all rows. Every pass must get the
        // same row memory, since it adds to the pixels of the earlier ones.
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        // libpng writes a whole row without knowing the size of the buffer, so the sizes must
        // agree first: for 100 pixels, 100 bytes with a palette and 400 without. The row size is
        // right only after png_read_update_info has applied the conversions.
        if (png_get_rowbytes(png, info) != bitmap.RowBytes(0).size()) png_error(png, "unexpected row size");
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < size.height; ++y) png_read_row(png, bitmap.RowBytes(y).data(), nullptr);
    });
}

void SavePNG(const YBitmap& bitmap, YStream& stream) {
    constexpr int kBestCompression = 9;
    if (bitmap.IsEmpty()) throw YException(u"Empty image cannot be saved to PNG.");
    PngSession session(stream, PngSession::Direction::Write);
    session.Run([&](png_structp png, png_infop info) {
        png_set_compression_level(png, kBestCompression);
        // The header comes first, then the palette, and png_write_info puts both out before any
        // row. True colour is saved with alpha even if it is opaque throughout.
        png_set_IHDR(png, info, bitmap.GetWidth(), bitmap.GetHeight(), 8,
                     bitmap.IsPaletted() ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (bitmap.IsPaletted())
            WritePalette(png, info, bitmap.GetPalette());
        else
            png_set_bgr(png);
        png_write_info(png, info);
        for (int y = 0; y < bitmap.GetHeight(); ++y) png_write_row(png, bitmap.RowBytes(y).data());
        png_write_end(png, info);
    });
}

}  // namespace ondrima
