// generated from tools/glyphs/shade_small.txt by tools/make_shade_faces.cpp; do not edit
#include "fonts/shade_faces.h"

// clang-format off
const ShadeGlyphTable SmallShadeGlyphs = {{
    // 0x00 to 0x20: no glyph
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {},
    "cedtPDBdbD", // 0x21 !
    "bejhCcDBcC01d01b1d01", // 0x22 "
    "akft01b1b1b10HD01b1b1b10HD01b1b1b1", // 0x23 #
    // 0x24: no glyph
    {},
    "aemt0CdbB0B0BdBbB0BdBbB0BcBcB0BcBdCcBhbBhcBhbBhcBhbBcCdBcB0BcBcB0BbBdB0BbBdB0B0BdbC", // 0x25 %
    "agmtbDhDBdcBbBdcBbBdcB0ChDhDdBbC0BcBbBcB0BcBdDcBd0BdCcDdDC0CcD1cC", // 0x26 &
    "bedhDB01b1", // 0x27 '
    "aedtbB0BbB0C0BbBbBbBbBbBbBbBbCbBbBcB", // 0x28 (
    "aedtBcBbBbCbBbBbBbBbBbBbBbB0C0BbB0B", // 0x29 )
    "bkitcBdbBcB0B0HBbDdDbHB0B0BcBdbB", // 0x2A *
    "akjtdBhBhBhBdPDdBhBhBhB", // 0x2B +
    "bsdv0B0D01", // 0x2C ,
    "aojpPD", // 0x2D -
    "csdtD", // 0x2E .
    "aeitdcBdcBdbBdcBdbBdcBdbBdcBdbBdcBdbBdcBdbBdcBdbBdcB", // 0x2F /
    "biitbDcDB0CbD1dDdDdDdDdDdD1bC0DBcD", // 0x30 0
    "digtc1bB0DCbBbBbBbBbBbBbBbB", // 0x31 1
    "biitbDcDB0CbD1dBdbBd0CdCdCdCdCdP", // 0x32 2
    "biit0D1bDC0BcCdbBd0CcDdDdbCdbDcHBbD1", // 0x33 3
    "aijtdbBdcCdbDd0B0BdBbBcBcBbBdBbPDdbBhBhB", // 0x34 4
    "biitPBdbBdbDBbDCdbCdbBdbDcHBbD1", // 0x35 5
    "biitbD1bDB0Cd0BdbDBbDC0BcD1dDdD1bC0DBcD", // 0x36 6
    "biitPdbBd0Cd0Bd0Cd0Bd0Cd0BdbBdbBdbB", // 0x37 7
    "biitbDcDB0CbD1dD1bC0DBbDB0CbD1dD1bC0DBcD", // 0x38 8
    "biitbDcDB0CbD1dDdD1cB0DCbDBdbBd0C0DBbD1", // 0x39 9
    "ckdtDhdD", // 0x3A :
    "bkdv0B0BpcB0D01", // 0x3B ;
    // 0x3C: no glyph
    {},
    "amjrPDpdPD", // 0x3D =
    // 0x3E: no glyph
    {},
    "aejtbDBcH0CdD1dbBhBdcCdbCdbCdbCdcBhBhBphdBhB", // 0x3F ?
    // 0x40: no glyph
    {},
    "aektdChCdcB0BdbB0BdbB0Bd0BcBdBcBdBcBcBd0BbH1bH10BdcDdcDdcDdcDdcB", // 0x41 A
    "aejtDCcHbBdC0Bd0B0Bd0B0BdC0HbH10Bd0D1dbDdbDdbDdbDd0HD0H", // 0x42 B
    "aeltcDCcHC0CdbD1h0BhbBhbBhbBhbBhbBhbBhbBhbChbCdbB0HCcDC", // 0x43 C
    "aeltH1cHC0BdbC0BdcD1hDhDhDhDhDhDhDhDdcD1dbC0HC0H1", // 0x44 D
    "aehtPBdbBdbBdbBdbDBbDBbBdbBdbBdbBdbBdbBdbP", // 0x45 E
    "aehtPBdbBdbBdbBdbDBbDBbBdbBdbBdbBdbBdbBdbBdbB", // 0x46 F
    "aeltcDCcHC0CdbD1h0BhbBhbBhbBd0DCd0DChDhDhD1dcB0CdbB0HCcH1", // 0x47 G
    "aejtBdbDdbDdbDdbDdbDdbPHdbDdbDdbDdbDdbDdbDdbDdbB", // 0x48 H
    "cedtPP", // 0x49 I
    "aeftdBdBdBdBdBdBdBdBdBdBdBdDbD0HbC", // 0x4A J
    "aektBdbD1d0C0BdCbBcCcBbCdB0Cd0D1dbDdcD1dbB0Cd0BbCdBcCcBdCbBd0C0BdbD1dcB", // 0x4B K
    "aehtBdbBdbBdbBdbBdbBdbBdbBdbBdbBdbBdbBdbBdbBdbP", // 0x4C L
    "aemtCdcDCd0H1cDC0C0C0DbD1bDcCcDd1dDh0Dh0Dh0Dh0Dh0Dh0Dh0Dh0Dh0B", // 0x4D M
    "aejtCd0D1d0DBdDBdD0BcD0BcDbBbDbBbDcB0DcB0DdDBdDBd0D1d0D1dbDdbB", // 0x4E N
    "aemtcDCdHCbCd0C0CdcD1h0Dh0Dh0Dh0Dh0Dh0Dh0Dh0D1dcC0Cd0CbHCdDC", // 0x4F O
    "aejtHbH10Bd0D1dbDdbDdbDd0HD0HbBhBhBhBhBhBhB", // 0x50 P
    "aemtcDCdHCbCd0C0CdcD1h0Dh0Dh0Dh0Dh0Dh0Dd0BbDdbB0D1dbD0Cd0CbHDcDC0B", // 0x51 Q
    "aejtHbH10Bd0D1dbDdbDdbDd0HD0HbBcCbBdBbBdC0Bd0B0Bd0D1dbDdbB", // 0x52 R
    "aejtbDBcHDd0DhBhBhChDCdDChChBhBhDd0HDcDB", // 0x53 S
    "aejtPDdBhBhBhBhBhBhBhBhBhBhBhBhBhB", // 0x54 T
    "aeltBhDhDhDhDhDhDhDhDhDhDhDhD1dbC0CdCbHBdDB", // 0x55 U
    "aektBdcDdcDdcDdcDdcB0Bd0BbBd0BbBd0BcBcBdBcBdBcBd0B0BdbB0BdbB0BdcChC", // 0x56 V
    "aeotBhcDhcDhcDhcDd01d0DdCdB0BbB0BbBbBbB0BbBbBbB0BbBbB0BcB0BbB0BcB0BcDcDdDcDdCd0CdCd0CdCd0C", // 0x57 W
    "aektBdcD1d0C0Bd0BbCcCcBcBdC0Cd0D1dcChCdcD1d0C0CdBcBcCcCbBd0B0Cd0D1dcB", // 0x58 X
    "aejtBdbD1dC0BdBbCbCcBbBdDBd0DdcBhBhBhBhBhBhBhBhB", // 0x59 Y
    "aeitPBdcBdbBdcBdbBdbBdcBdbBdcBdbBdbBdcBdbBdcPB", // 0x5A Z
    // 0x5B: no glyph
    {},
    "aehtBdbBdbBdcBdbBdcBdbBdcBdbBdbBdcBdbBdcBdbBdcBdbB", // 0x5C backslash
    // 0x5D: no glyph
    {},
    "aeghbCcD10C0D1cB", // 0x5E ^
    // 0x5F to 0x60: no glyph
    {}, {},
    "akjt0DCcHhChBbH0HDd0DdbD1dC0H1", // 0x61 a
    "aejtBhBhBhBhBhBhB0D1bH10CdD1dbDdbDdbDdbD1dHD0B0D1", // 0x62 b
    "akjtbDBcHDd0DhBhBhBhCd0B0H1bDB", // 0x63 c
    "aejthBhBhBhBhBhBbD10B0HDdD1dbDdbDdbDdbD1dC0H1bD10B", // 0x64 d
    "akjtbDBcH0CdD1dbPHhCd0B0H1bDB", // 0x65 e
    "aeftcCbD0CcBdBdBcHD0BdBdBdBdBdBdBdB", // 0x66 f
    "akjxbD10B0HDdD1dbDdbDdbDdbD1dC0H1bD10BhDd0HDbDC", // 0x67 g
    "aejtBhBhBhBhBhBhB0D1bH10CdD1dbDdbDdbDdbDdbDdbDdbB", // 0x68 h
    "bectDhPD", // 0x69 i
    "aedxbBbBpbBbBbBbBbBbBbBbBbBbBbBbH1", // 0x6A j
    "aektBh0Bh0Bh0Bh0Bh0Bh0BdbD1d0C0BdCbBcCcBbCdDBd0C0CdBcCcBdCbBd0C", // 0x6B k
    "bectPP", // 0x6C l
    "akntB0CbCcHD10CbDbD1dBdDdBdDdBdDdBdDdBdDdBdDdBdB", // 0x6D m
    "akjtB0D1bH10CdD1dbDdbDdbDdbDdbDdbDdbB", // 0x6E n
    "akjtbDBcH0CdD1dbDdbDdbDdbD1dC0HcDB", // 0x6F o
    "akjxB0D1bH10CdD1dbDdbDdbDdbD1dHD0B0D1bBhBhBhB", // 0x70 p
    "akjxbD10B0HDdD1dbDdbDdbDdbD1dC0H1bD10BhBhBhBhB", // 0x71 q
    "akjtBbD10B0HDcD1dcBhBhBhBhBhB", // 0x72 r
    "akht0P1dbCdbDBbDBdbCdbP1", // 0x73 s
    "agft0BdBdBdBcHD0BdBdBdBdBdBdD1bD", // 0x74 t
    "akjtBdbDdbDdbDdbDdbDdbDdbD1dC0H1bD10B", // 0x75 u
    "akjtBdbDdbB0BdBbBdBcBbBdBbBd0DdbDdcBhB", // 0x76 v
    "akntBdBdDdBdDcDcB0BbDbBbB0BbB0BbB0BbB0BcDbDdCdCdCdCd0BdB", // 0x77 w
    "akktCd0C0CcCcC0Cd0D1dcChCdcD1d0C0CcCcC0Cd0C", // 0x78 x
    "akjxBdbDdbB0BdBbBdBcBbBdBbBd0DdbDdcBhBdcBhBd0DdbC", // 0x79 y
    "akjtPDdbCdbCdbCdbCdbCdbCdbPD", // 0x7A z
    // 0x7B to 0x80: no glyph
    {}, {}, {}, {}, {}, {},
    "akjtBdbDdbDdbDdbDdbDdbDdbD1dC0H1bD10B", // 0x81
    // 0x82 to 0x83: no glyph
    {}, {},
    "akjt0DCcHhChBbH0HDd0DdbD1dC0H1", // 0x84
    // 0x85: no glyph
    {},
    "akjt0DCcHhChBbH0HDd0DdbD1dC0H1", // 0x86
    // 0x87 to 0x88: no glyph
    {}, {},
    "akjtbDBcH0CdD1dbPHhCd0B0H1bDB", // 0x89
    // 0x8A: no glyph
    {},
    "bectdhPD", // 0x8B
    // 0x8C to 0x8D: no glyph
    {}, {},
    "aektdChCdcB0BdbB0BdbB0Bd0BcBdBcBdBcBcBd0BbH1bH10BdcDdcDdcDdcDdcB", // 0x8E
    // 0x8F to 0x90: no glyph
    {}, {},
    "akjt0DCcHhChBbH0HDd0DdbD1dC0H1", // 0x91
    // 0x92 to 0x93: no glyph
    {}, {},
    "akjtbDBcH0CdD1dbDdbDdbDdbD1dC0HcDB", // 0x94
    // 0x95 to 0x98: no glyph
    {}, {}, {}, {},
    "aemtcDCdHCbCd0C0CdcD1h0Dh0Dh0Dh0Dh0Dh0Dh0Dh0D1dcC0Cd0CbHCdDC", // 0x99
    "aeltBhDhDhDhDhDhDhDhDhDhDhDhD1dbC0CdCbHBdDB", // 0x9A
    "akjtbDBcH0CdD1dbDdbDdbDdbD1dC0HcDB", // 0x9B
    // 0x9C to 0xB2: no glyph
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {},
    "beetH0BbBbBbBbBbBbBbBbBbBbBbB0H", // 0xB3
    // 0xB4 to 0xBC: no glyph
    {}, {}, {}, {}, {}, {}, {}, {}, {},
    "akjtbDBcH0CdD1dbPHhCd0B0H1bDB", // 0xBD
    // 0xBE to 0xD2: no glyph
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {},
    "aehtPBdbBdbBdbBdbDBbDBbBdbBdbBdbBdbBdbBdbP", // 0xD3
    // 0xD4 to 0xD7: no glyph
    {}, {}, {}, {},
    "cedtPP", // 0xD8
    // 0xD9 to 0xDC: no glyph
    {}, {}, {}, {},
    "aijvhBdcBhBdcBhBdcBdcBhBdcBdcBhBdcBhBdcB", // 0xDD
    // 0xDE to 0xE0: no glyph
    {}, {}, {},
    "aejvbD1dDCbCcC0Bd0B0Bd0B0BdC0BbDbBbCcBcD0Bd0D1dbDdbDdbDd0D1bD10BbDbBhB", // 0xE1
    // 0xE2 to 0xF7: no glyph
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {},
    "aeffbBc1b1b1b1cB", // 0xF8
    "aeffBbDbB", // 0xF9
    "aafbBbDbB", // 0xFA
    // 0xFB to 0xFF: no glyph
    {}, {}, {}, {}, {},
}};
// clang-format on
