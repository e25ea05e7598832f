#include "ccb/sceneparts/SelectListMarks.h"

#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCArray.h"
#include "sprite/CCSpriteMonsterIcon.h"

namespace select_list {

const engine::ccColor3B kGrey = {128, 128, 128};

std::vector<CCSpriteMonsterIcon*> cellsOf(engine::CCArray* list)
{
    std::vector<CCSpriteMonsterIcon*> cells;
    for (unsigned int i = 0; list && i < list->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(list->objectAtIndex(i));
        if (!icon) {
            break;
        }
        cells.push_back(icon);
    }
    return cells;
}

savemonsterdata ownedRecord(int inventoryId)
{
    savemonsterdata monster;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &monster);
    return monster;
}

Member keepPartyMember(CCSpriteMonsterIcon* icon, bool whiten, bool unblacken)
{
    const int inventoryId = icon->getInventoryId();
    Member member = Member::None;
    if (KvSaveDataManager::sharedSaveDataManager()->isInSavedParty(inventoryId)) {
        member = Member::Party;
    } else if (CCBScenePartsIconListView::isPvpPartyMember_(inventoryId)) {
        member = Member::Pvp;
    }
    if (member == Member::None) {
        return member;
    }
    icon->setUnselected(false);
    if (unblacken) {
        icon->setBlackLayerVisible(false);
    }
    if (whiten) {
        icon->setIconColor(engine::ccWHITE);
    }
    if (!icon->getBaseSelect()) {
        if (member == Member::Party) {
            icon->setPartyUsing(true);
        } else {
            icon->setPvpPartyUsing(true);
        }
    }
    return member;
}

void countOrGrey(CCSpriteMonsterIcon* icon, int& normal)
{
    if (icon->getUnselected()) {
        icon->setColor(kGrey);
    } else {
        ++normal;
    }
}

void blockCell(CCSpriteMonsterIcon* icon)
{
    icon->setUnselected(true);
    icon->setBlackLayerVisible(true);
    icon->setColor(kGrey);
}

}  // namespace select_list
