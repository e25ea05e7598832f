#include "data/BannerManager.h"

#include <cmath>

#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterQuestData.h"
#include "data/SaveDataJson.h"

const char* const BANNER_DATA_ID = "banner_id";
const char* const BANNER_DATA_START_TIME = "start_time";
const char* const BANNER_DATA_END_TIME = "end_time";
const char* const BANNER_DATA_DL_BEFORE_STARTED = "dl_before_started";
const char* const BANNER_DATA_DEVICE = "device";
const char* const BANNER_DATA_NEEDS_QUEST_OPENED = "needs_quest_opened";
const char* const BANNER_DATA_IMAGE_FILE = "image_file";
const char* const BANNER_DATA_DESTINATION = "destination";

BannerManager* BannerManager::instance = nullptr;
std::vector<BannerData> BannerManager::m_banners;

namespace {

int64_t toTime(const picojson::value* v)
{
    if (!savejson::isNumber(v)) {
        return 0;
    }
    if (v->is<int64_t>()) {
        return v->get<int64_t>();
    }
    double d = std::trunc(v->get<double>());
    return d > -9.2e18 && d < 9.2e18 ? static_cast<int64_t>(d) : 0;
}

bool startsWith(const std::string& s, const char* prefix)
{
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace

BannerManager* BannerManager::sharedBannerManager()
{
    if (!instance) {
        instance = new BannerManager();
    }
    return instance;
}

void BannerManager::init(const picojson::array& banners)
{
    m_banners.clear();
    static const picojson::object kEmpty;
    for (const picojson::value& v : banners) {
        const picojson::object& o = v.is<picojson::object>() ? v.get<picojson::object>() : kEmpty;
        BannerData b;
        b.banner_id = savejson::intAt(o, BANNER_DATA_ID);
        b.start_time = toTime(savejson::find(o, BANNER_DATA_START_TIME));
        b.end_time = toTime(savejson::find(o, BANNER_DATA_END_TIME));
        b.dl_before_started = savejson::intAt(o, BANNER_DATA_DL_BEFORE_STARTED);
        b.device = savejson::intAt(o, BANNER_DATA_DEVICE);
        b.needs_quest_opened = savejson::intAt(o, BANNER_DATA_NEEDS_QUEST_OPENED);
        b.image_file = savejson::toString(savejson::find(o, BANNER_DATA_IMAGE_FILE));
        b.destination = savejson::toString(savejson::find(o, BANNER_DATA_DESTINATION));
        m_banners.push_back(b);
    }
}

void BannerManager::get(int64_t now, std::vector<BannerData>& out)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (const BannerData& b : m_banners) {
        if (!(b.start_time <= now && now < b.end_time)) {
            continue;
        }
        if (b.needs_quest_opened != 1 || !startsWith(b.destination, ":quest")) {
            out.push_back(b);
            continue;
        }
        std::vector<std::string> parts = split(b.destination, "@");
        if (parts.size() < 2) {
            out.push_back(b);
            continue;
        }
        MasterQuestData quest;
        master->getQuestData(parts[1].c_str(), &quest);
        MasterAreaData area;
        master->getAreaData(quest.area_id, &area);
        bool show = true;
        if (area.world_id == 1 || area.world_id == 4) {
            SaveQuestData saved;
            show = KvSaveDataManager::sharedSaveDataManager()->getQuestData(parts[1], &saved);
        } else if (area.world_id == 2) {
            show = canMoveToTheSpecialArea(area);
        }
        if (show) {
            out.push_back(b);
        }
    }
}

void BannerManager::get(std::vector<BannerData>& out)
{
    out.insert(out.end(), m_banners.begin(), m_banners.end());
}

void BannerManager::get(int bannerId, BannerData& out)
{
    for (const BannerData& b : m_banners) {
        if (b.banner_id == bannerId) {
            out = b;
        }
    }
}

bool BannerManager::canMoveToTheSpecialArea(const MasterAreaData& area)
{
    for (const MasterAreaData& open :
         KvMasterDataManager::sharedMasterDataManager()->getCurrentOpenedAreaDatas(area.world_id)) {
        if (open.id == area.id) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> BannerManager::split(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}
