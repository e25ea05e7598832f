#include "ccb/sceneparts/CCBScenePartsGachaMenuItem.h"

#include <algorithm>
#include <cstdlib>

#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/sceneparts/CCBScenePartsButtonDetail.h"
#include "ccb/sceneparts/CCBScenePartsButtonFukubiki.h"
#include "ccb/sceneparts/CCBScenePartsButtonPercent.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/GachaMenuRowParts.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

constexpr float kBannerOverlapBase = 51.f;
const ccColor3B kBlack{0, 0, 0};

using gacha_row::buttonSize;
using gacha_row::readPart;

std::string localized(const char* key)
{
    return CCLocalizedString(key, nullptr);
}

// A number the server wrote as text; 0 when it is none.
int64_t timeOf(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

CCLabelBMFont* addLabel(CCNode* parent, const std::string& text, const ccColor3B& colour)
{
    return gacha_row::addLabel(parent, text, "LANGUAGEFONT_M", colour);
}

} // namespace

void CCBScenePartsGachaMenuItem::readFields(CCDictionary* dict)
{
    m_buttonType = dict->intForKey("type");
    for (int i = 0; i < 3; ++i) {
        m_stepGem[i] = m_buttonType == 2 ? dict->intForKey("step" + std::to_string(i + 1) + "_gem") : 0;
    }
    m_cost = dict->intForKey("cost");
    m_description = dict->stringForKey("description");
    m_buttonName = dict->stringForKey("buttonName");
    m_bannerPath = "images/layout/" + dict->stringForKey("bannerFileName") + ".png";
    m_gachaId = dict->stringForKey("gachaid");
    m_oddsFile = dict->stringForKey("oddsfile");
    m_percentPageText = dict->stringForKey("percent_page_text");
    m_nextValidTime = dict->stringForKey("next_valid_time");
    m_leftFreeTimes = dict->intForKey("left_free_times");
    m_remainCount = dict->intForKey("remain_count");
    m_tenTimeDiscount = dict->doubleForKey("ten_time_discount");
    m_boxItemCount = dict->intForKey("box_gacha_item_cnt");
    m_boxResetCost = dict->intForKey("box_gacha_reset_cost");
    m_boxMaxItemCount = dict->intForKey("box_gacha_max_item_count");
}

float CCBScenePartsGachaMenuItem::make(CCDictionary* dict)
{
    setUserInfo(dict);
    const gacha_row::Layout layout{m_frame, m_frameSprite, m_content, m_bannerWidth, m_bannerHeight, m_detailWidth};
    gacha_row::addFrame(this, layout);
    if (!dict) {
        return -kBannerOverlapBase;
    }
    readFields(dict);

    float cursor = 0.f;
    auto* events = dynamic_cast<CCArray*>(dict->objectForKey("event"));
    auto* event = events && events->count() > 0 ? dynamic_cast<CCDictionary*>(events->objectAtIndex(0)) : nullptr;
    if (event) {
        gacha_row::placeBanner(layout, event, m_bannerPath,
                               m_buttonType == 0 ? "images/layout/banner_friend_01.png"
                                                 : "images/layout/banner_rare_01.png");
        m_detailButton = gacha_row::placeDetail(layout, this, kDetailTag);
        cursor = addNotes(event, -m_bannerHeight);
    }
    cursor = addDrawButton(cursor);
    cursor = addRatesButton(cursor);
    return gacha_row::fitFrame(this, layout, cursor);
}

float CCBScenePartsGachaMenuItem::addNotes(CCDictionary* event, float cursor)
{
    const std::string remain = event->stringForKey("remainCount");
    if (remain != "null") {
        m_remainCountText = remain;
        CCBScenePartsMessageText* text = CCBScenePartsMessageText::create();
        text->append(localized("CCBSCENEPARTSGACHAMENUITEM_197_0").c_str(), ccWHITE, kMTFontSizeM);
        text->append(remain.c_str(), ccYELLOW, kMTFontSizeM);
        text->append(localized("CCBSCENEPARTSGACHAMENUITEM_199_0").c_str(), ccWHITE, kMTFontSizeM);
        text->setAnchorPoint(CCPoint(0.5f, 0.5f));
        text->setPosition(CCPoint(145.f - m_detailWidth + 17.f, cursor - 2.f + 50.f));
        m_content->addChild(text);
        text->setVisible(true);
        cursor -= 2.f;
    }
    const std::string limit = event->stringForKey("limitDate");
    if (limit != "null") {
        CCLabelBMFont* label = addLabel(m_content, limit, ccWHITE);
        label->setAnchorPoint(CCPoint(0.f, 0.5f));
        label->setScale(0.8f);
        label->setPosition(CCPoint(-125.f, cursor - 2.f + 18.f));
        cursor -= 2.f;
    }
    const std::string period = event->stringForKey("periodInfo");
    if (period != "null") {
        std::string text = period;
        if (m_gachaId.compare(0, 3, "GA5") == 0) {
            text = m_cost < 1 ? localized("CCBSCENEPARTSGACHAMENUITEM_236_0")
                              : DataTextFormat::format(period, {int64_t{m_cost}});
        }
        CCLabelBMFont* shadow = addLabel(m_content, text, kBlack);
        const float height = shadow->getContentSize().height;
        shadow->setPosition(CCPoint(1.f, cursor - 2.f - height / 2 - 1.f));
        CCLabelBMFont* label = addLabel(m_content, text, ccWHITE);
        label->setPosition(CCPoint(0.f, cursor - 2.f - height / 2));
        cursor = cursor - 2.f - height;
    }
    return cursor;
}

float CCBScenePartsGachaMenuItem::addDrawButton(float cursor)
{
    auto* draw = readPart<CCBScenePartsButtonFukubiki>("interface/sceneparts/CCBScenePartsButtonFukubiki.ccbi");
    if (!draw) {
        return cursor;
    }
    const char* key = m_buttonType == 0 ? "CCBSCENEPARTSGACHAMENUITEM_275_0" : "CCBSCENEPARTSGACHAMENUITEM_277_0";
    draw->setString(DataTextFormat::format(localized(key), {m_buttonName}).c_str());
    draw->setDelegate(this);
    draw->runAnimationsForSequenceNamed("SceneIdle", 0.f);
    draw->setUserTag(kDrawTag);
    const float height = buttonSize(draw).height;
    draw->setPositionY(cursor - 2.f - height / 2);
    m_content->addChild(draw);
    m_drawButton = draw;
    if (m_buttonType == 0 || m_buttonType == 1) {
        if (CCBObjIconBadge* badge = CCBObjIconBadge::readObjFile()) {
            badge->setPosition(CCPoint(-90.f, 14.f));
            draw->addChild(badge);
            badge->setNumberString(isFreeDrawWaiting() ? "1" : "0");
        }
    }
    return cursor - 2.f - height;
}

float CCBScenePartsGachaMenuItem::addRatesButton(float cursor)
{
    if (m_buttonType != 1 || m_oddsFile.empty()) {
        return cursor;
    }
    auto* rates = readPart<CCBScenePartsButtonPercent>("interface/sceneparts/CCBScenePartsButtonPercent.ccbi");
    if (!rates) {
        return cursor;
    }
    rates->setString(localized("CCBSCENEPARTSGACHAMENUITEM_314_0").c_str());
    rates->setDelegate(this);
    rates->runAnimationsForSequenceNamed("SceneIdle", 0.f);
    rates->setUserTag(kRatesTag);
    const float height = buttonSize(rates).height;
    rates->setPositionY(cursor - 16.f - height / 2);
    rates->setVisible(false);
    m_content->addChild(rates);
    m_ratesButton = rates;
    return cursor - 16.f - height;
}

bool CCBScenePartsGachaMenuItem::isFreeDrawWaiting() const
{
    const int kind = m_buttonType == 0 ? 1 : 2;
    const int64_t now = KvCommon::getServerClock();
    if (DungeonClearInfo::getIsChangedGacha(kind)) {
        return DungeonClearInfo::getFreeTimes(kind) > 0 && timeOf(DungeonClearInfo::getNextFreeTime(kind)) < now;
    }
    return m_leftFreeTimes > 0 && timeOf(m_nextValidTime) < now;
}

void CCBScenePartsGachaMenuItem::pressedListButton(CCBScenePartsListButton* button)
{
    if (!m_delegate || !button) {
        return;
    }
    CCDictionary* dict = gacha_row::pressDictionary(
        button->getUserTag(), {m_buttonType, m_cost, m_buttonName, m_bannerPath, m_description, m_gachaId, m_oddsFile,
                               m_percentPageText, m_buttonType == 2 ? m_stepGem : nullptr});
    dict->setObject(CCString::create(m_remainCountText), "remainCount");
    dict->setObject(CCString::create(m_nextValidTime), "next_valid_time");
    dict->setObject(CCInteger::create(m_leftFreeTimes), "left_free_times");
    dict->setObject(CCInteger::create(m_remainCount), "remain_count");
    dict->setObject(CCDouble::create(m_tenTimeDiscount), "ten_time_discount");
    dict->setObject(CCInteger::create(m_boxItemCount), "box_gacha_item_cnt");
    dict->setObject(CCInteger::create(m_boxResetCost), "box_gacha_reset_cost");
    dict->setObject(CCInteger::create(m_boxMaxItemCount), "box_gacha_max_item_count");
    if (CCDictionary* info = button->getUserInfo()) {
        dict->setObject(CCString::create(info->stringForKey("layoutId")), "layoutId");
    }
    m_delegate->pressedListButton(dict);
}
