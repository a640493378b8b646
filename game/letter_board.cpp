#include "game/letter_board.h"

#include <array>

#include "fonts/run_text.h"
#include "fonts/shade_text.h"
#include "game/bevel.h"
#include "game/game_state.h"
#include "game/screen_report.h"
#include "game/sound_cues.h"
#include "platform/files/text_files.h"
#include "platform/input/keys.h"
#include "platform/input/mouse.h"
#include "platform/video/graphics.h"

namespace {

constexpr int LabelSlots = 28;
// Slots 1 to 28; slots 27 and 28 are read but never shown.
std::array<std::uint8_t, LabelSlots + 1> LabelStore{};

constexpr int LetterCount = 26;
constexpr std::uint8_t NoPick = 0;

// The hit cells are fixed on the screen, wherever the board was drawn.
struct Cell {
    int left, top, right, bottom;
    std::uint8_t code;
};

Cell CellOf(int index) {
    if (index < 24) {
        const int column = index % 6;
        const int row = index / 6;
        return {250 + 30 * column, 240 + 30 * row, 280 + 30 * column, 270 + 30 * row,
                static_cast<std::uint8_t>('A' + index)};
    }
    if (index < LetterCount) {
        const int column = index - 24;
        return {250 + 30 * column, 360, 280 + 30 * column, 390,
                static_cast<std::uint8_t>('A' + index)};
    }
    return {310, 360, 340, 390, EndCode};
}

void ReadLabels() {
    TextFile alpha;
    OpenTextFile(alpha, "ALPHA.TXT");
    int n = 0;
    // Room for 28 labels; a longer file's other lines are never read.
    while (n < LabelSlots && !TextFileAtEnd(alpha)) {
        ++n;
        LabelStore[n] = ReadFirstCharOfLine(alpha);
    }
    CloseTextFile(alpha);
}

void DrawLabel(int slot, int x, int y) {
    DrawRunTextMedium(ShortText(1, static_cast<char>(LabelStore[slot])), x, y, 4, 2);
}

} // namespace

void DrawLetterBoard(int x0, int y0) {
    // The file is read and closed before any button is drawn.
    ReadLabels();
    // Column by column, each top to bottom: a shared line belongs to the button drawn later.
    for (int c = 0; c <= 5; ++c) {
        for (int r = 0; r <= 3; ++r) {
            DrawBevelButton(x0 + 30 * c, y0 + 30 * r);
        }
    }
    for (int i = 0; i <= 2; ++i) {
        DrawBevelButton(x0 + 30 * i, y0 + 120);
    }
    for (int r = 0; r <= 3; ++r) {
        for (int c = 0; c <= 5; ++c) {
            DrawLabel(6 * r + c + 1, x0 + 30 * c + 10, y0 + 30 * r + 5);
        }
    }
    for (int i = 0; i <= 1; ++i) {
        DrawLabel(25 + i, x0 + 30 * i + 10, y0 + 125);
    }
    DrawShadeTextSmall("Fin", x0 + 64, y0 + 126, 0, 0, 1);
}

void BindBoardKeys() {
    for (int index = 0; index <= LetterCount; ++index) {
        const Cell cell = CellOf(index);
        const int key = index < LetterCount ? 'A' + index : EndCode;
        BindKeyToPress(key, static_cast<std::uint16_t>((cell.left + cell.right) / 2),
                       static_cast<std::uint16_t>((cell.top + cell.bottom) / 2));
    }
}

std::uint8_t HitTestBoard(std::uint16_t x, std::uint16_t y, std::uint8_t picked) {
    // Every cell is tested and a later match overwrites an earlier one, so where cells
    // touch the right-hand or lower one wins, and the end button wins at (340, 360).
    for (int index = 0; index <= LetterCount; ++index) {
        const Cell cell = CellOf(index);
        if (x >= cell.left && x <= cell.right && y >= cell.top && y <= cell.bottom) {
            picked = cell.code;
        }
    }
    return picked;
}

std::uint8_t PickLetter() {
    SetViewPort(250, 130, GetMaxX(), 200, false);
    ClearViewPort();
    DrawShadeTextLarge(MaskedWord, 0, 0, 2, 2, 4);
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    // Drawn over its own previous text, which it only ever extends by one letter.
    DrawRunTextMedium(UsedLetters, 250, 432, 4, 8);
    ReportScreen(GameOutcome::Playing);

    std::uint8_t picked = NoPick;
    for (;;) {
        const bool accepted = (picked == EndCode || IsCapital(picked)) &&
                              UsedLetters.find(static_cast<char>(picked)) == ShortText::npos;
        if (accepted) {
            break;
        }
        ShowPointer();
        std::uint16_t count = 0, x = 0, y = 0;
        do {
            PollLeftPress(count, x, y);
        } while (count == 0);
        picked = HitTestBoard(x, y, picked);
        ShowPointer();
    }
    PlayCue(ClickBeep);
    HidePointer();
    return picked;
}
