#include "ccb/scene/pvp/PvpMenuList.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/KvHttpResponseData.h"

using namespace engine;

namespace pvpmenu {

CCBObjButtonXL* addRow(CCBScenePartsCommonListView* list, CCObject* target, SEL_CCControlHandler handler,
                       const char* captionKey, const char* icon, const CCPoint& position, int tag)
{
    auto* button =
        dynamic_cast<CCBObjButtonXL*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBObjButtonXL::kFile));
    if (!button) {
        return nullptr;
    }
    button->setCallBackTargetAndFunc(target, handler);
    button->setButtonName(CCLocalizedString(captionKey, ""));
    button->setButtonIcon(icon);
    button->setPosition(position);
    list->addListItem(button);
    button->setTag(tag);
    return button;
}

void layOut(CCBScenePartsCommonListView* list, CCBScrollbarObj* bar, CCScrollViewDelegate* delegate,
            float contentHeight)
{
    list->setAnchorPoint(CCPoint(0.f, 1.f));
    if (CCNode* container = list->getContainer()) {
        container->setPosition(CCPoint(0.f, 0.f));
    }
    list->setContentSize(CCSize(320.f, contentHeight));
    CCSize view = list->getViewSize();
    view.height = kViewHeight;
    list->setViewSize(view);
    list->setContentOffset(CCPoint(list->maxContainerOffset().x, list->minContainerOffset().y));
    list->updateInset();
    list->setDelegate(delegate);
    if (bar) {
        bar->init(list);
    }
}

namespace {

void readSearchParams(PvpSetupManager* pvp, const picojson::object& root)
{
    pvp->searchMaxLevelList.clear();
    pvp->searchLeaderMaxLevelList.clear();
    pvp->searchLeaderRankList.clear();
    if (!JsonRead::has(root, "pvp_search_param")) {
        return;
    }
    const picojson::object& param = JsonRead::object(root, "pvp_search_param");
    const std::pair<const char*, std::vector<int>*> lists[] = {
        {"max_level", &pvp->searchMaxLevelList},
        {"leader_max_level", &pvp->searchLeaderMaxLevelList},
        {"leader_rank", &pvp->searchLeaderRankList},
    };
    for (const auto& list : lists) {
        for (const picojson::value& v : JsonRead::array(param, list.first)) {
            list.second->push_back(JsonRead::toInt(&v));
        }
    }
}

void readRewardInfo(const picojson::object& root)
{
    PvpRewardManager::deleteInstance();
    PvpRewardManager* rewards = PvpRewardManager::createInstance();
    rewards->clearRewardInfo();
    for (const auto& entry : JsonRead::object(root, "campaign_processing")) {
        const int id = static_cast<int>(std::strtol(entry.first.c_str(), nullptr, 10));
        rewards->addRewardProcessingMap(id, JsonRead::num(entry.second, "count"));
    }
    for (const picojson::value& id : JsonRead::array(root, "completed_event")) {
        rewards->addRewardCompleteList(JsonRead::toInt(&id));
    }
}

} // namespace

bool openPvpClosedDialog(CCBSceneLayer* scene, const KvHttpResponseData& reply)
{
    if (reply.getIntegerObject("maintenance_flag") == 1) {
        scene->openPvpMaintenanceDialog("");
        return true;
    }
    if (reply.getIntegerObject("pvp_restriction_flag") != 0) {
        scene->openPvpAccountBlockDialog(KvCommon::getUserId().c_str());
        return true;
    }
    return false;
}

PvpSetupManager* storePvpInfo(const KvHttpResponseData& reply)
{
    PvpGachaManager::deleteInstance();
    PvpGachaManager::createInstance();
    PvpSetupManager::deleteInstance();
    PvpSetupManager* pvp = PvpSetupManager::createInstance();
    pvp->updateServerTime();
    pvp->setCampaignLayoutList(reply);
    pvp->setChallengeLayoutList(reply);
    pvp->setRankingLayoutList(reply);
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    for (const picojson::value& id : JsonRead::array(root, "pvp_enable_list")) {
        pvp->pvpEnableList.push_back(JsonRead::toInt(&id));
    }
    pvp->adjustHp = reply.getIntegerObject("adjust_hp");
    readSearchParams(pvp, root);
    readRewardInfo(root);
    return pvp;
}

} // namespace pvpmenu
