#pragma once
// The starting block of an endless run: flick left and right between the blocks of battles
// reached so far (one reward group each), the block's range and difficulty, and OK.

#include <map>
#include <vector>

#include "battle/pvp/PvpRewardManager.h"
#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
}
class CCSpriteButtonBase;

class CCBScenePartsPopPvpEndlessBattleConditionDelegate {
public:
    virtual ~CCBScenePartsPopPvpEndlessBattleConditionDelegate() = default;
    virtual void completedPopPvpEndlessBattleConditionAnimationSequenceNamed(const char* name) = 0;
};

class CCBScenePartsPopPvpEndlessBattleCondition : public engine::CCNode,
                                                  public CCBSceneHandler,
                                                  public SpriteButtonDelegate {
public:
    static constexpr int kLeftTag = 1000;
    static constexpr int kRightTag = 1001;
    static constexpr const char* kFlickOn = "images/layout/button_flick.png";
    static constexpr const char* kFlickOff = "images/layout/button_flick_blank.png";

    CCBScenePartsPopPvpEndlessBattleCondition() = default;
    ~CCBScenePartsPopPvpEndlessBattleCondition() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopPvpEndlessBattleCondition)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;

    void setDelegate(CCBScenePartsPopPvpEndlessBattleConditionDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsPopPvpEndlessBattleConditionDelegate* getDelegate() const { return m_delegate; }
    void setButtonsEnabled(bool enabled);
    void scenePopIn() { play("ScenePopIn"); }
    void scenePopPreOut() { play("ScenePopPreOut"); }
    void scenePopOut() { play("ScenePopOut"); }
    void pressedOk(engine::CCObject* sender, engine::CCControlEvent event);
    void updateDisplayCount(int tag);
    void leftButtonEnable(bool enabled);
    void rightButtonEnable(bool enabled);
    int getStartCount() const { return m_step * m_index + 1; }

    int getIndex() const { return m_index; }
    int getStep() const { return m_step; }
    int getLastIndex() const { return m_lastIndex; }
    CCSpriteButtonBase* getLeftButton() const { return _ccbSpriteButtonLeft; }
    CCSpriteButtonBase* getRightButton() const { return _ccbSpriteButtonRight; }
    engine::CCLabelBMFont* getCountLabel() const { return _ccbLabelCount; }
    engine::CCLabelBMFont* getLevelLabel() const { return _ccbLabelLv; }
    engine::CCControlButton* getOkButton() const { return m_ccbButtonOk; }

private:
    void play(const char* timeline);
    void setPrevCount_();
    void setNextCount_();
    void setLabelCount_();
    // The smaller of the last index and the number of groups.
    int highestIndex_() const;
    static void switchButton(CCSpriteButtonBase* button, bool enabled);

    CCBScenePartsPopPvpEndlessBattleConditionDelegate* m_delegate = nullptr;
    BoundMembers boundMembers();

    engine::CCControlButton* m_ccbButtonOk = nullptr;  // bound members, retained
    CCSpriteButtonBase* _ccbSpriteButtonLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteButtonRight = nullptr;
    engine::CCLabelBMFont* _ccbLabelCount = nullptr;
    engine::CCLabelBMFont* _ccbLabelLv = nullptr;
    int m_index = 0;
    int m_step = 0;
    int m_lastIndex = 0;
    std::map<int, std::vector<pvprewarddata::pvprewarddatastruct>> m_rewards;
};

CCB_DECLARE_LOADER(CCBScenePartsPopPvpEndlessBattleConditionLoader, CCBScenePartsPopPvpEndlessBattleCondition,
                   engine::CCNodeLoader);
