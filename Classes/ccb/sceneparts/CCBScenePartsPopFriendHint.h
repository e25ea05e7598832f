#pragma once
// The friend hint panel: its close button hides it.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopStatusPart.h"

class CCBScenePartsPopFriendHint : public PopStatusPart {
public:
    CCBScenePartsPopFriendHint() = default;
    ~CCBScenePartsPopFriendHint() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopFriendHint)

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override
    {
        CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBScenePartsPopFriendHint::pressedClose);
        return nullptr;
    }
    void pressedClose(engine::CCObject*, engine::CCControlEvent)
    {
        playSE("se_00003");
        setVisible(false);
    }
};

CCB_DECLARE_LOADER(CCBScenePartsPopFriendHintLoader, CCBScenePartsPopFriendHint, engine::CCNodeLoader);
