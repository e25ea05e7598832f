#include "ccb/sceneparts/CCBScenePartsListGacha.h"

#include <algorithm>

#include "ccb/sceneparts/CCBScenePartsGachaMenuItem.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/GachaLayoutDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

constexpr int kNeverListedType = 9;
constexpr float kRowHeight = 70.f;
constexpr float kBaseHeight = 150.f;
constexpr float kNoteInX = 160.f;
constexpr float kNoteOutX = 480.f;

bool isListed(const GachaLayoutElementData& record, size_t groupSize, int64_t now)
{
    if (record.button_type == kNeverListedType) {
        return false;
    }
    return record.isOfferedAt(now, groupSize);
}

} // namespace

CCDictionary* CCBScenePartsListGacha::makeRowData(const GachaLayoutElementData& record, int index)
{
    CCDictionary* dict = CCDictionary::create();
    auto setInt = [dict](const char* key, int value) { dict->setObject(CCInteger::create(value), key); };
    auto setText = [dict](const char* key, const std::string& value) { dict->setObject(CCString::create(value), key); };
    setInt("index", index);
    setInt("type", record.button_type);
    const bool steps = record.button_type == 2;
    setInt("step1_gem", steps ? record.step1_gem : 0);
    setInt("step2_gem", steps ? record.step2_gem : 0);
    setInt("step3_gem", steps ? record.step3_gem : 0);
    setText("buttonName", record.button_name);
    setText("bannerFileName", record.banner_name);
    setText("description", record.description);
    setInt("cost", record.cost);
    setInt("remain_count", record.remain_count);
    setText("gachaid", record.gacha_id);
    setText("oddsfile", record.odds_file);
    setText("percent_page_text", record.percent_page_text);
    setText("next_valid_time", record.next_valid_time);
    setInt("left_free_times", record.left_free_times);
    dict->setObject(CCDouble::create(record.ten_time_discount), "ten_time_discount");
    setInt("box_gacha_item_cnt", record.box_gacha_item_cnt);
    setInt("box_gacha_reset_cost", record.box_gacha_reset_cost);
    setInt("box_gacha_max_item_count", record.box_gacha_max_item_count);

    CCDictionary* event = CCDictionary::create();
    event->setObject(CCString::create(record.gacha_id), "layoutId");
    event->setObject(CCString::create(record.banner_name), "bannerFileName");
    std::string period = record.timer_text;
    KvCommon::strReplace(period, "|", "\n");
    event->setObject(CCString::create(period), "periodInfo");
    event->setObject(CCString::create(record.remain_count != 0 ? std::to_string(record.remain_count) : "null"),
                     "remainCount");
    event->setObject(CCString::create(record.limit_date_text.empty()
                                          ? std::string("null")
                                          : DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSLISTGACHA_392_0",
                                                                                     nullptr),
                                                                   {record.limit_date_text})),
                     "limitDate");
    CCArray* events = CCArray::create();
    events->addObject(event);
    dict->setObject(events, "event");
    return dict;
}

void CCBScenePartsListGacha::contentMakeData()
{
    const int64_t now = KvCommon::getServerClock();
    int index = 0;
    for (const std::vector<GachaLayoutElementData>& group :
         GachaLayoutDataManager::sharedGachaLayoutManager()->getGroups()) {
        for (const GachaLayoutElementData& record : group) {
            if (isListed(record, group.size(), now)) {
                m_contentData->addObject(makeRowData(record, index++));
            }
        }
    }
}

void CCBScenePartsListGacha::reloadContentSize()
{
    setContentSize(CCSize(getContentSize().width, getContentCount() * kRowHeight + kBaseHeight));
}

void CCBScenePartsListGacha::setInitOffset()
{
    if (m_scrollView) {
        m_scrollView->setContentOffset(
            CCPoint(m_scrollView->maxContainerOffset().x, m_scrollView->minContainerOffset().y - 60.f), false);
    }
}

CCBScenePartsGachaMenuItem* CCBScenePartsListGacha::getRow(int index) const
{
    return dynamic_cast<CCBScenePartsGachaMenuItem*>(getChildByTag(index));
}

void CCBScenePartsListGacha::createAllCell()
{
    // Rows of an earlier build point at its freed dictionaries.
    std::vector<CCNode*> old;
    if (getChildren()) {
        for (CCObject* child : *getChildren()) {
            if (auto* row = dynamic_cast<CCBScenePartsGachaMenuItem*>(child)) {
                old.push_back(row);
            }
        }
    }
    for (CCNode* row : old) {
        row->removeFromParentAndCleanup(true);
    }

    const int count = getContentCount();
    float sum = 0.f;
    for (int n = count - 1; n >= 0; --n) {
        CCBScenePartsGachaMenuItem* row = CCBScenePartsGachaMenuItem::create();
        row->setVisible(true);
        row->setTag(n);
        row->setDelegate(this);
        const float overlap = row->make(dynamic_cast<CCDictionary*>(m_contentData->objectAtIndex(n)));
        addChild(row, n);
        const float height = row->getContentSize().height;
        row->setPosition(CCPoint(160.f, sum + height / 2 + 100.f));
        sum += height - (n == 0 ? 7.f : std::max(overlap, 0.f));
    }
    if (count == 0) {
        if (m_note) {
            m_note->setVisible(false);
        }
    } else {
        if (!m_note) {
            const std::string font = CCLocalizedString("LANGUAGEFONT_S", nullptr);
            m_note = CCLabelBMFont::create(CCLocalizedString("CCBSCENEPARTSLISTGACHA_224_0", nullptr), font.c_str());
            m_note->setTag(kNoteTag);
            m_note->setAnchorPoint(CCPoint(0.5f, 0.5f));
            m_note->setAlignment(kCCTextAlignmentLeft);
            addChild(m_note);
        }
        m_note->setPosition(CCPoint(kNoteInX, 50.f));
        m_note->setVisible(true);
    }
    reloadContentSize();
    setInitOffset();
}

void CCBScenePartsListGacha::runRow(CCObject* data, const char* timeline, bool show, float noteX)
{
    auto* dict = dynamic_cast<CCDictionary*>(data);
    CCBScenePartsGachaMenuItem* row = dict ? getRow(dict->intForKey("index")) : nullptr;
    if (!row) {
        return;
    }
    row->runAnimationsForSequenceNamed(timeline, 0.f);
    if (show) {
        row->setVisible(true);
    }
    friendrows::slideFooterOnLast(m_contentData, data, m_note, row, timeline, noteX);
}

void CCBScenePartsListGacha::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneIn", true, kNoteInX);
}

void CCBScenePartsListGacha::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneOut", false, kNoteOutX);
}

void CCBScenePartsListGacha::pressedListButton(CCDictionary* dict)
{
    if (!m_delegate || !dict) {
        return;
    }
    const int type = dict->intForKey("buttonType");
    const bool steps = type == 2;
    const int step1 = steps ? dict->intForKey("step1_gem") : 0;
    const int step2 = steps ? dict->intForKey("step2_gem") : 0;
    const int step3 = steps ? dict->intForKey("step3_gem") : 0;
    switch (dict->intForKey("buttonTag")) {
    case CCBScenePartsGachaMenuItem::kBannerTag:
        m_delegate->pressedListBanner(dict->stringForKey("layoutId").c_str());
        break;
    case CCBScenePartsGachaMenuItem::kDrawTag:
        m_delegate->pressedListGachaButoon(
            type, dict->intForKey("cost"), dict->stringForKey("buttonName"), dict->stringForKey("gachaid"),
            dict->stringForKey("next_valid_time"), dict->intForKey("left_free_times"), dict->intForKey("remain_count"),
            dict->doubleForKey("ten_time_discount"), step1, step2, step3, dict->intForKey("box_gacha_item_cnt"),
            dict->intForKey("box_gacha_reset_cost"), dict->intForKey("box_gacha_max_item_count"));
        break;
    case CCBScenePartsGachaMenuItem::kRatesTag:
        m_delegate->pressedListOffer(dict->stringForKey("oddsfile"), dict->stringForKey("gachaid"),
                                     dict->stringForKey("percent_page_text"));
        break;
    case CCBScenePartsGachaMenuItem::kDetailTag:
        m_delegate->pressedListDetail(
            type, dict->intForKey("cost"), dict->stringForKey("bannerFileName"), dict->stringForKey("description"),
            dict->stringForKey("buttonName"), dict->stringForKey("gachaid"), dict->stringForKey("remainCount"),
            dict->stringForKey("next_valid_time"), dict->intForKey("left_free_times"),
            dict->doubleForKey("ten_time_discount"), dict->intForKey("remain_count"), step1, step2, step3,
            dict->intForKey("box_gacha_item_cnt"), dict->intForKey("box_gacha_reset_cost"),
            dict->intForKey("box_gacha_max_item_count"));
        break;
    default:
        break;
    }
}
