/* The interface between the program and its device modules (vexolan-graphics.so,
   vexolan-terminal.so): plain C structs and function pointers, so that each side keeps its own
   C++ runtime to itself. Nothing that crosses is allocated by one side and freed by the other:
   the program lends its screen for a present, and what a module hands out stays its own until
   the program gives it back through the module's own close functions. Text is UTF-8 (titles)
   or code page 850 (glyphs); one-line errors are written into the caller's buffer. */
#ifndef VX_MODULE_INTERFACE_H
#define VX_MODULE_INTERFACE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Changes whenever anything in this file changes. Every module table starts with it, and the
   program reads nothing more of a table whose version is not its own. */
#define VX_MODULE_VERSION 4

enum { VX_SCREEN_PIXELS = 1, VX_SCREEN_CELLS = 2 };

typedef struct { int32_t x0, y0, x1, y1; } vx_rect;
typedef struct { vx_rect source; int32_t dx, dy; } vx_move;
/* One character cell; laid out as the cell surface keeps its cells. */
typedef struct { uint32_t ch, fg, bg; uint8_t underline; } vx_cell;

/* The program's screen, lent for one present. `damage` is what to show. When `whole` is set it
   is all that changed since the last present, and then `moves` (unless `moves_lost`) and
   `drawn` say how: the moves in the order they were made, and what was drawn after them. */
typedef struct {
    int32_t kind, width, height;
    const uint32_t* pixels; /* VX_SCREEN_PIXELS: rows of `width` 0x00RRGGBB pixels, `pitch` apart */
    int32_t pitch;
    const vx_cell* cells;   /* VX_SCREEN_CELLS: rows of `width` cells */
    const vx_rect* damage;
    int32_t damage_count;
    int32_t whole, moves_lost;
    const vx_move* moves;
    int32_t move_count;
    const vx_rect* drawn;
    int32_t drawn_count;
} vx_screen;

/* An input event; the fields of the device layer's InputEvent, by number. A paste (the type
   after the host's taking the keyboard away) leaves its text on the clipboard. */
typedef struct {
    uint8_t type, key, mods, repeat, button;
    uint32_t ch;
    int32_t x, y, wheel, width, height;
} vx_event;

/* Pixels of the module's own for the program to draw its screen into, so that a present has
   nothing to copy: room for a screen of `width` by `height`, rows `pitch` pixels apart. */
typedef struct {
    uint32_t* pixels;
    int32_t pitch, width, height;
} vx_pixels;

typedef struct vx_presenter vx_presenter; /* the module's own */
typedef struct {
    void (*close)(vx_presenter* p);
    void (*present)(vx_presenter* p, const vx_screen* screen);
    /* 1 with `event` filled when one came within `timeout_ms` (negative: no limit), else 0. */
    int (*next_event)(vx_presenter* p, vx_event* event, int32_t timeout_ms);
    void (*set_title)(vx_presenter* p, const char* utf8, size_t length);
    void (*set_icon)(vx_presenter* p, const uint32_t* argb, int32_t width, int32_t height);
    void (*alarm)(vx_presenter* p, int32_t frequency_hz, int32_t duration_ms);
    /* The clipboard's text in UTF-8: at most `size` bytes into `utf8`, no terminator. Returns
       its whole length, more than `size` when it was cut. */
    size_t (*clipboard_text)(vx_presenter* p, char* utf8, size_t size);
    void (*set_clipboard_text)(vx_presenter* p, const char* utf8, size_t length);
    void (*restore)(vx_presenter* p);
    /* 1 with `out` filled when the device shows the screen from pixels of its own that the
       program may draw into (a window at scale 1), else 0. They stay the program's to draw
       into until next_event reports a resize, when it asks again, and until restore or close. */
    int (*lend_pixels)(vx_presenter* p, vx_pixels* out);
} vx_presenter_ops;

/* A device as a module opens it: its presenter, and the kind and size of screen it shows. */
typedef struct {
    vx_presenter* presenter;
    const vx_presenter_ops* ops;
    int32_t kind, width, height;
} vx_opened_device;

typedef struct {
    char family[64], face[64];
    int32_t em_height, x_height, ascender, descender, lower_case_ascent, lower_case_descent;
    int32_t internal_leading, external_leading, ave_char_width, max_char_inc, em_inc;
    int32_t max_baseline_ext, underscore_size, underscore_position, strikeout_size;
    int32_t strikeout_position, nominal_point_size, x_device_res, y_device_res;
    int32_t fixed_pitch, outline;
} vx_font_info;

/* One glyph: its box, and `width` by `height` coverage bytes, rows `width` apart, valid until
   the next call into the font. */
typedef struct {
    int32_t advance, left, top, width, height;
    const uint8_t* coverage;
} vx_glyph;

typedef struct vx_font vx_font; /* the module's own */
typedef struct {
    void (*close)(vx_font* f);
    void (*info)(vx_font* f, vx_font_info* out);
    void (*glyph)(vx_font* f, unsigned char c, vx_glyph* out);
} vx_font_ops;

/* The graphical module's table, from its entry point vx_graphics_module(). */
typedef struct {
    int32_t version; /* VX_MODULE_VERSION; first, whatever else changes */
    /* The sdl device. 0 with a one-line reason in `error`. */
    int (*open_window)(vx_opened_device* out, char* error, size_t error_size);
    /* The system font for a raster screen of `screen_height`; null with a one-line reason. */
    vx_font* (*open_system_font)(int32_t screen_height, const vx_font_ops** ops, char* error, size_t error_size);
    /* 1 with one line when PM_FONT names no usable face; 0 when it is unset or good. */
    int (*font_setting_error)(char* error, size_t error_size);
    /* 1 when the pixels went into a PNG file at `path`; 0 with a one-line reason. */
    int (*write_png)(const uint32_t* pixels, int32_t width, int32_t height, const char* path, char* error,
                     size_t error_size);
} vx_graphics_table;

/* The terminal module's table, from its entry point vx_terminal_module(). */
typedef struct {
    int32_t version; /* VX_MODULE_VERSION; first, whatever else changes */
    /* The tty device on the terminal of standard input and output. 0 with a one-line reason. */
    int (*open_terminal)(vx_opened_device* out, char* error, size_t error_size);
} vx_terminal_table;

#ifdef __cplusplus
}
#endif

#endif
