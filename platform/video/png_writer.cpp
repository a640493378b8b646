/*
 * Packs palette indices two to a byte and encodes them through libpng as an indexed PNG.
 * WriteIndexedPng opens the output, lets WritePicture do the encoding, frees the libpng structs
 * and then ends the file with the outcome. The callbacks share one PictureSink, which carries the
 * failure's cause back across libpng's jump.
 */
#include "platform/video/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files/output_files.h"
#include "platform/files/whole_file.h"
#include "platform/video/graphics.h"

namespace {

// Where libpng's bytes go, and why they did not: the system's reason for a failed write,
// or libpng's own message.
struct PictureSink {
    std::FILE* file = nullptr;
    // Stays 0 when libpng itself gives up, which is how WriteIndexedPng tells that case from a
    // failed write.
    int writeError = 0;
    std::string pngError;
};

PictureSink& SinkOf(png_structp png) {
    return *static_cast<PictureSink*>(png_get_io_ptr(png));
}

void WriteBytes(png_structp png, png_bytep bytes, png_size_t length) {
    PictureSink& sink = SinkOf(png);
    if (std::fwrite(bytes, 1, length, sink.file) != length) {
        // Saved first, because png_error does not return: it goes through KeepError back to the
        // setjmp in WritePicture.
        sink.writeError = errno;
        png_error(png, "write failed");
    }
}

void FlushBytes(png_structp png) {
    PictureSink& sink = SinkOf(png);
    if (std::fflush(sink.file) != 0) {
        sink.writeError = errno;
        png_error(png, "write failed");
    }
}

// The caller says what failed, in one line: libpng itself prints nothing.
[[noreturn]] void KeepError(png_structp png, png_const_charp message) {
    static_cast<PictureSink*>(png_get_error_ptr(png))->pngError = message;
    png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// libpng reports its errors with longjmp, so this frame holds nothing that needs destroying.
bool WritePicture(png_structp png, png_infop info, PictureSink& sink, int width, int height,
                  const std::uint8_t* pixels, bool colourZeroTransparent, std::uint8_t* row) {
    // Must come before the libpng calls below, since an error in one of them lands here a second
    // time with 1.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &sink, WriteBytes, FlushBytes);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        // Entries are 0xRRGGBB and each cast keeps the low eight bits: 0xAA5500 gives 0xAA, 0x55,
        // 0x00.
        palette[i].red = static_cast<png_byte>(StandardPalette[i] >> 16);
        palette[i].green = static_cast<png_byte>(StandardPalette[i] >> 8);
        palette[i].blue = static_cast<png_byte>(StandardPalette[i]);
    }
    png_set_PLTE(png, info, palette, 16);
    png_byte opacity[1] = {0};
    if (colourZeroTransparent) {
        // One entry covers index 0 alone; PNG takes indices without an entry as opaque. It has to
        // be set before png_write_info.
        png_set_tRNS(png, info, opacity, 1, nullptr);
    }
    png_write_info(png, info);
    const int rowBytes = (width + 1) / 2;
    for (int y = 0; y < height; ++y) {
        // Pixels are merged with |=, so the previous row must be cleared; an odd width also leaves
        // its last low half zero.
        std::memset(row, 0, static_cast<std::size_t>(rowBytes));
        for (int x = 0; x < width; ++x) {
            const std::uint8_t value = pixels[y * width + x] & 15;
            // The left pixel takes the high half: 3 then 10 gives 0x3A. Width 5 fills three bytes.
            row[x / 2] |= (x % 2 == 0) ? static_cast<std::uint8_t>(value << 4) : value;
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool WriteIndexedPng(const std::string& path, int width, int height, const std::uint8_t* pixels,
                     std::string& error, bool colourZeroTransparent) {
    if constexpr (OutputNamesCanBeDevices) {
        error = OutputNameRefused(path);
        if (!error.empty()) {
            return false;
        }
    }
    WholeFile file;
    if (!BeginWholeFile(file, path)) {
        error = std::strerror(errno);
        return false;
    }
    PictureSink sink;
    sink.file = file.handle;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, KeepError, IgnoreWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::vector<std::uint8_t> row(static_cast<std::size_t>((width + 1) / 2));
    const bool drawn =
        png != nullptr && info != nullptr &&
        WritePicture(png, info, sink, width, height, pixels, colourZeroTransparent, row.data());
    png_destroy_write_struct(&png, &info);
    // A picture libpng would not make is no write error, but no picture either.
    const bool refused = !drawn && sink.writeError == 0;
    // EIO only marks the failure as nonzero here; the message below tests refused first and never
    // shows it.
    const int failed = EndWholeFile(file, drawn ? 0 : refused ? EIO : sink.writeError);
    if (failed == 0) {
        return true;
    }
    error = !refused                ? std::strerror(failed)
            : sink.pngError.empty() ? std::string("out of memory")
                                    : "cannot make the picture: " + sink.pngError;
    return false;
}
