#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectList.h"

#include "ccb/sceneparts/SelectListMarks.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterTransmigrationData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace select_list;

namespace {

constexpr int kRebirthTutorialInventoryId = 10000;

bool isSpecialKind(int monsterId)
{
    return monsterId >= 200000000 && monsterId <= 209999999;
}

// One of the monster's skills exists and has a rank-up skill.
bool canRankUpASkill(const savemonsterdata& monster)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (int skill : monster.skill) {
        if (master->isSkillExist(skill) && master->isRankUpSkillExist(skill)) {
            return true;
        }
    }
    return false;
}

} // namespace

void CCBScenePartsPowerUpBaseSelectList::setIconParts()
{
    m_normalIconCount = 0;
    for (CCSpriteMonsterIcon* icon : cellsOf(getThumbnailList())) {
        keepPartyMember(icon, true, false);
        icon->setNewEnabled(false);
        if (isSpecialKind(icon->getMonsterID())) {
            icon->setUnselected(true);
        }
        if (icon->getLevel() == icon->getMaxLevel() && !canRankUpASkill(ownedRecord(icon->getInventoryId()))) {
            icon->setUnselected(true);
        }
        icon->setFavoriteEnabled(icon->getFavorite());
        countOrGrey(icon, m_normalIconCount);
    }
}

void CCBScenePartsPowerUpBaseSelectList::setIconParts_forTransmigration()
{
    markRebirthBases(Rebirth::Normal);
}

void CCBScenePartsPowerUpBaseSelectList::setIconParts_forTransmigrationSkill()
{
    markRebirthBases(Rebirth::Skill);
}

void CCBScenePartsPowerUpBaseSelectList::markRebirthBases(Rebirth rebirth)
{
    m_normalIconCount = 0;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (CCSpriteMonsterIcon* icon : cellsOf(getThumbnailList())) {
        if (rebirth == Rebirth::Normal && icon->getInventoryId() == kRebirthTutorialInventoryId) {
            icon->setNewEnabled(true);
        } else {
            keepPartyMember(icon, true, false);
            icon->setNewEnabled(false);
            bool hasRecord = false;
            if (rebirth == Rebirth::Normal) {
                MasterTransmigrationData record;
                hasRecord = master->getTransmigrationData(icon->getMonsterID(), &record);
            } else {
                MasterTransmigrationSkillData record;
                hasRecord = master->getTransmigrationSkillData(icon->getMonsterID(), &record);
            }
            if (!hasRecord) {
                icon->setUnselected(true);
            }
            icon->setFavoriteEnabled(icon->getFavorite());
        }
        countOrGrey(icon, m_normalIconCount);
    }
}
