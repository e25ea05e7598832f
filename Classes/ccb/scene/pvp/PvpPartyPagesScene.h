#pragma once
// What the PvP party editor and the pre-battle confirmations share: the bound still-panel
// holder, pager node, backdrop, page markers, caption, page and confirmation roots and message
// line, the marker of the page shown, the backdrop and header over the panels, and the way to a
// member's status page (its parameter held for the scene change). Each keeps its own panels,
// pager and buttons.

#include "ccb/scenebase/CCBSceneLayer.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCLabelBMFont;
class CCLayerColor;
class CCObject;
class CCSprite;
}
class CCBScenePartsCaption;

class PvpPartyPagesScene : public CCBSceneLayer, public CCScrollLayerDelegate, public SpriteButtonDelegate {
public:
    static constexpr int kSlotCount = 5;

    ~PvpPartyPagesScene() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    engine::CCLabelBMFont* getMessage() const { return _ccbConfirmChangeMessage; }
    engine::CCNode* getConfirmRoot() const { return _ccb_ConfirmRoot; }
    engine::CCSprite* getPageMarker(int slot) const;

protected:
    PvpPartyPagesScene() = default;

    // Only the marker of the page is shown.
    void showPageMarker(int page);
    // The backdrop (z order 1) and the header (3) over the panels.
    void raiseBackdrop();
    // The status page with that parameter (kept and retained), back through "SceneToStatus".
    void runToStatus(engine::CCObject* parameter);
    // Leaving for the next scene: no footer menu, the caption out, "SceneOut" ("SceneOutQuest"
    // for the quest), input off.
    void runPagesOut();

    BoundMembers boundMembers();

    engine::CCNode* _ccbNodePanel = nullptr;  // bound, retained
    engine::CCNode* _ccbPanels = nullptr;
    engine::CCLayerColor* _ccbLayerBlack = nullptr;
    engine::CCSprite* _ccbSpritePageOn[kSlotCount] = {};
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccb_PageRoot = nullptr;
    engine::CCNode* _ccb_ConfirmRoot = nullptr;
    engine::CCLabelBMFont* _ccbConfirmChangeMessage = nullptr;
    engine::CCObject* m_statusParameter = nullptr;  // retained
};
