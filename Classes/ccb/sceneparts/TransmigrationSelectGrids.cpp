#include "ccb/sceneparts/TransmigrationSelectGrids.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "data/TutorialManager.h"
#include "data/savemonsterdata.h"
#include "engine/engine.h"
#include "sprite/CCSpriteMonsterIcon.h"

namespace transmigration_grid {
namespace {

bool isTutorialMonster(int inventoryId)
{
    return inventoryId >= 10000 && inventoryId <= 10002;
}

int catalogueNo(int monsterId)
{
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &kind);
    return kind.no;
}

savemonsterdata owned(int inventoryId)
{
    savemonsterdata monster;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &monster);
    return monster;
}

// Party and PvP party members are locked and marked unless they carry the base mark.
void markParties(CCSpriteMonsterIcon* icon)
{
    const int id = icon->getInventoryId();
    if (KvSaveDataManager::sharedSaveDataManager()->isInSavedParty(id)) {
        icon->setUnselected(true);
        if (!icon->getBaseSelect()) {
            icon->setPartyUsing(true);
        }
    }
    if (PvpSetupManager::isPvpPartyMember(id)) {
        icon->setUnselected(true);
        if (!icon->getBaseSelect()) {
            icon->setPvpPartyUsing(true);
        }
    }
}

template <class Mark> void forEachIcon(engine::CCArray* icons, Mark mark)
{
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        if (auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i))) {
            mark(icon);
        }
    }
}

}  // namespace

void markMaterials(engine::CCArray* icons, int baseInventoryId, int selectMatId, bool specialEggs)
{
    const int tutorialStep = TutorialManager::sharedTutorialManager()->getFirstTransmigrationStep();
    const bool tutorial = tutorialStep != -1;
    const int slotKind = owned(selectMatId).serialid;
    const savemonsterdata base = owned(baseInventoryId);
    const bool baseAtMax = baseInventoryId != -1 && CCBScenePartsIconListView::isMaxLevel(base);
    forEachIcon(icons, [&](CCSpriteMonsterIcon* icon) {
        const int id = icon->getInventoryId();
        const savemonsterdata monster = owned(id);
        icon->setNewEnabled(false);
        if (monster.favorite) {
            icon->setFavoriteEnabled(true);
        }
        if (baseInventoryId != -1 && id == baseInventoryId) {
            icon->setUnselected(true);
            icon->setBaseSelect(true);
        }
        int required = slotKind;
        if (tutorial && isTutorialMonster(id)) {
            required = tutorialStep == 11 || tutorialStep == 12 ? 200000146 : 200000139;
        }
        const int requiredNo = catalogueNo(required);
        const int kind = icon->getMonsterID();
        const bool matches =
            catalogueNo(kind) == requiredNo ||
            (specialEggs && CCBSceneTransmigrationSkillBaseSelect::getTransSkillSpecialEggNo(kind, true) == requiredNo);
        if (!matches) {
            icon->setUnselected(true);
        }
        markParties(icon);
        if (tutorial && !isTutorialMonster(id)) {
            icon->setUnselected(true);
        }
        if (!icon->getUnselected() && baseAtMax &&
            !CCBScenePartsIconListView::isSameSkill(monster, base)) {
            icon->setUnselected(true);
        }
    });
}

void markSkillBases(engine::CCArray* icons)
{
    const int openRank = CCBSceneTransmigrationSkillBaseSelect::getOpenRankAdjustValue();
    forEachIcon(icons, [&](CCSpriteMonsterIcon* icon) {
        icon->setNewEnabled(false);
        MasterMonsterData kind;
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(icon->getMonsterID(), &kind);
        if (kind.rarity < openRank) {
            icon->setUnselected(true);
            icon->setFavoriteEnabled(false);
        } else {
            MasterTransmigrationSkillData record;
            if (!KvMasterDataManager::sharedMasterDataManager()->getTransmigrationSkillData(icon->getMonsterID(),
                                                                                            &record)) {
                icon->setUnselected(true);
            }
            if (owned(icon->getInventoryId()).favorite) {
                icon->setFavoriteEnabled(true);
            }
        }
        markParties(icon);
    });
}

}  // namespace transmigration_grid
