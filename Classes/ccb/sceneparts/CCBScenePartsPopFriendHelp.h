#pragma once
// The helper candidate of the helper selection: a friend's or another player's leader monster
// with a friend or not-friend caption, the spaced user id, parameters, a skills page and a
// leader-skill page, over five buttons. The middle button also disables the pop-up. In the
// tutorial only the yes button stays usable, framed by the guide cursor; the middle button is
// ignored there, since the tutorial scene opens no status page and the disabled pop-up would
// leave the player no way on.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopButtonParts.h"

class MonsterParameter;
namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCSprite;
}

class CCBScenePartsPopFriendHelpDelegate {
public:
    virtual ~CCBScenePartsPopFriendHelpDelegate() = default;
    virtual void completedPopStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonThird(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMonster(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPopFriendHelp : public PopFiveButtonPart<CCBScenePartsPopFriendHelpDelegate> {
public:
    static constexpr int kCursorTag = 100;
    static constexpr int kHiddenUserId = 999999999;

    CCBScenePartsPopFriendHelp() = default;
    ~CCBScenePartsPopFriendHelp() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopFriendHelp)

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    void pressedLeaderTokusei(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTokugi(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event);

    // The helper's leader and the helper's record ("name", "userId", "favorite").
    void setParameter(MonsterParameter* parameter, engine::CCDictionary* friendData);
    // An owned monster: its icon (added beside any earlier one) and its values.
    void setParameter(int inventoryId);
    // True shows the skills page and the button to the leader-skill page; false the opposite.
    void updatePageInfo(bool skills);
    void setSwitchButtonEnable(bool shown);
    void addNavigateCursor();
    // Whether an entry of the player's saved friend list has the user id.
    static bool isFriend(int userId);

protected:
    BoundMembers memberSlots() override;

private:
    void writeValues(MonsterParameter& monster, bool current, const char* maxKey);

    engine::CCLabelBMFont* _ccbLabelUserName = nullptr;  // members, retained
    engine::CCLabelBMFont* _ccbLabelUserName2 = nullptr;
    engine::CCLabelBMFont* _ccbLabelUserId = nullptr;
    engine::CCLabelBMFont* _ccbLabelName = nullptr;
    engine::CCNode* _ccbNodeThumbnailPos = nullptr;
    engine::CCLabelBMFont* _ccbLabelLv = nullptr;
    engine::CCLabelBMFont* m_params[6] = {};  // HP, MP, attack, defence, speed, intelligence
    engine::CCLabelBMFont* _ccbLabelBottomButtonTextY = nullptr;
    engine::CCLabelBMFont* _ccbLabelBottomButtonTextN = nullptr;
    bool m_tutorialMode = false;
    engine::CCControlButton* _ccbButtonYes = nullptr;
    engine::CCControlButton* _ccbButtonNo = nullptr;
    engine::CCNode* _ccbNodeOutFrame = nullptr;
    engine::CCLabelBMFont* m_tokugi[4] = {};
    engine::CCSprite* m_tokugiIcon[4] = {};
    engine::CCLabelBMFont* _ccbLabelLeaderSkillName = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderSkillDiscription = nullptr;
    engine::CCSprite* _ccbLeaderSkillTypeIcon = nullptr;
    engine::CCNode* _ccbNodeLeaderTokuseiBoard = nullptr;
    engine::CCNode* _ccbNodeTokugiBoard = nullptr;
    engine::CCControlButton* _ccbLeaderTokuseiButton = nullptr;
    engine::CCControlButton* _ccbTokugiButton = nullptr;
    engine::CCLabelBMFont* _ccbTokugiLabel = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPopFriendHelpLoader, CCBScenePartsPopFriendHelp, engine::CCNodeLoader);
