#pragma once
// The rewards a PvP battle earned, three to a dialog in a chain, then the way on by the
// battle kind: the league top, the PvP top menu, a new challenger's battle after a league
// battle, or the question whether to fight an endless run's next battles.

#include <string>
#include <vector>

#include "battle/pvp/PvpRewardManager.h"
#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCScrollView;
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsPvpEffectRannyu;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;
class DialogObj;

class CCBScenePvpCampainReward : public CCBSceneLayer {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpCampainReward.ccbi";
    static constexpr int kRewardsPerSet = 3;

    // One reward dialog: filled slots from 0 on, the rest default records.
    struct PvpRewardSet {
        pvprewarddata::pvprewarddatastruct rewards[kRewardsPerSet];
        int messageKind = 0;
    };
    enum NaviState { kNaviNone = 0, kNaviShown = 2, kNaviTouched = 3 };

    CCBScenePvpCampainReward() = default;
    ~CCBScenePvpCampainReward() override;
    CREATE_FUNC(CCBScenePvpCampainReward);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void pressedBack(engine::CCObject* sender);
    void setSceneOut(const std::string& file);

    void openJoinDialog(int group);
    void dispResultInfo(float dt = 0.f);
    void createFirstConfirmDialog();
    void createSecondConfirmDialog();
    void onHttpRequestCompletedEndlessBattle(engine::CCNode* sender, void* response);
    static std::string getRewardMessage(const pvprewarddata::pvprewarddatastruct& reward) { return reward.itemName; }
    // The filled slots of a set whose picture path no earlier slot has, in slot order; the count kept.
    static int shrinkRewardSet_(PvpRewardSet& out, const PvpRewardSet& in);
    // Sorted records in sets of three.
    static std::vector<PvpRewardSet> groupRewards(PvpRewardManager* manager);

    const std::vector<PvpRewardSet>& getGroups() const { return m_groups; }
    int getNextGroup() const { return m_nextGroup; }
    DialogObj* getRewardDialog() const { return m_rewardDialog; }
    DialogObj* getContinueDialog() const { return m_continueDialog; }
    DialogObj* getRetireDialog() const { return m_retireDialog; }
    engine::CCScrollView* getScrollView() const { return _ccbScrollView; }
    engine::CCSprite* getBackGround() const { return _backGround; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    CCBScenePartsSupportMessage* getNavigator() const { return m_navigator; }
    CCBScenePartsPvpEffectRannyu* getRannyu() const { return m_rannyu; }
    int getNaviState() const { return m_naviState; }
    bool isLeaving() const { return m_leaving; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void editDialog(DialogObj* dialog, const PvpRewardSet& set);
    void setRewardIcons(const PvpRewardSet& set, int pictures, int lines, DialogObj* dialog);
    void backToMenu_();
    void displayFraxelForChallengerBattle_(float dt = 0.f);
    void displayFraxelForEndlessCongraturation_(float dt = 0.f);
    void createSupportMessage_(int message);
    bool isFinishFraxelMessage_();
    void afterFraxel_(float dt);
    void goChallengerBattle_();
    void goNextEndlessBattle_();
    void sendEndlessStart_();
    void openQuestion_(DialogObj*& slot, bool first);
    void closeDialog_(DialogObj* dialog);
    void setCaptionAndBackground_();
    void registerTouches_(bool on);
    // The selected event's first attend count; 0 without one.
    static int endlessStep_();

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    engine::CCScrollView* _ccbScrollView = nullptr;
    CCBScrollbarObj* _ccbScrollBar = nullptr;
    engine::CCSprite* _backGround = nullptr;
    bool m_leaving = false;
    DialogObj* m_rewardDialog = nullptr;  // retained
    DialogObj* m_continueDialog = nullptr;  // retained
    DialogObj* m_retireDialog = nullptr;  // retained
    int m_groupCount = 0;
    int m_nextGroup = 0;
    std::vector<PvpRewardSet> m_groups;
    CCBScenePartsSupportMessage* m_navigator = nullptr;  // child
    CCBScenePartsPvpEffectRannyu* m_rannyu = nullptr;    // child
    int m_naviState = kNaviNone;
    bool m_touchRegistered = false;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpCampainRewardLoader, CCBScenePvpCampainReward, engine::CCLayerLoader);
