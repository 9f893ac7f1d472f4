/* Window services: anchor block, queues, windows, messages, painting, controls, system values. */
#ifndef PMWIN_H
#define PMWIN_H

#include "pmdef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* EXPENTRY expands to nothing, so a plain function with this signature fits, and WinDefWindowProc
   or WinDefDlgProc can itself be passed where a PFNWP is wanted. */
typedef MRESULT(EXPENTRY* PFNWP)(HWND, USHORT, MPARAM, MPARAM);

/* These reserved values share the number space of real window handles, so 1 to 4 must not be given
   to a window. HWND_TOP and HWND_BOTTOM name places in the stacking order, for hwndInsertBehind. */
#define HWND_DESKTOP ((HWND)1)
#define HWND_OBJECT ((HWND)2)
#define HWND_TOP ((HWND)3)
#define HWND_BOTTOM ((HWND)4)

/* The size follows the host's pointers: with 8-byte pointers and natural alignment mp1 sits at
   offset 8 and the structure takes 40 bytes, so no code may assume a fixed size. */
typedef struct _QMSG {
    HWND hwnd;
    USHORT msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
    POINTL ptl;
} QMSG;
typedef QMSG* PQMSG;

/* Messages */
#define WM_NULL 0x0000
/* The numbers have gaps and are not listed strictly in order: WM_CONTROL (0x0030) comes after
   WM_DRAWITEM (0x0036). Search the whole list before taking a number as free. */
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_ENABLE 0x0004
#define WM_SHOW 0x0005
#define WM_MOVE 0x0006
#define WM_SIZE 0x0007
#define WM_ADJUSTWINDOWPOS 0x0008
#define WM_ACTIVATE 0x000d
#define WM_SETFOCUS 0x000f
#define WM_SETSELECTION 0x0010
#define WM_COMMAND 0x0020
#define WM_SYSCOMMAND 0x0021
#define WM_HELP 0x0022
#define WM_PAINT 0x0023
#define WM_TIMER 0x0024
#define WM_CLOSE 0x0029
#define WM_QUIT 0x002a
#define WM_HSCROLL 0x0032
#define WM_VSCROLL 0x0031
#define WM_INITMENU 0x0033
#define WM_MENUSELECT 0x0034
#define WM_MENUEND 0x0035
#define WM_DRAWITEM 0x0036
#define WM_CONTROL 0x0030
#define WM_INITDLG 0x003b
#define WM_CONTROLPOINTER 0x0038
#define WM_QUERYDLGCODE 0x003a
#define WM_MOUSEMOVE 0x0070
/* Button messages run in threes of down, up and double click. Button n starts at 0x0071 + 3 * (n -
   1), so button 3 goes down with 0x0077. */
#define WM_BUTTON1DOWN 0x0071
#define WM_BUTTON1UP 0x0072
#define WM_BUTTON1DBLCLK 0x0073
#define WM_BUTTON2DOWN 0x0074
#define WM_BUTTON2UP 0x0075
#define WM_BUTTON2DBLCLK 0x0076
#define WM_BUTTON3DOWN 0x0077
#define WM_BUTTON3UP 0x0078
#define WM_BUTTON3DBLCLK 0x0079
#define WM_CHAR 0x007a
#define WM_TRANSLATEACCEL 0x0082
#define WM_QUERYWINDOWPARAMS 0x0042
#define WM_SETWINDOWPARAMS 0x0043
#define WM_MINMAXFRAME 0x0046
#define WM_SYSVALUECHANGED 0x0047
#define WM_UPDATEFRAME 0x0048
#define WM_FORMATFRAME 0x0049
#define WM_QUERYFRAMECTLCOUNT 0x0050
#define WM_QUERYTRACKINFO 0x0051
#define WM_TRACKFRAME 0x0052
#define WM_QUERYICON 0x0053
/* A program numbers its own messages from here. The system and control messages in this header,
   the wheel's 0x0fe0 included, lie below, so WM_USER + n stays clear of them while it fits a
   USHORT. */
#define WM_USER 0x1000

/* Private message of the platform: the wheel, delivered to the window under the mouse. */
#define WM_MOUSEWHEEL 0x0fe0

/* WinQueryWindow */
#define QW_NEXT 0
#define QW_PREV 1
#define QW_TOP 2
#define QW_BOTTOM 3
#define QW_OWNER 4
#define QW_PARENT 5
#define QW_NEXTTOP 6
#define QW_PREVTOP 7
#define QW_FRAMEOWNER 8

/* Window styles */
#define WS_VISIBLE 0x80000000UL
#define WS_DISABLED 0x40000000UL
#define WS_CLIPCHILDREN 0x20000000UL
#define WS_CLIPSIBLINGS 0x10000000UL
#define WS_PARENTCLIP 0x08000000UL
#define WS_SAVEBITS 0x04000000UL
#define WS_SYNCPAINT 0x02000000UL
#define WS_MINIMIZED 0x01000000UL
#define WS_MAXIMIZED 0x00800000UL
/* The WS_ bits start at bit 16, while the SBS_, SS_, BS_, ES_ and LS_ styles stay in the low 16
   bits. Both can therefore share one flStyle: WS_TABSTOP | BS_DEFAULT is 0x00020400. */
#define WS_GROUP 0x00010000UL
#define WS_TABSTOP 0x00020000UL

/* Class styles */
#define CS_MOVENOTIFY 0x00000001UL
#define CS_SIZEREDRAW 0x00000004UL
#define CS_HITTEST 0x00000008UL
#define CS_PUBLIC 0x00000010UL
#define CS_FRAME 0x00000020UL
/* This and the four styles below have the same bit values as their WS_ namesakes, so a class style
   and a window style can be combined without translation. Keep the pairs equal. */
#define CS_CLIPCHILDREN 0x20000000UL
#define CS_CLIPSIBLINGS 0x10000000UL
#define CS_PARENTCLIP 0x08000000UL
#define CS_SAVEBITS 0x04000000UL
#define CS_SYNCPAINT 0x02000000UL

/* Frame creation flags */
#define FCF_TITLEBAR 0x00000001UL
#define FCF_SYSMENU 0x00000002UL
#define FCF_MENU 0x00000004UL
#define FCF_SIZEBORDER 0x00000008UL
#define FCF_MINBUTTON 0x00000010UL
#define FCF_MAXBUTTON 0x00000020UL
/* Two bits, FCF_MINBUTTON | FCF_MAXBUTTON. A plain nonzero test is already true with one button;
   compare the masked value with FCF_MINMAX to ask for both. */
#define FCF_MINMAX 0x00000030UL
#define FCF_VERTSCROLL 0x00000040UL
#define FCF_HORZSCROLL 0x00000080UL
#define FCF_DLGBORDER 0x00000100UL
#define FCF_BORDER 0x00000200UL
#define FCF_SHELLPOSITION 0x00000400UL
#define FCF_TASKLIST 0x00000800UL
#define FCF_NOBYTEALIGN 0x00001000UL
#define FCF_NOMOVEWITHOWNER 0x00002000UL
#define FCF_ICON 0x00004000UL
#define FCF_ACCELTABLE 0x00008000UL
#define FCF_SYSMODAL 0x00010000UL
/* Adds up title bar, system menu, menu, size border, min and max buttons, shell position, task
   list, icon and accelerator table. The last four make 0xCC00, the rest 0x003F; scroll bars are
   not among them. Because of the menu, icon and accelerator bits, a caller without such resources
   has to mask those out. */
#define FCF_STANDARD 0x0000CC3FUL

/* Frame styles */
#define FS_ICON 0x00000001UL
/* Not interchangeable with the FCF_ flags of like name: 0x00000001 is FS_ICON here but
   FCF_TITLEBAR there, and FCF_ICON is 0x00004000. */
#define FS_ACCELTABLE 0x00000002UL
#define FS_SHELLPOSITION 0x00000004UL
#define FS_TASKLIST 0x00000008UL
#define FS_NOBYTEALIGN 0x00000010UL
#define FS_NOMOVEWITHOWNER 0x00000020UL
#define FS_SYSMODAL 0x00000040UL
#define FS_DLGBORDER 0x00000080UL
#define FS_BORDER 0x00000100UL
#define FS_SCREENALIGN 0x00000200UL
#define FS_MOUSEALIGN 0x00000400UL
#define FS_SIZEBORDER 0x00000800UL

/* Frame control ids */
#define FID_SYSMENU 0x8002
/* Child ids for WinWindowFromID, as in WinWindowFromID(frame, FID_CLIENT). They have bit 15 set:
   kept in a SHORT, FID_CLIENT turns into -32760 and no longer compares equal. Some share numbers
   with SC_ commands, so an id and a command must not be mixed. */
#define FID_TITLEBAR 0x8003
#define FID_MINMAX 0x8004
#define FID_MENU 0x8005
#define FID_VERTSCROLL 0x8006
#define FID_HORZSCROLL 0x8007
#define FID_CLIENT 0x8008

/* WM_COMMAND sources */
#define CMDSRC_PUSHBUTTON 1
#define CMDSRC_MENU 2
#define CMDSRC_ACCELERATOR 3
#define CMDSRC_OTHER 0

/* System commands */
#define SC_SIZE 0x8000
#define SC_MOVE 0x8001
#define SC_MINIMIZE 0x8002
#define SC_MAXIMIZE 0x8003
#define SC_CLOSE 0x8004
#define SC_NEXT 0x8005
#define SC_APPMENU 0x8006
#define SC_SYSMENU 0x8007
#define SC_RESTORE 0x8008
#define SC_TASKMANAGER 0x8011

/* Class names of the system's own window classes. */
#define WC_FRAME ((PSZ)0xffff0001UL)
/* A number dressed as a pointer: 0xffff in the high half, the class number in the low half. There
   is no text behind it, so code that receives a class name must recognise these values before it
   reads or compares characters. */
#define WC_BUTTON ((PSZ)0xffff0003UL)
#define WC_MENU ((PSZ)0xffff0004UL)
#define WC_STATIC ((PSZ)0xffff0005UL)
#define WC_ENTRYFIELD ((PSZ)0xffff0006UL)
#define WC_LISTBOX ((PSZ)0xffff0007UL)
#define WC_SCROLLBAR ((PSZ)0xffff0008UL)
#define WC_TITLEBAR ((PSZ)0xffff0009UL)

/* WM_CHAR key flags (low 16 bits of mp1) */
#define KC_CHAR 0x0001
#define KC_VIRTUALKEY 0x0002
#define KC_SCANCODE 0x0004
#define KC_SHIFT 0x0008
#define KC_CTRL 0x0010
#define KC_ALT 0x0020
/* A release arrives as WM_CHAR too, with this bit set. A handler that does not test
   SHORT1FROMMP(mp1) & KC_KEYUP acts twice for one key stroke. */
#define KC_KEYUP 0x0040
#define KC_PREVDOWN 0x0080
#define KC_LONEKEY 0x0100
#define KC_DEADKEY 0x0200
#define KC_COMPOSITE 0x0400
#define KC_INVALIDCOMP 0x0800
#define KC_TOGGLE 0x1000
#define KC_INVALIDCHAR 0x2000

#define CHARMSG(pmsg) ((struct _CHARMSG*)((PBYTE)(pmsg)))

/* Virtual keys */
#define VK_BUTTON1 0x01
/* These are not character codes: VK_TAB is 0x06, while the ASCII tab, 0x09, has the number of
   VK_SHIFT. Check KC_VIRTUALKEY before comparing a key with them. */
#define VK_BUTTON2 0x02
#define VK_BUTTON3 0x03
#define VK_BREAK 0x04
#define VK_BACKSPACE 0x05
#define VK_TAB 0x06
#define VK_BACKTAB 0x07
#define VK_NEWLINE 0x08
#define VK_SHIFT 0x09
#define VK_CTRL 0x0A
#define VK_ALT 0x0B
#define VK_ALTGRAF 0x0C
#define VK_PAUSE 0x0D
#define VK_CAPSLOCK 0x0E
#define VK_ESC 0x0F
#define VK_SPACE 0x10
#define VK_PAGEUP 0x11
#define VK_PAGEDOWN 0x12
#define VK_END 0x13
#define VK_HOME 0x14
#define VK_LEFT 0x15
#define VK_UP 0x16
#define VK_RIGHT 0x17
#define VK_DOWN 0x18
#define VK_PRINTSCRN 0x19
#define VK_INSERT 0x1A
#define VK_DELETE 0x1B
#define VK_SCRLLOCK 0x1C
#define VK_NUMLOCK 0x1D
#define VK_ENTER 0x1E
#define VK_SYSRQ 0x1F
#define VK_F1 0x20
/* The function keys are consecutive, so Fn is VK_F1 + n - 1: F10 is 0x20 + 9 = 0x29. */
#define VK_F2 0x21
#define VK_F3 0x22
#define VK_F4 0x23
#define VK_F5 0x24
#define VK_F6 0x25
#define VK_F7 0x26
#define VK_F8 0x27
#define VK_F9 0x28
#define VK_F10 0x29
#define VK_F11 0x2A
#define VK_F12 0x2B

/* Scroll bar */
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBM_SETSCROLLBAR 0x01a0
#define SBM_SETPOS 0x01a1
#define SBM_QUERYPOS 0x01a2
#define SBM_QUERYRANGE 0x01a3
#define SB_LINEUP 1
#define SB_LINEDOWN 2
/* The horizontal codes repeat the vertical ones, so one switch can serve both bars, but it cannot
   name both SB_LINEUP and SB_LINELEFT as cases. The axis is told by WM_VSCROLL or WM_HSCROLL. */
#define SB_LINELEFT 1
#define SB_LINERIGHT 2
#define SB_PAGEUP 3
#define SB_PAGEDOWN 4
#define SB_PAGELEFT 3
#define SB_PAGERIGHT 4
#define SB_SLIDERTRACK 5
#define SB_SLIDERPOSITION 6
#define SB_ENDSCROLL 7

/* Menu */
#define MM_INSERTITEM 0x0180
#define MM_DELETEITEM 0x0181
#define MM_QUERYITEM 0x0182
#define MM_SETITEM 0x0183
#define MM_QUERYITEMCOUNT 0x0184
#define MM_STARTMENUMODE 0x0185
#define MM_ENDMENUMODE 0x0186
#define MM_REMOVEITEM 0x0188
#define MM_SELECTITEM 0x0189
#define MM_QUERYSELITEMID 0x018a
#define MM_QUERYITEMTEXT 0x018b
#define MM_QUERYITEMTEXTLENGTH 0x018c
#define MM_SETITEMHANDLE 0x018d
#define MM_SETITEMTEXT 0x018e
#define MM_ITEMPOSITIONFROMID 0x018f
#define MM_ITEMIDFROMPOSITION 0x0190
#define MM_QUERYITEMATTR 0x0191
#define MM_SETITEMATTR 0x0192
#define MIS_TEXT 0x0001
#define MIS_BITMAP 0x0002
#define MIS_SEPARATOR 0x0004
#define MIS_OWNERDRAW 0x0008
#define MIS_SUBMENU 0x0010
#define MIS_MULTMENU 0x0020
#define MIS_SYSCOMMAND 0x0040
#define MIS_HELP 0x0080
#define MIS_STATIC 0x0100
#define MIS_BUTTONSEPARATOR 0x0200
#define MIS_BREAK 0x0400
#define MIS_BREAKSEPARATOR 0x0800
#define MIA_NODISMISS 0x0020
#define MIA_FRAMED 0x1000
#define MIA_CHECKED 0x2000
#define MIA_DISABLED 0x4000
#define MIA_HILITED 0x8000
/* Four names for the same -1, so the value alone does not tell a full memory from a missing item.
   Sent through MRFROMSHORT it becomes 0xFFFF, and SHORT1FROMMR gives 65535: cast to SHORT before
   comparing. */
#define MIT_END (-1)
#define MIT_NONE (-1)
#define MIT_MEMERROR (-1)
#define MIT_ERROR (-1)

/* Accelerators */
#define AF_CHAR 0x0001
#define AF_VIRTUALKEY 0x0002
#define AF_SCANCODE 0x0004
#define AF_SHIFT 0x0008
#define AF_CONTROL 0x0010
#define AF_ALT 0x0020
/* Up to AF_ALT the bits equal the KC_ flags; from here they part. 0x0040 is KC_KEYUP in a key
   message, and KC_LONEKEY is 0x0100, which here means AF_SYSCOMMAND. A key's flag word therefore
   cannot be used whole as accelerator options. */
#define AF_LONEKEY 0x0040
#define AF_SYSCOMMAND 0x0100
#define AF_HELP 0x0200

/* Message boxes */
#define MB_OK 0x0000
/* The button sets are numbered in the low four bits, not flagged: 1 | 2 gives MB_ABORTRETRYIGNORE.
   Choose one, and mask with 0x000F to read it back. */
#define MB_OKCANCEL 0x0001
#define MB_RETRYCANCEL 0x0002
#define MB_ABORTRETRYIGNORE 0x0003
#define MB_YESNO 0x0004
#define MB_YESNOCANCEL 0x0005
#define MB_CANCEL 0x0006
#define MB_ENTER 0x0007
#define MB_ENTERCANCEL 0x0008
#define MB_NOICON 0x0000
#define MB_CUANOTIFICATION 0x0000
#define MB_ICONQUESTION 0x0010
#define MB_ICONEXCLAMATION 0x0020
#define MB_CUAWARNING 0x0020
/* The icons form one field as well: 0x0030 is its own icon, though it holds the bits of 0x0010 and
   0x0020. Mask with 0x00F0 and compare; testing single bits would take this for a question. */
#define MB_ICONASTERISK 0x0030
#define MB_ICONHAND 0x0040
#define MB_CUACRITICAL 0x0040
#define MB_QUERY MB_ICONQUESTION
#define MB_WARNING MB_CUAWARNING
#define MB_INFORMATION MB_ICONASTERISK
#define MB_CRITICAL MB_CUACRITICAL
#define MB_ERROR MB_CRITICAL
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_HELP 0x2000
#define MB_MOVEABLE 0x4000
#define MBID_OK 1
#define MBID_CANCEL 2
#define MBID_ABORT 3
#define MBID_RETRY 4
#define MBID_IGNORE 5
#define MBID_YES 6
#define MBID_NO 7
#define MBID_HELP 8
#define MBID_ENTER 9
/* Written as 0xffff because the result is a USHORT; a comparison with -1 would never be true. */
#define MBID_ERROR 0xffff

#define DID_OK 1
/* DID_OK and DID_CANCEL equal MBID_OK and MBID_CANCEL, so the two kinds of answer can be tested
   alike for these. */
#define DID_CANCEL 2
#define DID_ERROR 0xffff

/* Dialogs */
#define DLGC_ENTRYFIELD 0x0001
#define DLGC_BUTTON 0x0002
#define DLGC_RADIOBUTTON 0x0004
#define DLGC_STATIC 0x0008
#define DLGC_DEFAULT 0x0010
#define DLGC_PUSHBUTTON 0x0020
#define DLGC_CHECKBOX 0x0040
#define DLGC_SCROLLBAR 0x0080
#define DLGC_MENU 0x0100
#define DLGC_TABONCLICK 0x0200
/* Runs the dialog until it is dismissed and returns the usResult given to WinDismissDlg. A dialog
   should not use 0xffff as an answer of its own, since that is DID_ERROR. */
USHORT WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, USHORT idDlg, PVOID pCreateParams);
BOOL WinDismissDlg(HWND hwndDlg, USHORT usResult);
/* A dialog procedure passes what it does not handle here, where an ordinary window procedure uses
   WinDefWindowProc. */
MRESULT EXPENTRY WinDefDlgProc(HWND hwndDlg, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT idItem, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetDlgItemText(HWND hwndDlg, USHORT idItem, PCSZ pszText);
USHORT WinQueryDlgItemText(HWND hwndDlg, USHORT idItem, SHORT cchBufferMax, PSZ pchBuffer);

/* Static controls */
#define SS_TEXT 0x0001L
/* The kinds of static control are numbered, so exactly one is chosen: SS_TEXT | SS_GROUPBOX would
   be 3, which is SS_ICON. */
#define SS_GROUPBOX 0x0002L
#define SS_ICON 0x0003L
#define SS_BITMAP 0x0004L
#define SS_FGNDRECT 0x0005L
#define SS_HALFTONERECT 0x0006L
#define SS_BKGNDRECT 0x0007L
#define SS_FGNDFRAME 0x0008L
#define SS_HALFTONEFRAME 0x0009L
#define SS_BKGNDFRAME 0x000aL
#define SS_SYSICON 0x000bL

/* Buttons */
#define BS_PUSHBUTTON 0x0000L
#define BS_CHECKBOX 0x0001L
#define BS_AUTOCHECKBOX 0x0002L
#define BS_RADIOBUTTON 0x0003L
#define BS_AUTORADIOBUTTON 0x0004L
/* From here the button styles are separate bits that may be added to one of the numbered kinds
   above: a default push button is 0x0000 | 0x0400. */
#define BS_HELP 0x0100L
#define BS_SYSCOMMAND 0x0200L
#define BS_DEFAULT 0x0400L
#define BS_NOPOINTERFOCUS 0x0800L
#define BM_CLICK 0x0120
#define BM_SETDEFAULT 0x0125
/* Notification codes overlap between control classes: BN_CLICKED, EN_SETFOCUS and LN_SELECT are
   all 1. A WM_CONTROL handler must look at which control sent it before reading the code. */
#define BN_CLICKED 1

/* Entry fields */
#define ES_LEFT 0x00000000L
#define ES_CENTER 0x00000001L
#define ES_RIGHT 0x00000002L
#define ES_AUTOSCROLL 0x00000004L
#define ES_MARGIN 0x00000008L
#define EM_QUERYCHANGED 0x0140
#define EM_QUERYSEL 0x0141
#define EM_SETSEL 0x0142
#define EM_SETTEXTLIMIT 0x0143
#define EN_SETFOCUS 0x0001
#define EN_KILLFOCUS 0x0002
#define EN_CHANGE 0x0004

/* List boxes */
#define LS_MULTIPLESEL 0x00000001L
#define LS_OWNERDRAW 0x00000002L
#define LS_NOADJUSTPOS 0x00000004L
#define LM_QUERYITEMCOUNT 0x0160
#define LM_INSERTITEM 0x0161
#define LM_SETTOPINDEX 0x0162
#define LM_DELETEITEM 0x0163
#define LM_SELECTITEM 0x0164
#define LM_QUERYSELECTION 0x0165
#define LM_SETITEMTEXT 0x0166
#define LM_QUERYITEMTEXTLENGTH 0x0167
#define LM_QUERYITEMTEXT 0x0168
#define LM_SETITEMHANDLE 0x0169
#define LM_QUERYITEMHANDLE 0x016a
#define LM_SEARCHSTRING 0x016b
#define LM_SETITEMHEIGHT 0x016c
#define LM_QUERYTOPINDEX 0x016d
#define LM_DELETEALL 0x016e
/* The LIT_ values repeat, and the direction gives the meaning: as an insert position -3 is
   LIT_SORTDESCENDING and -1 is LIT_END, while as a result they are LIT_ERROR and LIT_NONE. As with
   MIT_, cast a returned half to SHORT first. */
#define LIT_ERROR (-3)
#define LIT_MEMERROR (-2)
#define LIT_NONE (-1)
#define LIT_FIRST (-1)
#define LIT_END (-1)
#define LIT_SORTASCENDING (-2)
#define LIT_SORTDESCENDING (-3)
#define LN_SELECT 1
#define LN_SETFOCUS 2
#define LN_KILLFOCUS 3
#define LN_SCROLL 4
#define LN_ENTER 5

/* Alarms */
#define WA_WARNING 0
/* The alarm types run in the order of the SV_ frequencies and durations: WA_ERROR, 2, matches
   SV_WARNINGFREQ + 2 = 15 and SV_WARNINGDURATION + 2 = 18. Reordering one list breaks such
   arithmetic. */
#define WA_NOTE 1
#define WA_ERROR 2

/* System values */
#define SV_SWAPBUTTON 0
#define SV_DBLCLKTIME 1
#define SV_CXDBLCLK 2
#define SV_CYDBLCLK 3
#define SV_CXSIZEBORDER 4
#define SV_CYSIZEBORDER 5
#define SV_ALARM 6
#define SV_RESERVEDFIRST1 7
#define SV_RESERVEDLAST1 8
#define SV_CURSORRATE 9
#define SV_FIRSTSCROLLRATE 10
#define SV_SCROLLRATE 11
#define SV_NUMBEREDLISTS 12
#define SV_WARNINGFREQ 13
#define SV_NOTEFREQ 14
#define SV_ERRORFREQ 15
#define SV_WARNINGDURATION 16
#define SV_NOTEDURATION 17
#define SV_ERRORDURATION 18
#define SV_RESERVEDFIRST 19
#define SV_CXSCREEN 20
#define SV_CYSCREEN 21
#define SV_CXVSCROLL 22
#define SV_CYHSCROLL 23
#define SV_CYVSCROLLARROW 24
#define SV_CXHSCROLLARROW 25
#define SV_CXBORDER 26
#define SV_CYBORDER 27
#define SV_CXDLGFRAME 28
#define SV_CYDLGFRAME 29
#define SV_CYTITLEBAR 30
#define SV_CYVSLIDER 31
#define SV_CXHSLIDER 32
#define SV_CXMINMAXBUTTON 33
#define SV_CYMINMAXBUTTON 34
#define SV_CYMENU 35
#define SV_CXFULLSCREEN 36
#define SV_CYFULLSCREEN 37
#define SV_CXICON 38
#define SV_CYICON 39
#define SV_CXPOINTER 40
#define SV_CYPOINTER 41
#define SV_DEBUG 42
#define SV_CMOUSEBUTTONS 43
#define SV_POINTERLEVEL 44
#define SV_CURSORLEVEL 45
#define SV_TRACKRECTLEVEL 46
#define SV_CTIMERS 47
#define SV_MOUSEPRESENT 48
#define SV_CXBYTEALIGN 49
#define SV_CYBYTEALIGN 50
/* One more than the last index, so it sizes a table for indices 0 to 50. A new value needs this
   raised with it. */
#define SV_CSYSVALUES 51

/* Anchor block and queue */
HAB WinInitialize(USHORT fsOptions);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, SHORT cmsg);
BOOL WinDestroyMsgQueue(HMQ hmq);
/* Returns FALSE for WM_QUIT, which is what ends the usual loop of WinGetMsg and WinDispatchMsg. A
   zero window and zero message limits filter nothing out. */
BOOL WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast);
BOOL WinPeekMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast, USHORT fs);
MRESULT WinDispatchMsg(HAB hab, PQMSG pqmsg);
/* Returns once the message is queued, with only success or failure. A pointer in its parameters
   must stay valid until the message is handled, so the address of a local is wrong here, while
   WinSendMsg waits for the procedure and returns its result. */
BOOL WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL WinCancelShutdown(HMQ hmq, BOOL fCancelAlways);
#define PM_REMOVE 0x0001
/* Zero, so there is no bit to test: the absence of PM_REMOVE is what leaves the message in the
   queue. */
#define PM_NOREMOVE 0x0000

/* Windows */
BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, USHORT cbWindowData);
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, SHORT x, SHORT y,
                     SHORT cx, SHORT cy, HWND hwndOwner, HWND hwndInsertBehind, USHORT id, PVOID pCtlData,
                     PVOID pPresParams);
/* Returns the frame; the client comes back through phwndClient. The FCF_ flags are passed by
   address, so they need a ULONG variable. */
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG styleClient, HMODULE hmod, USHORT idResources, PHWND phwndClient);
BOOL WinDestroyWindow(HWND hwnd);
MRESULT EXPENTRY WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
HWND WinQueryWindow(HWND hwnd, SHORT cmd, BOOL fLock);
HWND WinWindowFromID(HWND hwndParent, USHORT id);
USHORT WinQueryWindowUShort(HWND hwnd, SHORT index);
/* A negative index, which is why the index parameter is a signed SHORT. */
#define QWS_ID (-1)
BOOL WinIsWindow(HAB hab, HWND hwnd);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinQueryWindowRect(HWND hwnd, PRECTL prclDest);
BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
SHORT WinQueryWindowText(HWND hwnd, SHORT cchBufferMax, PCH pchBuffer);
SHORT WinQueryWindowTextLength(HWND hwnd);
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable);
BOOL WinShowWindow(HWND hwnd, BOOL fShow);
/* The bits of fs decide which arguments count: x and y with SWP_MOVE, cx and cy with SWP_SIZE,
   hwndInsertBehind with SWP_ZORDER. SWP_SIZE | SWP_MOVE | SWP_SHOW, 0x000B, places and shows a
   window in one call and leaves its stacking order alone. */
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs);
BOOL WinSetFocus(HWND hwndDesktop, HWND hwndSetFocus);
HWND WinQueryFocus(HWND hwndDesktop, BOOL fLock);
HWND WinQueryActiveWindow(HWND hwndDesktop, BOOL fLock);
BOOL WinSetActiveWindow(HWND hwndDesktop, HWND hwnd);
BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd);
HWND WinQueryCapture(HWND hwndDesktop, BOOL fLock);
/* Converts cwpt points in place. A RECTL has the layout of two POINTLs, so a rectangle can be
   mapped with a cast and a count of 2. */
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, SHORT cwpt);
/* Returns the procedure that was replaced. Keep it: the new one must call it for messages it does
   not handle, or the window loses its former behaviour. */
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp);
#define SWP_SIZE 0x0001
#define SWP_MOVE 0x0002
#define SWP_ZORDER 0x0004
#define SWP_SHOW 0x0008
#define SWP_HIDE 0x0010
#define SWP_NOREDRAW 0x0020
#define SWP_NOADJUST 0x0040
#define SWP_ACTIVATE 0x0080
#define SWP_DEACTIVATE 0x0100
#define SWP_MINIMIZE 0x0400
#define SWP_MAXIMIZE 0x0800
#define SWP_RESTORE 0x1000

/* Painting */
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint);
/* Ends what WinBeginPaint started; a space from WinGetPS goes back through WinReleasePS instead. */
BOOL WinEndPaint(HPS hps);
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
BOOL WinInvalidateRect(HWND hwnd, PRECTL prcl, BOOL fIncludeChildren);
BOOL WinValidateRect(HWND hwnd, PRECTL prcl, BOOL fIncludeChildren);
/* Has pending painting done now, rather than when the queue next yields WM_PAINT. */
BOOL WinUpdateWindow(HWND hwnd);
SHORT WinScrollWindow(HWND hwnd, SHORT dx, SHORT dy, PRECTL prclScroll, PRECTL prclClip, LHANDLE hrgnUpdate,
                      PRECTL prclUpdate, USHORT fs);
#define SW_SCROLLCHILDREN 0x0001
#define SW_INVALIDATERGN 0x0002
BOOL WinFillRect(HPS hps, PRECTL prcl, LONG lColor);
BOOL WinDrawText(HPS hps, SHORT cchText, PCH lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, USHORT rgfCmd);
#define DT_LEFT 0x0000
/* Left and top are 0 and so apply when no other bit is given. Horizontal and vertical placement
   are separate: DT_CENTER | DT_VCENTER, 0x0500, centres both ways. */
#define DT_CENTER 0x0100
#define DT_RIGHT 0x0200
#define DT_TOP 0x0000
#define DT_VCENTER 0x0400
#define DT_BOTTOM 0x0800
#define DT_MNEMONIC 0x2000
#define DT_ERASERECT 0x8000

/* The text cursor */
#define CURSOR_SOLID 0x0000
#define CURSOR_HALFTONE 0x0001
#define CURSOR_FRAME 0x0002
#define CURSOR_FLASH 0x0004
/* Moves the existing cursor without changing its size or look. */
#define CURSOR_SETPOS 0x8000
BOOL WinCreateCursor(HWND hwnd, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs, PRECTL prclClip);
BOOL WinDestroyCursor(HWND hwnd);
BOOL WinShowCursor(HWND hwnd, BOOL fShow);

/* Message boxes, alarms */
USHORT WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, USHORT idWindow, USHORT flStyle);
BOOL WinAlarm(HWND hwndDesktop, USHORT rgfType);

/* System values */
LONG WinQuerySysValue(HWND hwndDesktop, SHORT iSysValue);
BOOL WinSetSysValue(HWND hwndDesktop, SHORT iSysValue, LONG lValue);

/* Platform extension: the range in which WinSetSysValue accepts a value on a desktop of the
   given kind, answered from the rules such a desktop starts with, without starting one.
   FALSE for a read-only or unknown value. */
#define VXDEV_CELLS 1  /* the terminal: one cell is one unit */
#define VXDEV_PIXELS 2 /* a graphical window: pixels */
BOOL VxQuerySysValueRange(USHORT usDeviceKind, SHORT iSysValue, PLONG plMin, PLONG plMax);

/* Platform extension: checks the settings that WinInitialize reads (PM_DISPLAY, PM_SCREEN,
   PM_FONT, PM_DRIVES) without starting anything. FALSE when one is bad: pszError then holds
   one line that names it, its value and what is allowed. */
BOOL VxCheckSettings(PSZ pszError, USHORT cbError);

#ifdef __cplusplus
}
#endif

#endif
