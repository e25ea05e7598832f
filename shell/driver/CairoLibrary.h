#pragma once
// cairo, opened when the first picture is drawn instead of linked: loading it and the libraries
// it pulls in (fontconfig, freetype, pixman, X11 and more) took a third of the host's launch,
// and most runs draw no picture. Include this in place of <cairo.h>: the calls keep cairo's
// names and go through the table that cairoLibrary() opens. Check cairoLibraryOpened() before
// the first call; without the library every entry is null.

#include <cairo.h>
#include <fontconfig/fontconfig.h>

// Every cairo function the pictures call, and fontconfig's FcFini.
#define GAME_CAIRO_FUNCTIONS(X) \
    X(cairo_arc) \
    X(cairo_clip) \
    X(cairo_clip_preserve) \
    X(cairo_close_path) \
    X(cairo_create) \
    X(cairo_debug_reset_static_data) \
    X(cairo_destroy) \
    X(cairo_fill) \
    X(cairo_fill_preserve) \
    X(cairo_glyph_free) \
    X(cairo_font_extents) \
    X(cairo_get_matrix) \
    X(cairo_get_scaled_font) \
    X(cairo_get_source) \
    X(cairo_identity_matrix) \
    X(cairo_image_surface_create) \
    X(cairo_image_surface_create_from_png) \
    X(cairo_image_surface_get_data) \
    X(cairo_image_surface_get_height) \
    X(cairo_image_surface_get_stride) \
    X(cairo_image_surface_get_width) \
    X(cairo_line_to) \
    X(cairo_matrix_init) \
    X(cairo_move_to) \
    X(cairo_new_sub_path) \
    X(cairo_paint) \
    X(cairo_paint_with_alpha) \
    X(cairo_pattern_add_color_stop_rgba) \
    X(cairo_pattern_create_linear) \
    X(cairo_pattern_destroy) \
    X(cairo_pattern_set_extend) \
    X(cairo_pattern_set_matrix) \
    X(cairo_rectangle) \
    X(cairo_restore) \
    X(cairo_save) \
    X(cairo_scale) \
    X(cairo_scaled_font_text_to_glyphs) \
    X(cairo_select_font_face) \
    X(cairo_set_fill_rule) \
    X(cairo_set_font_size) \
    X(cairo_set_line_cap) \
    X(cairo_set_line_width) \
    X(cairo_set_matrix) \
    X(cairo_set_source) \
    X(cairo_set_source_rgb) \
    X(cairo_set_source_rgba) \
    X(cairo_set_source_surface) \
    X(cairo_show_text) \
    X(cairo_status) \
    X(cairo_status_to_string) \
    X(cairo_stroke) \
    X(cairo_surface_create_for_rectangle) \
    X(cairo_surface_destroy) \
    X(cairo_surface_flush) \
    X(cairo_surface_mark_dirty) \
    X(cairo_surface_status) \
    X(cairo_surface_write_to_png) \
    X(cairo_text_extents) \
    X(cairo_transform) \
    X(cairo_translate) \
    X(FcFini)

namespace shell {

struct CairoLibrary {
#define GAME_CAIRO_ENTRY(name) decltype(&::name) name = nullptr;
    GAME_CAIRO_FUNCTIONS(GAME_CAIRO_ENTRY)
#undef GAME_CAIRO_ENTRY
    bool opened = false;
};

// Opened once, from any thread; never closed.
const CairoLibrary& cairoLibrary();
inline bool cairoLibraryOpened() { return cairoLibrary().opened; }

} // namespace shell

#ifndef GAME_CAIRO_TABLE_ONLY
#define cairo_arc (::shell::cairoLibrary().cairo_arc)
#define cairo_clip (::shell::cairoLibrary().cairo_clip)
#define cairo_clip_preserve (::shell::cairoLibrary().cairo_clip_preserve)
#define cairo_close_path (::shell::cairoLibrary().cairo_close_path)
#define cairo_create (::shell::cairoLibrary().cairo_create)
#define cairo_debug_reset_static_data (::shell::cairoLibrary().cairo_debug_reset_static_data)
#define cairo_destroy (::shell::cairoLibrary().cairo_destroy)
#define cairo_fill (::shell::cairoLibrary().cairo_fill)
#define cairo_fill_preserve (::shell::cairoLibrary().cairo_fill_preserve)
#define cairo_glyph_free (::shell::cairoLibrary().cairo_glyph_free)
#define cairo_font_extents (::shell::cairoLibrary().cairo_font_extents)
#define cairo_get_matrix (::shell::cairoLibrary().cairo_get_matrix)
#define cairo_get_scaled_font (::shell::cairoLibrary().cairo_get_scaled_font)
#define cairo_get_source (::shell::cairoLibrary().cairo_get_source)
#define cairo_identity_matrix (::shell::cairoLibrary().cairo_identity_matrix)
#define cairo_image_surface_create (::shell::cairoLibrary().cairo_image_surface_create)
#define cairo_image_surface_create_from_png (::shell::cairoLibrary().cairo_image_surface_create_from_png)
#define cairo_image_surface_get_data (::shell::cairoLibrary().cairo_image_surface_get_data)
#define cairo_image_surface_get_height (::shell::cairoLibrary().cairo_image_surface_get_height)
#define cairo_image_surface_get_stride (::shell::cairoLibrary().cairo_image_surface_get_stride)
#define cairo_image_surface_get_width (::shell::cairoLibrary().cairo_image_surface_get_width)
#define cairo_line_to (::shell::cairoLibrary().cairo_line_to)
#define cairo_matrix_init (::shell::cairoLibrary().cairo_matrix_init)
#define cairo_move_to (::shell::cairoLibrary().cairo_move_to)
#define cairo_new_sub_path (::shell::cairoLibrary().cairo_new_sub_path)
#define cairo_paint (::shell::cairoLibrary().cairo_paint)
#define cairo_paint_with_alpha (::shell::cairoLibrary().cairo_paint_with_alpha)
#define cairo_pattern_add_color_stop_rgba (::shell::cairoLibrary().cairo_pattern_add_color_stop_rgba)
#define cairo_pattern_create_linear (::shell::cairoLibrary().cairo_pattern_create_linear)
#define cairo_pattern_destroy (::shell::cairoLibrary().cairo_pattern_destroy)
#define cairo_pattern_set_extend (::shell::cairoLibrary().cairo_pattern_set_extend)
#define cairo_pattern_set_matrix (::shell::cairoLibrary().cairo_pattern_set_matrix)
#define cairo_rectangle (::shell::cairoLibrary().cairo_rectangle)
#define cairo_restore (::shell::cairoLibrary().cairo_restore)
#define cairo_save (::shell::cairoLibrary().cairo_save)
#define cairo_scale (::shell::cairoLibrary().cairo_scale)
#define cairo_scaled_font_text_to_glyphs (::shell::cairoLibrary().cairo_scaled_font_text_to_glyphs)
#define cairo_select_font_face (::shell::cairoLibrary().cairo_select_font_face)
#define cairo_set_fill_rule (::shell::cairoLibrary().cairo_set_fill_rule)
#define cairo_set_font_size (::shell::cairoLibrary().cairo_set_font_size)
#define cairo_set_line_cap (::shell::cairoLibrary().cairo_set_line_cap)
#define cairo_set_line_width (::shell::cairoLibrary().cairo_set_line_width)
#define cairo_set_matrix (::shell::cairoLibrary().cairo_set_matrix)
#define cairo_set_source (::shell::cairoLibrary().cairo_set_source)
#define cairo_set_source_rgb (::shell::cairoLibrary().cairo_set_source_rgb)
#define cairo_set_source_rgba (::shell::cairoLibrary().cairo_set_source_rgba)
#define cairo_set_source_surface (::shell::cairoLibrary().cairo_set_source_surface)
#define cairo_show_text (::shell::cairoLibrary().cairo_show_text)
#define cairo_status (::shell::cairoLibrary().cairo_status)
#define cairo_status_to_string (::shell::cairoLibrary().cairo_status_to_string)
#define cairo_stroke (::shell::cairoLibrary().cairo_stroke)
#define cairo_surface_create_for_rectangle (::shell::cairoLibrary().cairo_surface_create_for_rectangle)
#define cairo_surface_destroy (::shell::cairoLibrary().cairo_surface_destroy)
#define cairo_surface_flush (::shell::cairoLibrary().cairo_surface_flush)
#define cairo_surface_mark_dirty (::shell::cairoLibrary().cairo_surface_mark_dirty)
#define cairo_surface_status (::shell::cairoLibrary().cairo_surface_status)
#define cairo_surface_write_to_png (::shell::cairoLibrary().cairo_surface_write_to_png)
#define cairo_text_extents (::shell::cairoLibrary().cairo_text_extents)
#define cairo_transform (::shell::cairoLibrary().cairo_transform)
#define cairo_translate (::shell::cairoLibrary().cairo_translate)
#define FcFini (::shell::cairoLibrary().FcFini)
#endif
