#pragma once
// Quest result: gold, the player's experience with rank-ups, the area's first completion,
// the members' experience, level-ups, stats and skills, the monsters obtained, the missions
// cleared, the helper's friend points with the friend request, a new world, a tip and a
// support message, step by step on the Next button; then the next scene. Everything comes
// from DungeonClearInfo and the save data.
//
// After the quest: `CCBSceneQuestResult` reads only `DungeonClearInfo` (filled from the
// "dungeon_result" of the last "dungeon/finish" or "dungeon/escape") and the save. Its per-frame
// `update` runs a numbered step (0 to 63) that the Next button, timeline ends, counters, gauges and
// cards move on: gold, the experience gauge with rank-ups, the member panels, the cards (a new
// monster pushes its status page and the same instance comes back at step 20), the cleared
// missions, the friend-point dialog with "friend/request", the tip panel, and the next scene. The
// header shows a fixed copy of the player until the member panels (step 8). The local server's
// stdin command `finish` picks a settlement variant of `replies.json`; its own player block goes on
// from the save fixture and the user's earlier finishes (experience and gold only). A settlement
// without "dungeon_result" or its "player" block is refused whole (the map and battle scenes show
// the error dialog); a key a reply does not carry keeps the saved value (`JsonRead::numOr`), as in
// every reader that writes the save; sums and differences of server numbers go through
// `ServerNumbers` (wide, clamped, caps for gold and friend points, negative grants refused).

#include <string>
#include <vector>

#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsAbandon.h"
#include "data/MasterUserRankExpData.h"
#include "data/SavePlayerData.h"
#include "sprite/ThumbnailSpriteDelegate.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}
class CCBQuestArea;
class CCBRankUpObj;
class CCBScenePartsButtonMember;
class CCBScenePartsHeader;
class CCBScenePartsMessageText;
class CCBScenePartsSupportMessage;
class ConnectStatus;

class CCBSceneQuestResult : public CCBSceneLayer,
                            public CCBCountNumObjDelegate,
                            public CCBGetCardIconObjDelegate,
                            public ThumbnailSpriteDelegate,
                            public CCBScenePartsAbandonDelegate,
                            public CCBGaugeBarObjDelegate {
public:
    static constexpr int kGoldLimit = 9999999;
    static constexpr float kLevelUpLock = 2.46f;
    static constexpr float kJingleLock = 3.0f;

    CCBSceneQuestResult();
    ~CCBSceneQuestResult() override;
    CREATE_FUNC(CCBSceneQuestResult);

    inline static int nAlwaysShowTipsStageMax = 0;  // the reply's "always_show_tips_stage_max"

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                              const char* pSelectorName) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;

    void CCBCountUpNumObjCountUpEnd(CCBCountNumObj* counter) override;
    void CCBGaugeBarObjCountUpEnd(CCBGaugeBarObj* gauge) override;
    void getNewCharacter(CCBGetCardIconObj* card) override;
    void compCharacterOpen(CCBGetCardIconObj* card) override;
    void thumbnailTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) override
    {
        (void)sender;
        (void)touch;
    }
    void completedPopStatusAnimationSequenceNamed(const char* name) override { (void)name; }
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;

    virtual void pressedNext(engine::CCObject* sender, engine::CCControlEvent event);

    // Once: keeps the file and timeline and plays the out timeline.
    void setSceneOut(const char* file, const char* timeline);

    int getStep() const { return m_step; }
    DialogObj* getDialog() const { return m_dialog; }
    const SavePlayerData& getHeaderRecord() const { return m_header; }
    const std::vector<CCBScenePartsButtonMember*>& getMemberPanels() const { return m_panels; }
    engine::CCNode* getFirstClear() const { return m_firstClear; }
    const std::vector<CCBGetCardIconObj*>& getCards() const { return m_cards; }
    CCBScenePartsMessageText* getMessage() const { return _ccbMessage; }
    CCBGaugeBarObj* getExpGauge() const { return m_ccbSpriteGaugeGetExp; }
    int getRank() const { return m_rank; }
    int getRankUps() const { return m_rankUps; }
    const std::string& getNextScene() const { return m_nextFile; }
    const std::string& getNextTimeline() const { return m_nextTimeline; }

protected:
    // The texts and cues in which the ordinary and the tutorial result differ.
    struct Texts {
        const char* sceneFile;     // the scene's own file, the status page's way back
        const char* rankAfterName; // shown only outside the first language when rankAfterNameAlways is off
        bool rankAfterNameAlways;
        const char* rankBefore;
        const char* rankAfter;
        const char* rankUp;
        const char* staminaBefore;
        const char* staminaAfter;
        const char* friendsBefore;
        const char* friendsAfter;
        const char* itemGoldBefore;
        const char* itemGoldAfter;
        const char* abilityGoldBefore;
        const char* abilityGoldAfter;
        const char* abilityExpBefore;
        const char* abilityExpAfter;
        const char* firstClearBefore;
        const char* firstClearAfter;
        const char* firstClearJingle;
        const char* goldLimit;
        const char* monsters;
        const char* noMonsters;
        const char* newSkill;
        const char* noNextSkill;
        const char* nextSkillLevels;
        const char* nextSkillName;
    };
    static const Texts kTexts;
    const Texts* m_texts = &kTexts;

    // The steps and their parts.
    virtual void runStep();
    // The longer steps of runStep.
    void startGoldCount();
    void showMemberPanels();
    void endMemberGauges();
    void showMemberStatus();
    void showMonstersGot();
    void startMissions();
    void releaseNewWorldOrGoOn();
    void openTipPanelOrGoOn();
    // The fixed record shown by the header; redrawn when asked.
    virtual void showHeaderRecord(bool redraw);
    // The header follows the save again.
    virtual void setHeaderLive();
    virtual void setHeaderLevelUp(bool levelUp);
    virtual void setHeaderReEnter();
    // The rank-up lock ran out.
    virtual void rankUpLockReleased() {}
    virtual engine::CCPoint memberPanelPosition(size_t index, const engine::CCSize& panel) const;
    void startGauge();
    void rankUp();
    void showClearBonus();
    virtual void openFirstClearOrGoldLimit();
    // Gold over the limit opens its dialog; otherwise the member part comes next.
    void openGoldLimitOrMembers();
    void buildMemberPanels();
    void memberLevelUp();
    void showMemberStats();
    void showSkillNews();
    void showCards();
    void openNextCard();
    void showMission();
    void closeMissions();
    void openFriendPointDialog();
    void sendFriendRequest();
    void onFriendRequestCompleted(engine::CCNode* sender, void* response);
    void checkFriendRequestResult();
    void openTipPanel();
    void showSupportMessage();
    void dropSupportMessage();
    virtual void chooseNextScene();
    void checkFirstFriendTutorial();
    void onFirstFriendCompleted(engine::CCNode* sender, void* response);
    virtual void openNextScene();

    virtual void createAreaMap(int questId, bool open);
    // The area's map in place of any earlier one in the world view; null when it is missing.
    CCBQuestArea* replaceAreaMap();
    void initResult();
    bool loadRank(int rank);
    float gaugePercent(int inside, int step) const;
    void hideMessage();
    void writeMessageLines(const std::vector<std::pair<std::string, engine::ccColor3B>>& parts);
    bool jinglePlays() const;
    void playJingle(const char* cue);
    void startGaugeSound(float interval);
    void stopGaugeSound();
    void closeDialog();
    DialogObj* newDialog(float y);
    void openTextDialog(const std::vector<std::string>& lines, const char* buttonName);
    void addHeaderGold(int gold, int stone, int fstone);
    CCBScenePartsHeader* header() const;

    BoundMembers boundMembers();

    // Bound members.
    engine::CCLabelTTF* m_ccbLabelScenarioName = nullptr;
    engine::CCLabelTTF* m_ccbLabelAreaName = nullptr;
    CCBCountNumObj* m_ccbLabelGetCoin = nullptr;
    CCBCountNumObj* m_ccbLabelGetExp = nullptr;
    CCBGaugeBarObj* m_ccbSpriteGaugeGetExp = nullptr;
    CCBCountNumObj* m_ccbLabelNextExp = nullptr;
    CCBRankUpObj* m_ccbRunkUpObj = nullptr;
    engine::CCNode* _ccbMenuItemBG = nullptr;
    engine::CCNode* _ccbGetWarriorNode = nullptr;
    engine::CCLabelTTF* _ccbPlayerName = nullptr;
    engine::CCLabelTTF* _ccbPlayerLevel = nullptr;
    engine::CCNode* _ccbMessageArea = nullptr;
    CCBScenePartsMessageText* _ccbMessage = nullptr;
    engine::CCNode* m_ccbSpecialCond = nullptr;
    engine::CCNode* m_ccbGetCoin = nullptr;
    engine::CCLabelTTF* m_ccbLabelCaption = nullptr;
    engine::CCNode* _ccbWorldViewNode = nullptr;
    engine::CCNode* _ccbWarriorNode = nullptr;
    engine::CCSprite* _ccbBg = nullptr;

    int m_step = 0;
    ConnectStatus* m_friendConnect = nullptr;  // retained
    std::vector<CCBGetCardIconObj*> m_cards;   // retained
    size_t m_cardIndex = 0;
    float m_cardWait = 0.f;
    std::vector<int> m_members;
    std::vector<CCBScenePartsButtonMember*> m_panels;  // retained
    std::vector<int> m_panelExpLeft;
    std::vector<int> m_panelAfterLevel;
    int m_expLeft = 0;
    int m_expInside = 0;
    int m_span = 0;
    int m_rank = 0;
    MasterUserRankExpData m_rankData;
    SavePlayerData m_header;
    int m_missionGold = 0;
    int m_missionStone = 0;
    int m_missionFStone = 0;
    int m_missionFriendPt = 0;
    std::vector<int> m_missionIds;
    size_t m_missionIndex = 0;
    engine::CCNode* m_missionBanner = nullptr;
    engine::CCNode* m_missionPanel = nullptr;
    engine::CCNode* m_firstClear = nullptr;
    CCBQuestArea* m_areaMap = nullptr;
    std::string m_nextFile;
    std::string m_nextTimeline;
    DialogObj* m_dialog = nullptr;  // retained
    CCBScenePartsAbandon* m_tips = nullptr;
    CCBScenePartsSupportMessage* m_support = nullptr;
    float m_userLock = 0.f;
    float m_memberLock = 0.f;
    float m_firstClearLock = 0.f;
    float m_missionLock = 0.f;
    float m_gaugeSoundInterval = 0.f;
    float m_gaugeSoundWait = 0.f;
    bool m_memberLevelUp = false;
    bool m_memberCounting = false;
    bool m_memberStats = false;
    bool m_sceneOut = false;
    bool m_returning = false;
    int m_returnStep = 20;  // where a return from a pushed status page goes on
    bool m_friendDialogShown = false;
    bool m_firstFriend = false;
    bool m_firstFriendChecked = false;
    bool m_touchRegistered = false;
    bool m_userLockRunning = false;
    int m_cardsNext = 19;
    int m_rankUps = 0;
};

CCB_DECLARE_LOADER(CCBSceneQuestResultLoader, CCBSceneQuestResult, engine::CCLayerLoader);
