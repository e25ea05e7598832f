#include "ccb/sceneparts/CCBScenePartsTeamSelectList.h"

#include <climits>

#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/SelectListMarks.h"
#include "data/CharacterParameter.h"
#include "data/KvSaveDataManager.h"
#include "data/TeamParameter.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace {

const char* const kFingerArrowFile = "interface/obj/CCBTutorialFingerArrowObj.ccbi";
const CCPoint kFingerArrowPosition(25.f, 25.f);
constexpr GLubyte kItemOpacity = 160;

bool inTeam(const SaveTeamData& team, int id)
{
    return team.leader == id || team.member1 == id || team.member2 == id || team.member3 == id ||
           team.member4 == id;
}

void pointAt(ThumbnailSprite* cell)
{
    cell->setZOrder(INT_MAX - 1);
    if (cell->getChildByTag(CCBScenePartsTeamSelectList::kFingerArrowTag)) {
        return;
    }
    if (CCNode* arrow = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFingerArrowFile)) {
        arrow->setPosition(kFingerArrowPosition);
        cell->addChild(arrow, INT_MAX, CCBScenePartsTeamSelectList::kFingerArrowTag);
    }
}

} // namespace

void CCBScenePartsTeamSelectList::setThumbnailParts()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    SaveTeamData team;
    CCBSceneTeam::getLocalTeamData(CCBSceneTeam::m_nSlot, team);
    TeamParameter totals;
    totals.calcTeamParameter(&team);
    int replacedCost = 0;
    if (CCBSceneTeam::m_selectMemberId >= 0) {
        CharacterParameter replaced;
        replaced.getCharacterParameterFromInventoryId(CCBSceneTeam::m_selectMemberId);
        replacedCost = replaced.getCost();
    }
    const bool tutorial = player.tutorial == kTutorialStep;

    for (ThumbnailSprite* cell : getThumbnailList()) {
        const int id = cell->getInventoryId();
        const bool inUse = id >= 0 && inTeam(team, id);
        if (inUse) {
            cell->setUsing(true);
            cell->setUnselected(true);
        }
        if (totals.getTotalUserCost() < totals.getTotalCost() + cell->getCost() - replacedCost) {
            if (!inUse) {
                cell->setOverCost(true);
            }
            cell->setUnselected(true);
        }
        select_list::greyIfUnselected(cell);
        if (cell->getKind() == ThumbnailSprite::kKindItem) {
            cell->setTapEnable(false);
            cell->setColor(select_list::kGrey);
            cell->setOpacity(kItemOpacity);
        }
        cell->setFavoriteEnabled(cell->getFavorite());
        if (tutorial) {
            if (id == kTutorialInventoryId) {
                pointAt(cell);
            } else {
                cell->setUnselected(true);
                cell->setColor(select_list::kGrey);
            }
        }
    }
}
