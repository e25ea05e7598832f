#pragma once
// Enemy selection: a line-up of up to five enemies, picked one by one from every monster at a
// chosen level or all at once from an enemy group, fought in an ordinary battle.

#include <string>
#include <vector>

#include "battle/StageInfo.h"
#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsListScrollView;
class DialogObj;
namespace engine {
class CCControlButton;
class CCLabelBMFont;
}

class CCBSceneDebugEnemySelect : public engine::CCLayer,
                                 public engine::CCScrollViewDelegate,
                                 public DialogObjDelegate,
                                 public CCBSceneHandler {
public:
    static constexpr int kLineUpLabels = 5;
    static constexpr int kMaxLevel = 80;

    CCBSceneDebugEnemySelect() = default;
    ~CCBSceneDebugEnemySelect() override;
    CREATE_FUNC(CCBSceneDebugEnemySelect);

#ifdef GAME_DEBUG_TOOLS
    // The switches of the line-up screen, each shown by an Enable and a Disable button.
    enum Switch { kFriendNearDead, kEnemyNearDead, kInvincible, kEnemyPattern, kSwitchCount };

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::CCScrollView*) override {}
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedDialogButtonName(const std::string& name) override;
    void editBoxItemEditingDidEnd(const std::string& text, const std::string& itemId) override;

    void pressedMenu(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedUp(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDown(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedFriendNearDead(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedEnemyNearDead(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedInvincible(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedEnemyPattern(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedReset(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSetEnemyDataFromGroup(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBattle(engine::CCObject* sender, engine::CCControlEvent event);
    // A monster button: its tag is the monster id.
    void pressedMonster(engine::CCObject* sender, engine::CCControlEvent event);

    // The pick level after a step up or down.
    static int levelUp(int level);
    static int levelDown(int level);

    const std::vector<STAGE_INFO>& getLineUp() const { return m_lineUp; }
    int getLevel() const { return m_level; }
    bool isSwitchOn(Switch which) const { return m_switches[which]; }
    DialogObj* getGroupDialog() const { return m_groupDialog; }
    CCBScenePartsListScrollView* getList() const { return m_ccbScrollView; }
    engine::CCLabelBMFont* getLineUpLabel(int i) const { return m_labels[i]; }

private:
    void buildList();
    void addEnemy(int monsterId, int level);
    void redraw();
    void showLevel();
    void flip(Switch which);
    void closeGroupDialog();
    BoundMembers boundMembers();

    std::vector<STAGE_INFO> m_lineUp;
    int m_level = 1;
    bool m_switches[kSwitchCount] = {};
    bool m_listBuilt = false;
    DialogObj* m_groupDialog = nullptr;  // retained while open
    std::string m_editText;
    engine::CCLabelBMFont* m_labels[kLineUpLabels] = {};  // not retained: the bound texts

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound, retained
    engine::CCLabelBMFont* m_texts[kLineUpLabels] = {};      // bound, retained
    engine::CCLabelBMFont* m_levelLabel = nullptr;           // bound, retained
    engine::CCControlButton* m_enable[kSwitchCount] = {};    // bound, retained
    engine::CCControlButton* m_disable[kSwitchCount] = {};   // bound, retained
#endif
};

CCB_DECLARE_LOADER(CCBSceneDebugEnemySelectLoader, CCBSceneDebugEnemySelect, engine::CCLayerLoader);
