#pragma once
// Tutorial quest result: the ordinary result's sequence up to the obtained monsters, shown in
// the tutorial header, with the navigator's rank-up lesson; then the tutorial home page.

#include "ccb/scene/CCBSceneQuestResult.h"

class CCBScenePartsSupportMessage;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;

class CCBSceneTutorialQuestResult : public CCBSceneQuestResult {
public:
    static constexpr int kRankUpLesson = 52;  // navigator kind after the first rank-up

    CCBSceneTutorialQuestResult();
    ~CCBSceneTutorialQuestResult() override;
    CREATE_FUNC(CCBSceneTutorialQuestResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void keyBackClicked() override {}
    void pressedFooterMenu(engine::CCObject* target) override { (void)target; }
    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event) override;
    void completedAnimationSequenceNamed(const char* name) override;

    CCBScenePartsSupportMessage* getNavigator() const { return _ccbSupportMessage; }
    engine::CCNode* getAreaMap() const { return m_map; }
    engine::CCNode* getWarriorNode() const { return _ccbWarriorNode; }

protected:
    static const Texts kTutorialTexts;

    void runStep() override;
    void showHeaderRecord(bool redraw) override;
    void setHeaderLive() override;
    void setHeaderLevelUp(bool levelUp) override;
    void setHeaderReEnter() override;
    void rankUpLockReleased() override;
    engine::CCPoint memberPanelPosition(size_t index, const engine::CCSize& panel) const override;
    void chooseNextScene() override;
    void openNextScene() override;
    void createAreaMap(int questId, bool open) override;
    // The first-clear node reports its timelines to the scene: the end of "TestFirstClearIn"
    // waits for the tap, the end of "loop" removes it and goes on.
    void openFirstClearOrGoldLimit() override;

private:
    // A cleared extra quest: its saved map counts one more clear and one use less.
    static void countExtraQuestClear(int questId);
    void leaveForHomePage(float = 0.f);

    CCBScenePartsTutorialHeader* m_tutorialHeader = nullptr;  // bound as "_ccbHeader", retained
    CCBScenePartsTutorialFooter* m_tutorialFooter = nullptr;  // retained
    BoundMembers boundMembers();

    CCBScenePartsSupportMessage* _ccbSupportMessage = nullptr;
    engine::CCNode* m_map = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestResultLoader, CCBSceneTutorialQuestResult, engine::CCLayerLoader);
