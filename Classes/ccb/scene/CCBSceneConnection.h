#pragma once
// Tutorial connection: the navigator says one line and its button moves the tutorial on; the
// last line ends the tutorial on the server and goes to the home page.

#include <string>

#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/base/CCDictionary.h"

class CCBSceneConnection : public CCBSceneLayer, public CCBNaviCharaControlerDelegate {
public:
    CCBSceneConnection() = default;
    ~CCBSceneConnection() override;
    CREATE_FUNC(CCBSceneConnection);

    // "scene_type" and "scene_timeline", both the type; the timeline is not kept.
    static engine::CCDictionary* createParameterFromType(int type, const char* timeline);

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void completeDialogClose(engine::CCObject* dialog) override { (void)dialog; }
    void completeNaviCharaControlerClose() override {}

    void initParameter(engine::CCObject* parameter);
    void tutorialEnd();
    // Once: the navigator closes and the scene leaves for the file.
    void setSeneOut(const char* file);
    void onHttpClientCallback(engine::CCNode* sender, void* response);

    CCBTutorialNaviControler* getNavi() const { return m_navi; }
    bool isLeaving() const { return m_leaving; }

private:
    void setFooterMenuEnabled(bool enabled);

    CCBTutorialNaviControler* m_navi = nullptr;  // child of the scene
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneConnectionLoader, CCBSceneConnection, engine::CCLayerLoader);
