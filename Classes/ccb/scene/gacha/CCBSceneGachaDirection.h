#pragma once
// Gacha direction: the hands-on draw staging. An intro plays, then the player drags the
// machine's trigger and the machine flies the prizes out; its end leads to the friend draw's
// result or to the obtained-monster presentation by the draw kind.

#include <string>

#include "ccb/obj/CCBGachaObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"

class CCBSceneGachaDirection : public CCBSceneLayer, public CCBGachaObjDelegate {
public:
    CCBSceneGachaDirection() = default;
    ~CCBSceneGachaDirection() override;
    CREATE_FUNC(CCBSceneGachaDirection);

    void onEnter() override;
    void onExit() override;
    void update(float) override {}
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void actionEnd(CCBGachaObj* gacha) override;

    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;

    void setSceneOut(const char* file);

    // What tests read.
    CCBGachaObj* getMachine() const { return m_machine; }
    CCBGachaObj* getIntro() const { return m_intro; }
    bool isLeaving() const { return m_sceneOut; }

private:
    void buildStage();

    CCBGachaObj* m_machine = nullptr;  // children, retained
    CCBGachaObj* m_intro = nullptr;
    engine::CCBAnimationManager* m_introTimelines = nullptr;  // the intro's, not retained
    engine::CCObject* m_nextParameter = nullptr;               // never set by this scene
    bool m_sceneOut = false;
};

CCB_DECLARE_LOADER(CCBSceneGachaDirectionLoader, CCBSceneGachaDirection, engine::CCLayerLoader);
