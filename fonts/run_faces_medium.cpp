// generated from tools/glyphs/run_medium_large_units.txt and tools/glyphs/run_medium_off_grid.txt by tools/make_run_faces.cpp; do not edit
// clang-format off
#include "fonts/run_face.h"

namespace {

const char Glyph21[] = "CAF`XhP"; // !
const char Glyph22[] = "AAJDbHbHbHbHbHbD"; // "
const char Glyph24[] = "AAJdBhBeHaIaDfDfDfDfIbIfDfDfDfDaIaHeBhBhBhB"; // $
const char Glyph25[] = "AALDdHdHdHdDfDhDhDhDfDhDhDhDfDhDhDhDfDdHdHdHdD"; // %
const char Glyph27[] = "CAFRbB"; // '
const char Glyph28[] = "AAFaObDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbFaE"; // (
const char Glyph29[] = "AAFEaFbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbO"; // )
const char Glyph2A[] = "AIJBbBbDbBbBbFdFbTbFdFbBbBbDbBbB"; // *
const char Glyph2B[] = "AILdDhDhDhDdXdDhDhDhD"; // +
const char Glyph2C[] = "CQFRbB"; // ,
const char Glyph2D[] = "AMJT"; // -
const char Glyph2E[] = "CQFP"; // .
const char Glyph2F[] = "AALhDhDhDhDfDhDhDhDfDhDhDhDfDhDhDhDfDhDhDhD"; // /
const char Glyph30[] = "AEJaHaNbHbHbHbHbHbHbHbHbHbHbHbNaH"; // 0
const char Glyph31[] = "CEJbDdDbFbFdDdDdDdDdDdDdDdDdDdDdDdD"; // 1
const char Glyph32[] = "AEJaHaNbHbDfDfDaRaDfDfDfDfDfDfT"; // 2
const char Glyph33[] = "AEJaHaNbHbDfDfDbHbHfDfDfDfHbHbNaH"; // 3
const char Glyph34[] = "AEJDbHbHbHbHbHbHbHbXfDfDfDfDfDfD"; // 4
const char Glyph35[] = "AEJXfDfDfDfIaJfDfDfDfHbHbNaH"; // 5
const char Glyph36[] = "AEJaHaNbHbHfDfIaNbHbHbHbHbHbNaH"; // 6
const char Glyph37[] = "AEJTfDfDfDfDdDfDfDfDfDfDfDfDfDfD"; // 7
const char Glyph38[] = "AEJaHaNbHbHbDaCbCcFdFcCbCaDbHbHbHbHbNaH"; // 8
const char Glyph39[] = "AEJaHaNbHbHbHbHbHbNaIfDfHbHbNaH"; // 9
const char Glyph3A[] = "CGFPxP"; // :
const char Glyph3B[] = "CGFPxRbB"; // ;
const char Glyph3F[] = "AAJaHaNbHbDfDfDbHbGcDfDfDfDfDfDzDfDfDfD"; // ?
const char Glyph40[] = "AENaLaPjDjDbFbDbFbDbBbBbDbBbBbDbLbIaBlBlKdJ"; // @
const char Glyph41[] = "AAJbFcHaDbHbHbHb\\bHbHbHbHbHbHbHbHbHbHbHbD"; // A
const char Glyph42[] = "AAJIaNbHbHbHbHbHbCaHbHbDbCaDbHbHbHbHbHbHbW"; // B
const char Glyph43[] = "AAJaHaNbHbHbHbHfDfDfDfDfDfDfDfDbHbHbHbNaH"; // C
const char Glyph44[] = "AAJIaNbHbHbHbHbHbHbHbHbHbHbHbHbHbHbHbW"; // D
const char Glyph45[] = "AAHTdDdDdDdDdDdFbFbDdDdDdDdDdDdDdDdP"; // E
const char Glyph46[] = "AAHTdDdDdDdDdDdFbFbDdDdDdDdDdDdDdDdDdD"; // F
const char Glyph47[] = "AAJaHaNbHbHfDfDfDfDbHbHbHbHbHbHbHbHbHbNaI"; // G
const char Glyph48[] = "AAJDbHbHbHbHbHbHbHb\\bHbHbHbHbHbHbHbHbHbD"; // H
const char Glyph49[] = "AAD``P"; // I
const char Glyph4A[] = "AAHdDdDdDdDdDdDdDdDdDdDdDdDdDdFbFbFbFbLaF"; // J
const char Glyph4B[] = "AAJDbHbHbHbHbHbLbHbFdFdHbHbDbHbHbHbHbHbHbHbD"; // K
const char Glyph4C[] = "AAHDdDdDdDdDdDdDdDdDdDdDdDdDdDdDdDdDdDdP"; // L
const char Glyph4D[] = "AANFbLb`FbBbHbBbHbBbHbBbHfHfHfHfHfHfHfHfHfHfHfHfD"; // M
const char Glyph4E[] = "AAJFbHbHbHbHbHbHbHbHbHbFbHbHbHbHbHbHbHbHbHbD"; // N
const char Glyph4F[] = "AAJaHaNbHbHbHbHbHbHbHbHbHbHbHbHbHbHbHbNaH"; // O
const char Glyph50[] = "AAJIaNbHbHbHbHbHbWaDfDfDfDfDfDfDfDfDfD"; // P
const char Glyph51[] = "AALaHcJbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbJbRaK"; // Q
const char Glyph52[] = "AAJIaNbHbHbHbHbHbCaHbHbDbHbHbHbHbHbHbHbHbHbD"; // R
const char Glyph53[] = "AAJaHaNbHbHfDfDfDfIbIfDfDfDfDfDfHbHbNaH"; // S
const char Glyph54[] = "AALXdDhDhDhDhDhDhDhDhDhDhDhDhDhDhDhDhDhD"; // T
const char Glyph55[] = "AAJDbHbHbHbHbHbHbHbHbHbHbHbHbHbHbHbHbHbNaH"; // U
const char Glyph56[] = "AAJDbHbHbHbHbHbHbHbHbHbHbHbHbHbNaHcFdFdFdF"; // V
const char Glyph57[] = "AAPDhHhHhHhHhHhHhHhHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbTaN"; // W
const char Glyph58[] = "AAJDbHbHbHbHbHbNaHcFdFdFdFcHaNbHbHbHbHbHbD"; // X
const char Glyph59[] = "AALDdHdHdHdHdHdHdHdPaJeDhDhDhDhDhDhDhDhDhD"; // Y
const char Glyph5A[] = "AAJTfDfDfDfDdDfDfDfDdDfDfDfDdDfDfDfDfT"; // Z
const char Glyph61[] = "AGJaHbIfDfDaWbHbHbHbHbHbNaI"; // a
const char Glyph62[] = "AAJDfDfDfDfDfDfIaNbHbHbHbHbHbHbHbHbHbW"; // b
const char Glyph63[] = "AGJaHaNbHbHfDfDfDfDfDfDbHbNaH"; // c
const char Glyph64[] = "AAJfDfDfDfDfDfDaWbHbHbHbHbHbHbHbHbHbNaI"; // d
const char Glyph65[] = "AGJaHaNbHbHbHb\\fDfDfDfJaI"; // e
const char Glyph66[] = "AAFaObDbDbDbPbDbDbDbDbDbDbDbDbDbDbD"; // f
const char Glyph67[] = "AGJaWbHbHbHbHbHbHbHbHbHbNaIfDfDaIaH"; // g
const char Glyph68[] = "AAJDfDfDfDfDfDfIaNbHbHbHbHbHbHbHbHbHbHbHbD"; // h
const char Glyph69[] = "AADPh`X"; // i
const char Glyph6A[] = "AAFbDbDbDbDnDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbO"; // j
const char Glyph6B[] = "AAJDfDfDfDfDfDfDbHbLbHbFdFdHbHbDbHbHbHbHbHbD"; // k
const char Glyph6C[] = "AAFDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbDbFaE"; // l
const char Glyph6D[] = "AGPOaTbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbD"; // m
const char Glyph6E[] = "AGJIaNbHbHbHbHbHbHbHbHbHbHbHbD"; // n
const char Glyph6F[] = "AGJaHaNbHbHbHbHbHbHbHbHbHbNaH"; // o
const char Glyph70[] = "AGJIaNbHbHbHbHbHbHbHbHbHbWaDfDfDfD"; // p
const char Glyph71[] = "AGJaWbHbHbHbHbHbHbHbHbHbNaIfDfDfDfD"; // q
const char Glyph72[] = "AGJIaNbHbHfDfDfDfDfDfDfDfDfD"; // r
const char Glyph73[] = "AGJaHaIaDfDfDfDfIbIfDfDfDfDaIaH"; // s
const char Glyph74[] = "AEHDdDdTdDdDdDdDdDdDdDdDdDdHaG"; // t
const char Glyph75[] = "AGJDbHbHbHbHbHbHbHbHbHbHbHbNaI"; // u
const char Glyph76[] = "AGJDbHbHbHbHbHbHbHbNaHcFdFdFdF"; // v
const char Glyph77[] = "AGPDbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbHbDbTaN"; // w
const char Glyph78[] = "AGJDbHbHbHbNaHcFdFcHaNbHbHbHbD"; // x
const char Glyph79[] = "AGJDbHbHbHbHbHbHbHbHbHbHbHbNaIfDfDaIaH"; // y
const char Glyph7A[] = "AGHPdDdDdDdDbDdDbDdDdDdDdP"; // z
const char Glyph7E[] = "AGJbDbBbDbDbDbBbD"; // ~
const char Glyph8B[] = "AADph`X"; // dotless i
const char GlyphDD[] = "ADJfDfDfD\200\200\200\200lDfDfD"; // stroke mark
const char GlyphE1[] = "AAJaHaNbHbHbHbCaHbHbDbCaDbHbHbHbHbHbHbHbHbWaDfDfDfD"; // sharp s
const char GlyphF8[] = "EAHaBaAbBbBbAaB"; // ring mark
const char GlyphF9[] = "AAJDbHbHbHbD"; // dieresis mark

} // namespace

const RunFace RunFaceMedium = {
    {
        /* 0x00 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0x08 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0x10 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0x18 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0x20 */ nullptr, Glyph21, Glyph22, nullptr, Glyph24, Glyph25, nullptr, Glyph27,
        /* 0x28 */ Glyph28, Glyph29, Glyph2A, Glyph2B, Glyph2C, Glyph2D, Glyph2E, Glyph2F,
        /* 0x30 */ Glyph30, Glyph31, Glyph32, Glyph33, Glyph34, Glyph35, Glyph36, Glyph37,
        /* 0x38 */ Glyph38, Glyph39, Glyph3A, Glyph3B, nullptr, nullptr, nullptr, Glyph3F,
        /* 0x40 */ Glyph40, Glyph41, Glyph42, Glyph43, Glyph44, Glyph45, Glyph46, Glyph47,
        /* 0x48 */ Glyph48, Glyph49, Glyph4A, Glyph4B, Glyph4C, Glyph4D, Glyph4E, Glyph4F,
        /* 0x50 */ Glyph50, Glyph51, Glyph52, Glyph53, Glyph54, Glyph55, Glyph56, Glyph57,
        /* 0x58 */ Glyph58, Glyph59, Glyph5A, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0x60 */ nullptr, Glyph61, Glyph62, Glyph63, Glyph64, Glyph65, Glyph66, Glyph67,
        /* 0x68 */ Glyph68, Glyph69, Glyph6A, Glyph6B, Glyph6C, Glyph6D, Glyph6E, Glyph6F,
        /* 0x70 */ Glyph70, Glyph71, Glyph72, Glyph73, Glyph74, Glyph75, Glyph76, Glyph77,
        /* 0x78 */ Glyph78, Glyph79, Glyph7A, nullptr, nullptr, nullptr, Glyph7E, nullptr,
        /* 0x80 */ nullptr, Glyph75, nullptr, nullptr, Glyph61, nullptr, Glyph61, nullptr,
        /* 0x88 */ nullptr, Glyph65, nullptr, Glyph8B, nullptr, nullptr, nullptr, nullptr,
        /* 0x90 */ nullptr, Glyph61, nullptr, nullptr, Glyph6F, nullptr, nullptr, nullptr,
        /* 0x98 */ nullptr, nullptr, nullptr, Glyph6F, nullptr, nullptr, nullptr, nullptr,
        /* 0xA0 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0xA8 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0xB0 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0xB8 */ nullptr, nullptr, nullptr, nullptr, nullptr, Glyph65, nullptr, nullptr,
        /* 0xC0 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0xC8 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0xD0 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0xD8 */ nullptr, nullptr, nullptr, nullptr, nullptr, GlyphDD, nullptr, nullptr,
        /* 0xE0 */ nullptr, GlyphE1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0xE8 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0xF0 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        /* 0xF8 */ GlyphF8, GlyphF9, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    },
    "AAJ",
    4,
    4,
};
