#include "ccb/scene/pvp/PvpSceneOut.h"

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "engine/base/CCValue.h"

namespace pvpscene {

void playSceneOut(CCBSceneLayer& scene, CCBScenePartsCaption* caption, const std::string& next)
{
    scene.setKeypadEnabled(false);
    scene.runTimeline(CCBSceneLayer::sceneOutTimeline(next));
    if (caption) {
        caption->sceneOut();
    }
    scene.setTouchEnabled(false);
}

void openNextScene(const std::string& next)
{
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (next == "pvp/CCBScenePvpBattleStart.ccbi") {
        manager->openScene(next.c_str(), "SceneIn", engine::CCInteger::create(1234));
    } else if (!next.empty()) {
        manager->openScene(next.c_str(), nullptr, nullptr);
    }
}

} // namespace pvpscene
