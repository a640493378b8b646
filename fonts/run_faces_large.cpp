// generated from tools/glyphs/run_medium_large_units.txt and tools/glyphs/run_large_off_grid.txt by tools/make_run_faces.cpp; do not edit
// clang-format off
#include "fonts/run_face.h"

namespace {

const char Glyph21[] = "FAO``````````^\200r```D"; // !
const char Glyph22[] = "AAYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // "
const char Glyph24[] = "AAYjEtEtEtEtEkWa```CaJoJoJoJoJoJoJoJoJoJoXa``KaXoJoJoJoJoJoJoJoJoJoJa```CaWkEtEtEtEtEtEtEtEtEtE"; // $
const char Glyph25[] = "AA^JjTjTjTjTjTjTjTjTjTjJoJtJtJtJtJtJtJtJtJtJoJtJtJtJtJtJtJtJtJtJoJtJtJtJtJtJtJtJtJtJoJjTjTjTjTjTjTjTjTjTjJ"; // %
const char Glyph27[] = "FAO```IeEeEeEeE"; // '
const char Glyph28[] = "AAOa``TeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJe`\\aN"; // (
const char Glyph29[] = "AAONa`\\eJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJe``T"; // )
const char Glyph2A[] = "AUYEeEeJeEeJeEeJeEeJeEeEeOjOjOjOjOe```]eOjOjOjOjOeEeEeJeEeJeEeJeEeJeEeE"; // *
const char Glyph2B[] = "AU^jJtJtJtJtJtJtJtJtJtJj````VjJtJtJtJtJtJtJtJtJtJ"; // +
const char Glyph2C[] = "FiO```IeEeEeEeE"; // ,
const char Glyph2D[] = "A_Y```]"; // -
const char Glyph2E[] = "FiO```D"; // .
const char Glyph2F[] = "AA^tJtJtJtJtJtJtJtJtJtJoJtJtJtJtJtJtJtJtJtJoJtJtJtJtJtJtJtJtJtJoJtJtJtJtJtJtJtJtJtJoJtJtJtJtJtJtJtJtJtJ"; // /
const char Glyph30[] = "AKYaWa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaW"; // 0
const char Glyph31[] = "FKYeJjJjJjJjJeOeOeOeOeOjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJ"; // 1
const char Glyph32[] = "AKYaWa```NeTeTeTeTeJoJoJoJoJoJa```[aJoJoJoJoJoJoJoJoJoJoJoJoJoJoJo```]"; // 2
const char Glyph33[] = "AKYaWa```NeTeTeTeTeJoJoJoJoJoJeTeTeTeTeToJoJoJoJoJoJoJoJoJoTeTeTeTeTe```NaW"; // 3
const char Glyph34[] = "AKYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe````GoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJ"; // 4
const char Glyph35[] = "AKY````GoJoJoJoJoJoJoJoJoJoXa```DoJoJoJoJoJoJoJoJoJoTeTeTeTeTe```NaW"; // 5
const char Glyph36[] = "AKYaWa```NeTeTeTeTeToJoJoJoJoXa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaW"; // 6
const char Glyph37[] = "AKY```]oJoJoJoJoJoJoJoJoJoJjJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJ"; // 7
const char Glyph38[] = "AKYaWa```NeTeTeTeTeTeTeTeTeJaIeIfOjOjOjOjOfIeIaJeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaW"; // 8
const char Glyph39[] = "AKYaWa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaXoJoJoJoJoTeTeTeTeTe```NaW"; // 9
const char Glyph3A[] = "FPO```D\200\200\200\200v```D"; // :
const char Glyph3B[] = "FPO```D\200\200\200\200v```IeEeEeEeE"; // ;
const char Glyph3F[] = "AAYaWa```NeTeTeTeTeJoJoJoJoJoJeTeTeTeTeSfJoJoJoJoJoJoJoJoJoJoJoJoJoJoJ\200\200\200\200lJoJoJoJoJoJoJoJoJoJ"; // ?
const char Glyph40[] = "AKca`Aa````QyJyJyJyJyJeOeJeOeJeOeJeOeJeOeJeEeEeJeEeEeJeEeEeJeEeEeJeEeEeJe^e^e^e^eXaE~E~E~E~E~]f^e^e^f\\"; // @
const char Glyph41[] = "AAYdQgSeUcWa`CeTeTeTeTeTeTeTeTeTe````QeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // A
const char Glyph42[] = "AAYXa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeIaTeTeTeTeTeJeIaJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe````F"; // B
const char Glyph43[] = "AAYaWa```NeTeTeTeTeTeTeTeTeTeToJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJeTeTeTeTeTeTeTeTeTe```NaW"; // C
const char Glyph44[] = "AAYXa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe````F"; // D
const char Glyph45[] = "AAT```NjJjJjJjJjJjJjJjJjJjJjJjJjJjJjOeOeOeOeOeJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJj```D"; // E
const char Glyph46[] = "AAT```NjJjJjJjJjJjJjJjJjJjJjJjJjJjJjOeOeOeOeOeJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJ"; // F
const char Glyph47[] = "AAYaWa```NeTeTeTeTeToJoJoJoJoJoJoJoJoJoJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaX"; // G
const char Glyph48[] = "AAYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe````QeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // H
const char Glyph49[] = "AAJ```````````````T"; // I
const char Glyph4A[] = "AATjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjOeOeOeOeOeOeOeOeOeOe``ZaR"; // J
const char Glyph4B[] = "AAYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTe^eTeTeTeTeOjOjOjOjOjTeTeTeTeTeJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // K
const char Glyph4C[] = "AATJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJj```D"; // L
const char Glyph4D[] = "AAcOe^e^e^e^e``````HeEeTeEeTeEeTeEeTeEeTeEeTeEeTeEeTeEeTeEeToToToToToToToToToToToToToToToToToToToToToToToToToToToToToToJ"; // M
const char Glyph4E[] = "AAYOeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeOeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // N
const char Glyph4F[] = "AAYaWa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaW"; // O
const char Glyph50[] = "AAYXa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTe````FaJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJ"; // P
const char Glyph51[] = "AA^aWfYeYeYeYeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeYeYeYeYe````Ga]"; // Q
const char Glyph52[] = "AAYXa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeIaTeTeTeTeTeJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // R
const char Glyph53[] = "AAYaWa```NeTeTeTeTeToJoJoJoJoJoJoJoJoJoXa``KaXoJoJoJoJoJoJoJoJoJoJoJoJoJoJoTeTeTeTeTe```NaW"; // S
const char Glyph54[] = "AA^````VjJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJ"; // T
const char Glyph55[] = "AAYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaW"; // U
const char Glyph56[] = "AAYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaWfOjOjOjOjOjOjOjOjOjO"; // V
const char Glyph57[] = "AAhJtTtTtTtTtTtTtTtTtTtTtTtTtTtTtTtTtTtTtTtTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJe`````Ja`F"; // W
const char Glyph58[] = "AAYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaWfOjOjOjOjOjOjOjOjOjOfWa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // X
const char Glyph59[] = "AA^JjTjTjTjTjTjTjTjTjTjTjTjTjTjTjTjTjTjTjTj````Ba\\kJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJtJ"; // Y
const char Glyph5A[] = "AAY```]oJoJoJoJoJoJoJoJoJoJjJoJoJoJoJoJoJoJoJoJjJoJoJoJoJoJoJoJoJoJjJoJoJoJoJoJoJoJoJoJo```]"; // Z
const char Glyph61[] = "APYaWa``KaXoJoJoJoJoJa````FeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaX"; // a
const char Glyph62[] = "AAYJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoXa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe````F"; // b
const char Glyph63[] = "APYaWa```NeTeTeTeTeToJoJoJoJoJoJoJoJoJoJoJoJoJoJoJeTeTeTeTe```NaW"; // c
const char Glyph64[] = "AAYoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJa````FeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaX"; // d
const char Glyph65[] = "APYaWa```NeTeTeTeTeTeTeTeTeTe````QoJoJoJoJoJoJoJoJoJo```DaX"; // e
const char Glyph66[] = "AAOa``TeJeJeJeJeJeJeJeJeJe``UeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJ"; // f
const char Glyph67[] = "APYa````FeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaXoJoJoJoJoJa```CaW"; // g
const char Glyph68[] = "AAYJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoXa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // h
const char Glyph69[] = "AAJ```D\200r``````````^"; // i
const char Glyph6A[] = "AAOeJeJeJeJeJeJeJeJeJeJ\200\200pJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJe``T"; // j
const char Glyph6B[] = "AAYJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJeTeTeTeTe^eTeTeTeTeOjOjOjOjOjTeTeTeTeTeJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // k
const char Glyph6C[] = "AAOJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJeJe`\\aN"; // l
const char Glyph6D[] = "APh`Ga`````JeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeJ"; // m
const char Glyph6E[] = "APYXa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeJ"; // n
const char Glyph6F[] = "APYaWa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaW"; // o
const char Glyph70[] = "APYXa```NeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe````FaJoJoJoJoJoJoJoJoJoJ"; // p
const char Glyph71[] = "APYa````FeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaXoJoJoJoJoJoJoJoJoJoJ"; // q
const char Glyph72[] = "APYXa```NeTeTeTeTeToJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJoJ"; // r
const char Glyph73[] = "APYaWa```CaJoJoJoJoJoJoJoJoJoJoXa``KaXoJoJoJoJoJoJoJoJoJoJa```CaW"; // s
const char Glyph74[] = "AKTJjJjJjJjJj```NjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJjJj``PaS"; // t
const char Glyph75[] = "APYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaX"; // u
const char Glyph76[] = "APYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaWfOjOjOjOjOjOjOjOjOjO"; // v
const char Glyph77[] = "APhJeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJeTeJe`````Ja`F"; // w
const char Glyph78[] = "APYJeTeTeTeTeTeTeTeTeTe```NaWfOjOjOjOjOfWa```NeTeTeTeTeTeTeTeTeTeJ"; // x
const char Glyph79[] = "APYJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe```NaXoJoJoJoJoJa```CaW"; // y
const char Glyph7A[] = "APT```DjJjJjJjJjJjJjJjJjJjJeJjJjJjJjJeJjJjJjJjJjJjJjJjJjJj```D"; // z
const char Glyph7E[] = "APYeJeEeJeEeJeEeJeEeJeJeJeEeJeEeJeEeJeEeJ"; // ~
const char Glyph8B[] = "APJ``````````^"; // dotless i
const char GlyphDD[] = "AHYoJoJoJoJoJoJoJoJ\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200\200kJoJoJoJoJoJoJoJ"; // stroke mark
const char GlyphE1[] = "AAYaWa```NeTeTeTeTeTeTeTeTeTeIaTeTeTeTeTeJeIaJeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTeTe````FaJoJoJoJoJoJoJoJoJoJ"; // sharp s
const char GlyphF8[] = "FATdGfKcDeDaCiFiFiFiFiCaDeDcKfG"; // ring mark
const char GlyphF9[] = "AAYJeTeTeTeTeTeTeTeTeTeJ"; // dieresis mark

} // namespace

const RunFace RunFaceLarge = {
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
    "APY",
    8,
    10,
};
