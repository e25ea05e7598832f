#include "ccb/sceneparts/CCBScenePartsTutorialListGacha.h"

#include <algorithm>
#include <vector>

#include "ccb/sceneparts/CCBScenePartsTutorialGachaMenuItem.h"
#include "common/KvCommon.h"
#include "data/GachaLayoutDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScrollView.h"

using namespace engine;

namespace {

constexpr int kNeverListedType = 1;
constexpr int kFriendDraw = 0;
constexpr int kTutorialDraw = 9;
constexpr float kRowX = 160.f;
constexpr float kFirstRowY = 20.f;
constexpr float kBottomMargin = 60.f;
constexpr float kCursorBelowButton = 34.f;
constexpr float kCursorBelowTwoLines = 7.f;
const CCSize kCursorFrame(205.f, 45.f);

CCDictionary* makeEntry(const GachaLayoutElementData& record, int index, const std::string& period)
{
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCInteger::create(index), "index");
    dict->setObject(CCInteger::create(record.button_type), "type");
    dict->setObject(CCString::create(record.button_name), "buttonName");
    dict->setObject(CCString::create(record.banner_name), "bannerFileName");
    dict->setObject(CCString::create(record.description), "description");
    CCDictionary* event = CCDictionary::create();
    event->setObject(CCString::create(record.gacha_id), "layoutId");
    event->setObject(CCString::create(record.banner_name), "bannerFileName");
    std::string lines = period;
    KvCommon::strReplace(lines, "|", "\n");
    event->setObject(CCString::create(lines), "periodInfo");
    CCArray* events = CCArray::create();
    events->addObject(event);
    dict->setObject(events, "event");
    return dict;
}

} // namespace

void CCBScenePartsTutorialListGacha::contentMakeData()
{
    const int64_t now = KvCommon::getServerClock();
    int index = 0;
    for (const std::vector<GachaLayoutElementData>& group :
         GachaLayoutDataManager::sharedGachaLayoutManager()->getGroups()) {
        for (const GachaLayoutElementData& record : group) {
            if (record.button_type == kNeverListedType || !record.isOfferedAt(now, group.size())) {
                continue;
            }
            const std::string period = record.button_type == kFriendDraw ? record.timer_text : std::string();
            if (index == 0 && m_barPosition < 0) {
                const size_t bar = period.find('|');
                m_barPosition = bar == std::string::npos ? -1 : static_cast<int>(bar);
            }
            m_contentData->addObject(makeEntry(record, index++, period));
        }
    }
}

void CCBScenePartsTutorialListGacha::reloadContentSize()
{
    setContentSize(CCSize(getContentSize().width, m_cellHeight));
}

void CCBScenePartsTutorialListGacha::setInitOffset()
{
    if (m_scrollView) {
        m_scrollView->setContentOffset(
            CCPoint(m_scrollView->maxContainerOffset().x, m_scrollView->minContainerOffset().y), false);
    }
}

CCBScenePartsTutorialGachaMenuItem* CCBScenePartsTutorialListGacha::getRow(int index) const
{
    return dynamic_cast<CCBScenePartsTutorialGachaMenuItem*>(getChildByTag(index));
}

void CCBScenePartsTutorialListGacha::createAllCell()
{
    // Rows of an earlier build point at its freed dictionaries.
    std::vector<CCNode*> old;
    if (getChildren()) {
        for (CCObject* child : *getChildren()) {
            if (auto* row = dynamic_cast<CCBScenePartsTutorialGachaMenuItem*>(child)) {
                old.push_back(row);
            }
        }
    }
    for (CCNode* row : old) {
        row->removeFromParentAndCleanup(true);
    }
    m_naviCursor = nullptr;

    float sum = kFirstRowY;
    for (int n = getContentCount() - 1; n >= 0; --n) {
        CCBScenePartsTutorialGachaMenuItem* row = CCBScenePartsTutorialGachaMenuItem::create();
        row->setVisible(true);
        row->setTag(n);
        row->setDelegate(this);
        const float overlap = row->make(dynamic_cast<CCDictionary*>(m_contentData->objectAtIndex(n)));
        addChild(row, n);
        if (row->getButtonType() == kTutorialDraw && row->getButtonParts()) {
            const CCPoint button = row->getButtonPosition();
            const float below = kCursorBelowButton + (m_barPosition >= 0 ? kCursorBelowTwoLines : 0.f);
            if (CCNode* cursor = CCBScenePartsTutorialGachaMenuItem::addNavigationCursol(row, kCursorFrame)) {
                cursor->setPosition(CCPoint(button.x, button.y - below));
                cursor->setVisible(false);
                m_naviCursor = cursor;
            }
        }
        const float height = row->getContentSize().height;
        row->setPosition(CCPoint(kRowX, sum + height / 2));
        sum += height - (n == 0 ? 7.f : std::max(overlap, 0.f));
    }
    m_cellHeight = sum + kBottomMargin;
    reloadContentSize();
    setInitOffset();
}

void CCBScenePartsTutorialListGacha::pressedListButton(CCDictionary* dict)
{
    if (!m_delegate || !dict || dict->intForKey("buttonTag") != CCBScenePartsTutorialGachaMenuItem::kDrawTag) {
        return;
    }
    m_delegate->pressedListGachaButoon(dict->intForKey("buttonType"), dict->stringForKey("buttonName"));
}
