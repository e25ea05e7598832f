#include "shell/driver/ScreenPictureWatch.h"

#include <cstdio>
#include <fstream>

#include "engine/base/CCClock.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "shell/driver/ScreenPicture.h"
#include "shell/driver/Transcript.h"

namespace shell {

using namespace engine;

namespace {

const double kSceneSettleMostSeconds = 1.5;
const double kSceneSettleLeastSeconds = 0.1;
const double kDialogOpeningSeconds = 0.3;  // the dialogs' opening motion, with a frame to spare

const int kSceneSteadyFrames = 3;  // frames in a row that add or show nothing new

std::vector<CCNode*> childrenOf(CCNode* node)
{
    std::vector<CCNode*> out;
    if (CCArray* children = node->getChildren()) {
        for (CCObject* o : children->data()) {
            if (auto* c = dynamic_cast<CCNode*>(o)) out.push_back(c);
        }
    }
    return out;
}

// Whether a node of the tree runs an action or a timeline of its document that brings it in. A
// document that loads its data first ("SceneDataLoad") is still coming in until the timeline after
// it, which the reply starts, has ended too.
bool entering(CCNode* node)
{
    if (node->numberOfRunningActions() > 0) {
        return true;
    }
    if (auto* manager = dynamic_cast<CCBAnimationManager*>(node->getUserObject())) {
        const char* running = manager->getRunningSequenceName();
        if (running && std::string(running).rfind("SceneIn", 0) == 0) {
            return true;
        }
        if ((running && std::string(running) == "SceneDataLoad") ||
            manager->getLastCompletedSequenceName() == "SceneDataLoad") {
            return true;
        }
    }
    for (CCNode* child : childrenOf(node)) {
        if (entering(child)) return true;
    }
    return false;
}

// The nodes of the tree, counted once each and once more when shown: a scene that still adds or
// shows nodes frame by frame (one figure a frame, then the plates) has not settled.
size_t nodeCount(CCNode* node, bool shown = true)
{
    shown = shown && node->isVisible();
    size_t n = shown ? 2 : 1;
    for (CCNode* child : childrenOf(node)) {
        n += nodeCount(child, shown);
    }
    return n;
}

// A file name's part from a title: letters and digits kept, the rest one underscore.
std::string fileWord(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (keep) {
            out += c;
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
        if (out.size() >= 40) break;
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "untitled" : out;
}

std::string htmlText(const std::string& text)
{
    std::string out;
    for (char c : text) {
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
    }
    return out;
}

} // namespace

ScreenPictureWatch::ScreenPictureWatch(std::string folder, std::function<void(const std::string&)> taken)
    : m_folder(std::move(folder)), m_taken(std::move(taken))
{
    if (!m_folder.empty() && m_folder.back() != '/') {
        m_folder += '/';
    }
}

void ScreenPictureWatch::heard(const std::string& kind, const std::string& text)
{
    // "opened TITLE [BUTTON -> NAME] ...": the dialog system's own line for a dialog it opened;
    // "stair confirmation: ...": the quest map's own confirmation window.
    std::string name;
    if (kind == "dialog" && text.rfind("opened ", 0) == 0) {
        const size_t title = text.find(' ') + 1;
        const size_t buttons = text.find(" [", title);
        name = text.substr(title, buttons == std::string::npos ? std::string::npos : buttons - title);
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
            name = name.substr(1, name.size() - 2);
        }
    } else if (kind == "map" && text.rfind("stair confirmation", 0) == 0) {
        name = text;
    } else {
        return;
    }
    if (m_dialogs.empty()) {
        m_dialogDue = Clock::now() + kDialogOpeningSeconds;
    }
    m_dialogs.push_back({"dialog-" + fileWord(name), kind + std::string(kind.size() < 8 ? 8 - kind.size() : 1, ' ') + text});
}

std::string ScreenPictureWatch::take(const std::string& name, const std::string& line)
{
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", ++m_count);
    return shoot(number + name + ".png", line);
}

std::string ScreenPictureWatch::named(const std::string& file, const std::string& line)
{
    return shoot(file, line);
}

std::string ScreenPictureWatch::shoot(const std::string& file, const std::string& line)
{
    std::string error;
    if (!ScreenPicture::write(m_folder + file, error)) {
        return error;
    }
    m_shots.push_back({file, Clock::now(), line});
    writeIndex();
    if (m_taken) {
        m_taken(file);
    }
    return "wrote " + m_folder + file;
}

void ScreenPictureWatch::writeIndex() const
{
    std::ofstream out(m_folder + "index.html", std::ios::trunc);
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screens of the run</title>\n"
           "<style>body{font-family:sans-serif;background:#222;color:#eee}figure{display:inline-block;"
           "margin:8px;vertical-align:top}img{border:1px solid #555}"
           "figcaption{font-size:14px;max-width:640px}</style></head><body>\n";
    for (const Shot& shot : m_shots) {
        char time[32];
        std::snprintf(time, sizeof time, "%8.3f", shot.time);
        out << "<figure><a href=\"" << htmlText(shot.file) << "\"><img src=\"" << htmlText(shot.file)
            << "\"></a><figcaption>[" << time << "] " << htmlText(shot.line) << "<br>" << htmlText(shot.file)
            << "</figcaption></figure>\n";
    }
    out << "</body></html>\n";
}

std::vector<std::string> ScreenPictureWatch::afterFrame()
{
    std::vector<std::string> lines;
    CCDirector* director = CCDirector::sharedDirector();
    CCScene* scene = director->getRunningScene();
    if (!scene || dynamic_cast<CCTransitionScene*>(scene)) {
        return lines;
    }
    const double now = Clock::now();
    if (scene != m_scene) {
        m_scene = scene;
        m_sceneShown = false;
        m_sceneName = Transcript::sceneName(scene);
        m_sceneEarliest = now + kSceneSettleLeastSeconds;
        m_sceneDeadline = now + kSceneSettleMostSeconds;
        m_sceneNodes = 0;
        m_steadyFrames = 0;
    }
    if (!m_sceneShown) {
        // Steady frames count from the end of the entry.
        const size_t nodes = nodeCount(scene);
        m_steadyFrames = nodes == m_sceneNodes && !entering(scene) ? m_steadyFrames + 1 : 0;
        m_sceneNodes = nodes;
    }
    if (!m_sceneShown && now >= m_sceneEarliest &&
        (now >= m_sceneDeadline || m_steadyFrames >= kSceneSteadyFrames)) {
        m_sceneShown = true;
        lines.push_back(take(fileWord(m_sceneName), "scene   " + m_sceneName));
    }
    if (!m_dialogs.empty() && now >= m_dialogDue) {
        // The last dialog opened is the one on top; the picture shows those opened with it.
        lines.push_back(take(m_dialogs.back().name, m_dialogs.back().line));
        m_dialogs.clear();
    }
    return lines;
}

std::string ScreenPictureWatch::failure(const std::string& line)
{
    return take("failure", "host    " + line);
}

} // namespace shell
