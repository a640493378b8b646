// The hanged figure, drawn in screen coordinates so the parts meet where the game puts them:
// the rope ends at row 95 over columns 139 to 142, so the figure's middle is x 140.5. Each
// part is filled in colour, then ringed in dark grey, since black is the transparent colour
// and must not be used for ink.
#include "tools/figure_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/video/line_steps.h"

namespace {

enum Colour : std::uint8_t {
    Transparent = 0,
    Blue = 1,
    Red = 4,
    Brown = 6,
    LightGrey = 7,
    DarkGrey = 8,
    LightBlue = 9,
    LightRed = 12,
    Yellow = 14,
    White = 15,
};

constexpr double Middle = 140.5;
constexpr Colour Skin = LightRed;
constexpr Colour SkinShade = Red;
constexpr Colour Shirt = Blue;
constexpr Colour ShirtShade = LightBlue;
constexpr Colour Trousers = Brown;
constexpr Colour Outline = DarkGrey;

// Part of the screen, from its top left corner; pixels outside it are dropped.
struct Canvas {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

Canvas CanvasAt(int anchorX, int anchorY, int width, int height) {
    Canvas canvas{anchorX, anchorY + 1 - height, width, height, {}};
    canvas.pixels.assign(static_cast<std::size_t>(width * height), Transparent);
    return canvas;
}

bool Inside(const Canvas& canvas, int x, int y) {
    return x >= canvas.left && x < canvas.left + canvas.width && y >= canvas.top &&
           y < canvas.top + canvas.height;
}

std::uint8_t& At(Canvas& canvas, int x, int y) {
    return canvas
        .pixels[static_cast<std::size_t>((y - canvas.top) * canvas.width + (x - canvas.left))];
}

std::uint8_t Read(const Canvas& canvas, int x, int y) {
    if (!Inside(canvas, x, y)) {
        return Transparent;
    }
    return canvas
        .pixels[static_cast<std::size_t>((y - canvas.top) * canvas.width + (x - canvas.left))];
}

void Plot(Canvas& canvas, int x, int y, Colour colour) {
    if (Inside(canvas, x, y)) {
        At(canvas, x, y) = colour;
    }
}

template <typename Covers> void FillWhere(Canvas& canvas, Colour colour, Covers covers) {
    for (int y = canvas.top; y < canvas.top + canvas.height; ++y) {
        for (int x = canvas.left; x < canvas.left + canvas.width; ++x) {
            if (covers(static_cast<double>(x), static_cast<double>(y))) {
                At(canvas, x, y) = colour;
            }
        }
    }
}

void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Colour colour) {
    FillWhere(canvas, colour, [=](double x, double y) {
        const double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    });
}

double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared == 0 ? 0 : ((x - x1) * dx + (y - y1) * dy) / lengthSquared;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = x - (x1 + t * dx);
    const double ey = y - (y1 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// A stroke with round ends, radius pixels either side of the segment.
void FillStroke(Canvas& canvas, double x1, double y1, double x2, double y2, double radius,
                Colour colour) {
    FillWhere(canvas, colour, [=](double x, double y) {
        return DistanceToSegment(x, y, x1, y1, x2, y2) <= radius;
    });
}

struct Point {
    double x;
    double y;
};

// Even-odd rule, so a polygon's inside is what a ray to the right crosses an odd number of times.
void FillPolygon(Canvas& canvas, const std::vector<Point>& corners, Colour colour) {
    FillWhere(canvas, colour, [&](double x, double y) {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i];
            const Point b = corners[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    });
}

std::vector<Point> Mirrored(std::vector<Point> corners) {
    for (Point& corner : corners) {
        corner.x = 2 * Middle - corner.x;
    }
    std::reverse(corners.begin(), corners.end());
    return corners;
}

// A thin line of single pixels, end points included.
void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2, Colour colour) {
    StepLine(x1, y1, x2, y2, [&canvas, colour](int x, int y) { Plot(canvas, x, y, colour); });
}

// Rings everything drawn so far: each transparent pixel beside ink becomes the outline colour.
void RingInk(Canvas& canvas, Colour colour) {
    std::vector<std::pair<int, int>> ring;
    for (int y = canvas.top; y < canvas.top + canvas.height; ++y) {
        for (int x = canvas.left; x < canvas.left + canvas.width; ++x) {
            if (Read(canvas, x, y) == Transparent &&
                (Read(canvas, x - 1, y) != Transparent || Read(canvas, x + 1, y) != Transparent ||
                 Read(canvas, x, y - 1) != Transparent || Read(canvas, x, y + 1) != Transparent)) {
                ring.emplace_back(x, y);
            }
        }
    }
    for (const auto& [x, y] : ring) {
        At(canvas, x, y) = colour;
    }
}

// Hangs under the rope's end: hair at row 96, chin near 150, the noose round the neck.
Canvas DrawHead() {
    Canvas canvas = CanvasAt(25, 162, 152, 67);
    FillStroke(canvas, Middle, 150, Middle, 162, 9, Skin); // neck
    FillEllipse(canvas, Middle - 24, 126, 5, 7, Skin);     // ears
    FillEllipse(canvas, Middle + 24, 126, 5, 7, Skin);
    FillEllipse(canvas, Middle, 124, 24, 27.5, Skin);
    // hair over the crown, down to the temples
    FillWhere(canvas, Brown, [](double x, double y) {
        const double u = (x - Middle) / 25.5;
        const double v = (y - 124) / 29;
        const bool onCrown = u * u + v * v <= 1.0;
        const double fringe = 108 + 3 * std::sin((x - Middle) / 2.2);
        return onCrown && (y < fringe || (std::abs(x - Middle) > 20 && y < 118));
    });
    // noose: a band round the neck, its knot at the right
    FillWhere(canvas, Brown, [](double x, double y) {
        return y >= 153 && y <= 157 && std::abs(x - Middle) <= 11;
    });
    FillEllipse(canvas, Middle + 13, 155, 5, 5, Brown);
    FillStroke(canvas, Middle + 15, 158, Middle + 17, 162, 1.5, Brown);
    RingInk(canvas, Outline);

    // eyes, wide open
    for (const double side : {-1.0, 1.0}) {
        const double eyeX = Middle + side * 9.5;
        FillEllipse(canvas, eyeX, 121, 4.5, 5.5, White);
        FillEllipse(canvas, eyeX, 122, 2, 2.5, Blue);
        Plot(canvas, static_cast<int>(eyeX), 122, DarkGrey);
        // worried brows, high at the middle
        DrawLine(canvas, static_cast<int>(Middle + side * 5), 112,
                 static_cast<int>(Middle + side * 14), 114, Brown);
        DrawLine(canvas, static_cast<int>(Middle + side * 5), 113,
                 static_cast<int>(Middle + side * 14), 115, Brown);
    }
    // nose
    FillEllipse(canvas, Middle, 131, 3, 2.5, SkinShade);
    DrawLine(canvas, 140, 125, 139, 129, SkinShade);
    // open mouth
    FillEllipse(canvas, Middle, 141, 5.5, 3.5, Red);
    FillEllipse(canvas, Middle, 141.5, 3.5, 2, DarkGrey);
    // ear hollows and the chin's shadow on the neck
    Plot(canvas, 116, 126, SkinShade);
    Plot(canvas, 116, 127, SkinShade);
    Plot(canvas, 165, 126, SkinShade);
    Plot(canvas, 165, 127, SkinShade);
    return canvas;
}

// The shirt from the collar (row 163) to the belt (rows 270 to 278); the shoulders reach
// columns 103 and 178 where the arms begin.
Canvas DrawBody() {
    Canvas canvas = CanvasAt(100, 278, 80, 116);
    const std::vector<Point> rightHalf = {
        {Middle, 163}, {152, 163}, {168, 167}, {175, 172}, {177, 180},
        {176, 200},    {166, 206}, {163, 240}, {164, 278}, {Middle, 278},
    };
    std::vector<Point> outline = Mirrored(rightHalf);
    outline.insert(outline.end(), rightHalf.begin() + 1, rightHalf.end() - 1);
    FillPolygon(canvas, outline, Shirt);
    RingInk(canvas, Outline);
    // collar
    FillPolygon(canvas,
                {{129, 164}, {Middle, 176}, {152, 164}, {148, 163}, {Middle, 170}, {133, 163}},
                White);
    // buttons and the placket
    DrawLine(canvas, 140, 176, 140, 266, ShirtShade);
    for (int y = 186; y < 266; y += 16) {
        FillEllipse(canvas, 142, y, 1.5, 1.5, White);
    }
    // folds under the arms
    DrawLine(canvas, 120, 210, 124, 250, ShirtShade);
    DrawLine(canvas, 161, 210, 157, 250, ShirtShade);
    // belt and buckle
    FillWhere(canvas, Brown, [](double x, double y) {
        return y >= 268 && y <= 277 && std::abs(x - Middle) <= 22.5;
    });
    FillWhere(canvas, Yellow,
              [](double x, double y) { return y >= 269 && y <= 276 && std::abs(x - Middle) <= 5; });
    FillWhere(canvas, Brown, [](double x, double y) {
        return y >= 271 && y <= 274 && std::abs(x - Middle) <= 2.5;
    });
    return canvas;
}

struct Arm {
    Point shoulder;
    Point elbow;
    Point wrist;
    Point hand;
};

// A sleeve from the shoulder past the elbow, then the bare forearm and the hand.
void DrawArmShapes(Canvas& canvas, const Arm& arm) {
    FillStroke(canvas, arm.elbow.x, arm.elbow.y, arm.wrist.x, arm.wrist.y, 5, Skin);
    FillEllipse(canvas, arm.hand.x, arm.hand.y, 6.5, 8, Skin);
    FillStroke(canvas, arm.shoulder.x, arm.shoulder.y, arm.elbow.x, arm.elbow.y, 8, Shirt);
    // the cuff ends a little past the elbow
    const Point cuff = {arm.elbow.x + (arm.wrist.x - arm.elbow.x) * 0.25,
                        arm.elbow.y + (arm.wrist.y - arm.elbow.y) * 0.25};
    FillStroke(canvas, arm.elbow.x, arm.elbow.y, cuff.x, cuff.y, 7, Shirt);
    RingInk(canvas, Outline);
    // fingers
    for (const double offset : {-3.0, 0.0, 3.0}) {
        DrawLine(canvas, static_cast<int>(arm.hand.x + offset), static_cast<int>(arm.hand.y + 2),
                 static_cast<int>(arm.hand.x + offset), static_cast<int>(arm.hand.y + 7),
                 SkinShade);
    }
}

// The left arm, from the body's left shoulder down to a hand near column 40.
Canvas DrawFirstArm() {
    Canvas canvas = CanvasAt(26, 278, 80, 111);
    DrawArmShapes(canvas, {{110, 180}, {78, 222}, {52, 250}, {44, 262}});
    return canvas;
}

// The right arm, mirroring the left; its hand stops short of column 249.
Canvas DrawSecondArm() {
    Canvas canvas = CanvasAt(178, 275, 72, 108);
    DrawArmShapes(canvas, {{171, 180}, {203, 220}, {229, 247}, {237, 259}});
    return canvas;
}

// Trousers from the belt (row 279) to the ankles, shoes turned out, soles at row 434.
Canvas DrawLegs() {
    Canvas canvas = CanvasAt(25, 435, 168, 157);
    const std::vector<Point> rightHalf = {
        {Middle, 279}, {164, 279}, {166, 300}, {168, 416}, {150, 416}, {146, 310}, {Middle, 296},
    };
    std::vector<Point> outline = Mirrored(rightHalf);
    outline.insert(outline.end(), rightHalf.begin() + 1, rightHalf.end() - 1);
    FillPolygon(canvas, outline, Trousers);
    for (const double side : {-1.0, 1.0}) {
        FillEllipse(canvas, Middle + side * 18, 422, 12, 8, DarkGrey);
        FillEllipse(canvas, Middle + side * 24, 427, 13, 6.5, DarkGrey);
    }
    RingInk(canvas, LightGrey);
    // creases and the fly
    DrawLine(canvas, 140, 281, 140, 295, DarkGrey);
    DrawLine(canvas, 124, 300, 124, 409, DarkGrey);
    DrawLine(canvas, 157, 300, 157, 409, DarkGrey);
    // turn-ups
    DrawLine(canvas, 114, 411, 131, 411, DarkGrey);
    DrawLine(canvas, 150, 411, 167, 411, DarkGrey);
    // shine on the shoes
    for (const double side : {-1.0, 1.0}) {
        DrawLine(canvas, static_cast<int>(Middle + side * 26), 425,
                 static_cast<int>(Middle + side * 32), 425, LightGrey);
    }
    return canvas;
}

void PutWord(std::vector<std::uint8_t>& file, std::uint32_t value) {
    file.push_back(static_cast<std::uint8_t>(value));
    file.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutLongInt(std::vector<std::uint8_t>& file, std::uint32_t value) {
    PutWord(file, value & 0xFFFF);
    PutWord(file, value >> 16);
}

// Uncompressed, 4 bits per pixel, the screen's 16 colours in order with black all zero,
// rows bottom-up.
std::vector<std::uint8_t> EncodeBitmap(const Canvas& canvas) {
    static const std::uint32_t Palette[16] = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
    };
    const auto width = static_cast<std::uint32_t>(canvas.width);
    const auto height = static_cast<std::uint32_t>(canvas.height);
    const std::uint32_t rowLength = ((width + 1) / 2 + 3) / 4 * 4;
    const std::uint32_t pixelStart = 14 + 40 + 16 * 4;
    std::vector<std::uint8_t> file;
    PutWord(file, 0x4D42);
    PutLongInt(file, pixelStart + rowLength * height);
    PutWord(file, 0);
    PutWord(file, 0);
    PutLongInt(file, pixelStart);
    PutLongInt(file, 40);
    PutLongInt(file, width);
    PutLongInt(file, height);
    PutWord(file, 1);
    PutWord(file, 4);
    PutLongInt(file, 0);
    PutLongInt(file, rowLength * height);
    PutLongInt(file, 2835); // 72 dots per inch
    PutLongInt(file, 2835);
    PutLongInt(file, 16);
    PutLongInt(file, 0);
    for (const std::uint32_t rgb : Palette) {
        file.push_back(static_cast<std::uint8_t>(rgb));
        file.push_back(static_cast<std::uint8_t>(rgb >> 8));
        file.push_back(static_cast<std::uint8_t>(rgb >> 16));
        file.push_back(0);
    }
    for (int y = canvas.top + canvas.height - 1; y >= canvas.top; --y) {
        std::vector<std::uint8_t> row(rowLength, 0);
        for (int column = 0; column < canvas.width; ++column) {
            const std::uint8_t value = Read(canvas, canvas.left + column, y);
            row[static_cast<std::size_t>(column / 2)] |=
                column % 2 == 0 ? static_cast<std::uint8_t>(value << 4) : value;
        }
        file.insert(file.end(), row.begin(), row.end());
    }
    return file;
}

FigurePicture Picture(const std::string& name, const Canvas& canvas) {
    return {name, canvas.left, canvas.top + canvas.height - 1, EncodeBitmap(canvas)};
}

} // namespace

std::vector<FigurePicture> MakeFigurePictures() {
    return {
        Picture("tete.bmp", DrawHead()),      Picture("corps.bmp", DrawBody()),
        Picture("bras1.bmp", DrawFirstArm()), Picture("bras2.bmp", DrawSecondArm()),
        Picture("jambe.bmp", DrawLegs()),
    };
}
