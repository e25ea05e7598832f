#include "ccb/scene/gacha/GachaDrawParts.h"

#include <algorithm>
#include <cstdlib>

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "common/KvMacro.h"
#include "data/DungeonClearInfo.h"
#include "data/GachaLayoutDataManager.h"
#include "data/GachaResultData.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"

namespace gacha_draw {

namespace {
const engine::ccColor3B kGachaDrawPartsYellow = {255, 240, 0};
constexpr int kAssetPack = 1;
}

std::string text(const char* key, const std::vector<Arg>& args)
{
    return KvMacro::formatCounted(CCLocalizedString(key, ""), args);
}

int64_t decimalSeconds(const std::string& value) { return std::strtoll(value.c_str(), nullptr, 10); }

int secondsUntil(const std::string& next)
{
    const int64_t left = decimalSeconds(next) - KvCommon::getServerClock();
    return static_cast<int>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

void colourButton(DialogObj* dialog, const char* name)
{
    if (CCBDialogBtnObj* button = dialog ? dialog->getChildContentsByName(name) : nullptr) {
        button->setStringColor(kGachaDrawPartsYellow);
    }
}

bool drawAssetsMissing()
{
    CCBSceneAssetsDownload::setPackId(kAssetPack);
    return CCBSceneAssetsDownload::checkAssetsVersion();
}

void storeDrawResult(const picojson::value& reply, int type, int count)
{
    GachaResultData::initGachaState(type, count, JsonRead::num(JsonRead::object(reply, "info"), "stage"));
    if (const picojson::value* maps = JsonRead::get(reply, "magicmap"); maps && maps->is<picojson::object>()) {
        GachaResultData::parseMapData(GachaResultData::mapDataList, maps->get<picojson::object>());
    }
    GachaResultData::setOmakeResultMessage(JsonRead::str(JsonRead::object(reply, "omake"), "message"));
}

void storeFreeDraws(int kind, const std::string& gachaId, const std::string& next, int times)
{
    DungeonClearInfo::setFreeGachaData(kind, next, times);
    DungeonClearInfo::setIsChangedGacha(kind, true);
    auto& freeDraws = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap;
    if (auto entry = freeDraws.find(gachaId); entry != freeDraws.end()) {
        entry->second = next + "+" + std::to_string(times);
    }
}

bool storeLayoutReply(const picojson::value& reply)
{
    const picojson::value* layout = JsonRead::get(reply, "gachalayout");
    if (!layout || !layout->is<picojson::object>()) {
        return false;
    }
    GachaLayoutDataManager* layouts = GachaLayoutDataManager::sharedGachaLayoutManager();
    layouts->parseGachaLayoutData(layout->get<picojson::object>());
    layouts->checkVersion();
    return true;
}

void takeBoxPrize()
{
    if (engine::CCDictionary* selected = CCBSceneGacha::selectedGachaLayout) {
        const int items = selected->intForKey("box_gacha_item_cnt");
        if (items > 0) {
            selected->setObject(engine::CCInteger::create(items - 1), "box_gacha_item_cnt");
        }
    }
}

} // namespace gacha_draw
