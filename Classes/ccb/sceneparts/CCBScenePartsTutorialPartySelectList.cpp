#include "ccb/sceneparts/CCBScenePartsTutorialPartySelectList.h"

#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/tutorial/CCBSceneTutorialParty.h"
#include "ccb/sceneparts/SelectListMarks.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

constexpr int kLessonStep = 30;
constexpr int kLessonIconZOrder = 10;

} // namespace

void CCBScenePartsTutorialPartySelectList::setIconParts()
{
    SavePartyData party;
    CCBSceneTutorialParty::getLocalPartyData(CCBSceneTutorialParty::m_nSlot, &party);
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    for (CCSpriteMonsterIcon* icon : select_list::cellsOf(getThumbnailList())) {
        icon->setNewEnabled(false);
        icon->setFavoriteEnabled(false);
        const int id = icon->getInventoryId();
        for (int position = 0; position < CCBSceneTutorialParty::kPlaceCount; ++position) {
            if (id >= 0 && party.place(position) == id) {
                icon->setPartyUsing(true);
                icon->setUnselected(true);
            }
        }
        select_list::greyIfUnselected(icon);
        if (icon->getFavorite()) {
            icon->setFavoriteEnabled(true);
        }
        if (player.tutorial == kLessonStep && icon->getMonsterID() == kLessonMonster) {
            icon->setZOrder(kLessonIconZOrder);
            addNavigationCursol(icon);
        }
    }
}

void CCBScenePartsTutorialPartySelectList::addNavigationCursol(CCSpriteMonsterIcon* icon)
{
    if (!icon || icon->getChildByTag(kCursorTag)) {
        return;
    }
    CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile();
    if (!cursor) {
        return;
    }
    const CCSize size = icon->getContentSize();
    cursor->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
    cursor->setCursolFrameSize(CCSize(size.width + 6.f, size.height + 6.f));
    icon->addChild(cursor, 1, kCursorTag);
}

void CCBScenePartsTutorialPartySelectList::removeNavigationCursol()
{
    for (CCSpriteMonsterIcon* icon : select_list::cellsOf(getThumbnailList())) {
        icon->removeChildByTag(kCursorTag, true);
    }
}
