// generated from tools/glyphs/shade_large.txt by tools/make_shade_faces.cpp; do not edit
#include "fonts/shade_faces.h"

// clang-format off
const ShadeGlyphTable LargeShadeGlyphs = {{
    // 0x00 to 0x20: no glyph
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {},
    "dgg~PPPD0BbBbBbBhd0P", // 0x21 !
    "cfplD1dHBdHBdHBdD10CdbCbCdbCbCdbC", // 0x22 "
    "apj~0CbCbCbCbCbC0PHDB0CbCbCbCbCbC0PHDB0CbCbCbCbCbC", // 0x23 #
    // 0x24: no glyph
    {},
    "agr~0DBdcC0Hd0CbHd0CbCbCdCcCbCdCcCbCcCdHcCdHbCdbDBbChdcChdbChdcChdbChdcChdbChdcCbDBdbCbHdCcHdCcCbCcCdCbCcCdCbCbCd0HbCd0H0CdcDB", // 0x25 %
    "ajr~dDBhcHh0DbDhCdChCdChCcDhD0DhbDChcDBhcDCd0CbD0DdC0DcDbD0Cd0D0CbCdbDCbCdcD1cCdcD1cDd0DCcDcH1cHB0D1cHcDdDBd0C", // 0x26 &
    "cfgpPD0CbCbC", // 0x27 '
    "agf~cCbCcCbCcCbCcCcCcCcCcCcCcCcCcCcCcCcCcCdCcCdCcCdC", // 0x28 (
    "agf~CdCcCdCcCdCcCcCcCcCcCcCcCcCcCcCcCcCcCbCcCbCcCbC", // 0x29 )
    "apo~dbChdChdCdcCbCbCcC0C0CdbHhD1hcChcD1h0Hd0C0C0CcCbCbCdcChdChdC", // 0x2A *
    "apo~dbChdChdChdChdChdCdbPPHD1dbChdChdChdChdChdC", // 0x2B +
    "c{g\2010D0D0D0DbC0C0B", // 0x2C ,
    "avoxPPHD1", // 0x2D -
    "d{g~P", // 0x2E .
    "agn~hcChcChbChcChbChcChbChcChbChcChbChcChbChcChbChcChbChcChbChcChbChcChbChcC", // 0x2F /
    "cmn~cDBdHB0PdDCdbDBdbDBdbDBdbDBdbDBdbDBdbDBdbDBdbDBdbDCdP0HBdDB", // 0x30 0
    "emj~d01dBcCbD0HCcCcCcCcCcCcCcCcCcCcCcCcC", // 0x31 1
    "cmn~cDBdHB0PdDCdbCh0Ch0ChDdcDdcDdcDdbDdcDdcDdcDhPPD", // 0x32 2
    "cmn~cDBdHB0PdDCdbCh0ChDdHdDCd0HhDh0Ch0DBdbDCdP0HBdDB", // 0x33 3
    "amp~h0DhcD1hbDBhbDBh0C0ChCbCdcCcCdbCdCd0Cd0Cd0Cd0CdCdbCcPPPhbChd0Chd0Chd0C", // 0x34 4
    "cmn~PPDCh0Ch0H1cHC0HDhDh0Ch0Ch0Ch0Ch0DCdP0HBdDB", // 0x35 5
    "cmn~cDBdHB0PdDCh0Ch0H1cHC0PdDCdbDBdbDBdbDBdbDCdP0HBdDB", // 0x36 6
    "cmn~PPDhDhDdcDhDhDdcDhDhDdcDhDdcDhDhDdcDhD", // 0x37 7
    "cmn~dDdbHcHBbDbDbCdCbCdCbDbDbHBbHB0PdDCdbDBdbDBdbDCdP0HBdDB", // 0x38 8
    "cmn~cDBdHB0PdDCdbDBdbDBdbDBdbDCdP0HCcH1h0Ch0DCdP0HBdDB", // 0x39 9
    "dpg~PphdP", // 0x3A :
    "cpg\2010D0D0D0DppdD0D0D0DbC0C0B", // 0x3B ;
    // 0x3C: no glyph
    {},
    "aso{PPHD1pphd0PPHD1", // 0x3D =
    // 0x3E: no glyph
    {},
    "bgo~dDBdbHBcHD0D1dH1dbDhcChcChcChbDh0D1hDh0Dh0Dh0DhbDhbDhbDpppdDhbDhbDhbD", // 0x3F ?
    // 0x40: no glyph
    {},
    "ago~dbChdChcD1hbD1hbD1hbD1h0C0ChC0ChC0ChC0CdcCcCdbCcCdbCcCdbCcCd0HCdHCdHCdCd0CcCdcCbCdcCbCdcCbCdcC0Ch0DBh0C", // 0x41 A
    "ago~HCdHD1bHDB0CdcD0ChC0ChC0ChC0ChC0CdcD0HDB0HD1bHDB0CdcHhDCh0DBh0DBh0DBh0DBh0DBhDCdcPC0HD1bHC", // 0x42 B
    "agr~d0HhHDd0HDBcD1dbD1bDhD0DhbDChdcChdcChdcChdcChdcChdcChdcChdcChdcChdcChdcChdcDhbD0DhDbD1dbD1cHDBd0HDhH", // 0x43 C
    "agr~HD1d0HDCcPbCh0D10ChbD0ChcDChdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhcDChbD0Ch0D10PbHDCcHD1", // 0x44 D
    "agl~PPDCh0Ch0Ch0Ch0Ch0Ch0H1cH1cH1cCh0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0PPD", // 0x45 E
    "agl~PPDCh0Ch0Ch0Ch0Ch0Ch0H1cH1cH1cCh0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0C", // 0x46 F
    "agr~d0HhHDd0HDBcD1dbD1bDhD0DhbDChdcChdcChdcChdcChdcChdcCdbHDdbHDdbHDhdDBhdDBhdDChbD0DhDbD1dbD1cHDBd0HDhH", // 0x47 G
    "ago~Ch0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0PPPCh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0C", // 0x48 H
    "dgf~PPPPH", // 0x49 I
    "agi~dbCdbCdbCdbCdbCdbCdbCdbCdbCdbCdbCdbCdbCdbCdbCdbDBcDBcDBcDBcDC0HD10HcDB", // 0x4A J
    "agq~ChbDCh0D0ChDbChDbCdcDcCdbDdCd0Dd0CdDdbCcDdcCcDdcCbDhC0DBdcHBdcCdDdbCdDdbCd0Dd0CdbDdCdbDdCdcDcChDbChDbCh0D0Ch0D0ChbD", // 0x4B K
    "agl~Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0PPD", // 0x4C L
    "agu~Dhd0H1hcHBhcHCh0HD1dcHDBdcHB0Dd0D0DBbDcDbDBbDcDbDBcD0DcDBdDCdDBdDCdDBd0D1d0DBhdcDBhdcDBhdcDBhdcDBhdcDBhdcDBhdcDBhdcDBhdcDBhdcDBhdcC", // 0x4D M
    "ago~DhDChHdcHdcH1dbH1dbHBd0HBd0DB0DdDB0DdDBbDcDBbDcDBcDbDBcDbDBdD0DBdD0DBd0HBd0HBdbH1dbH1dcHdcHhDChD", // 0x4E N
    "agr~d0HhHDd0HDBcD1dbD1bDhD0DhbDChdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDChbD0DhDbD1dbD1cHDBd0HDhH", // 0x4F O
    "ago~HCdHD1bHDB0CdcHhDCh0DBh0DBh0DBh0DBhDCdcPC0HD1bHCdChdChdChdChdChdChdChdChdChdC", // 0x50 P
    "agt~d0HhbHDdcHDBd0D1dbD1dDhDcDhbDbChdCbChdCbChdCbChdCbChdCbChdCbChdCbChdCbChdCbChdCbChC0CbCh0DBbDh0D1cDhDdD1dbD1d0Pd0HD0CdbHdC", // 0x51 Q
    "ago~HCdHD1bHDB0CdcHhDCh0DBh0DBh0DBh0DBhDCdcPC0HD1bHCdCcCdbCcCdbCdCd0Cd0CdCdbCcCdbCcCdcCbChC0ChC0Ch0C", // 0x52 R
    "ago~dDCdbHDbPBdcDCh0DBhdChdChdDhdDCh0HBdcHBhHhcDhdChdChdChdDBh0DCdcPBbHD1cHCdbDC", // 0x53 S
    "ago~PPHD1dbChdChdChdChdChdChdChdChdChdChdChdChdChdChdChdChdChdChdChdChdC", // 0x54 T
    "agr~ChdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDChbD0DhDbD1dbD1cHDBd0HDhH", // 0x55 U
    "ago~Ch0DBh0C0CdcCbCdcCbCdcCbCdcCcCd0CdCd0CdCd0CdCd0Cd0CcCdbCcCdbCcCdbCcCdcC0ChC0ChC0ChC0Ch0D1hbD1hbD1hbD1hcChdC", // 0x56 V
    "agu~ChdcDBhdcDBhdcC0Chd0CbChd0CbChd0CbCd0Cd0CbCd0Cd0CbCd0Cd0CcCcD1cCdCcD1cCdCcD1cCdCcD1cCdCbC0CbCdCbC0CbCd0C0C0C0CdbC0C0C0CdbDBcDBdbDBcDBdbDBcDBdbDBcDBdcDd0DhDd0DhDd0D", // 0x57 W
    "ago~DdcHdcD0Dd0DbDd0DcDcDdDcDd0D0DdbD0DdcDChDCh0D1hbD1hbD1hbD1h0DChDCdcD0DdbD0Dd0DcDdDcDcDd0DbDd0D0DdcHdcD", // 0x58 X
    "ago~Ch0C0CdcCbCdcCcCd0CdCd0Cd0CcCdbCcCdcC0ChC0Ch0D1hbD1hcChdChdChdChdChdChdChdChdChdChdChdChdC", // 0x59 Y
    "ago~PPHD1hcDhbDhcDhbDhbDhcDhbDhbDhcDhbDhcDhbDhbDhcDhbDhbDhcDhbDhcPPHD1", // 0x5A Z
    // 0x5B: no glyph
    {},
    "agn~ChcChdChcChdChcChdChcChdChcChdChcChdChcChdChcChdChcChdChcChdChcChdChcC", // 0x5C backslash
    // 0x5D: no glyph
    {},
    "agilcCd0D1dD1cC0CbC0C0CcC", // 0x5E ^
    // 0x5F to 0x60: no glyph
    {}, {},
    "apo~dDCdbHCcHD1hd0ChdChdCcHD0PP1hDBh0DChPB0HDBcHD", // 0x61 a
    "ago~ChdChdChdChdChdChdChdChdChdHCdHD1bHDB0CdcD0ChDCh0DBh0DBh0DBh0DBh0DBhDCdcD0HDB0HD1bHC", // 0x62 b
    "apn~dDBdbHBcHDbDdD0DdbDChcChcChcChcChcDdbD0DdDbHDcHBdbDB", // 0x63 c
    "ago~hdChdChdChdChdChdChdChdChdCdHCbHD10HDB0DdcDChDBh0DBh0DBh0DBh0DBh0DChC0DdcC0HDBbHD1dHC", // 0x64 d
    "apo~dDCdbHCcHD1bDd0D0DdcDCh0PPPChdDhdDd0DbHD1cHCdbDC", // 0x65 e
    "agi~dbCdD1cDBbCdbCdbCdbCdbCdbCdPHCbCdbCdbCdbCdbCdbCdbCdbCdbCdbCdbCdbC", // 0x66 f
    "apo\204dHCbHD10HDB0DdcDChDBh0DBh0DBh0DBh0DBh0DChC0DdcC0HDBbHD1dHChdChdDBhD0HD1cHCdbDC", // 0x67 g
    "ago~ChdChdChdChdChdChdChdChdChdHCdHD1bHDB0CdcD0ChDCh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0C", // 0x68 h
    "bgd~H1pbPPHD1", // 0x69 i
    "agf\204cCcCcCppdcCcCcCcCcCcCcCcCcCcCcCcCcCcCcCcCcCcHDB0D", // 0x6A j
    "ago~ChdChdChdChdChdChdChdChdChdChDCdcD0CdbDbCd0DcCdDdCdDdCcDd0CbDBdC0DCdDC0DcCdbDbCdbDbCdcD0CdcD0ChD", // 0x6B k
    "bgd~PPPPH", // 0x6C l
    "apu~CbD1cD1cC0H0DC0PHd0Dd0DCdbCdbDBdbCdbDBdbCdbDBdbCdbDBdbCdbDBdbCdbDBdbCdbDBdbCdbDBdbCdbDBdbCdbDBdbCdbC", // 0x6D m
    "apo~HCdHD1bHDB0CdcD0ChDCh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0C", // 0x6E n
    "apo~dDCdbHCcHD1bDd0D0DdcDCh0DBh0DBh0DBh0DBh0DCdcD0Dd0DbHD1cHCdbDC", // 0x6F o
    "apo\204HCdHD1bHDB0CdcD0ChDCh0DBh0DBh0DBh0DBh0DBhDCdcD0HDB0HD1bHCdChdChdChdChdChdC", // 0x70 p
    "apo\204dHCbHD10HDB0DdcDChDBh0DBh0DBh0DBh0DBh0DChC0DdcC0HDBbHD1dHChdChdChdChdChdChdC", // 0x71 q
    "apn~HBdHDbHD10CdbHdcDChcChcChcChcChcChcChcChcChcC", // 0x72 r
    "apl~cDCcPHBh0Ch0D1hHdbHdcDBhDh0Ch0PHBcH", // 0x73 s
    "aji~bCdbCdbCdbCdbCdbCdPHCbCdbCdbCdbCdbCdbCdbCdbCdbCdbDCcDBd0D", // 0x74 t
    "apo~Ch0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DChC0DdcC0HDBbHD1dHC", // 0x75 u
    "apo~Ch0DBh0C0CdcCbCdcCcCd0CdCd0Cd0CcCdbCcCdbCcCdcC0ChC0Ch0D1hbD1hcChdC", // 0x76 v
    "apu~ChdcDBhdcC0Cd0Cd0CbCd0Cd0CbCdD1dCbCdD1dCcCcD1cCdCbC0CbCdCbC0CbCd0C0C0C0CdbDBcDBdbDBcDBdbDBcDBdcDd0DhDd0D", // 0x77 w
    "app~DhD0DdbDcDdDd0DbDdbDbDdcHh0DBhcDhcDBh0HdcDbDdbDbDd0DdDcDdbD0DhD", // 0x78 x
    "apo\204Ch0DBh0C0CdcCbCdcCcCd0CdCd0Cd0CcCdbCcCdbCbChC0ChC0Ch0D1hbD1hcChdChcChdChcChdChDBh0DB", // 0x79 y
    "app~PPPhdDhcDhbDhcDhbDhcDhbDhcDhbDhdPPP", // 0x7A z
    // 0x7B to 0x80: no glyph
    {}, {}, {}, {}, {}, {},
    "apo~Ch0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DBh0DChC0DdcC0HDBbHD1dHC", // 0x81
    // 0x82 to 0x83: no glyph
    {}, {},
    "apo~dDCdbHCcHD1hd0ChdChdCcHD0PP1hDBh0DChPB0HDBcHD", // 0x84
    // 0x85: no glyph
    {},
    "apo~dDCdbHCcHD1hd0ChdChdCcHD0PP1hDBh0DChPB0HDBcHD", // 0x86
    // 0x87 to 0x88: no glyph
    {}, {},
    "apo~dDCdbHCcHD1bDd0D0DdcDCh0PPPChdDhdDd0DbHD1cHCdbDC", // 0x89
    // 0x8A: no glyph
    {},
    "bgd~h0pbPPHD1", // 0x8B
    // 0x8C to 0x8D: no glyph
    {}, {},
    "ago~dbChdChcD1hbD1hbD1hbD1h0C0ChC0ChC0ChC0CdcCcCdbCcCdbCcCdbCcCd0HCdHCdHCdCd0CcCdcCbCdcCbCdcCbCdcC0Ch0DBh0C", // 0x8E
    // 0x8F to 0x90: no glyph
    {}, {},
    "apo~dDCdbHCcHD1hd0ChdChdCcHD0PP1hDBh0DChPB0HDBcHD", // 0x91
    // 0x92 to 0x93: no glyph
    {}, {},
    "apo~dDCdbHCcHD1bDd0D0DdcDCh0DBh0DBh0DBh0DBh0DCdcD0Dd0DbHD1cHCdbDC", // 0x94
    // 0x95 to 0x98: no glyph
    {}, {}, {}, {},
    "agr~d0HhHDd0HDBcD1dbD1bDhD0DhbDChdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDChbD0DhDbD1dbD1cHDBd0HDhH", // 0x99
    "agr~ChdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDBhdDChbD0DhDbD1dbD1cHDBd0HDhH", // 0x9A
    "apo~dDCdbHCcHD1bDd0D0DdcDCh0DBh0DBh0DBh0DBh0DCdcD0Dd0DbHD1cHCdbDC", // 0x9B
    // 0x9C to 0xBC: no glyph
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {},
    "apo~dDCdbHCcHD1bDd0D0DdcDCh0PPPChdDhdDd0DbHD1cHCdbDC", // 0xBD
    // 0xBE to 0xD2: no glyph
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {},
    "agl~PPDCh0Ch0Ch0Ch0Ch0Ch0H1cH1cH1cCh0Ch0Ch0Ch0Ch0Ch0Ch0Ch0Ch0PPD", // 0xD3
    // 0xD4 to 0xD7: no glyph
    {}, {}, {}, {},
    "dgf~PPPPH", // 0xD8
    // 0xD9 to 0xDC: no glyph
    {}, {}, {}, {},
    "amo~hdChcChdChcChcChcChdChcChcChdChcChcChdChcChcChcChdChcC", // 0xDD
    // 0xDE to 0xE0: no glyph
    {}, {}, {},
    "ago~dDBdcHBdHDcDdDbDdbCbCdcCbCdcCbCdbDbCd0DcCcD1dCcDBcCcDCbCdcD0ChDCh0DBh0DBh0DBh0DBh0DBhDCdcD0CcH0CcDCbCcD1", // 0xE1
    // 0xE2 to 0xF7: no glyph
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {},
    "agiibD1cDCbBcBbBcBbDCcD1", // 0xF8
    "agiiCcDBcDBcC", // 0xF9
    "aaicCcDBcDBcC", // 0xFA
    // 0xFB to 0xFF: no glyph
    {}, {}, {}, {}, {},
}};
// clang-format on
