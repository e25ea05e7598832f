#include "ccb/sceneparts/CCBScenePartsStepUpBaseSelectList.h"

#include <vector>

#include "battle/savemonsterdata.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/sceneparts/SelectGridCells.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

using select_grid::kGrey;
const ccColor3B kWhite = {255, 255, 255};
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
    const std::vector<CCSpriteMonsterIcon*> cells = select_grid::iconCells(getThumbnailList());
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    const int maxStep = KvCommon::stepUpGetMaxStep();

    std::map<int, int> candidates;  // inventory id -> monster id
    std::map<int, int> steps;
    std::map<int, bool> partyMembers;
    for (CCSpriteMonsterIcon* icon : cells) {
        const int inventoryId = icon->getInventoryId();
        icon->setUnselected(false);
        const bool party = CCBSceneParty::checkMemberByInventoryId(inventoryId);
        const bool pvp = !party && isPvpPartyMember_(inventoryId);
        partyMembers[inventoryId] = party;
        if (party || pvp) {
            icon->setBlackLayerVisible(false);
            icon->setIconColor(kWhite);
            if (!icon->getBaseSelect()) {
                if (party) {
                    icon->setPartyUsing(true);
                } else {
                    icon->setPvpPartyUsing(true);
                }
            }
        }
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
        savemonsterdata monster;
        save->getMonsterDataFromInventoryId(inventoryId, &monster);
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
            block(icon);
            icon->setColor(kGrey);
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
            block(a);
            a->setColor(kGrey);
        }
    }
}
