#include "ccb/scene/transmigration/MaterialPopUp.h"

#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"
#include "engine/core/CCDirector.h"

using namespace engine;

namespace material_popup {
namespace {

void play(CCBScenePartsPopItemStatus* pop, const char* timeline)
{
    if (pop->getAnimationManager()) {
        pop->getAnimationManager()->runAnimationsForSequenceNamed(timeline);
    }
}

} // namespace

void prepare(CCBScenePartsPopItemStatus* pop, CCBScenePartsPopItemStatusDelegate* delegate)
{
    if (!pop) {
        return;
    }
    pop->setDelegate(delegate);
    pop->setEnabled(false);
    pop->setVisible(false);
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (height == 480.f || height == 512.f) {
        pop->setPositionY(height == 480.f ? -44.f : -28.f);
    }
}

void open(CCBScenePartsPopItemStatus* pop, int monsterId, int inventoryId)
{
    pop->setParameterFromSerialId(monsterId, inventoryId);
    pop->setEnabled(true);
    pop->setVisible(true);
    play(pop, "ScenePopIn");
}

void close(CCBScenePartsPopItemStatus* pop)
{
    pop->setEnabled(false);
    pop->setVisible(false);
    play(pop, "ScenePopOut");
}

} // namespace material_popup
