/* Base types of the window system's programming interface. */
#ifndef PMDEF_H
#define PMDEF_H

#include <stdint.h>

typedef void VOID;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef unsigned char BYTE;
typedef int16_t SHORT;
typedef uint16_t USHORT;
/* Fixed at 32 bits, unlike the host's long, which has 64 on many 64-bit systems; structure layouts
   here count on it. */
typedef int32_t LONG;
typedef uint32_t ULONG;
/* Sixteen bits wide, so a high flag is lost on conversion: (BOOL)(style & 0x80000000) is 0.
   Compare with != 0 first. */
typedef USHORT BOOL;
typedef CHAR* PSZ;
typedef const CHAR* PCSZ;
typedef CHAR* PCH;
typedef VOID* PVOID;
typedef BYTE* PBYTE;
typedef SHORT* PSHORT;
typedef USHORT* PUSHORT;
typedef LONG* PLONG;
typedef ULONG* PULONG;
typedef BOOL* PBOOL;

#define TRUE 1
#define FALSE 0
#ifndef NULL
#define NULL 0
#endif

/* Handles are opaque 32-bit values; 0 is no handle. */
typedef ULONG LHANDLE;
typedef LHANDLE HAB;
typedef LHANDLE HMQ;
typedef LHANDLE HWND;
typedef LHANDLE HPS;
typedef LHANDLE HPOINTER;
typedef LHANDLE HMODULE;
typedef HWND* PHWND;

/* Message parameters and results are pointer-sized so that pointers travel in them. */
typedef uintptr_t MPARAM;
typedef uintptr_t MRESULT;

#define MPVOID ((MPARAM)0)
#define MPFROMP(p) ((MPARAM)(p))
#define MPFROMHWND(h) ((MPARAM)(ULONG)(h))
#define MPFROMSHORT(s) ((MPARAM)(USHORT)(s))
/* Casting through USHORT stops a negative first half from spilling into the second:
   MPFROM2SHORT(-1, 2) is 0x0002FFFF. */
#define MPFROM2SHORT(s1, s2) ((MPARAM)(((ULONG)(USHORT)(s1)) | (((ULONG)(USHORT)(s2)) << 16)))
#define MPFROMLONG(l) ((MPARAM)(ULONG)(l))
#define PVOIDFROMMP(mp) ((VOID*)(mp))
#define HWNDFROMMP(mp) ((HWND)(ULONG)(mp))
/* The halves come back unsigned, so a coordinate of -1 reads as 65535 until it is cast to SHORT. */
#define SHORT1FROMMP(mp) ((USHORT)((ULONG)(mp)))
#define SHORT2FROMMP(mp) ((USHORT)(((ULONG)(mp)) >> 16))
/* The value went in through ULONG and comes out as ULONG; a negative LONG needs a cast back to
   LONG. */
#define LONGFROMMP(mp) ((ULONG)(mp))
#define MRFROMSHORT(s) ((MRESULT)(USHORT)(s))
#define MRFROMLONG(l) ((MRESULT)(ULONG)(l))
#define MRFROM2SHORT(s1, s2) ((MRESULT)(((ULONG)(USHORT)(s1)) | (((ULONG)(USHORT)(s2)) << 16)))
#define MRFROMP(p) ((MRESULT)(p))
#define SHORT1FROMMR(mr) ((USHORT)((ULONG)(mr)))
#define SHORT2FROMMR(mr) ((USHORT)(((ULONG)(mr)) >> 16))
#define LONGFROMMR(mr) ((ULONG)(mr))

#define LOUCHAR(w) ((UCHAR)(w))
#define HIUCHAR(w) ((UCHAR)((USHORT)(w) >> 8))
#define LOUSHORT(l) ((USHORT)(ULONG)(l))
#define HIUSHORT(l) ((USHORT)((ULONG)(l) >> 16))
#define MAKEULONG(l, h) ((ULONG)(((USHORT)(l)) | ((ULONG)(USHORT)(h)) << 16))

#define EXPENTRY

/* Coordinates: origin at the bottom left of a window, y growing upwards. */
typedef struct _POINTL {
    LONG x;
    LONG y;
} POINTL;
typedef POINTL* PPOINTL;

typedef struct _RECTL {
    /* The order left, bottom, right, top makes a rectangle lie in memory as two POINTLs, the lower
       left corner and then the upper right. */
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
} RECTL;
typedef RECTL* PRECTL;

#endif
