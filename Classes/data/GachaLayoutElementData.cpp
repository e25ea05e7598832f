#include "data/GachaLayoutElementData.h"

#include "common/ContainedPath.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/GachaLayoutDataManager.h"
#include "engine/sprites/CCSprite.h"

void GachaLayoutElementData::parse(const picojson::object& element)
{
    const picojson::object& c = JsonRead::object(element, "config");
    gacha_id = JsonRead::str(c, "gacha_id");
    commence_date = JsonRead::num64(c, "commence_date");
    complete_date = JsonRead::num64(c, "complete_date");
    odds_file = JsonRead::str(c, "odds_file");
    banner_name = JsonRead::str(c, "banner_name");
    nobori_name = JsonRead::str(c, "nobori_name");
    timer_text = JsonRead::str(c, "timer_text");
    button_type = JsonRead::num(c, "button_type");
    button_name = JsonRead::str(c, "button_name");
    dl_name = JsonRead::str(c, "dl_name");
    title = JsonRead::str(c, "title");
    header = JsonRead::str(c, "header");
    footer = JsonRead::str(c, "footer");
    description = JsonRead::str(c, "description");
    percent_page_text = JsonRead::str(c, "percent_page_text");
    limit_date_text = JsonRead::str(c, "limit_date_text");
    remain_count = JsonRead::num(c, "remain_count");
    cost = JsonRead::num(c, "cost");
    next_valid_time = JsonRead::str(c, "next_valid_time");
    left_free_times = JsonRead::num(c, "left_free_times");
    ten_time_discount = JsonRead::real(c, "ten_time_discount");
    if (button_type == 2) {
        step1_gem = JsonRead::num(c, "step1_gem");
        step2_gem = JsonRead::num(c, "step2_gem");
        step3_gem = JsonRead::num(c, "step3_gem");
    }
    box_gacha_item_cnt = JsonRead::num(c, "box_gacha_item_cnt");
    box_gacha_reset_cost = JsonRead::num(c, "box_gacha_reset_cost");
    box_gacha_max_item_count = JsonRead::num(c, "box_gacha_max_item_count");
    thumbnail.clear();
    for (const picojson::value& t : JsonRead::array(element, "thumbnail")) {
        const picojson::object& o = JsonRead::asObject(t);
        thumbnail.push_back(GachaLayoutThumbnailData{JsonRead::num(o, "position"), JsonRead::str(o, "serialid")});
    }
}

bool GachaLayoutElementData::isOfferedAt(int64_t now, size_t groupSize) const
{
    constexpr int64_t kOpenDate = -1;
    if (commence_date == kOpenDate || complete_date == kOpenDate) {
        return groupSize < 2;
    }
    return now >= commence_date && now <= complete_date;
}

bool GachaLayoutElementData::hasUsablePackageName() const
{
    std::string joined;
    return dl_name.find('/') == std::string::npos &&
           ContainedPath::join(KvCommon::getCachePath(), dl_name + ".zip", joined);
}

std::string GachaLayoutElementData::packagePath() const { return KvCommon::getCachePath() + dl_name + ".zip"; }

engine::CCSprite* GachaLayoutElementData::getLayoutImage(const std::string& imageName) const
{
    if (!hasUsablePackageName()) {
        return nullptr;
    }
    engine::CCTexture2D* texture =
        KvCommon::getTextureFromZip(packagePath().c_str(), (dl_name + "/" + imageName).c_str());
    return texture ? engine::CCSprite::createWithTexture(texture) : nullptr;
}

engine::CCSprite* GachaLayoutElementData::getLayoutImageFromKey(const std::string& gachaId,
                                                                const std::string& imageName)
{
    GachaLayoutDataManager* manager = GachaLayoutDataManager::sharedGachaLayoutManager();
    for (const auto& group : manager->getGroups()) {
        for (const GachaLayoutElementData& element : group) {
            if (element.gacha_id != gachaId) {
                continue;
            }
            if (engine::CCSprite* sprite = element.getLayoutImage(imageName)) {
                return sprite;
            }
        }
    }
    return nullptr;
}
