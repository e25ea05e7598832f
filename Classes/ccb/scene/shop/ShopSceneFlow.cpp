#include "ccb/scene/shop/ShopSceneFlow.h"

#include "ccb/scene/CCBSceneManager.h"

namespace shopflow {

const char* outTimeline(const std::string& next, const char* wayBack)
{
    if (next == "CCBSceneQuest.ccbi") {
        return "SceneOutQuest";
    }
    return next == wayBack ? "SceneOutShop" : "SceneOut";
}

bool openAfterOut(const std::string& timeline, const std::string& next)
{
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (timeline == "SceneOutShop") {
        manager->openScene(next.c_str(), "SceneInShop", nullptr);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        manager->openScene(next.c_str(), nullptr, nullptr);
    } else {
        return false;
    }
    return true;
}

} // namespace shopflow
