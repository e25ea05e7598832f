#pragma once
// The tactics bar of the PvP battles: the quest panel's tactic buttons for one member, with its
// name as the header. A press is reported only when it began in the same turn and the party
// has not finished choosing; a second finger on the screen disables every button until the
// first one lifts.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsTacticsChange.h"
#include "engine/ccb/CCLayerLoader.h"

namespace engine {
class CCLabelBMFont;
}
class BattleManager;

class CCBScenePartsPvpBattleTacticsChange : public CCBScenePartsTacticsChange {
public:
    CCBScenePartsPvpBattleTacticsChange() = default;
    ~CCBScenePartsPvpBattleTacticsChange() override;
    CREATE_FUNC(CCBScenePartsPvpBattleTacticsChange);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    // Shown again, it forgets a touch in progress.
    void setVisible(bool visible) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void setHeaderText(const char* text);
    // A tactic button went down: the turn it went down in.
    void pressedBegin(engine::CCObject* sender, engine::CCControlEvent event);
    // A tactic button's action.
    void pressed(engine::CCObject* sender, engine::CCControlEvent event);
    // A second touch was seen while the first was down.
    bool isBusy() const { return m_secondTouch; }
    bool isTouching() const { return m_touching; }

private:
    // The real-time manager when one runs, else the slot's manager.
    static BattleManager* runningBattle();
    void enableButtons(bool enabled);

    BoundMembers boundMembers();

    engine::CCLabelBMFont* m_header = nullptr;
    int m_pressTurn = 0;
    bool m_touching = false;
    bool m_secondTouch = false;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpBattleTacticsChangeLoader, CCBScenePartsPvpBattleTacticsChange,
                   engine::CCLayerLoader);
