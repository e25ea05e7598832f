#pragma once
// Battle and effect viewer: lists of the installed effect and monster scene files, a monster's
// battle and map figures with buttons that make the battle figure act, four backgrounds, and
// dialogs that load a monster by number or check a run of monster scene files.

#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsListScrollView;
class CCBScrollbarObj;
class DialogObj;
namespace engine {
class CCSprite;
}

class CCBSceneDebugBattle : public engine::CCLayer,
                            public engine::CCScrollViewDelegate,
                            public CCBSceneHandler,
                            public DialogObjDelegate {
public:
    static constexpr int kFirstMonster = 160000121;
    // A check reads this many entries after its first.
    static constexpr int kCheckRun = 100;

    CCBSceneDebugBattle() = default;
    ~CCBSceneDebugBattle() override;
    CREATE_FUNC(CCBSceneDebugBattle);

#ifdef GAME_DEBUG_TOOLS
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedDialogButtonName(const std::string& name) override;
    void editBoxItemEditingDidEnd(const std::string& text, const std::string& itemId) override;

    void pressedMenu(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedAttack1(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSkill1(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedEscape(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedFellow(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedInitiationWait(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedInitiationAttack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTrip(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBgGray(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBgPowerup(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBgNormal(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBgNormalBlight(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMonsterId(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCheckCCB(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedNothing(engine::CCObject*, engine::CCControlEvent) {}
    // List buttons: their tag is the index in the list.
    void pressedEffect(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMonster(engine::CCObject* sender, engine::CCControlEvent event);

    const std::vector<std::string>& getEffects() const { return m_effects; }
    const std::vector<int>& getMonsters() const { return m_monsters; }
    DialogObj* getDialog() const { return m_dialog; }
    int getNumber() const { return m_number; }
    CCBScenePartsListScrollView* getEffectList() const { return m_ccbScrollView; }
    CCBScenePartsListScrollView* getMonsterList() const { return m_ccbScrollView2; }
    engine::CCNode* getBackground(int i) const { return m_backGround[i]; }

private:
    void buildLists();
    void fillList(CCBScenePartsListScrollView* view, const std::vector<std::string>& titles, float x,
                  engine::SEL_CCControlHandler action);
    void showMonster(int monsterId);
    void openNumberDialog(const char* textKey, const char* button);
    void act(int motion);
    void showBackground(int shown);
    void checkFiles();

    std::vector<std::string> m_effects;
    std::vector<int> m_monsters;
    DialogObj* m_dialog = nullptr;  // retained while open
    int m_number = 0;

    BoundMembers boundMembers();

    CCBScrollbarObj* m_ccbScrollBar = nullptr;                 // bound, retained
    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;    // bound, retained
    CCBScrollbarObj* m_ccbScrollBar2 = nullptr;                // bound, retained
    CCBScenePartsListScrollView* m_ccbScrollView2 = nullptr;   // bound, retained
    engine::CCSprite* m_questIcon = nullptr;                   // bound, retained
    engine::CCNode* m_fellowIcon = nullptr;                    // bound, retained
    engine::CCNode* m_backGround[4] = {};                      // bound, retained
#endif
};

CCB_DECLARE_LOADER(CCBSceneDebugBattleLoader, CCBSceneDebugBattle, engine::CCLayerLoader);
