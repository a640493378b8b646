// generated from tools/glyphs/run_small.txt by tools/make_run_faces.cpp; do not edit
// clang-format off
#include "fonts/run_face.h"

namespace {

const char Glyph21[] = "CAE^cI"; // !
const char Glyph22[] = "AAHCbFbFbFbC"; // "
const char Glyph24[] = "AAGbCdCcEaCaFdCeEeCdCdFaCaEcCdC"; // $
const char Glyph25[] = "AAHCbFbFaCeCdCeCeCdCeCeCdCeCaFbFbC"; // %
const char Glyph27[] = "BAEaCaCaE"; // '
const char Glyph28[] = "AADaFaCaCaCaCaCaCaCaCaCaCaCbC"; // (
const char Glyph29[] = "AADCbCaCaCaCaCaCaCaCaCaCaCaF"; // )
const char Glyph2A[] = "AGGBaAaBaEcCbGbCcEaBaAaB"; // *
const char Glyph2B[] = "AGIcCfCfCcIcCfCfC"; // +
const char Glyph2C[] = "BLEaCaCaE"; // ,
const char Glyph2D[] = "AJGG"; // -
const char Glyph2E[] = "CLEI"; // .
const char Glyph2F[] = "AAHeCeCdCeCeCdCeCdCeCdCeCeCdCeC"; // /
const char Glyph30[] = "ACGaEaCaFaFaFaFaFaFaFaFaFaCaE"; // 0
const char Glyph31[] = "BCGaCbDcCcCcCcCcCcCcCcCcCcC"; // 1
const char Glyph32[] = "ACGaEaCaCdCdCdCaEaCdCdCdCdCdG"; // 2
const char Glyph33[] = "ACGaEaCaCdCdCdCbDeCdCdCdFaCaE"; // 3
const char Glyph34[] = "ACGCaFaFaFaFaFaJdCdCdCdCdC"; // 4
const char Glyph35[] = "ACGJdCdCdCdFeCdCdCdFaCaE"; // 5
const char Glyph36[] = "ACGaEaCaFdCdCdFaCaFaFaFaFaCaE"; // 6
const char Glyph37[] = "ACGGdCdCdCcCdCdCcCdCdCdCdC"; // 7
const char Glyph38[] = "ACGaEaCaFaFaFaCaEaCaFaFaFaFaCaE"; // 8
const char Glyph39[] = "ACGaEaCaFaFaFaFaCaFdCdCdFaCaE"; // 9
const char Glyph3A[] = "CEEIlI"; // :
const char Glyph3B[] = "BEEaCaCaCqCaCaE"; // ;
const char Glyph3F[] = "AAGaEaCaFaCdCdCbDcCdCdCdCkCdCdC"; // ?
const char Glyph40[] = "ACJaHaBfDaDaDaBaAaDaBaAaDaBaAaDbEaBhChH"; // @
const char Glyph41[] = "AAGaEaCaFaFaMaFaFaFaFaFaFaFaFaC"; // A
const char Glyph42[] = "AAGFaCaFaFaFaIaCaFaFaFaFaFaFaI"; // B
const char Glyph43[] = "AAGaEaCaFaFaFdCdCdCdCdCdCaFaFaCaE"; // C
const char Glyph44[] = "AAGFaCaFaFaFaFaFaFaFaFaFaFaFaI"; // D
const char Glyph45[] = "AAFIcCcCcCcEaCcCcCcCcCcCcCcF"; // E
const char Glyph46[] = "AAFIcCcCcCcEaCcCcCcCcCcCcCcC"; // F
const char Glyph47[] = "AAGaEaCaFaFdCdCdCaFaFaFaFaFaFaCaF"; // G
const char Glyph48[] = "AAGCaFaFaFaFaFaMaFaFaFaFaFaFaC"; // H
const char Glyph49[] = "AAC`J"; // I
const char Glyph4A[] = "AAEbCbCbCbCbCbCbCbCbCbDaDaDaCaC"; // J
const char Glyph4B[] = "AAGCaFaFaFaIaEbEbFaCaFaFaFaFaFaC"; // K
const char Glyph4C[] = "AAFCcCcCcCcCcCcCcCcCcCcCcCcCcF"; // L
const char Glyph4D[] = "AAIDaPaAaFaAaFaAaFcFcFcFcFcFcFcFcFcC"; // M
const char Glyph4E[] = "AAGDaFaFaFaFaFaFaEaFaFaFaFaFaFaC"; // N
const char Glyph4F[] = "AAGaEaCaFaFaFaFaFaFaFaFaFaFaFaCaE"; // O
const char Glyph50[] = "AAGFaCaFaFaFaFaIaCdCdCdCdCdCdC"; // P
const char Glyph51[] = "AAHaEbCaCaCaCaCaCaCaCaCaCaCaCaCaCaCaCaCaCaCaCaCaCaCaDaG"; // Q
const char Glyph52[] = "AAGFaCaFaFaFaFaIaCaFaFaFaFaFaFaC"; // R
const char Glyph53[] = "AAGaEaCaFaFdCdCeEeCdCdCdFaFaCaE"; // S
const char Glyph54[] = "AAGGbCdCdCdCdCdCdCdCdCdCdCdCdC"; // T
const char Glyph55[] = "AAGCaFaFaFaFaFaFaFaFaFaFaFaFaCaE"; // U
const char Glyph56[] = "AAGCaFaFaFaFaFaFaFaFaFaCaEbEcCdC"; // V
const char Glyph57[] = "AAKCeFeFeFeFeFaCaFaCaFaCaFaCaFaCaFaCaFaCaFaCaCaI"; // W
const char Glyph58[] = "AAGCaFaFaFaCaEcCdCdCdCcEaCaFaFaFaC"; // X
const char Glyph59[] = "AAGCaFaFaFaFaCaEcCdCdCdCdCdCdCdC"; // Y
const char Glyph5A[] = "AAGGdCdCcCdCdCcCdCcCdCdCcCdCdG"; // Z
const char Glyph61[] = "AEGaEeCdCaIaFaFaFaFaCaF"; // a
const char Glyph62[] = "AAGCdCdCdCdFaCaFaFaFaFaFaFaFaI"; // b
const char Glyph63[] = "AEGaEaCaFdCdCdCdCdCdCaCaE"; // c
const char Glyph64[] = "AAGdCdCdCdCaIaFaFaFaFaFaFaFaCaF"; // d
const char Glyph65[] = "AEGaEaCaFaFaMdCdCdCeF"; // e
const char Glyph66[] = "AAEaGbCbCbHbCbCbCbCbCbCbCbC"; // f
const char Glyph67[] = "AEGaIaFaFaFaFaFaFaFaCaFdCdCaE"; // g
const char Glyph68[] = "AAGCdCdCdCdFaCaFaFaFaFaFaFaFaFaC"; // h
const char Glyph69[] = "AACIc^"; // i
const char Glyph6A[] = "AAEbCbCbCgCbCbCbCbCbCbCbCbCbCbCbG"; // j
const char Glyph6B[] = "AAGCdCdCdCdCaFaIaEbFaCaFaFaFaFaC"; // k
const char Glyph6C[] = "AADCaCaCaCaCaCaCaCaCaCaCaCaCbC"; // l
const char Glyph6D[] = "AEKJaCaCaFaCaFaCaFaCaFaCaFaCaFaCaFaCaFaCaC"; // m
const char Glyph6E[] = "AEGFaCaFaFaFaFaFaFaFaFaC"; // n
const char Glyph6F[] = "AEGaEaCaFaFaFaFaFaFaFaCaE"; // o
const char Glyph70[] = "AEGFaCaFaFaFaFaFaFaFaIaCdCdC"; // p
const char Glyph71[] = "AEGaIaFaFaFaFaFaFaFaCaFdCdCdC"; // q
const char Glyph72[] = "AEGFaCaFdCdCdCdCdCdCdC"; // r
const char Glyph73[] = "AEGaEaCaFdCeEeCdCdFaCaE"; // s
const char Glyph74[] = "ADECbHbCbCbCbCbCbCbCcD"; // t
const char Glyph75[] = "AEGCaFaFaFaFaFaFaFaFaCaF"; // u
const char Glyph76[] = "AEGCaFaFaFaFaFaCaEbEcCdC"; // v
const char Glyph77[] = "AEKCaCaFaCaFaCaFaCaFaCaFaCaFaCaFaCaFaCaCaI"; // w
const char Glyph78[] = "AEGCaFaFaCaEcCdCcEaCaFaFaC"; // x
const char Glyph79[] = "AEGCaFaFaFaFaFaFaFaFaCaFdCdCaE"; // y
const char Glyph7A[] = "AEFFcCcCbCcCbCcCbCcCcF"; // z
const char Glyph7E[] = "AFGaCaDaC"; // ~
const char Glyph8B[] = "AACic^"; // dotless i
const char GlyphDD[] = "ACGdCdC\200\200fCdC"; // stroke mark
const char GlyphE1[] = "AAGaEaCaFaFaIaCaFaFaFaFaFaFaFaIaCdCdC"; // sharp s
const char GlyphF8[] = "CAEaAaAaAaA"; // ring mark
const char GlyphF9[] = "AAGCaFaFaC"; // dieresis mark

} // namespace

const RunFace RunFaceSmall = {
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
    "AAG",
    3,
    3,
};
