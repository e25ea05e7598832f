#pragma once
// A friend's leader monster: the friend's name and spaced user id, the monster's parameters, a
// skills board, a leader-skill board and a page with the friend's PvP record, over five
// buttons whose meaning is the holder's. The middle button also disables the pop-up.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopButtonParts.h"

class MonsterParameter;
namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCMenuItemImage;
class CCSprite;
}

class CCBScenePartsPopFriendStatusDelegate {
public:
    virtual ~CCBScenePartsPopFriendStatusDelegate() = default;
    virtual void completedPopStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonThird(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMonster(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPopFriendStatus : public PopFiveButtonPart<CCBScenePartsPopFriendStatusDelegate> {
public:
    static constexpr int kWinLoseMax = 999999;

    CCBScenePartsPopFriendStatus() = default;
    ~CCBScenePartsPopFriendStatus() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopFriendStatus)

    void onEnter() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;

    // Pages; each acts only while its own page button shows.
    void pressedTokugi(engine::CCObject* sender);
    void pressedSkill(engine::CCObject* sender);
    void pressedHistory(engine::CCObject* sender);

    // The friend's leader and the friend's record ("name", "userId", "favorite").
    void setParameter(MonsterParameter* parameter, engine::CCDictionary* friendData);
    // An owned monster: its icon (added beside any earlier one) and its values.
    void setParameter(int inventoryId);
    void setWinLoseHistory(const char* name, int wins, int losses);
    // The favourite button's face: release (its button and text) for a favourite, register
    // otherwise; the other face is hidden.
    void setFavoriteFace(bool favourite);
    void setDeleteEnabled(bool enabled);
    void setMonsterEnabled(bool enabled);
    // Back to the first page: the parameters with the skills board.
    void resetPage();

    // What tests read.
    bool isFavoriteFaceShown() const;
    bool isRegisterFaceShown() const;
    bool isDeleteEnabled() const;
    bool isMonsterEnabled() const;
    bool isHistoryShown() const;

    // The no-skill text the last fill made, or null.
    engine::CCLabelBMFont* getNoSkillLabel() const { return m_noSkillLabel; }

protected:
    BoundMembers memberSlots() override;

private:
    void setPage(bool status, bool history, int skillBoard, int tokugiBoard, bool skillButton, bool tokugiButton,
                 bool historyButton);

    engine::CCLabelBMFont* _ccbLabelUserName = nullptr;  // members, retained
    engine::CCLabelBMFont* _ccbLabelUserId = nullptr;
    engine::CCLabelBMFont* _ccbLabelName = nullptr;
    engine::CCNode* _ccbNodeThumbnailPos = nullptr;
    engine::CCLabelBMFont* _ccbLabelHeader = nullptr;
    engine::CCLabelBMFont* _ccbLabelLvTitle = nullptr;
    engine::CCLabelBMFont* _ccbLabelLv = nullptr;
    engine::CCLabelBMFont* m_params[6] = {};  // HP, MP, attack, defence, speed, intelligence
    engine::CCControlButton* _ccbButtonFavoriteRegist = nullptr;
    engine::CCControlButton* _ccbButtonFavoriteCancel = nullptr;
    engine::CCControlButton* _ccbButtonDelete = nullptr;
    engine::CCControlButton* _ccbButtonBack = nullptr;
    engine::CCControlButton* _ccbButtonMonster = nullptr;
    engine::CCLabelBMFont* _ccbButtonRegistText = nullptr;
    engine::CCLabelBMFont* _ccbButtonCancelText = nullptr;
    engine::CCLabelBMFont* _ccbButtonDeleteText = nullptr;
    engine::CCNode* _ccbNodeOutFrame = nullptr;
    engine::CCLabelBMFont* m_tokugi[4] = {};
    engine::CCSprite* m_tokugiIcon[4] = {};
    engine::CCLabelBMFont* _ccbLabelTokugi0 = nullptr;
    engine::CCSprite* _ccbSpriteSkillIcon = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderSkillName = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderSkillDiscription = nullptr;
    engine::CCSprite* _ccbLeaderSkillTypeIcon = nullptr;
    engine::CCMenuItemImage* _ccbTokugiButton = nullptr;
    engine::CCMenuItemImage* _ccbSkillButton = nullptr;
    engine::CCMenuItemImage* _ccbHistoryButton = nullptr;
    engine::CCNode* _ccbBoardTokugi = nullptr;
    engine::CCNode* _ccbBoardSkill = nullptr;
    engine::CCNode* _ccbNodeStatus = nullptr;
    engine::CCNode* _ccbNodeHistory = nullptr;
    engine::CCLabelBMFont* _ccbHistoryTitle = nullptr;
    engine::CCLabelBMFont* _ccbHistoryWinLoseNum = nullptr;
    engine::CCLabelBMFont* _ccbHistoryWinNum = nullptr;
    engine::CCLabelBMFont* _ccbHistoryLoseNum = nullptr;
    engine::CCLabelBMFont* _ccbHistoryWinLoseRate = nullptr;
    engine::CCLabelBMFont* m_noSkillLabel = nullptr;  // weak: owned by its parent
};

CCB_DECLARE_LOADER(CCBScenePartsPopFriendStatusLoader, CCBScenePartsPopFriendStatus, engine::CCNodeLoader);
