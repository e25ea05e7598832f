#pragma once
// Quest selection: every quest of the master data as a button; a press fills the quest info,
// picks a helper when none is chosen, sends "dungeon/start" and opens the dungeon scene.

#include <picojson.h>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsListScrollView;
class CCBScrollbarObj;

class CCBSceneDebugQuestSelect : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    // The helper chosen when the friend list and the helper candidates are both empty.
    static constexpr int kFallbackHelperId = 999999999;

    CCBSceneDebugQuestSelect() = default;
    ~CCBSceneDebugQuestSelect() override;
    CREATE_FUNC(CCBSceneDebugQuestSelect);

#ifdef GAME_DEBUG_TOOLS
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    void pressedMenu(engine::CCObject* sender, engine::CCControlEvent event);
    // A quest button: its user object is the quest id.
    void pressedQuest(engine::CCObject* sender, engine::CCControlEvent event);
    void startQuest(int questId);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // The body of "dungeon/start" from the stored quest info.
    static picojson::object createPostData();
    CCBScenePartsListScrollView* getList() const { return m_ccbScrollView; }

private:
    void buildList();
    // Chooses and stores a helper when the quest info has none.
    static void chooseHelper();

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;               // bound, retained
#endif
};

CCB_DECLARE_LOADER(CCBSceneDebugQuestSelectLoader, CCBSceneDebugQuestSelect, engine::CCLayerLoader);
