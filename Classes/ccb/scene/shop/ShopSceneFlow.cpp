#include "ccb/scene/shop/ShopSceneFlow.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"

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

const char* medalOutTimeline(const std::string& next)
{
    if (next == "CCBSceneQuest.ccbi") {
        return "SceneOutQuest";
    }
    return next == "CCBSceneShop.ccbi" || next == "CCBSceneShopGemPurchase.ccbi" ? "SceneOutShop" : "SceneOut";
}

void medalTimelineEnded(const std::string& timeline, const std::string& next, CCBScenePartsFooter* footer)
{
    if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneOutShop") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(next.c_str(), nullptr, nullptr);
    } else if ((timeline == "SceneIn" || timeline == "SceneInQuest" || timeline == "SceneInShop") && footer) {
        footer->setMenuItemEnabled(true);
    }
}

void medalEntry(engine::CCLayer* scene, CCBScenePartsFooter* footer, engine::SEL_CallFuncO footerPressed,
                CCBScenePartsCaption* caption, engine::SEL_MenuHandler back, int captionIcon)
{
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    if (footer) {
        footer->registerObserver(scene, footerPressed);
        footer->setMarqueeText("MS_F_MEDAL_EXCHANGE");
        footer->setAnimation(3);
    }
    if (caption) {
        caption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_204_0", ""));
        caption->setSortVisible(false);
        caption->sceneIn();
        caption->setCallbackFunc(scene, back, nullptr, nullptr);
        caption->setCaptionIcon(captionIcon);
    }
}

} // namespace shopflow
