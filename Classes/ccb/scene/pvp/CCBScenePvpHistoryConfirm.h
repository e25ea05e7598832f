#pragma once
// History confirm: the attacker's and the defender's parties of the battle in the PvP state,
// side by side. Decide goes on to the versus intro, back to the battle history, and a tap on
// a member shows the status of the player's own party member of that slot.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLayerColor;
}
class CCBScenePartsCaption;
class CCBScenePartsPvpPartyHistoryPanel;

class CCBScenePvpHistoryConfirm : public CCBSceneLayer, public SpriteButtonDelegate {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpHistoryConfirm.ccbi";
    static constexpr const char* kHistory = "pvp/CCBScenePvpHistorySelect.ccbi";
    static constexpr const char* kVersusIntro = "pvp/CCBScenePvpBattleStart.ccbi";
    static constexpr const char* kStatus = "CCBSceneStatus.ccbi";

    CCBScenePvpHistoryConfirm() = default;
    ~CCBScenePvpHistoryConfirm() override;
    CREATE_FUNC(CCBScenePvpHistoryConfirm);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    // The layer's touch, the footer menu and the caption with its buttons together.
    void setTouchEnabled(bool enabled) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;

    void changeScene(const char* sceneFile);
    void pressedBack(engine::CCObject* sender);
    void pressedDecide(engine::CCObject* sender, engine::CCControlEvent event);

    CCBScenePartsPvpPartyHistoryPanel* getPlayerPanel() const { return _ccb_PlayerPanel; }
    CCBScenePartsPvpPartyHistoryPanel* getOpponentPanel() const { return _ccb_OpponentPanel; }

private:
    BoundMembers boundMembers();

    engine::CCLayerColor* _ccbLayerBlack = nullptr;  // bound members, retained
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCControlButton* _buttonDecide = nullptr;
    CCBScenePartsPvpPartyHistoryPanel* _ccb_PlayerPanel = nullptr;
    CCBScenePartsPvpPartyHistoryPanel* _ccb_OpponentPanel = nullptr;
    std::string m_nextScene;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained while set
    int m_parameter = 0;
    bool m_busy = false;
    bool m_touchOn = false;
};

CCB_DECLARE_LOADER(CCBScenePvpHistoryConfirmLoader, CCBScenePvpHistoryConfirm, engine::CCLayerLoader);
