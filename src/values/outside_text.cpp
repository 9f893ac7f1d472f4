/* Printing text from outside the program on a terminal, escaped where it could steer it. */
#include "outside_text.h"

#include "doscalls.h"

/* A DOS path of at most 79 characters takes at most three bytes a character as UTF-8. */
#define HOST_PATH_TEXT (3 * 79 + 1)

/* The bytes of the one printable character at pb, or 0 when there is none: a control
   character, the terminator, or a malformed, overlong or surrogate UTF-8 sequence. */
static SHORT PrintableLength(const UCHAR *pb)
{
    ULONG ulChar, ulLeast;
    SHORT cb, i;

    if (pb[0] >= 0x20 && pb[0] < 0x7F)
        return 1;
    if (pb[0] >= 0xC2 && pb[0] <= 0xDF) {
        cb = 2;
        ulChar = pb[0] & 0x1F;
        ulLeast = 0xA0; /* below it: the C1 controls */
    } else if (pb[0] >= 0xE0 && pb[0] <= 0xEF) {
        cb = 3;
        ulChar = pb[0] & 0x0F;
        ulLeast = 0x800;
    } else if (pb[0] >= 0xF0 && pb[0] <= 0xF4) {
        cb = 4;
        ulChar = pb[0] & 0x07;
        ulLeast = 0x10000;
    } else
        return 0;
    for (i = 1; i < cb; i++) {
        if ((pb[i] & 0xC0) != 0x80)
            return 0;
        ulChar = (ulChar << 6) | (pb[i] & 0x3F);
    }
    if (ulChar < ulLeast || ulChar > 0x10FFFF || (ulChar >= 0xD800 && ulChar <= 0xDFFF))
        return 0;
    return cb;
}

VOID PrintOutsideText(FILE *pf, PCSZ psz)
{
    const UCHAR *pb = (const UCHAR *)psz;
    SHORT cb;

    while (*pb) {
        cb = PrintableLength(pb);
        if (cb == 0) {
            fprintf(pf, "\\x%02x", *pb++);
            continue;
        }
        if (*pb == '\\' && (pb[1] == '\\' || pb[1] == 'x' || (pb[1] != 0 && PrintableLength(pb + 1) == 0)))
            fputc('\\', pf);
        fwrite(pb, 1, (size_t)cb, pf);
        pb += cb;
    }
}

VOID PrintDosPath(FILE *pf, PCSZ pszDosPath)
{
    BYTE   abHost[HOST_PATH_TEXT];
    USHORT cb = sizeof abHost;

    if (VxQueryHostText(pszDosPath, abHost, &cb) == NO_ERROR)
        PrintOutsideText(pf, (PCSZ)abHost);
    else
        PrintOutsideText(pf, pszDosPath);
}
