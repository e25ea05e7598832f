#pragma once
// The monster pop-up of the box lists: an owned monster's picture, name, level, HP and attack
// over three buttons whose captions and meaning are the holder's. The middle button (the
// status screen) also disables the pop-up. In the tutorial only the top button stays usable,
// with the finger over it.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopButtonParts.h"

class MonsterParameter;
namespace engine {
class CCControlButton;
class CCLabelBMFont;
}

class CCBScenePartsPopStatusDelegate {
public:
    virtual ~CCBScenePartsPopStatusDelegate() = default;
    virtual void completedPopStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPopStatus : public PopThreeButtonPart<CCBScenePartsPopStatusDelegate> {
public:
    static constexpr int kTutorialFingerTag = 1;

    CCBScenePartsPopStatus() = default;
    ~CCBScenePartsPopStatus() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopStatus)


    void setTopButtonText(const char* text);
    void setMiddleButtonText(const char* text);
    void setBottomButtonText(const char* text);

    // An owned monster; an unknown inventory id leaves the labels as they were.
    void setParameter(int inventoryId, int unused);
    // A ready parameter object; the user name and id are not shown here.
    void setParameter(MonsterParameter* parameter, const char* userName, const char* userId);
    void setTutorialMode(bool on);

protected:
    BoundMembers memberSlots() override;

private:

    engine::CCLabelBMFont* _ccbLabelName = nullptr;  // members, retained
    engine::CCNode* _ccbNameFrame = nullptr;
    engine::CCNode* _ccbNodeThumbnailPos = nullptr;
    engine::CCLabelBMFont* _ccbLabelLv = nullptr;
    engine::CCLabelBMFont* _ccbLabelLvMax = nullptr;
    engine::CCLabelBMFont* _ccbLabelHp = nullptr;
    engine::CCLabelBMFont* _ccbLabelAtk = nullptr;
    engine::CCLabelBMFont* _ccbLabelHeal = nullptr;
    engine::CCLabelBMFont* _ccbLabelButtonTop = nullptr;
    engine::CCLabelBMFont* _ccbLabelButtonMiddle = nullptr;
    engine::CCLabelBMFont* _ccbLabelButtonBottom = nullptr;
    engine::CCControlButton* _ccbButtonTop = nullptr;
    engine::CCControlButton* _ccbButtonMiddle = nullptr;
    engine::CCControlButton* _ccbButtonBottom = nullptr;
    engine::CCNode* _ccbTutorialArrowNode = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPopStatusLoader, CCBScenePartsPopStatus, engine::CCNodeLoader);
