#pragma once
// The five-party pager both pre-battle confirmations show: one party panel in a holder node
// until the scene is idle, then a paged scroll layer of five panels (each in its own page
// layer) in a second node. Panels carry their party index as user data and their member index
// or arrow as tag.

#include "data/SavePvpTeamData.h"

namespace engine {
class CCNode;
class CCObject;
}
class CCBScenePartsPvpPartySelectPanel;
class CCScrollLayer;
class CCScrollLayerDelegate;
class SpriteButtonDelegate;

namespace pvpparty {

constexpr int kSlotCount = 5;
constexpr int kPanelTag = -99;      // the single panel in its holder, and the pager in its node
constexpr int kPagePanelTag = -90;  // a panel in its page layer

bool validSlot(int slot);
// The sender's tag and the party index in its user data (-1 for a sender that is no node).
int tagOf(engine::CCObject* sender);
int partyOf(engine::CCObject* sender);
bool isArrow(int tag);

CCBScenePartsPvpPartySelectPanel* createPanel(SavePvpTeamData* parties, int slot, SpriteButtonDelegate* delegate);
// The slot's panel alone in the holder (z -1), which is shown again.
void placeSinglePanel(engine::CCNode* holder, SavePvpTeamData* parties, int slot, SpriteButtonDelegate* delegate);
// Five pages with a panel each at the holder's place, opened on the slot; the holder is hidden.
CCScrollLayer* createPager(engine::CCNode* holder, SavePvpTeamData* parties, int slot,
                           CCScrollLayerDelegate* pagerDelegate, SpriteButtonDelegate* delegate);
CCScrollLayer* pagerIn(engine::CCNode* panels);
// The page's panel, or the single panel of the shown slot while there is no pager.
CCBScenePartsPvpPartySelectPanel* panelAt(engine::CCNode* holder, engine::CCNode* panels, int slot, int shownSlot);
// Whether the arrow leads to a page: never past the first or the last party.
bool canMovePage(CCScrollLayer* pager, int arrowTag);
// One page towards the arrow, with the page action.
void movePage(CCScrollLayer* pager, int arrowTag);

} // namespace pvpparty
