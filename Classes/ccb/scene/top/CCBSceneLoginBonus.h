#pragma once
// Login bonus scene, and the day's login bonus record the load reply fills. The scene plays the
// record back one tap at a time: the day-of-week items, the first map-key guide, the rush card
// with today's stamp, the rush rewards, the previews, the total and the campaign rewards; then
// it returns to the loading scene.

#include <picojson.h>

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/LoginBonusData.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}
class CCBIconTap;
class CCBLoginBonusCont;
class CCBLoginBonusTitle;
class CCBLoginBonusTotal;
class CCBScenePartsLoginReaward;
class CCBScenePartsLoginReawardNext;
class CCBScenePartsStampPanel;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;
class TimelineHandlerNode;

class CCBSceneLoginBonus : public CCBSceneLayer {
public:
    enum DisplayState {
        kStateCard = 0,
        kStateNewCard = 1,
        kStateRush = 3,
        kStateNextRush = 4,
        kStateTotalStart = 6,
        kStateTotal = 7,
        kStateNextTotal = 8,
        kStateNoPreview = 9,
        kStateCampaignStart = 10,
        kStateCampaign = 11,
        kStateDayOfWeek = 12,
        kStateGuide = 13,
    };

    CCBSceneLoginBonus() = default;
    // Only the two counters outlive the scene.
    ~CCBSceneLoginBonus() override;
    CREATE_FUNC(CCBSceneLoginBonus);

    // Fills the record from the "loginbonus" object; counters absent from it keep their values.
    static void parseLoginBonusData(const picojson::object& bonus);
    // Whether a rush, total, campaign or day-of-week reward is there (previews do not count).
    static bool checkLoginBonusData();
    // A copy sharing the elements.
    static LoginBonusData getLoginBonusData() { return m_loginBonusData; }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;

    void tappedButtonSkip(engine::CCObject* sender);
    // One step of the playback by display state.
    void display_update();
    // Leaves for the loading scene; with the map-key guide not yet done, first through the
    // guide-flag request.
    void sceneOut();

    int getDisplayState() const { return m_displayState; }
    int getMessageStep() const { return m_messageStep; }
    engine::CCLabelBMFont* getLabel() const { return _ccbLabel; }
    CCBIconTap* getIconTap() const { return _ccbIconTap; }
    CCBScenePartsStampPanel* getStampPanel() const { return _ccbStampPanel; }
    CCBScenePartsLoginReaward* getTodayReward() const { return _ccbTodayReward; }
    CCBScenePartsLoginReawardNext* getNextReward() const { return _ccbNextReward; }

    static LoginBonusData m_loginBonusData;
    static int m_LogicalDayOfWeek;  // 0 to 6

private:
    void sendGuideFlag();
    void onGuideFlagCompleted(engine::CCNode* sender, void* response);
    // The card of the day's rush, shown when the day-of-week and guide steps are done.
    void showCard();
    // The state after the rush rewards: a preview, or none.
    int afterRush() const;
    bool dayOfWeekStep(std::string& message);
    bool guideStep();
    bool rushStep(std::string& message);
    bool nextRushStep(std::string& message);
    bool totalStep(std::string& message);
    bool nextTotalStep(std::string& message);
    bool campaignStep(std::string& message);
    void hideTapPrompt();
    // The total or campaign rewards begin: both pop-ups hidden, the section's timelines run.
    void beginSection(const char* timeline, TimelineHandlerNode* title, int state);

    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader", retained
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter"
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbLabel = nullptr;
    engine::CCSprite* _windowBase = nullptr;
    engine::CCNode* _ccbMessageWindow = nullptr;
    engine::CCNode* _ccbNaviWindow = nullptr;
    engine::CCNode* _ccbRewardLayer = nullptr;
    engine::CCNode* _ccbRewardLayers[6] = {};
    CCBIconTap* _ccbIconTap = nullptr;
    CCBScenePartsStampPanel* _ccbStampPanel = nullptr;
    CCBLoginBonusTitle* _ccbTitleLoginBonusTitle = nullptr;
    CCBLoginBonusCont* _ccbTitleLoginBonusCont = nullptr;
    CCBLoginBonusTotal* _ccbTitleLoginBonusTotal = nullptr;
    CCBScenePartsLoginReaward* _ccbTodayReward = nullptr;
    CCBScenePartsLoginReawardNext* _ccbNextReward = nullptr;

    int m_displayState = kStateCard;
    int m_messageStep = 1;
    int m_totalIndex = 0;
    int m_campaignIndex = 0;
    bool m_leaving = false;
    bool m_skipPressed = false;
    bool m_guideRequestPending = false;  // sent and not yet answered with success
    bool m_touchRegistered = false;
};

CCB_DECLARE_LOADER(CCBSceneLoginBonusLoader, CCBSceneLoginBonus, engine::CCLayerLoader);
