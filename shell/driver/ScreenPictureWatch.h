#pragma once
// When the host takes pictures of the screen (ScreenPicture) by itself: once a new scene's
// entry has settled (its in-timeline ended, or for a scene that loads its data first the timeline
// its reply starts, and nothing in it moves or comes up any more: three frames in a row show the
// same nodes; a second and a half at the most), once a dialog the dialog system opened (its
// "opened" line in the transcript) or the quest map's stair confirmation (its "stair
// confirmation" line) has finished its opening motion, and where a run fails. Pictures are numbered in the folder and
// named by what they show: 007-CCBSceneQuestMap.png, 008-dialog-Connection_error.png,
// 012-failure.png; index.html beside them shows them all with the transcript time and line
// each belongs to.
//
// Pictures of the screen: `--pictures DIR` (`shell/driver/ScreenPictureWatch`: a PNG once a new
// scene's entry has settled, at each dialog whose "opened" line the transcript hands on, and where
// a run fails, with `index.html`) and the script verb `picture FILE`, drawn with cairo by
// `shell/driver/ScreenPicture` (a picture without its file as a box in a colour of its name).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace shell {

class ScreenPictureWatch {
public:
    // `taken` (when given) hears each picture's file as it is written.
    explicit ScreenPictureWatch(std::string folder, std::function<void(const std::string&)> taken = nullptr);

    // A line the transcript wrote (a dialog's "opened" line asks for its picture).
    void heard(const std::string& kind, const std::string& text);
    // Called after each frame; returns a line for each picture written or failed.
    std::vector<std::string> afterFrame();
    // The picture where a run stops on a failure, with the failure's line.
    std::string failure(const std::string& line);
    // A picture a script asks for under a name relative to the folder, put on the sheet.
    std::string named(const std::string& file, const std::string& line);

private:
    struct Shot {
        std::string file;
        double time;
        std::string line;
    };
    std::string take(const std::string& name, const std::string& line);
    std::string shoot(const std::string& file, const std::string& line);
    void writeIndex() const;

    std::string m_folder;
    std::function<void(const std::string&)> m_taken;
    int m_count = 0;
    const void* m_scene = nullptr;  // the scene pictured or waited for
    bool m_sceneShown = true;
    std::string m_sceneName;
    double m_sceneDeadline = 0;
    double m_sceneEarliest = 0;
    size_t m_sceneNodes = 0;  // its nodes (and shown ones) at the last frame
    int m_steadyFrames = 0;   // frames since that number last changed
    struct Opened {
        std::string name;  // the picture's name
        std::string line;  // the transcript line that opened it
    };
    std::vector<Opened> m_dialogs;  // opened, not pictured yet
    double m_dialogDue = 0;
    std::vector<Shot> m_shots;
};

} // namespace shell
