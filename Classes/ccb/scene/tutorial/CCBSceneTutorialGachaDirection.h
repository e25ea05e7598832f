#pragma once
// Tutorial draw direction: the hands-on draw stage of the drawn stage number under its intro;
// the stage's end leads to the tutorial new-card presentation.

#include "ccb/obj/CCBGachaObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"

class CCBSceneTutorialGachaDirection : public CCBSceneLayer, public CCBGachaObjDelegate {
public:
    CCBSceneTutorialGachaDirection() = default;
    ~CCBSceneTutorialGachaDirection() override;
    CREATE_FUNC(CCBSceneTutorialGachaDirection);

    void onEnter() override;
    void onExit() override;
    void update(float) override {}
    void completedAnimationSequenceNamed(const char* name) override;
    void actionEnd(CCBGachaObj* gacha) override;

    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;

    void setSeneOut(const char* file);

    // What tests read.
    CCBGachaObj* getStage() const { return m_stage; }
    CCBGachaObj* getIntro() const { return m_intro; }
    bool isLeaving() const { return m_sceneOut; }

private:
    void setStage();

    CCBGachaObj* m_stage = nullptr;  // children, retained
    CCBGachaObj* m_intro = nullptr;
    engine::CCBAnimationManager* m_introTimelines = nullptr;  // the intro's, not retained
    bool m_sceneOut = false;
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaDirectionLoader, CCBSceneTutorialGachaDirection, engine::CCLayerLoader);
