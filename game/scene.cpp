/*
 * Paints the fixed scenery and the figure's parts at absolute screen positions, so the viewport
 * must start at the screen's top left corner.
 */
#include "game/scene.h"

#include "bitmap/bitmap.h"
#include "fonts/run_text.h"
#include "game/bevel.h"
#include "game/sound_cues.h"
#include "platform/video/graphics.h"

void ShowTitleScreen() {
    ClearDevice();
    DrawRunTextLarge("LE VORNE", 201, 101, 4, 4);
    ShowBitmap("tete.bmp", 190, 290);
    // Playing the jingle blocks for 2525 ms, the sum of its waits, and that is how long the title
    // stays up before it is cleared.
    PlayCue(TitleJingle);
    ClearDevice();
}

void DrawHeading() {
    DrawRunTextLarge("Le Vorne", 250, 0, 4, 3);
}

// Repainting the box also wipes the previous score, so it must come before the new number.
void DrawScorePanel() {
    DrawBevelBox(560, 420, 630, 450);
    // From now on the picture loader's messages use the stroked font.
    SetTextStyle(SmallFont, HorizDir, 7);
}

void DrawGallows() {
    SetFillStyle(SolidFill, 8);
    Bar(10, 10, 25, GetMaxY());
    Bar(10, 5, 160, 15);
    SetColor(6);
    SetLineStyle(SolidLine, 0, ThickWidth);
    // The brace and the rope are each two thick lines one pixel apart, for extra width.
    Line(20, 200, 140, 5);
    Line(19, 199, 139, 5);
    Line(140, 15, 140, 95);
    Line(141, 15, 141, 95);
    Line(10, 200, 25, 200);
    Line(10, 199, 25, 199);
}

void DrawHead() {
    ShowBitmap("tete.bmp", 25, 162);
}
void DrawBody() {
    ShowBitmap("corps.bmp", 100, 278);
}
void DrawFirstArm() {
    ShowBitmap("bras1.bmp", 26, 278);
}
void DrawSecondArm() {
    ShowBitmap("bras2.bmp", 178, 275);
}
void DrawLeg() {
    ShowBitmap("jambe.bmp", 25, 435);
}
