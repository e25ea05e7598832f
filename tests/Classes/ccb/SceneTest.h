#pragma once
// A fresh engine, shell, save data and HTTP client for one scene or dialog test, with the
// registered loaders, the dialog parts every dialog reads (frame, buttons, boxes, picker)
// written by the test scene-file writer, and a test scene class that records what reaches
// it. Sounds and the sound kit's ticks are recorded instead of played.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/KvHttpResponseData.h"
#include "engine/ccb/SceneFileWriter.h"
#include "support/FakeHttp.h"
#include "support/GameDataTest.h"
#include "support/ScopedShell.h"

namespace ccb_test {

// A scene that records its timeline ends, dialog buttons and dialog notices, and leaves as
// scenes do: next file and timeline remembered, "SceneOut" played, the scene opened when
// it ends.
class TestScene : public CCBSceneLayer {
public:
    CREATE_FUNC(TestScene);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogOpen(engine::CCObject* dialog) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;
    bool isHandleResultCode35() const override { return handles35; }

    void leaveFor(const char* file, const char* timeline, engine::CCObject* parameter);
    CCBScenePartsHeader* header() const { return _ccbHeader; }
    CCBScenePartsFooter* footer() const { return _ccbFooter; }
    void onReply(engine::CCNode* sender, void* response);

    std::vector<std::string> timelinesEnded;
    std::vector<std::string> buttonsPressed;
    std::vector<std::string> editReturns;
    std::vector<int> replyCodes;
    // Hears each answer after it was counted (and checked).
    std::function<void(const KvHttpResponseData&)> onAnswer;
    int dialogsOpened = 0;
    int dialogsClosed = 0;
    bool handles35 = false;
    bool checkReplies = true;
    std::vector<bool> checkResults;

private:
    engine::CCObject* m_nextParameter = nullptr;  // not retained: tests keep it alive
};

class SceneTest : public testing_support::GameDataTest {
protected:
    SceneTest();
    ~SceneTest() override;

    // A scene file whose root is the test scene, binding the header and footer, with the
    // timelines "SceneIn" and "SceneInQuest" (each chained to "SceneIdle") and "SceneOut".
    // Written under "interface/scene/".
    void writeScene(const std::string& name);
    // A scene file of that root class, filled by setUp (when given), written at the path.
    void writeSceneFile(const std::string& path, const std::string& rootClass,
                        const std::function<void(engine::SceneFileWriter&)>& setUp)
    {
        engine::SceneFileWriter file(rootClass);
        if (setUp) {
            setUp(file);
        }
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    // Builds the scene with the manager and runs it as the first scene.
    TestScene* runScene(const std::string& name, const char* timeline = "SceneIn",
                        engine::CCObject* parameter = nullptr);
    TestScene* runningScene() const;
    // Ticks until the scene has seen the named timeline end.
    void finishTimeline(TestScene* scene, const char* name);
    // Ticks long enough for a dialog's open or close animation.
    void settle() { host.advance(0.3f); }
    // The button of that name in the dialog, pressed through the touch dispatcher.
    void pressButton(DialogObj* dialog, const std::string& name);
    // The open base dialogs of a scene, newest last.
    static std::vector<DialogObj*> openDialogs(engine::CCNode* scene);
    // The button names of a dialog, in order.
    static std::vector<std::string> buttonNames(DialogObj* dialog);
    static std::string itemText(DialogObj* dialog, const std::string& itemId);

    testing_support::ScopedShell shell;
    testing_support::ScopedFakeHttp http;
    std::vector<std::string> sounds;
    int soundTicks = 0;
    int dungeonResets = 0;
};

} // namespace ccb_test
