#include "ccb/scene/etc/EtcSceneOut.h"

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "engine/ccb/CCBAnimationManager.h"

namespace etc_pages {

void leaveOnce(bool& leaving, std::string& next, const char* file, CCBScenePartsFooter* footer,
               engine::CCBAnimationManager* timelines, CCBScenePartsCaption* caption)
{
    if (leaving) {
        return;
    }
    leaving = true;
    if (footer) {
        footer->setMenuItemEnabled(false);
    }
    next = file ? file : "";
    if (timelines) {
        timelines->runAnimationsForSequenceNamed(CCBSceneLayer::sceneOutTimeline(next));
    }
    if (caption) {
        caption->sceneOut();
    }
}

} // namespace etc_pages
