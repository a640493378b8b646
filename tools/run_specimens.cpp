// Specimen sheets of the three run-length faces, to judge them by eye:
//   run_specimens OUTPUT_DIR
// writes run_small.png, run_medium.png and run_large.png: every glyph enlarged in its cell under
// the codes it serves, then a French sample with the composed accents.
#include "fonts/run_text_internal.h"
#include "platform/video/graphics.h"
#include "platform/video/png_writer.h"
#include "tools/run_face_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int SheetWidth = 1200;
constexpr int Margin = 16;
constexpr int Gap = 12;
constexpr int LabelHeight = 17; // the small face's rows, descenders included
constexpr int InkColour = 15;
constexpr int CellColour = 1;
constexpr int BoxColour = 8;
constexpr int LabelColour = 14;
constexpr int SampleColour = 4;
constexpr int Pad = 8; // room left of a sample line for ï's dieresis

// What sets one face's sheet apart. The scale enlarges the glyph cells and the samples, but not
// the labels, which are drawn in the small face at their own size.
struct FaceSheet {
    const RunFace* face;
    RunFaceSize size;
    const char* file;
    int scale;
    int cellRows; // from row 0 to the bottom of the descenders
    int spacing;
};

const FaceSheet Sheets[] = {
    {&RunFaceSmall, SmallRunFace, "run_small.png", 4, 17, 2},
    {&RunFaceMedium, MediumRunFace, "run_medium.png", 4, 24, 2},
    {&RunFaceLarge, LargeRunFace, "run_large.png", 2, 60, 3},
};

// Code page 850: ä 0x84, ë 0x89, ï 0x8B, ö 0x94, ü 0x81, å 0x86, ø 0x9B, æ 0x91.
const char* const SampleLines[] = {
    "No\x89l: le na\x8b"
    "f",
    "Sa\x81l, ex \x91quo,",
    "H\x86kon, Malm\x94",
    "et sm\x9brbr\x9b"
    "d!",
};

// The picture in memory, one palette index per byte, row by row. Set height and size pixels to
// width * height before calling Fill, which clips to those bounds but does not check the vector.
struct Sheet {
    int width = SheetWidth;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    void Fill(int x, int y, int w, int h, int colour) {
        for (int row = std::max(y, 0); row < std::min(y + h, height); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + w, width); ++column) {
                pixels[static_cast<std::size_t>(row * width + column)] =
                    static_cast<std::uint8_t>(colour);
            }
        }
    }
};

void ClearScreen() {
    // The view port goes back to the whole screen first, so that drawing at 0, 0 lands where
    // CopyInk starts reading.
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    ClearDevice();
}

// Copies the screen's inked pixels of a rectangle onto the sheet, each as a scale x scale square.
void CopyInk(Sheet& sheet, int width, int height, int toX, int toY, int scale) {
    for (int y = 0; y < height && y < ScreenHeight; ++y) {
        for (int x = 0; x < width && x < ScreenWidth; ++x) {
            const int colour = ScreenPixels()[y * ScreenWidth + x];
            // Colour 0 counts as blank and is not copied, so the box and cell already on the sheet
            // show through around the glyph.
            if (colour != 0) {
                sheet.Fill(toX + x * scale, toY + y * scale, scale, scale, colour);
            }
        }
    }
}

std::string CodesLabel(const RunGlyphRule& rule) {
    std::string label;
    for (const int code : rule.codes) {
        // Room for two hex digits and the closing zero, enough for codes up to 0xFF. The glyph of
        // 'a' is labelled "61 84 86 91".
        char text[4];
        std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(code));
        label += (label.empty() ? "" : " ") + std::string(text);
    }
    return label;
}

// Where the first pass placed a glyph, in sheet pixels. The rule points into the table of
// RunGlyphRules, which outlives the slot.
struct Slot {
    const RunGlyphRule* rule;
    int x, y, cellWidth;
};

// Works in two passes, because the sheet's height is known only once the slots have been laid out.
// The first pass measures and places them, the second draws. The screen is the scratch area for
// both: each item is drawn there at normal size and then copied enlarged.
bool WriteSheet(const FaceSheet& face, const std::string& directory) {
    const int cellHeight = face.cellRows * face.scale;
    // The label, 4 blank rows, the cell, its frame of one pixel above and below, and the gap. For
    // the small face that is 17 + 4 + 17 * 4 + 2 + 12 = 103.
    const int slotHeight = LabelHeight + 4 + cellHeight + 2 + Gap;
    std::vector<Slot> slots;
    int x = Margin;
    int y = Margin;
    for (const RunGlyphRule& rule : RunGlyphRules()) {
        // Counted from column 0, not from the glyph's first column, so a blank left margin shows
        // in the cell. The small A gets (6 + 1) * 4 = 28 pixels.
        const int cellWidth = (rule.header[face.size].lastColumn + 1) * face.scale;
        const std::string label = CodesLabel(rule);
        ClearScreen();
        // Drawn only to learn where the pen ends. The letter spacing of 1 must match that of the
        // second pass, or wide labels could run into the next slot.
        const int labelWidth = DrawRunTextReturningPen(RunFaceSmall, label, 0, 0, 1, 1);
        const int slotWidth = std::max(cellWidth + 2, labelWidth) + Gap;
        // Starts a new row when the slot, gap included, would cross the right margin.
        if (x + slotWidth > SheetWidth - Margin) {
            x = Margin;
            y += slotHeight;
        }
        slots.push_back({&rule, x, y, cellWidth});
        x += slotWidth;
    }
    // y is still the top of the last row of slots, so that row's height has to be added.
    const int samplesTop = y + slotHeight + Gap;
    const int sampleHeight = (face.cellRows + 2 * Pad) * face.scale;
    Sheet sheet;
    sheet.height = samplesTop + sampleHeight * static_cast<int>(std::size(SampleLines)) + Margin;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width * sheet.height), 0);

    for (const Slot& slot : slots) {
        ClearScreen();
        DrawRunText(RunFaceSmall, CodesLabel(*slot.rule), 0, 0, LabelColour, 1);
        CopyInk(sheet, ScreenWidth, LabelHeight, slot.x, slot.y, 1);
        const int cellTop = slot.y + LabelHeight + 4;
        // The box is filled first and the smaller cell over it, which leaves a frame one pixel
        // wide.
        sheet.Fill(slot.x, cellTop, slot.cellWidth + 2, cellHeight + 2, BoxColour);
        sheet.Fill(slot.x + 1, cellTop + 1, slot.cellWidth, cellHeight, CellColour);
        ClearScreen();
        const int code = slot.rule->codes.front();
        // Drawn at 0, 0, so the glyph's own header puts it in its true place within the cell.
        DrawRunGlyph(face.face->glyphMap[static_cast<std::size_t>(code)], 0, 0, InkColour, 0);
        // The division is exact, since cellWidth was made by multiplying by the same scale.
        CopyInk(sheet, slot.cellWidth / face.scale, face.cellRows, slot.x + 1, cellTop + 1,
                face.scale);
    }
    int sampleTop = samplesTop;
    for (const char* line : SampleLines) {
        ClearScreen();
        // Starts Pad pixels in and down, so that accents reaching above or left of the text stay
        // on the screen and get copied.
        DrawRunText(*face.face, line, Pad, Pad, SampleColour, face.spacing);
        // The enlarged screen may be wider than the sheet, in which case Fill cuts off the right
        // part.
        CopyInk(sheet, ScreenWidth, face.cellRows + 2 * Pad, Margin, sampleTop, face.scale);
        sampleTop += sampleHeight;
    }
    ClearScreen();

    const std::string path = directory + "/" + face.file;
    std::string error;
    if (!WriteIndexedPng(path, sheet.width, sheet.height, sheet.pixels.data(), error)) {
        std::fprintf(stderr, "run_specimens: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace

// Returns 2 for wrong usage and 1 when the directory or a sheet cannot be written. It stops at the
// first failure, and sheets written before that stay on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: run_specimens OUTPUT_DIR\n");
        return 2;
    }
    std::error_code error;
    // A directory that already exists is not an error. With the error argument, a failure is
    // reported below and not thrown.
    std::filesystem::create_directories(argv[1], error);
    if (error) {
        std::fprintf(stderr, "run_specimens: %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    for (const FaceSheet& face : Sheets) {
        if (!WriteSheet(face, argv[1])) {
            return 1;
        }
    }
    return 0;
}
