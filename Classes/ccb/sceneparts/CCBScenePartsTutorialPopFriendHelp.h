#pragma once
// The tutorial helper pop-up: the helper's leader with its values over a yes and a no button.
// The yes button carries the guide cursor and the no button stays disabled.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopStatusPart.h"

class MonsterParameter;
namespace engine {
class CCControlButton;
class CCLabelBMFont;
}

class CCBScenePartsTutorialPopFriendHelpDelegate {
public:
    virtual ~CCBScenePartsTutorialPopFriendHelpDelegate() = default;
    virtual void completedPopStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonThird(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsTutorialPopFriendHelp : public PopDelegatePart<CCBScenePartsTutorialPopFriendHelpDelegate> {
public:
    static constexpr int kCursorTag = 100;

    CCBScenePartsTutorialPopFriendHelp() = default;
    ~CCBScenePartsTutorialPopFriendHelp() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialPopFriendHelp)

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonThird(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event);

    // The helper's leader, name and user id (whose id is never shown).
    void setParameter(MonsterParameter* parameter, const std::string& userName, int userId);
    // An owned monster: its icon and values.
    void setParameter(int inventoryId);
    void addNavigateCursor();

protected:
    BoundMembers memberSlots() override;

private:
    void writeValues(MonsterParameter& monster);

    engine::CCLabelBMFont* _ccbLabelUserName = nullptr;  // members, retained
    engine::CCLabelBMFont* _ccbLabelUserName2 = nullptr;
    engine::CCLabelBMFont* _ccbLabelUserId = nullptr;
    engine::CCLabelBMFont* _ccbLabelName = nullptr;
    engine::CCNode* _ccbNodeThumbnailPos = nullptr;
    engine::CCLabelBMFont* _ccbLabelLv = nullptr;
    engine::CCLabelBMFont* m_values[5] = {};  // HP, MP, attack, defence, speed
    engine::CCControlButton* _yesButton = nullptr;
    engine::CCControlButton* _noButton = nullptr;
    engine::CCNode* _ccbNodeOutFrame = nullptr;
    engine::CCLabelBMFont* _ccbLabelBottomButtonTextY = nullptr;
    engine::CCLabelBMFont* _ccbLabelBottomButtonTextN = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialPopFriendHelpLoader, CCBScenePartsTutorialPopFriendHelp, engine::CCNodeLoader);
