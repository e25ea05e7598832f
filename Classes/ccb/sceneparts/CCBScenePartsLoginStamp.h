#pragma once
// One stamp of a login stamp card: the reward picture (or a monster icon, or two rewards taking
// turns every 2 s), the stamp timelines "None", "Now", "Already" and "AlreadySmall", and a
// button reported to the delegate. The card that owns it puts the day's master row on it and
// marks it with user data 0 (consecutive card) or 1 (total card).

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "data/MasterLoginBonusData.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"

namespace engine {
class CCSprite;
}

class CCBScenePartsLoginStamp;

class CCBScenePartsLoginStampDelegate {
public:
    virtual ~CCBScenePartsLoginStampDelegate() = default;
    virtual void eventTouchEnd(engine::CCObject* stamp) = 0;
};

class CCBScenePartsLoginStamp : public engine::CCNode, public CCBSceneHandler {
public:
    static constexpr float kAlternateSeconds = 2.0f;

    CCBScenePartsLoginStamp() = default;
    ~CCBScenePartsLoginStamp() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsLoginStamp)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget, const char* pSelectorName) override;
    void completedAnimationSequenceNamed(const char*) override {}
    void onEnter() override;
    void onExit() override;

    virtual CCBScenePartsLoginStampDelegate* getDelegate() const { return m_delegate; }
    // Not retained.
    virtual void setDelegate(CCBScenePartsLoginStampDelegate* delegate) { m_delegate = delegate; }

    void setIconImage(const char* path);
    void setMonsterIcon(int monsterId);
    void setDarkMonsterIcon(int monsterId);
    // The two nodes take turns every 2 s; a second call changes nothing.
    void alternateIcons(engine::CCNode* first, engine::CCNode* second);
    bool isAlternating() const { return m_alternating; }
    void pressedIcon(engine::CCObject* sender, engine::CCControlEvent event);
    void playsound(engine::CCNode* sender);
    // A monster icon as the login cards show it: no new, favourite or step marks, scale 1.3,
    // darkened when asked; null for an unknown monster.
    static engine::CCNode* createRewardMonsterIcon(int monsterId, bool dark);
    // A reward picture's taken form: "_blank" before ".png".
    static std::string blankPicture(const std::string& path);
    // Runs a stamp timeline on the stamp's own manager.
    void play(const char* timeline);

    MasterLoginBonusData& getData() { return m_data; }
    const MasterLoginBonusData& getData() const { return m_data; }
    void setData(const MasterLoginBonusData& data) { m_data = data; }
    // 0 for a consecutive-card stamp, 1 for a total-card stamp.
    int getKind() const;
    void setKind(int kind);

    engine::CCSprite* getIcon() const { return _ccbIcon; }
    engine::CCNode* getFirstHolder() const { return m_first; }
    engine::CCNode* getSecondHolder() const { return m_second; }

private:
    void addMonsterIcon(int monsterId, bool dark);
    void swapToSecond(float);
    void swapToFirst(float);
    void swap(engine::CCNode* from, engine::CCNode* to);

    engine::CCNode* m_first = nullptr;  // children of the icon's parent
    engine::CCNode* m_second = nullptr;
    bool m_alternating = false;
    CCBScenePartsLoginStampDelegate* m_delegate = nullptr;
    BoundMembers boundMembers();

    engine::CCSprite* _ccbIcon = nullptr;  // retained
    MasterLoginBonusData m_data;
};

CCB_DECLARE_LOADER(CCBScenePartsLoginStampLoader, CCBScenePartsLoginStamp, engine::CCNodeLoader);
