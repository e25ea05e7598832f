#pragma once
// The helper's monster pop-up of the helper selection and the PvP history: the monster with
// its owner's name and spaced user id, six parameters and three buttons. The middle button
// also disables the pop-up.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopButtonParts.h"

class MonsterParameter;
namespace engine {
class CCLabelBMFont;
class CCLabelTTF;
}

class CCBScenePartsPopHelpStatusDelegate {
public:
    virtual ~CCBScenePartsPopHelpStatusDelegate() = default;
    virtual void completedPopStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPopHelpStatus : public PopThreeButtonPart<CCBScenePartsPopHelpStatusDelegate> {
public:
    CCBScenePartsPopHelpStatus() = default;
    ~CCBScenePartsPopHelpStatus() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopHelpStatus)



    void setParameter(MonsterParameter* parameter, const char* userName, const char* userId);

protected:
    BoundMembers memberSlots() override;

private:

    engine::CCLabelBMFont* _ccbLabelName = nullptr;  // members, retained
    engine::CCLabelTTF* _ccbLabelUserName = nullptr;
    engine::CCLabelTTF* _ccbLabelUserName2 = nullptr;
    engine::CCLabelBMFont* _ccbLabelUserId = nullptr;
    engine::CCNode* _ccbNodeThumbnailPos = nullptr;
    engine::CCLabelBMFont* _ccbLabelLv = nullptr;
    engine::CCLabelBMFont* _ccbLabelHp = nullptr;
    engine::CCLabelBMFont* _ccbLabelMp = nullptr;
    engine::CCLabelBMFont* _ccbLabelAtk = nullptr;
    engine::CCLabelBMFont* _ccbLabelDef = nullptr;
    engine::CCLabelBMFont* _ccbLabelSpd = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPopHelpStatusLoader, CCBScenePartsPopHelpStatus, engine::CCNodeLoader);
