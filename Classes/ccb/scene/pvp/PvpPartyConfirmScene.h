#pragma once
// What the offline and the real-time pre-battle confirmations share: the bound pager root,
// still panel, page markers, caption, "next" button and message line, the page markers shown,
// the still panel of the chosen party, the "next" button's state, the last steps of entry
// and the way to a member's status page. Each confirmation keeps its own class-wide copy of
// the five parties (handed in here), its rules, requests and dialogs.

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/SavePvpTeamData.h"
#include "engine/extensions/CCControl.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
class CCObject;
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsPvpPartySelectPanel;

class PvpPartyConfirmScene : public CCBSceneLayer, public CCScrollLayerDelegate, public SpriteButtonDelegate {
public:
    static constexpr int kSlotCount = 5;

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
    engine::CCLabelBMFont* getMessage() const { return _ccbConfirmChangeMessage; }
    engine::CCNode* getConfirmRoot() const { return _ccb_ConfirmRoot; }
    engine::CCSprite* getPageMarker(int slot) const;

protected:
    // The scene's class-wide parties and chosen slot.
    PvpPartyConfirmScene(SavePvpTeamData* parties, int& slot) : m_parties(parties), m_slot(slot) {}

    // The still panel of the chosen party in "_ccbNodePanel".
    void placeSinglePanel();
    // Only the marker of the page is shown.
    void showPageMarker(int page);
    void setNextEnabled(bool enabled);
    // The end of entry: the dark layer and the header over the panels, input off (and the
    // footer and back too while the tutorial runs), the confirmation raised on a 480-point
    // screen, "next" before the pager in touch order.
    void finishEntry();
    // The status page with that parameter (kept and retained), back through "SceneToStatus".
    void runToStatus(engine::CCObject* parameter);
    // Leaving for the file: no keypad, the pager's page (when there is a pager) chosen and
    // shown as the still panel, no footer menu, the caption out, the out timeline, input off.
    void leaveWithChosenPage(const char* file);

    BoundMembers boundMembers();

    engine::CCNode* _ccbNodePanel = nullptr;  // bound, retained
    engine::CCNode* _ccbPanels = nullptr;
    engine::CCLayerColor* _ccbLayerBlack = nullptr;
    engine::CCSprite* _ccbSpritePageOn[kSlotCount] = {};
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCControlButton* _buttonNext = nullptr;
    engine::CCNode* _ccb_PageRoot = nullptr;
    engine::CCNode* _ccb_ConfirmRoot = nullptr;
    engine::CCLabelBMFont* _ccbConfirmChangeMessage = nullptr;
    engine::CCObject* m_statusParameter = nullptr;  // retained

private:
    SavePvpTeamData* const m_parties;
    int& m_slot;
};
