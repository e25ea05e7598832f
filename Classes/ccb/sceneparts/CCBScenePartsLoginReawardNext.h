#pragma once
// The pop-up picture of a previewed reward in the login bonus scene; unlike the reward given
// now, hiding it takes a shown monster icon away first.

#include "ccb/sceneparts/CCBScenePartsLoginReaward.h"

class CCBScenePartsLoginReawardNextDelegate {
public:
    virtual ~CCBScenePartsLoginReawardNextDelegate() = default;
};

class CCBScenePartsLoginReawardNext : public LoginRewardPop {
public:
    CCBScenePartsLoginReawardNext() = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsLoginReawardNext)

    void hide() override;
    virtual CCBScenePartsLoginReawardNextDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(CCBScenePartsLoginReawardNextDelegate* delegate) { m_delegate = delegate; }

private:
    CCBScenePartsLoginReawardNextDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsLoginReawardNextLoader, CCBScenePartsLoginReawardNext, engine::CCNodeLoader);
