/*
 * Turns a raster into a string of three header bytes and run codes, and such a string back into a
 * raster. The encoder joins the rows into one line of pixels, so a run may pass from the end of
 * one row into the next. The decoder expands the runs into the same kind of line and cuts it by
 * the width from the header. Both rely on the same code bases, so a change to one side must be
 * matched in the other.
 */
#include "tools/run_glyph_encoder.h"

#include "platform/short_text.h"

namespace {

// Plot codes run from 0x41 to 0x60 and skip codes from 0x61 to 0x80. The ranges touch, so
// LongestRun cannot grow past 32 without a plot code reading as a skip.
constexpr int HeaderBase = 0x41;
constexpr int FirstPlotCode = 0x41;
constexpr int FirstSkipCode = 0x61;

bool HeaderByteHolds(int value) {
    // The largest value that fits is 0xFF - 0x41 = 190.
    return value >= 0 && value + HeaderBase <= 0xFF;
}

// One run of equal pixels; ',' and '.' are kept apart although both skip.
void AppendRuns(std::string& glyph, char pixel, int length) {
    const int firstCode = pixel == 'X' ? FirstPlotCode : FirstSkipCode;
    while (length > 0) {
        // A longer run is split: 70 plotted pixels become 32, 32 and 6, written 0x60, 0x60, 0x46.
        const int run = length < LongestRun ? length : LongestRun;
        glyph += static_cast<char>(firstCode + run - 1);
        length -= run;
    }
}

} // namespace

bool EncodeRunGlyph(const RunGlyphDrawing& drawing, std::string& glyph, std::string& error) {
    if (!HeaderByteHolds(drawing.firstColumn) || !HeaderByteHolds(drawing.topRow) ||
        !HeaderByteHolds(drawing.lastColumn) || drawing.lastColumn < drawing.firstColumn) {
        error = "header values no glyph string can hold";
        return false;
    }
    const std::size_t width =
        static_cast<std::size_t>(drawing.lastColumn - drawing.firstColumn + 1);
    std::string pixels;
    for (const std::string& row : drawing.rows) {
        if (row.size() != width) {
            error = "a row of " + std::to_string(row.size()) + " pixels in a glyph " +
                    std::to_string(width) + " wide";
            return false;
        }
        pixels += row;
    }
    // Blanks after the last ink are dropped, so a drawing without ink becomes a bare header.
    const std::size_t lastInk = pixels.find_last_of('X');
    pixels.resize(lastInk == std::string::npos ? 0 : lastInk + 1);

    glyph.clear();
    glyph += static_cast<char>(drawing.firstColumn + HeaderBase);
    glyph += static_cast<char>(drawing.topRow + HeaderBase);
    glyph += static_cast<char>(drawing.lastColumn + HeaderBase);
    for (std::size_t start = 0; start < pixels.size();) {
        std::size_t end = start;
        // Compares the raw marks, so a ',' beside a '.' ends the run although both are written as
        // skips.
        while (end < pixels.size() && pixels[end] == pixels[start]) {
            ++end;
        }
        AppendRuns(glyph, pixels[start], static_cast<int>(end - start));
        start = end;
    }
    // By now glyph holds the overlong string, so callers must not use it after a false return.
    if (glyph.size() > ShortTextMax) {
        error = "a glyph string of " + std::to_string(glyph.size()) + " bytes, over " +
                std::to_string(ShortTextMax);
        return false;
    }
    return true;
}

RunGlyphDrawing DecodeRunGlyph(const std::string& glyph) {
    RunGlyphDrawing drawing;
    if (glyph.size() < 3) {
        return drawing;
    }
    const auto header = [&](std::size_t i) {
        // Read as unsigned, since bytes from 0x80 up would be negative where char is signed.
        return static_cast<unsigned char>(glyph[i]) - HeaderBase;
    };
    drawing.firstColumn = header(0);
    drawing.topRow = header(1);
    drawing.lastColumn = header(2);
    const int width = drawing.lastColumn - drawing.firstColumn + 1;
    // A width of zero or less would keep the row loop below from advancing.
    if (width <= 0) {
        return drawing;
    }
    std::string pixels;
    for (std::size_t i = 3; i < glyph.size(); ++i) {
        const int code = static_cast<unsigned char>(glyph[i]);
        if (code >= FirstPlotCode && code < FirstSkipCode) {
            pixels.append(static_cast<std::size_t>(code - FirstPlotCode + 1), 'X');
        } else if (code >= FirstSkipCode && code < FirstSkipCode + LongestRun) {
            pixels.append(static_cast<std::size_t>(code - FirstSkipCode + 1), '.');
        }
    }
    for (std::size_t start = 0; start < pixels.size(); start += static_cast<std::size_t>(width)) {
        std::string row = pixels.substr(start, static_cast<std::size_t>(width));
        // The runs stop at the last ink, so the final row is usually short and is filled up with
        // blanks.
        row.resize(static_cast<std::size_t>(width), '.');
        drawing.rows.push_back(row);
    }
    return drawing;
}
