#pragma once
// The pop-up picture of the reward given now in the login bonus scene: a picture file or a
// monster icon (tag 99 beside the picture sprite), in and out by "SceneIn" and "SceneOut".
// The preview form (CCBScenePartsLoginReawardNext) also takes the monster icon away on hide.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCSprite;
}

class CCBScenePartsLoginReawardDelegate {
public:
    virtual ~CCBScenePartsLoginReawardDelegate() = default;
};

// The shared body of the two reward pop-ups.
class LoginRewardPop : public engine::CCNode, public CCBSceneHandler {
public:
    static constexpr int kMonsterTag = 99;

    ~LoginRewardPop() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char*) override {}
    void onEnter() override;
    void onExit() override;

    void show(const char* path);
    void show(int monsterId);
    virtual void hide();
    bool isHidden() const { return m_hidden; }

    engine::CCSprite* getIcon() const { return _ccbIcon; }
    engine::CCNode* getMonsterIcon() const;

protected:
    void removeMonsterIcon();
    void popIn();

    bool m_hidden = true;
    BoundMembers boundMembers();

    engine::CCSprite* _ccbIcon = nullptr;  // retained
};

class CCBScenePartsLoginReaward : public LoginRewardPop {
public:
    CCBScenePartsLoginReaward() = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsLoginReaward)

    virtual CCBScenePartsLoginReawardDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(CCBScenePartsLoginReawardDelegate* delegate) { m_delegate = delegate; }

private:
    CCBScenePartsLoginReawardDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsLoginReawardLoader, CCBScenePartsLoginReaward, engine::CCNodeLoader);
