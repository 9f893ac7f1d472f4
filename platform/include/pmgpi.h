/* Graphics: presentation spaces, colours, fonts and text. */
#ifndef PMGPI_H
#define PMGPI_H

#include "pmdef.h"

#ifdef __cplusplus
extern "C" {
#endif

#define GPI_ERROR 0
#define GPI_OK 1
/* Useful only where the result is a LONG: in a BOOL, which is unsigned and 16 bits wide, -1 would
   become 65535. For a colour query 0 is also CLR_BACKGROUND, so 0 alone does not prove failure
   there. */
#define GPI_ALTERROR (-1)

/* Colour indices of the default logical colour table. */
#define CLR_FALSE (-5)
#define CLR_TRUE (-4)
#define CLR_DEFAULT (-3)
#define CLR_WHITE (-2)
#define CLR_BLACK (-1)
#define CLR_BACKGROUND 0
#define CLR_BLUE 1
#define CLR_RED 2
#define CLR_PINK 3
#define CLR_GREEN 4
#define CLR_CYAN 5
#define CLR_YELLOW 6
#define CLR_NEUTRAL 7
/* From here each index is eight above its counterpart: blue 1 and dark blue 9, yellow 6 and brown
   14, neutral 7 and pale gray 15. */
#define CLR_DARKGRAY 8
#define CLR_DARKBLUE 9
#define CLR_DARKRED 10
#define CLR_DARKPINK 11
#define CLR_DARKGREEN 12
#define CLR_DARKCYAN 13
#define CLR_BROWN 14
#define CLR_PALEGRAY 15

/* GpiCreateLogColorTable */
#define LCOL_RESET 0x0001
#define LCOL_REALIZABLE 0x0002
#define LCOL_PURECOLOR 0x0004
#define LCOLF_DEFAULT 0
/* The LCOLF_ formats are alternatives for lFormat, not bits: 3 is LCOLF_RGB, not the sum of 1 and
   2. The LCOL_ bits above go into flOptions. */
#define LCOLF_INDRGB 1
#define LCOLF_CONSECRGB 2
#define LCOLF_RGB 3

/* GpiQueryTextBox */
#define TXTBOX_TOPLEFT 0
#define TXTBOX_BOTTOMLEFT 1
#define TXTBOX_TOPRIGHT 2
#define TXTBOX_BOTTOMRIGHT 3
/* Index of the point where a following string would start; the other four are corners of the box.
   An array of TXTBOX_COUNT points takes them all. */
#define TXTBOX_CONCAT 4
#define TXTBOX_COUNT 5

#define FACESIZE 32

/* 208 bytes, field for field as the platform publishes it. */
#pragma pack(push, 1)
typedef struct _FONTMETRICS {
    CHAR szFamilyname[FACESIZE];
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    /* Starts at offset 68, after two 32-byte names and two USHORTs. Inserting or resizing a field
       shifts what follows and breaks the 208-byte total. */
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lLowerCaseAscent;
    LONG lLowerCaseDescent;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    LONG lMaxBaselineExt;
    SHORT sCharSlope;
    SHORT sInlineDir;
    SHORT sCharRot;
    USHORT usWeightClass;
    USHORT usWidthClass;
    SHORT sXDeviceRes;
    SHORT sYDeviceRes;
    SHORT sFirstChar;
    SHORT sLastChar;
    SHORT sDefaultChar;
    SHORT sBreakChar;
    SHORT sNominalPointSize;
    SHORT sMinimumPointSize;
    SHORT sMaximumPointSize;
    USHORT fsType;
    USHORT fsDefn;
    USHORT fsSelection;
    USHORT fsCapabilities;
    LONG lSubscriptXSize;
    LONG lSubscriptYSize;
    LONG lSubscriptXOffset;
    LONG lSubscriptYOffset;
    LONG lSuperscriptXSize;
    LONG lSuperscriptYSize;
    LONG lSuperscriptXOffset;
    LONG lSuperscriptYOffset;
    LONG lUnderscoreSize;
    LONG lUnderscorePosition;
    LONG lStrikeoutSize;
    LONG lStrikeoutPosition;
    SHORT sKerningPairs;
    SHORT sFamilyClass;
    LONG lMatch;
} FONTMETRICS;
#pragma pack(pop)
typedef FONTMETRICS* PFONTMETRICS;

/* fsDefn */
#define FM_DEFN_OUTLINE 0x0001
#define FM_DEFN_GENERIC 0x8000
/* fsType */
#define FM_TYPE_FIXED 0x0001

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics);
/* The length is given by lCount, so the string needs no terminating zero. */
BOOL GpiCharStringAt(HPS hps, PPOINTL pptlPoint, LONG lCount, PCH pchString);
LONG GpiCharString(HPS hps, LONG lCount, PCH pchString);
BOOL GpiMove(HPS hps, PPOINTL pptlPoint);
BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint);
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCH pchString, LONG lCount2, PPOINTL aptlPoints);
BOOL GpiErase(HPS hps);
/* The returned id is what GpiRestorePS takes to bring this state back. */
LONG GpiSavePS(HPS hps);
BOOL GpiRestorePS(HPS hps, LONG lPSid);
BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount, PLONG alTable);
BOOL GpiSetColor(HPS hps, LONG lColor);
LONG GpiQueryColor(HPS hps);
BOOL GpiSetBackColor(HPS hps, LONG lColor);
LONG GpiQueryBackColor(HPS hps);
LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex);

#ifdef __cplusplus
}
#endif

#endif
