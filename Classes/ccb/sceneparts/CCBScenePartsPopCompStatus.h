#pragma once
// The member comparison pop-up of the party and team editors: the slot's current member
// ("before") beside the candidate ("after"), rise and fall marks on each parameter, and three
// pages (parameters, skills, leader skill) for both columns. An empty slot shows only the
// candidate, centred. The pop-up enables itself when its "ScenePopIn" ends.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopStatusPart.h"

class MonsterParameter;
namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
}

class CCBScenePartsPopCompStatusDelegate {
public:
    virtual ~CCBScenePartsPopCompStatusDelegate() = default;
    virtual void completedPopStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMonsterSrc(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMonsterDst(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPopCompStatus : public PopDelegatePart<CCBScenePartsPopCompStatusDelegate> {
public:
    // Rows of the parameter columns and their marks (the level row has marks only).
    enum Row { kRowHp = 0, kRowMp, kRowAtk, kRowDef, kRowSpd, kRowInt, kParamRows, kRowLv = kParamRows, kMarkRows };
    enum Page { kPageStatus = 0, kPageTokugi, kPageLeaderTokusei, kPages };
    static constexpr int kLevelTextTag = 0;

    CCBScenePartsPopCompStatus() = default;
    ~CCBScenePartsPopCompStatus() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopCompStatus)

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonMonsterSrc(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonMonsterDst(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedStatus(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTokugi(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedLeaderTokusei(engine::CCObject* sender, engine::CCControlEvent event);

    // The candidate beside the slot's current member (-1 for an empty slot).
    void setParameter(int candidateInventoryId, int currentInventoryId);
    // One line break after the first count + 1 characters of a longer text (a space before it).
    static std::string getNewLineText(const std::string& text, int count);
    void addNavigationCursol();
    engine::CCControlButton* getButtonTop() const { return _ccbButtonTop; }
    engine::CCControlButton* getButtonBottom() const { return _ccbButtonBottom; }

protected:
    BoundMembers memberSlots() override;

private:
    // The members of one column ("Src"/"Before" for the current member, "Dst"/"After" for the
    // candidate).
    struct Column {
        engine::CCNode* thumbnailPos = nullptr;
        engine::CCLabelBMFont* name = nullptr;
        engine::CCLabelBMFont* params[kParamRows] = {};
        engine::CCLabelBMFont* lv = nullptr;
        engine::CCLabelBMFont* lvMax = nullptr;
        engine::CCNode* lvBoard = nullptr;
        engine::CCSprite* typeIcon = nullptr;
        engine::CCControlButton* monsterButton = nullptr;
        engine::CCNode* boards[kPages] = {};
        engine::CCNode* headerBoard = nullptr;
        engine::CCSprite* frame = nullptr;
        engine::CCLabelBMFont* tokugi[4] = {};
        engine::CCSprite* tokugiIcon[4] = {};
        engine::CCLabelBMFont* leaderSkillName = nullptr;
        engine::CCLabelBMFont* leaderSkillDescription = nullptr;
        engine::CCSprite* skillTypeIcon = nullptr;
    };

    void fillLevelAndParams(Column& column, MonsterParameter& monster, const char* maxKey);
    void fillColumn(Column& column, MonsterParameter& monster, bool current);
    void blink(Column& column);
    void showPage(Page page, bool statusButton, bool tokugiButton, bool leaderButton);

    Column m_src;  // members, retained
    Column m_dst;
    engine::CCSprite* m_up[kMarkRows] = {};
    engine::CCSprite* m_down[kMarkRows] = {};
    engine::CCControlButton* _ccbButtonTop = nullptr;
    engine::CCControlButton* _ccbButtonBottom = nullptr;
    engine::CCLabelBMFont* _ccbLabelButtonTop = nullptr;
    engine::CCLabelBMFont* _ccbLabelButtonBottom = nullptr;
    engine::CCControlButton* _ccbStatusButton = nullptr;
    engine::CCControlButton* _ccbTokugiButton = nullptr;
    engine::CCControlButton* _ccbLeaderTokuseiButton = nullptr;
    engine::CCSprite* _ccbArrowIcon = nullptr;
    engine::CCNode* _ccbNodeOutFrame = nullptr;
    engine::CCLabelBMFont* _ccbLableTitleText = nullptr;
    bool m_hasCurrent = false;
    bool m_currentIsLeader = false;
};

CCB_DECLARE_LOADER(CCBScenePartsPopCompStatusLoader, CCBScenePartsPopCompStatus, engine::CCNodeLoader);
