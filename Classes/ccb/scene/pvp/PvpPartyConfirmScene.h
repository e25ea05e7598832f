#pragma once
// What the offline and the real-time pre-battle confirmations add to the party pages: the bound
// "next" button, the still panel of the chosen party, the "next" button's state, the last steps
// of entry and the leaving with the chosen page. Each confirmation keeps its own class-wide copy
// of the five parties (handed in here), its rules, requests and dialogs.

#include "ccb/scene/pvp/PvpPartyPagesScene.h"
#include "data/SavePvpTeamData.h"
#include "engine/extensions/CCControl.h"

namespace engine {
class CCControlButton;
}
class CCBScenePartsPvpPartySelectPanel;
class DialogObj;

class PvpPartyConfirmScene : public PvpPartyPagesScene {
public:
    ~PvpPartyConfirmScene() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    virtual void pressedNext(engine::CCObject* sender, engine::CCControlEvent event) = 0;

    CCScrollLayer* getScrollLayer() const;
    // The panel of the page (the pager's), or the still panel while the pager is absent.
    CCBScenePartsPvpPartySelectPanel* getPanel(int slot) const;
    engine::CCControlButton* getNextButton() const { return _buttonNext; }

protected:
    // The scene's class-wide parties and chosen slot.
    PvpPartyConfirmScene(SavePvpTeamData* parties, int& slot) : m_parties(parties), m_slot(slot) {}

    // The still panel of the chosen party in "_ccbNodePanel".
    void placeSinglePanel();
    void setNextEnabled(bool enabled);
    // A dialog in the slot, or null (input off) when the slot's dialog is still open.
    DialogObj* openDialogIn(DialogObj*& slot);
    // The end of entry: the dark layer and the header over the panels, input off (and the
    // footer and back too while the tutorial runs), the confirmation raised on a 480-point
    // screen, "next" before the pager in touch order.
    void finishEntry();
    // Leaving for the file: no keypad, the pager's page (when there is a pager) chosen and
    // shown as the still panel, no footer menu, the caption out, the out timeline, input off.
    void leaveWithChosenPage(const char* file);

    BoundMembers boundMembers();

    engine::CCControlButton* _buttonNext = nullptr;  // bound, retained

private:
    SavePvpTeamData* const m_parties;
    int& m_slot;
};
