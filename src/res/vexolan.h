/* VEXOLAN.H: the ids shared by the program and its resources. */
#ifndef VEXOLAN_H
#define VEXOLAN_H

/* The menu bar, the accelerator table and the icon. */
#define ID_RESOURCE 1

/* Menu bar items: they only open their submenus (IDM_HELP sends WM_HELP). */
#define IDM_FILE 1
#define IDM_BACKGROUND 2
#define IDM_FOREGROUND 3
#define IDM_EXITMENU 4
#define IDM_HELP 5

/* File commands. */
#define IDM_NEW 10
#define IDM_OPEN 11
#define IDM_SAVE 12
#define IDM_SAVEAS 13
#define IDM_ABOUT 14

/* Colours: both groups in the same order, consecutive, so a handler takes a whole range. */
#define IDM_BG_WHITE 20
#define IDM_BG_LIGHTGRAY 21
#define IDM_BG_GRAY 22
#define IDM_BG_DARKGRAY 23
#define IDM_BG_BLACK 24

#define IDM_FG_WHITE 30
#define IDM_FG_LIGHTGRAY 31
#define IDM_FG_GRAY 32
#define IDM_FG_DARKGRAY 33
#define IDM_FG_BLACK 34

/* Exit commands. */
#define IDM_EXIT 40
#define IDM_RESUME 41

/* Dialogs: template and window ids. */
#define IDD_ABOUT 256
#define IDD_FILE 257

/* File dialog controls. */
#define IDC_DIRLIST 258
#define IDC_FILELIST 259
#define IDC_CURDIR 260
#define IDC_FILENAME 261
#define IDC_TITLE 262

#endif
