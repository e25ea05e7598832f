#include "ccb/sceneparts/CCBScenePartsStepUpMatSelectList.h"

#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/sceneparts/SelectListMarks.h"
#include "common/KvCommon.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace select_list;

namespace {

constexpr int kUnusableMonsterType = 8;

} // namespace

void CCBScenePartsStepUpMatSelectList::setIconParts()
{
    StepUpCompositeData composite;
    CCBSceneStepUp::getCompositeData(&composite);
    const savemonsterdata base = ownedRecord(composite.baseInventoryId);
    const int maxStep = KvCommon::stepUpGetMaxStep();
    for (CCSpriteMonsterIcon* icon : cellsOf(getThumbnailList())) {
        const int inventoryId = icon->getInventoryId();
        const int step = ownedRecord(inventoryId).step;
        bool usable = true;
        if (keepPartyMember(icon, true, true) != Member::None && !icon->getBaseSelect()) {
            usable = false;
        }
        if (icon->getFavorite()) {
            icon->setFavoriteEnabled(true);
            usable = false;
        }
        if (inventoryId == composite.baseInventoryId || icon->getMonsterID() != base.serialid ||
            icon->getMonsterType() == kUnusableMonsterType) {
            usable = false;
        }
        if (!usable || step == maxStep) {
            blockCell(icon);
        }
        icon->setNewEnabled(false);
        if (icon->getMonsterID() != base.serialid || step > base.step) {
            blockCell(icon);
        }
    }
}
