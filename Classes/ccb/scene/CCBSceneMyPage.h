#pragma once
// The home page: the team standing on the page, a touched monster's status, the box and friend
// counts, mail and news badges, the rotating banner, the login stamp card, campaign pop-ups,
// the tip of the day and the confirmation before leaving for the title.

#include <string>

#include "battle/CharacterTouchDelegate.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsAbandon.h"
#include "ccb/sceneparts/CCBScenePartsRotationBanner.h"
#include "ccb/sceneparts/CCBScenePartsStampOverview.h"

class CCBObjIconBadge;
class CCBScenePartsMonsterStatus;
class CCBScenePartsMypageInfoWindow;
class DialogObj;

class CCBSceneMyPage : public CCBSceneLayer,
                       public CharacterTouchDelegate,
                       public CCBScenePartsAbandonDelegate,
                       public RotationBannerDelegate,
                       public CCBScenePartsStampOverviewDelegate {
public:
    enum Overlay { kOverlayNone = -1, kOverlayTips = 0, kOverlayStamps = 1 };
    static constexpr int kTeamSize = 5;
    static constexpr int kMarkerTag = 10;
    static constexpr float kStatusSeconds = 3.f;
    static constexpr float kCampaignSeconds = 5.f;
    static const char* const kOpenQuestId;  // the quest that unlocks the banner

    CCBSceneMyPage() = default;
    ~CCBSceneMyPage() override;
    int getFooterTab() const override;
    CREATE_FUNC(CCBSceneMyPage);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    virtual void completedPopStatusAnimationSequenceNamed(const char*) override {}
    void characterTouchEnded(engine::CCNode* character) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void eventBannerTouchEnded(const std::string& link) override;
    void closeStampOverview() override;
    // The dialog of a touched stamp's day and rewards (CCBSceneMyPage_reward.cpp).
    void showRewardDetail(CCBScenePartsLoginStamp* stamp) override;
    // "CCBSCENEMYPAGE_1389_0" with the kind's name and rarity letter.
    static std::string createRewardNameForMonster(int monsterId);

    void pressedMail(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedInfo(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTop(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedEvent(engine::CCObject*, engine::CCControlEvent) {}

    void setTeamInfo();
    // Where the team member of that index (leader first) stands on a team layer of that size.
    static engine::CCPoint teamPlace(int index, const engine::CCSize& layer);
    void setStatusWindow(int slot);
    void scheduleCallBack(float);
    void setCampaignPopup(float = 0.f);
    void openTipsDialog();
    void closeTipsDialog();
    void openStampOverview();
    void openFinishConfirmDialog();
    void closeFinishConfirmDialog();
    void callbackFadeOutEnd();
    void changeScene();
    // A tip number from 1 to the tip count; 0 when there are no tips.
    int getRandomIndexForTips();

    void onTopHttpRequestCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    int getOverlayMode() const { return m_overlay; }
    bool isLeaving() const { return m_leaving; }
    const std::string& getNextSceneName() const { return m_nextSceneName; }
    engine::CCNode* getTeamLayer() const { return _ccbTeamLayer; }
    engine::CCNode* getCampaignContainer() const { return m_campaigns; }
    CCBScenePartsAbandon* getTipPart() const { return m_tips; }
    DialogObj* getFinishDialog() const { return m_finishDialog; }
    CCBScenePartsMonsterStatus* getStatusWindow() const { return _ccbStatusWindow; }
    CCBScenePartsMypageInfoWindow* getInfoWindow() const { return _ccbInfoWindow; }
    CCBScenePartsRotationBanner* getRotationBanner() const { return _ccbRotationBanner; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }
    CCBScenePartsStampOverview* getStampOverview() const { return _ccbStampOverview; }
    DialogObj* getRewardDialog() const { return m_rewardDialog; }

    static int MailCount;
    static int InfoCount;

private:
    struct TeamSlot {
        engine::CCNode* marker = nullptr;  // a child of the slot's figure
        int inventoryId = -1;
        int masterId = 0;
    };
    void leave(const char* file);
    void setBannerTouches(bool enabled);
    void setFooterButtons(bool enabled);
    void setTeamTouches(bool enabled);
    bool requestInFlight() const;
    void setRequestInFlight(bool flight);
    void finishDialogClosed();

    int m_overlay = kOverlayNone;
    bool m_leaving = false;
    TeamSlot m_team[kTeamSize];
    engine::CCNode* m_campaigns = nullptr;   // a child of _ccbCampaignPopNode
    CCBScenePartsAbandon* m_tips = nullptr;  // a child while it exists
    DialogObj* m_rewardDialog = nullptr;     // retained
    DialogObj* m_finishDialog = nullptr;     // retained
    BoundMembers boundMembers();

    CCBScenePartsMypageInfoWindow* _ccbInfoWindow = nullptr;  // members, retained
    CCBObjIconBadge* _ccbIconBadgeMail = nullptr;
    CCBObjIconBadge* _ccbIconBadgeInfo = nullptr;
    engine::CCNode* _ccbTeamLayer = nullptr;
    engine::CCNode* _ccbScriptMailNew = nullptr;
    engine::CCNode* _ccbScriptInfoNew = nullptr;
    engine::CCNode* _ccbCampaignPopNode = nullptr;
    CCBScenePartsRotationBanner* _ccbRotationBanner = nullptr;
    CCBScenePartsStampOverview* _ccbStampOverview = nullptr;
    CCBScenePartsMonsterStatus* _ccbStatusWindow = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneMyPageLoader, CCBSceneMyPage, engine::CCLayerLoader);
