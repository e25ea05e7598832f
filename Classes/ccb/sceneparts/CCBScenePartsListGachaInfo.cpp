#include "ccb/sceneparts/CCBScenePartsListGachaInfo.h"

#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/GachaLayoutDataManager.h"
#include "engine/base/CCClock.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr float kGap = 3.f;
constexpr int kBannerFromFolder = 9;  // button type whose banner is a plain layout image
constexpr int64_t kNoTime = -1;
const char* const kPeriodFont = "font/BF_UIMenu_S.fnt";
const char* const kSystemFont = "Helvetica";

const GachaLayoutElementData* findElement(const std::string& gachaId)
{
    for (const auto& group : GachaLayoutDataManager::sharedGachaLayoutManager()->getGroups()) {
        for (const GachaLayoutElementData& element : group) {
            if (element.gacha_id == gachaId) {
                return &element;
            }
        }
    }
    return nullptr;
}

void appendLocalTime(std::vector<DataTextFormat::Arg>& args, int64_t seconds)
{
    const std::tm t = Clock::localTime(static_cast<time_t>(seconds));
    args.insert(args.end(), {int64_t{t.tm_mon + 1}, int64_t{t.tm_mday}, int64_t{t.tm_hour}, int64_t{t.tm_min}});
}

CCNode* systemLabel(const std::string& text, float size)
{
    return text.empty() ? nullptr : CCLabelTTF::create(text.c_str(), kSystemFont, size);
}

} // namespace

std::string CCBScenePartsListGachaInfo::periodText(int64_t commence, int64_t complete)
{
    std::vector<DataTextFormat::Arg> args;
    appendLocalTime(args, commence);
    appendLocalTime(args, complete);
    return DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSLISTGACHAINFO_132_0", nullptr), args);
}

void CCBScenePartsListGachaInfo::createList(const std::string& gachaId)
{
    m_gachaId = gachaId;
    startStack();
    const GachaLayoutElementData* element = findElement(gachaId);
    if (element) {
        CCSprite* banner = element->button_type == kBannerFromFolder
                               ? CCSprite::create(("images/layout/" + element->banner_name + ".png").c_str())
                               : GachaLayoutElementData::getLayoutImageFromKey(gachaId, element->banner_name);
        stack(banner, kGap);
        if (element->commence_date != kNoTime && element->complete_date != kNoTime) {
            const std::string period = periodText(element->commence_date, element->complete_date);
            stack(CCLabelBMFont::create(period.c_str(), kPeriodFont), kGap);
        }
        stack(systemLabel(element->header, 16.f), kGap);
        stack(systemLabel(element->footer, 12.f), kGap);
    }
    finishStack();
}
