/*
 * Turns pixel rasters into run-length glyph strings and back. A glyph string is four header bytes,
 * each a value added to 'a', then run codes; the two encoders make these parts separately, and the
 * caller joins them with the header first. Both directions read the same code table. Runs carry no
 * row breaks, so decoding takes the row width from the header's columns.
 */
#include "tools/shade_encoder.h"

#include <cstddef>

namespace {

constexpr int HeaderZero = 'a';
constexpr std::size_t HeaderLength = 4;

struct RunCode {
    int length;
    char plot;
    char skip;
};

// Lengths must fall from first to last, because AppendRun takes codes greedily, and the entry of 1
// lets every run come down to zero: 37 ink pixels give "PPD1".
constexpr RunCode RunCodes[] = {
    {16, 'P', 'p'}, {8, 'H', 'h'}, {4, 'D', 'd'}, {3, 'C', 'c'}, {2, 'B', 'b'}, {1, '1', '0'},
};

void AppendRun(std::string& codes, int length, bool ink) {
    for (const RunCode& code : RunCodes) {
        while (length >= code.length) {
            codes += ink ? code.plot : code.skip;
            length -= code.length;
        }
    }
}

char PixelAt(const ShadeRaster& raster, std::size_t width, std::size_t index) {
    return raster[index / width][index % width];
}

bool InkAt(const ShadeRaster& raster, std::size_t width, std::size_t index) {
    return PixelAt(raster, width, index) == 'X';
}

int RunLength(char code, bool& ink) {
    for (const RunCode& run : RunCodes) {
        if (code == run.plot || code == run.skip) {
            ink = code == run.plot;
            return run.length;
        }
    }
    // A length of 0 keeps the decoder's inner loop from running, so an unknown byte moves nothing.
    return 0;
}

} // namespace

std::string EncodeShadeRuns(const ShadeRaster& raster) {
    std::string codes;
    if (raster.empty() || raster.front().empty()) {
        return codes;
    }
    const std::size_t width = raster.front().size();
    std::size_t end = raster.size() * width;
    // Drops the blanks after the last ink pixel; a raster without ink brings end to 0 and gives no
    // codes.
    while (end > 0 && !InkAt(raster, width, end - 1)) {
        --end;
    }
    std::size_t start = 0;
    while (start < end) {
        const char pixel = PixelAt(raster, width, start);
        std::size_t next = start + 1;
        // Compares the pixels themselves, not their ink, so '.' and ',' end each other's runs:
        // "..,," before ink gives "bb", not "d".
        while (next < end && PixelAt(raster, width, next) == pixel) {
            ++next;
        }
        AppendRun(codes, static_cast<int>(next - start), pixel == 'X');
        start = next;
    }
    return codes;
}

bool EncodeShadeHeader(const ShadeHeader& header, std::string& bytes, std::string& error) {
    bytes.clear();
    for (const int value :
         {header.firstColumn, header.topRow, header.lastColumn, header.bottomRow}) {
        // Values from 0 to 158 fit, since 158 + 97 is 255. On a refusal, bytes keeps the values
        // before the refused one.
        if (value < 0 || value + HeaderZero > 255) {
            error = "header value " + std::to_string(value) + " does not fit a header byte";
            return false;
        }
        bytes += static_cast<char>(value + HeaderZero);
    }
    return true;
}

ShadeHeader DecodeShadeHeader(std::string_view glyph) {
    const auto value = [&](std::size_t i) {
        // Where char is signed, a stored value above 30 would come back negative without the cast.
        return static_cast<unsigned char>(glyph[i]) - HeaderZero;
    };
    return ShadeHeader{value(0), value(1), value(2), value(3)};
}

ShadeRaster DecodeShadeRaster(std::string_view glyph) {
    ShadeRaster raster;
    if (glyph.size() < HeaderLength) {
        return raster;
    }
    const ShadeHeader header = DecodeShadeHeader(glyph);
    const int width = header.lastColumn - header.firstColumn + 1;
    if (width <= 0) {
        return raster;
    }
    std::size_t cursor = 0;
    for (std::size_t i = HeaderLength; i < glyph.size(); ++i) {
        bool ink = false;
        for (int n = RunLength(glyph[i], ink); n > 0; --n, ++cursor) {
            // The cursor counts pixels through the whole glyph: at width 5, pixel 12 is row 2,
            // column 2. Blank runs add rows too.
            const std::size_t row = cursor / static_cast<std::size_t>(width);
            if (row >= raster.size()) {
                raster.resize(row + 1, std::string(static_cast<std::size_t>(width), '.'));
            }
            if (ink) {
                raster[row][cursor % static_cast<std::size_t>(width)] = 'X';
            }
        }
    }
    return raster;
}

ShadeRaster TrimmedShadeRaster(const ShadeRaster& raster) {
    ShadeRaster trimmed = raster;
    for (std::string& row : trimmed) {
        for (char& pixel : row) {
            pixel = pixel == 'X' ? 'X' : '.';
        }
    }
    while (!trimmed.empty() && trimmed.back().find('X') == std::string::npos) {
        trimmed.pop_back();
    }
    return trimmed;
}
