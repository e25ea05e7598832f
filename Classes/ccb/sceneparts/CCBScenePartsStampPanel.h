#pragma once
// The eight-day consecutive login card of the login bonus scene: the card number, the eight
// master rewards, the days before today taken and today's stamp pressed by animation.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelBMFont;
}
class CCBScenePartsLoginStamp;

class CCBScenePartsStampPanelDelegate {
public:
    virtual ~CCBScenePartsStampPanelDelegate() = default;
};

class CCBScenePartsStampPanel : public engine::CCNode, public CCBSceneHandler {
public:
    CCBScenePartsStampPanel() = default;
    ~CCBScenePartsStampPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsStampPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char*) override {}
    void onEnter() override;

    void init(int rushCount);
    // The next card: its number, every cell back to "None" (the pictures stay).
    void init2nd(int rushCount);
    void stampCurrentDay();
    // Thai keeps the scene file's text.
    void setRushIterationNum(int number);
    virtual CCBScenePartsStampPanelDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(CCBScenePartsStampPanelDelegate* delegate) { m_delegate = delegate; }

    CCBScenePartsLoginStamp* getStamp(int day) const;
    CCBScenePartsLoginStamp* getTodayStamp() const { return m_today; }
    engine::CCLabelBMFont* getIterationNum() const { return _ccbIterationNum; }

private:
    using CCNode::init;

    CCBScenePartsStampPanelDelegate* m_delegate = nullptr;
    CCBScenePartsLoginStamp* m_today = nullptr;  // a cell of _ccbRushRewards
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbIterationNum = nullptr;  // members, retained
    engine::CCNode* _ccbRushRewards = nullptr;
    engine::CCLabelBMFont* _ccbDebugRushDays = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsStampPanelLoader, CCBScenePartsStampPanel, engine::CCNodeLoader);
