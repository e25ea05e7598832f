#pragma once
// One slot of a PvP party panel: the member's monster icon at the slot's centre, or the empty
// marker "_ccbEmptyIcon" of its file; the tactic frame over the icon and a dimming mask.
// The icon carries the tag it is given (the slot index) and reports its touches to the
// slot's delegate.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

class CCSpriteMonsterIcon;
class SpriteButtonDelegate;
struct savemonsterdata;
namespace engine {
class CCLayerColor;
class CCSprite;
}

class CCBPvpPartyEditIcon : public engine::CCNode, public CCBSceneHandler {
public:
    // Tactics 0 to 3 (5 is manual control, without a frame).
    static const char* const kTacticFrame;  // "images/icon/monster/icon_act_%02d_a.png"

    CCBPvpPartyEditIcon() = default;
    ~CCBPvpPartyEditIcon() override;
    CREATE_FUNC(CCBPvpPartyEditIcon);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    // -1 (or a monster the player does not own) shows the empty marker.
    void setMonsterIcon(int inventoryId, int tag);
    void setMonsterIconFromServerData(const savemonsterdata& record, int slot);
    // Null leaves the delegate as it is.
    void setDelegate(SpriteButtonDelegate* delegate);
    void setSlotData(int value);
    void setStrategySprite(int tactic);
    // Also gives the icon its party caption (style 14).
    void setStrategyVisibility(bool visible);
    void setButtonEnable(bool enable);
    void masked(bool on);

    CCSpriteMonsterIcon* getMonsterIcon() const { return m_icon; }
    engine::CCNode* getEmptyIcon() const { return m_emptyIcon; }
    engine::CCSprite* getStrategySprite() const { return m_strategy; }
    bool isMasked() const;

private:
    void placeIcon(CCSpriteMonsterIcon* icon, int tag);

    CCSpriteMonsterIcon* m_icon = nullptr;      // child
    BoundMembers boundMembers();

    engine::CCNode* m_emptyIcon = nullptr;      // member, retained
    engine::CCSprite* m_strategy = nullptr;     // child
    engine::CCLayerColor* m_mask = nullptr;     // child
    SpriteButtonDelegate* m_delegate = nullptr;  // handed to the icon
    void* m_slotData = nullptr;
    bool m_buttonEnable = true;
    bool m_strategyVisible = true;
};

CCB_DECLARE_LOADER(CCBPvpPartyEditIconLoader, CCBPvpPartyEditIcon, engine::CCNodeLoader);
