#include "ccb/sceneparts/CCBScenePartsStepUpBaseSelectList.h"

#include <vector>

#include "ccb/sceneparts/SelectListMarks.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/savemonsterdata.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using namespace select_list;

namespace {

constexpr int kUnusableMonsterType = 8;

void block(CCSpriteMonsterIcon* icon)
{
    icon->setUnselected(true);
    icon->setBlackLayerVisible(true);
}

} // namespace

int CCBScenePartsStepUpBaseSelectList::searchMapByVal(const std::map<int, int>& map, int key, int value)
{
    for (const auto& entry : map) {
        if (entry.first != key && entry.second == value) {
            return 1;
        }
    }
    return -1;
}

void CCBScenePartsStepUpBaseSelectList::setIconParts()
{
    m_normalIconCount = 0;
    const std::vector<CCSpriteMonsterIcon*> cells = cellsOf(getThumbnailList());
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    const int maxStep = KvCommon::stepUpGetMaxStep();

    std::map<int, int> candidates;  // inventory id -> monster id
    std::map<int, int> steps;
    std::map<int, bool> partyMembers;
    for (CCSpriteMonsterIcon* icon : cells) {
        const int inventoryId = icon->getInventoryId();
        icon->setUnselected(false);
        partyMembers[inventoryId] = keepPartyMember(icon, true, true) == Member::Party;
        icon->setFavoriteEnabled(icon->getFavorite());
        bool excluded = false;
        if (icon->getMonsterType() == kUnusableMonsterType) {
            block(icon);
            excluded = true;
        }
        if (master->checkIgnoreStepUpData(icon->getMonsterID())) {
            block(icon);
            excluded = true;
        }
        const savemonsterdata monster = ownedRecord(inventoryId);
        steps[inventoryId] = monster.step;
        if (monster.step == maxStep) {
            block(icon);
        } else if (!excluded) {
            candidates[inventoryId] = icon->getMonsterID();
        }
        if (icon->getUnselected()) {
            icon->setColor(kGrey);
        }
        icon->setNewEnabled(false);
    }

    std::vector<CCSpriteMonsterIcon*> offered;
    for (CCSpriteMonsterIcon* icon : cells) {
        if (icon->getUnselected()) {
            continue;
        }
        if (searchMapByVal(candidates, icon->getInventoryId(), icon->getMonsterID()) == 1) {
            offered.push_back(icon);
            ++m_normalIconCount;
        } else {
            blockCell(icon);
        }
    }

    // A base needs a copy it can use up: same kind, stepped up no further, not a favourite, not
    // in a party and not the chosen base.
    for (CCSpriteMonsterIcon* a : offered) {
        bool usable = false;
        for (CCSpriteMonsterIcon* b : offered) {
            if (b != a && b->getMonsterID() == a->getMonsterID() && steps[b->getInventoryId()] <= steps[a->getInventoryId()] &&
                !b->getFavorite() && !partyMembers[b->getInventoryId()] && !b->getBaseSelect()) {
                usable = true;
                break;
            }
        }
        if (!usable) {
            blockCell(a);
        }
    }
}
