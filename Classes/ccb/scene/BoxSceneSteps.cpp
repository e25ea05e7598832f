#include "ccb/scene/BoxSceneSteps.h"

#include <cstring>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "common/CCLocalizedString.h"
#include "data/savemonsterdata.h"
#include "engine/core/CCDirector.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/StateManager.h"
#include "engine/extensions/CCScrollView.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "engine/base/CCArray.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace box_scene {

namespace {

float contentHeight(CCScrollView* grid) { return grid->getContainer()->getContentSize().height; }

// Calls the step for each owned monster that carries its new mark, in key order.
template <class Step> bool forEachNewMonster(Step step)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    picojson::object box;
    save->getMonsterDataList(box);
    bool any = false;
    for (const auto& entry : box) {
        savemonsterdata monster;
        if (save->getMonsterData(entry.first, &monster, false) && monster.getnew) {
            any = true;
            if (!step(entry.first, monster)) {
                break;
            }
        }
    }
    return any;
}

} // namespace

bool fillPickerMessageLabel(CCBSceneLayer* scene, const char* name, CCNode* node)
{
    static const char* const kLabels[][2] = {{"_text_SelectNum", "MESSAGE_SELECT_NUM"},
                                             {"_text_PossessNum", "MESSAGE_POSSESS_NUM"},
                                             {"_text_AllClear", "MESSAGE_SCENE_SELECT_ALLCLEAR"},
                                             {"_text_AllBye", "MESSAGE_SCENE_SELL_ALLBYE"}};
    for (const auto& label : kLabels) {
        if (name && std::strcmp(name, label[0]) == 0) {
            MessageManager messages;
            return scene->setLabel2NodeFromMessageLabel_(label[0], label[1], &messages, scene, name, node);
        }
    }
    return false;
}

void enterCaption(CCBScenePartsCaption* caption, CCLayer* target, SEL_MenuHandler back, SEL_MenuHandler sort,
                  const char* textKey, int icon, const char* guideKey)
{
    if (!caption) {
        return;
    }
    caption->setCallbackFunc(target, back, sort, nullptr);
    caption->setCaptionText(CCLocalizedString(textKey, ""));
    caption->setBackEnabled(true);
    caption->setBackVisible(true);
    caption->setSortVisible(true);
    caption->setResetVisible(false);
    caption->sceneIn();
    caption->setCaptionIcon(icon);
    caption->setGuideVisible(true);
    caption->setGuideText(guideKey);
}

void enterGrid(CCBScenePartsIconListView* grid, CCBSceneIconList* scene, int sortMode, int listKind, float height480,
               float height512, float heightOther, bool markAgain)
{
    if (!grid) {
        return;
    }
    grid->setDelegate(scene);
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    CCSize view = grid->getViewSize();
    if (height == 480.f) {
        view.height = height480;
    } else if (height == 512.f) {
        view.height = height512;
    } else if (heightOther > 0.f) {
        view.height = heightOther;
    }
    grid->setViewSize(view);
    grid->initList(scene, false, sortMode, listKind);
    if (markAgain) {
        grid->setIconParts();
    }
    restoreScrollPosition(grid);
}

void restoreScrollPosition(CCScrollView* grid, ScrollSlot slot)
{
    if (!grid || !grid->getContainer()) {
        return;
    }
    const float content = contentHeight(grid);
    const bool second = slot == ScrollSlot::kSecond;
    bool& saved = second ? StateManager::scroll_a_stateSaveFlag : StateManager::scroll_stateSaveFlag;
    if (saved) {
        if (second) {
            StateManager::adjustaScrollPosition(content);
        } else {
            StateManager::adjustScrollPosition(content);
        }
        grid->setContentOffset(second ? StateManager::scroll_a_stateContentOffset : StateManager::scroll_stateContentOffset);
        saved = false;
    } else {
        grid->setContentOffset(StateManager::init_StateContenOffset(content, grid->getViewSize().height));
    }
}

void saveScrollState(CCScrollView* grid, ScrollSlot slot)
{
    if (!grid || !grid->getContainer()) {
        return;
    }
    const bool second = slot == ScrollSlot::kSecond;
    (second ? StateManager::scroll_a_stateSaveFlag : StateManager::scroll_stateSaveFlag) = true;
    (second ? StateManager::scroll_a_stateContentOffset : StateManager::scroll_stateContentOffset) =
        grid->getContentOffset();
    (second ? StateManager::pre_scroll_a_stateContentSize : StateManager::pre_scroll_stateContentSize) =
        contentHeight(grid);
}

void scrollToTop(CCScrollView* grid)
{
    StateManager::resetScrollState();
    restoreScrollPosition(grid);
}

bool anyNewMonster()
{
    return forEachNewMonster([](const std::string&, savemonsterdata&) { return false; });
}

void clearNewMarks()
{
    forEachNewMonster([](const std::string& key, savemonsterdata& monster) {
        monster.getnew = false;
        KvSaveDataManager::sharedSaveDataManager()->setMonsterData(key, &monster);
        return true;
    });
}

bool sendNewMarkCheck(CCBSceneIconList* scene, SEL_CallFuncND completion)
{
    if (!anyNewMonster()) {
        return false;
    }
    picojson::object body;
    scene->httpRequest("box/check_monster", &body, scene, completion);
    return true;
}

void applyNewMarkCheck(CCBSceneIconList* scene, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!scene->isResponseError(&reply)) {
        scene->updateServerData(&reply);
        clearNewMarks();
    }
}

int sortTargetOfButton(const std::string& name)
{
    static const char* const kNames[] = {"dialog_sort_favorite", "dialog_sort_no",     "dialog_sort_get",
                                         "dialog_sort_level",    "dialog_sort_mtype",  "dialog_sort_rarity",
                                         "dialog_sort_type",     "dialog_sort_hp",     "dialog_sort_mp",
                                         "dialog_sort_atk",      "dialog_sort_def",    "dialog_sort_spd",
                                         "dialog_sort_int"};
    for (int target = 0; target < static_cast<int>(sizeof kNames / sizeof kNames[0]); ++target) {
        if (name == kNames[target]) {
            return target;
        }
    }
    return -1;
}

CCSpriteMonsterIcon* iconUnderDrag(CCBScenePartsIconListView* grid, const CCPoint& point, float lift,
                                   int skippedInventoryId)
{
    CCArray* icons = grid ? grid->getThumbnailList() : nullptr;
    if (!icons) {
        return nullptr;
    }
    const float raise = grid->getContentOffset().y + lift;
    for (unsigned int i = 0; i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon || icon->getTag() < 0) {
            continue;
        }
        CCRect box = icon->boundingBox();
        box.origin.y += raise;
        if (box.containsPoint(point) && icon->getInventoryId() != skippedInventoryId) {
            return icon;
        }
    }
    return nullptr;
}

} // namespace box_scene
