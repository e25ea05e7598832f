#pragma once
// When the host takes pictures of the screen (ScreenPicture) by itself: once a new scene
// runs (after its transition), and when a dialog opens. An open dialog is a window-sized,
// touch-enabled layer that takes touches ahead of the menus, under shown nodes (its own
// visibility aside: a dialog may hide its dimming background); its picture waits until the
// dialog's nodes stop moving (the opening motion), one second at the most. Pictures are
// numbered in the folder: 001-scene.png, 002-dialog.png, ...

#include <set>
#include <string>
#include <vector>

namespace shell {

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
