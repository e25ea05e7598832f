#include "ccb/sceneparts/CCBScenePartsListPvpGacha.h"

#include <algorithm>
#include <vector>

#include "battle/pvp/PvpGachaManager.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaMenuItem.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaPrize.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"

using namespace engine;

namespace {

constexpr int64_t kOpenDate = -1;
constexpr float kRowHeight = 70.f;
constexpr float kBaseHeight = 320.f;

bool isListed(const PvpGachaLayoutElementData& layout, size_t groupSize, int64_t now)
{
    if (layout.commence_date == kOpenDate || layout.complete_date == kOpenDate) {
        return groupSize == 1;
    }
    return now >= layout.commence_date && now <= layout.complete_date;
}

} // namespace

CCDictionary* CCBScenePartsListPvpGacha::makeRowData(const PvpGachaLayoutElementData& layout, int index)
{
    CCDictionary* dict = CCDictionary::create();
    auto setInt = [dict](const char* key, int value) { dict->setObject(CCInteger::create(value), key); };
    auto setText = [dict](const char* key, const std::string& value) { dict->setObject(CCString::create(value), key); };
    setInt("index", index);
    setInt("type", layout.button_type);
    setText("buttonName", layout.button_name);
    setText("bannerFileName", layout.banner_name);
    setText("description", layout.description);
    setInt("cost", layout.cost);
    setInt("remain_count", layout.remain_count);
    setText("gachaid", layout.gacha_id);
    setText("oddsfile", layout.odds_file);
    setText("percent_page_text", layout.percent_page_text);

    CCDictionary* event = CCDictionary::create();
    event->setObject(CCString::create(layout.gacha_id), "layoutId");
    event->setObject(CCString::create(layout.banner_name), "bannerFileName");
    std::string period = layout.timer_text;
    KvCommon::strReplace(period, "|", "\n");
    event->setObject(CCString::create(period), "periodInfo");
    event->setObject(CCString::create(layout.remain_count != 0 ? std::to_string(layout.remain_count) : "null"),
                     "remainCount");
    event->setObject(CCString::create(layout.limit_date_text.empty()
                                          ? std::string("null")
                                          : DataTextFormat::format(
                                                CCLocalizedString("CCBSCENEPARTSLISTPVPGACHA_381_00_135", ""),
                                                {layout.limit_date_text})),
                     "limitDate");
    CCArray* events = CCArray::create();
    events->addObject(event);
    dict->setObject(events, "event");
    return dict;
}

void CCBScenePartsListPvpGacha::contentMakeData()
{
    const PvpGachaManager* gacha = PvpGachaManager::getInstance();
    if (!gacha) {
        return;
    }
    const int64_t now = KvCommon::getServerClock();
    int index = 0;
    for (const std::vector<PvpGachaLayoutElementData>& group : gacha->getPvpGachaLayoutList()) {
        for (const PvpGachaLayoutElementData& layout : group) {
            if (isListed(layout, group.size(), now)) {
                m_contentData->addObject(makeRowData(layout, index++));
            }
        }
    }
}

void CCBScenePartsListPvpGacha::reloadContentSize()
{
    setContentSize(CCSize(getContentSize().width, getContentCount() * kRowHeight + kBaseHeight + m_prizeFrameHeight));
}

CCBScenePartsPvpGachaMenuItem* CCBScenePartsListPvpGacha::getRow(int index) const
{
    return dynamic_cast<CCBScenePartsPvpGachaMenuItem*>(getChildByTag(index));
}

void CCBScenePartsListPvpGacha::createAllCell()
{
    // Rows and the panel of an earlier build point at its freed dictionaries and contents.
    std::vector<CCNode*> old;
    if (getChildren()) {
        for (CCObject* child : *getChildren()) {
            if (dynamic_cast<CCBScenePartsPvpGachaMenuItem*>(child) || child == m_prize) {
                old.push_back(static_cast<CCNode*>(child));
            }
        }
    }
    for (CCNode* node : old) {
        node->removeFromParentAndCleanup(true);
    }
    m_prize = dynamic_cast<CCBScenePartsPvpGachaPrize*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpGachaPrize::kFile));
    m_prizeFrameHeight = 0.f;
    if (m_prize) {
        m_prize->setRewards();
        m_prizeFrameHeight = m_prize->getFrameHeight();
        addChild(m_prize);
    }

    const int count = getContentCount();
    float y = m_prizeFrameHeight - 33.f;
    float firstHeight = 0.f;  // no row: as if row 0 were 0 points high
    for (int n = count - 1; n >= 0; --n) {
        CCBScenePartsPvpGachaMenuItem* row = CCBScenePartsPvpGachaMenuItem::create();
        row->setVisible(true);
        row->setTag(n);
        row->setDelegate(this);
        const float overlap = std::max(row->make(dynamic_cast<CCDictionary*>(m_contentData->objectAtIndex(n))), 0.f);
        addChild(row, n);
        const float height = row->getContentSize().height;
        row->setPosition(CCPoint(160.f, y + height / 2 + 100.f));
        y += height - (n == 0 ? 7.f : overlap);
        if (n == 0) {
            firstHeight = height;
        }
    }
    if (m_prize) {
        m_prize->setPosition(CCPoint(160.f, m_prizeFrameHeight - firstHeight - 120.f));
    }
    reloadContentSize();
}

void CCBScenePartsListPvpGacha::pressedListButton(CCDictionary* dict)
{
    if (!m_delegate || !dict) {
        return;
    }
    switch (dict->intForKey("buttonTag")) {
    case CCBScenePartsPvpGachaMenuItem::kBannerTag:
        m_delegate->pressedListBanner(dict->stringForKey("layoutId"));
        break;
    case CCBScenePartsPvpGachaMenuItem::kDrawTag:
        m_delegate->pressedListPvpGachaButton(dict->intForKey("buttonType"), dict->intForKey("cost"),
                                              dict->stringForKey("buttonName"), dict->stringForKey("gachaid"));
        break;
    case CCBScenePartsPvpGachaMenuItem::kOddsTag:
        m_delegate->pressedListOffer(dict->stringForKey("oddsfile"), dict->stringForKey("gachaid"),
                                     dict->stringForKey("percent_page_text"));
        break;
    case CCBScenePartsPvpGachaMenuItem::kDetailTag:
        m_delegate->pressedListDetail(dict->intForKey("buttonType"), dict->intForKey("cost"),
                                      dict->stringForKey("bannerFileName"), dict->stringForKey("description"),
                                      dict->stringForKey("buttonName"), dict->stringForKey("gachaid"),
                                      dict->stringForKey("remainCount"));
        break;
    case CCBScenePartsPvpGachaMenuItem::kResetTag:
        m_delegate->pressedListPvpGachaButton(kResetButtonType, kResetButtonType, dict->stringForKey("buttonName"),
                                              dict->stringForKey("gachaid"));
        break;
    default:
        break;
    }
}
