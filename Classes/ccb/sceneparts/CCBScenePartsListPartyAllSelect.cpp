#include "ccb/sceneparts/CCBScenePartsListPartyAllSelect.h"

#include "ccb/sceneparts/SelectListMarks.h"
#include "engine/core/CCDirector.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

float CCBScenePartsListPartyAllSelect::shiftForScreenHeight(float height)
{
    if (height == 480.f) {
        return 110.f;
    }
    if (height == 568.f) {
        return 50.f;
    }
    return height == 512.f ? 100.f : 0.f;
}

void CCBScenePartsListPartyAllSelect::setIconParts()
{
    const std::vector<CCSpriteMonsterIcon*> cells = select_list::cellsOf(getThumbnailList());
    const float shift = shiftForScreenHeight(CCDirector::sharedDirector()->getWinSize().height);
    if (shift != 0.f) {
        if (CCNode* container = getContainer()) {
            const CCSize size = container->getContentSize();
            container->setContentSize(CCSize(size.width, size.height + shift));
        }
        for (CCSpriteMonsterIcon* icon : cells) {
            icon->setPosition(icon->getPosition() + CCPoint(0.f, shift));
        }
    }
    for (CCSpriteMonsterIcon* icon : cells) {
        icon->setUnselected(false);
        icon->setNewEnabled(false);
        icon->setFavoriteEnabled(icon->getFavorite());
    }
}
