#include "ccb/scene/pvp/PvpPartyPager.h"

#include <cstdint>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"
#include "engine/engine.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"

using namespace engine;

namespace pvpparty {

bool validSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

int tagOf(CCObject* sender)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    return node ? node->getTag() : -1;
}

int partyOf(CCObject* sender)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : -1;
}

bool isArrow(int tag)
{
    return tag == CCBScenePartsPvpPartySelectPanel::kTagLeftArrow ||
           tag == CCBScenePartsPvpPartySelectPanel::kTagRightArrow;
}

CCBScenePartsPvpPartySelectPanel* createPanel(SavePvpTeamData* parties, int slot, SpriteButtonDelegate* delegate)
{
    auto* panel = dynamic_cast<CCBScenePartsPvpPartySelectPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpPartySelectPanel::kFile));
    if (panel && validSlot(slot)) {
        panel->init(&parties[slot], slot, delegate);
    }
    return panel;
}

void placeSinglePanel(CCNode* holder, SavePvpTeamData* parties, int slot, SpriteButtonDelegate* delegate)
{
    if (!holder) {
        return;
    }
    holder->removeChildByTag(kPanelTag, true);
    holder->setVisible(true);
    if (CCBScenePartsPvpPartySelectPanel* panel = createPanel(parties, slot, delegate)) {
        holder->addChild(panel, -1, kPanelTag);
    }
}

CCScrollLayer* createPager(CCNode* holder, SavePvpTeamData* parties, int slot, CCScrollLayerDelegate* pagerDelegate,
                           SpriteButtonDelegate* delegate)
{
    CCArray* pages = CCArray::create();
    const CCPoint at = holder ? holder->getPosition() : CCPoint();
    for (int page = 0; page < kSlotCount; ++page) {
        CCLayer* layer = CCLayer::create();
        if (CCBScenePartsPvpPartySelectPanel* panel = createPanel(parties, page, delegate)) {
            panel->setPosition(at);
            layer->addChild(panel, 0, kPagePanelTag);
        }
        pages->addObject(layer);
    }
    CCScrollLayer* pager = CCScrollLayer::nodeWithLayers(pages, 0);
    if (pager) {
        pager->setCollisonRect(CCRect(0, 92, 320, 258));
        pager->setDelegate(pagerDelegate);
        pager->selectPage(validSlot(slot) ? slot : 0);
        pager->setMinimumTouchLengthToChangePage(150.f);
    }
    if (holder) {
        holder->setVisible(false);
    }
    return pager;
}

CCScrollLayer* pagerIn(CCNode* panels)
{
    return panels ? dynamic_cast<CCScrollLayer*>(panels->getChildByTag(kPanelTag)) : nullptr;
}

CCBScenePartsPvpPartySelectPanel* panelAt(CCNode* holder, CCNode* panels, int slot, int shownSlot)
{
    CCScrollLayer* pager = pagerIn(panels);
    if (!pager) {
        return slot == shownSlot && holder
                   ? dynamic_cast<CCBScenePartsPvpPartySelectPanel*>(holder->getChildByTag(kPanelTag))
                   : nullptr;
    }
    if (!validSlot(slot) || pager->getTotalScreens() <= static_cast<unsigned>(slot)) {
        return nullptr;
    }
    auto* layer = dynamic_cast<CCNode*>(pager->getPages()->objectAtIndex(slot));
    return layer ? dynamic_cast<CCBScenePartsPvpPartySelectPanel*>(layer->getChildByTag(kPagePanelTag)) : nullptr;
}

bool canMovePage(CCScrollLayer* pager, int arrowTag)
{
    const unsigned int page = pager->getCurrentScreen();
    const bool left = arrowTag == CCBScenePartsPvpPartySelectPanel::kTagLeftArrow;
    return left ? page > 0 : page + 1 < pager->getTotalScreens();
}

void movePage(CCScrollLayer* pager, int arrowTag)
{
    const unsigned int page = pager->getCurrentScreen();
    if (arrowTag == CCBScenePartsPvpPartySelectPanel::kTagLeftArrow) {
        pager->moveToPageWithPreviousPageAction(page - 1);
    } else {
        pager->moveToPageWithNextPageAction(page + 1);
    }
}

} // namespace pvpparty
