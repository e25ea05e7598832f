#include "ccb/sceneparts/CCBScenePartsPvpGachaMenuItem.h"

#include "battle/pvp/PvpGachaManager.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/sceneparts/CCBScenePartsButtonDetail.h"
#include "ccb/sceneparts/CCBScenePartsButtonFukubiki.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpFukubikiReset.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/GachaMenuRowParts.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const ccColor3B kBlack{0, 0, 0};

using gacha_row::addLabel;
using gacha_row::buttonSize;
using gacha_row::readPart;

} // namespace

std::string CCBScenePartsPvpGachaMenuItem::text(const char* number) const
{
    return CCLocalizedString((std::string(m_keyClass) + "_" + number).c_str(), "");
}

void CCBScenePartsPvpGachaMenuItem::readFields(CCDictionary* dict)
{
    m_buttonType = dict->intForKey("type");
    m_cost = dict->intForKey("cost");
    m_description = dict->stringForKey("description");
    m_buttonName = dict->stringForKey("buttonName");
    m_bannerPath = DataTextFormat::format("images/layout/%s.png", {dict->stringForKey("bannerFileName")});
    m_gachaId = dict->stringForKey("gachaid");
    m_oddsFile = dict->stringForKey("oddsfile");
    m_percentPageText = dict->stringForKey("percent_page_text");
}

float CCBScenePartsPvpGachaMenuItem::make(CCDictionary* dict)
{
    setUserInfo(dict);
    const gacha_row::Layout layout{m_frame, m_frameSprite, m_content, m_bannerWidth, m_bannerHeight, m_detailWidth};
    gacha_row::addFrame(this, layout);
    if (dict) {
        readFields(dict);
    }

    float y = 0.f;
    auto* events = dict ? dynamic_cast<CCArray*>(dict->objectForKey("event")) : nullptr;
    auto* event = events && events->count() > 0 ? dynamic_cast<CCDictionary*>(events->objectAtIndex(0)) : nullptr;
    if (event) {
        m_banner = gacha_row::placeBanner(layout, event, m_bannerPath, kDefaultBanner);
        m_detailButton = gacha_row::placeDetail(layout, this, kDetailTag);
        if (m_detailButton) {
            m_detailButton->setVisible(false);
        }
        y = addNotes(event, -m_bannerHeight);
    }
    y = addButtons(y);
    return gacha_row::fitFrame(this, layout, y);
}

float CCBScenePartsPvpGachaMenuItem::addNotes(CCDictionary* event, float y)
{
    const std::string remain = event->stringForKey("remainCount");
    if (remain != "null") {
        m_remainCount = remain;
        CCBScenePartsMessageText* note = CCBScenePartsMessageText::create();
        note->append(text("175_0_135").c_str(), ccWHITE, kMTFontSizeM);
        note->append(remain.c_str(), ccYELLOW, kMTFontSizeM);
        note->append(text("177_0_135").c_str(), ccWHITE, kMTFontSizeM);
        note->setAnchorPoint(CCPoint(0.5f, 0.5f));
        note->setPosition(CCPoint(145.f - m_detailWidth + 17.f, y - 2.f + 43.f));
        m_content->addChild(note);
        note->setVisible(true);
        y -= 2.f;
    }
    const std::string limit = event->stringForKey("limitDate");
    if (limit != "null") {
        CCLabelBMFont* label = addLabel(m_content, limit, "LANGUAGEFONT_M", ccWHITE);
        label->setAnchorPoint(CCPoint(0.f, 0.5f));
        label->setScale(0.8f);
        label->setPosition(CCPoint(-125.f, y - 2.f + 18.f));
        y -= 2.f;
    }
    const std::string period = event->stringForKey("periodInfo");
    if (period != "null") {
        const PvpGachaManager* gacha = PvpGachaManager::getInstance();
        const std::string end = gacha ? gacha->getPvpNowGachaEndDate() : std::string();
        CCLabelBMFont* head = addLabel(m_content, DataTextFormat::format(text("207_0_135"), {end}), "LANGUAGEFONT_S",
                                       ccYELLOW);
        const float headHeight = head->getContentSize().height;
        head->setPosition(CCPoint(1.f, y - headHeight / 2));
        const float top = y - headHeight - 2.f;
        CCLabelBMFont* shadow = addLabel(m_content, period, "LANGUAGEFONT_M", kBlack);
        const float height = shadow->getContentSize().height;
        shadow->setPosition(CCPoint(1.f, top - height / 2 - 1.f));
        CCLabelBMFont* label = addLabel(m_content, period, "LANGUAGEFONT_M", ccWHITE);
        label->setPosition(CCPoint(0.f, top - height / 2));
        y = top - height;
    }
    return y;
}

float CCBScenePartsPvpGachaMenuItem::addButtons(float y)
{
    if (auto* draw = readPart<CCBScenePartsButtonFukubiki>("interface/sceneparts/CCBScenePartsButtonFukubiki.ccbi")) {
        draw->setString(DataTextFormat::format(text("261_00_135"), {m_buttonName}).c_str());
        draw->runAnimationsForSequenceNamed("SceneIdle", 0.f);
        draw->setUserTag(kDrawTag);
        draw->setDelegate(this);
        const float height = buttonSize(draw).height;
        draw->setPositionY(y - 2.f - height / 2);
        m_content->addChild(draw);
        m_drawButton = draw;
        y = y - 2.f - height;
        if (CCBObjIconBadge* badge = CCBObjIconBadge::readObjFile()) {
            const PvpGachaManager* gacha = PvpGachaManager::getInstance();
            const int cost = gacha ? gacha->getPvpOneGachaUsePoint() : 0;
            // No draw is paid for at no cost: the badge shows "0", which hides it.
            const int draws = cost > 0 ? gacha->getPvpGachaPoint() / cost : 0;
            badge->setPosition(CCPoint(-90.f, 14.f));
            draw->addChild(badge);
            badge->setNumberString(std::to_string(draws));
            m_badge = badge;
        }
    }
    if (auto* reset = readPart<CCBScenePartsButtonPvpFukubikiReset>(CCBScenePartsButtonPvpFukubikiReset::kFile)) {
        reset->setString(DataTextFormat::format(text("284_00_135"), {m_buttonName}).c_str());
        reset->runAnimationsForSequenceNamed("SceneIdle", 0.f);
        reset->setUserTag(kResetTag);
        reset->setDelegate(this);
        const PvpGachaManager* gacha = PvpGachaManager::getInstance();
        if (!(gacha && gacha->getCanResetBox()) && reset->getButtonObj()) {
            reset->getButtonObj()->setTouchEnabled(false);
            reset->getButtonObj()->setEnabled(false);
        }
        const float height = buttonSize(reset).height;
        reset->setPositionY(y - 10.f - height / 2);
        m_content->addChild(reset);
        m_resetButton = reset;
        y = y - 10.f - height;
    }
    CCLabelBMFont* note = addLabel(m_content, text("317_00_135"), "LANGUAGEFONT_M", ccWHITE);
    const float height = note->getContentSize().height;
    note->setPosition(CCPoint(0.f, y - 5.f - height / 2));
    return y - 5.f - height;
}

void CCBScenePartsPvpGachaMenuItem::pressedListButton(CCBScenePartsListButton* button)
{
    if (!m_delegate || !button) {
        return;
    }
    CCDictionary* dict =
        gacha_row::pressDictionary(button->getUserTag(), {m_buttonType, m_cost, m_buttonName, m_bannerPath,
                                                          m_description, m_gachaId, m_oddsFile, m_percentPageText});
    dict->setObject(CCString::create(m_remainCount), "remainCount");
    if (CCDictionary* info = button->getUserInfo()) {
        if (CCObject* layout = info->objectForKey("layoutId")) {
            dict->setObject(layout, "layoutId");
        }
    }
    m_delegate->pressedListButton(dict);
}
