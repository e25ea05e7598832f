#pragma once
// Pictures of the screen for the headless host, drawn with cairo: the running scene (a
// transition shows its incoming scene) with the dialogs open in it, at the window's size in
// pixels (the design size times the content scale factor). Every shown node is drawn in its
// place, size and drawing order with its displayed colour and opacity:
//  - a sprite or nine-slice sprite whose texture is a readable PNG file shows that picture
//    (its rectangle, trimmed, rotated or flipped; a nine-slice keeps its borders and
//    stretches the rest); any other picture, or one its scene file named but that was not
//    found, shows as a box labelled with its file name;
//  - labels and edit boxes show their text (a password as dots), buttons their title labels;
//    a character the sans-serif face has no glyph for is drawn from the fallback face;
//  - colour and gradient layers and draw nodes are filled;
//  - a clipping node shows its children only inside (or, inverted, outside) its stencil: the
//    stencil's polygons when it is a draw node, else its rectangle; a scroll view that clips
//    to its bounds shows its container only inside its view.
// Particles draw nothing.

#include <string>
#include <vector>

namespace shell {

class ScreenPicture {
public:
    // Writes the picture to a PNG file; false with the reason when there is no running
    // scene, cairo cannot be opened or the file cannot be written.
    static bool write(const std::string& path, std::string& error);
    // The characters of the text (UTF-8) that neither face has a glyph for, each once, in text
    // order; every character when cairo cannot be opened. Line breaks are not drawn.
    static std::vector<std::string> charactersWithoutGlyph(const std::string& text);
};

} // namespace shell
