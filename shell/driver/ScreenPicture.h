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
//  - colour and gradient layers and draw nodes are filled;
//  - a clipping node shows its children only inside (or, inverted, outside) its stencil: the
//    stencil's polygons when it is a draw node, else its rectangle; a scroll view that clips
//    to its bounds shows its container only inside its view.
// Particles draw nothing.

#include <set>
#include <string>
#include <vector>

namespace shell {

class ScreenPicture {
public:
    // Writes the picture to a PNG file; false with the reason when there is no running
    // scene or the file cannot be written.
    static bool write(const std::string& path, std::string& error);
};

// When the host takes pictures by itself: once a new scene runs (after its transition), and
// when a dialog opens. An open dialog is a window-sized, touch-enabled layer that takes
// touches ahead of the menus, under shown nodes (its own visibility aside: a dialog may hide
// its dimming background); its picture waits until the dialog's nodes stop moving (the
// opening motion), one second at the most. Pictures are numbered in the folder:
// 001-scene.png, 002-dialog.png, ...
class ScreenPictureWatch {
public:
    explicit ScreenPictureWatch(std::string folder);

    // Called after each frame; returns a line for each picture written or failed.
    std::vector<std::string> afterFrame();

private:
    std::string take(const char* kind);

    std::string m_folder;
    int m_count = 0;
    const void* m_scene = nullptr;
    std::set<const void*> m_open;     // the open dialogs' layers at the last frame
    std::set<const void*> m_waiting;  // opened, not pictured yet
    double m_deadline = 0;
};

} // namespace shell
