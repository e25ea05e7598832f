#pragma once
// Builds every scene from its scene file and switches between them. A new scene learns its
// own name, the name of the scene it follows and the parameter it was opened with, and gets
// the sound kit's tick and (except the asset download) the request watchdog. The names
// opened are kept in a history of 20 that recognises a step back.

#include <string>
#include <vector>

namespace engine {
class CCNode;
class CCObject;
class CCScene;
}

class CCBSceneLayer;

#define SCENE_FOLDER "interface/scene"
#define ASSETS_DOWNLOAD_SCENE "CCBSceneAssetsDownload.ccbi"

class CCBSceneManager {
public:
    static const size_t kHistoryMax = 20;
    static const float kSoundTickInterval;  // 0.02 s
    static const float kWatchdogInterval;   // 0.1 s

    // Made on first use and kept for the process.
    static CCBSceneManager* sharedCCBSceneManager();

    // "interface/scene/" joined with the name (a name that begins with the folder stays as
    // it is). The text lives in the manager and the next call overwrites it.
    const char* getSceneFilePath(const char* fileName);
    // The root of a scene file read at window size through the shared loader library, with
    // its timeline manager as the root's user object; null when the file cannot be read.
    engine::CCNode* readCCBFromFile(const char* path);
    // A scene built from the file, not yet shown (autoreleased); null when the file cannot
    // be read. The scene carries the timeline name as its user object.
    engine::CCScene* createScene(const char* path, const char* timeline, engine::CCObject* parameter);

    // The running scene is replaced (or the new one pushed over it) at the end of the frame.
    // When a frame asks for several, the last one wins and the others leave no trace.
    void openScene(const char* fileName, const char* timeline, engine::CCObject* parameter);
    void openSceneByFullPath(const char* path, const char* timeline, engine::CCObject* parameter);
    void pushScene(const char* fileName, const char* timeline, engine::CCObject* parameter);

    const std::vector<std::string>& getHistory() const { return m_history; }
    // The name of the scene shown now (the last one built or entered).
    const std::string& getCurrentSceneName() const { return m_currentSceneName; }
    // Whether the last change was a push.
    bool isLastChangePush() const { return m_lastChangePush; }

    // A scene base entering: one that comes back from below a pushed scene learns that
    // scene as the one it follows.
    void sceneEntered(CCBSceneLayer* scene);
    // Forgets the history and the current scene (a new run).
    void reset();

private:
    CCBSceneManager() = default;
    struct Snapshot {
        std::vector<std::string> history;
        std::string currentSceneName;
        bool lastChangePush = false;
    };
    // Undoes what a scene asked for earlier in this frame left behind, before a new one.
    void beginChange();
    void showScene(engine::CCScene* scene, bool push);
    void addHistory(const std::string& name);
    static void purgeTextures();

    std::string m_pathBuffer;
    std::vector<std::string> m_history;
    std::string m_currentSceneName;
    bool m_lastChangePush = false;
    engine::CCScene* m_pendingScene = nullptr;  // retained until it runs or is dropped
    Snapshot m_beforePending;
};
