#include "ccb/sceneparts/CCBScenePartsListDialTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonDial.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {

const char* const kRowFile = "interface/sceneparts/CCBScenePartsButtonDial.ccbi";
constexpr float kFirstRowY = 60.f;
constexpr float kCursorShift = 14.f;
constexpr float kRowHalf = 16.f;
constexpr float kLineHalfWidth = 100.f;
constexpr float kMaxFitSeconds = 0.3f;

CCDictionary* dummyLeader()
{
    CCDictionary* leader = CCDictionary::create();
    leader->setObject(CCString::create("CH000000"), "serialid");
    for (const char* key : {"lv", "skill_lv", "exp", "hpPlus", "atkPlus", "healPlus", "favorite"}) {
        leader->setObject(CCInteger::create(0), key);
    }
    return leader;
}

} // namespace

CCBScenePartsListDialTest::~CCBScenePartsListDialTest()
{
    CC_SAFE_RELEASE(m_rows);
}

void CCBScenePartsListDialTest::onEnter()
{
    CCBScenePartslListContainer::onEnter();
    m_centre = CCPoint(320.f, -60.f);
    m_radius = 133.f;
}

void CCBScenePartsListDialTest::contentMakeData()
{
    for (int i = 0; i < kEntryCount; ++i) {
        CCDictionary* entry = CCDictionary::create();
        entry->setObject(CCInteger::create(i), "index");
        entry->setObject(CCInteger::create(0), "friend");
        entry->setObject(CCString::create(CCLocalizedString("CCBSCENEPARTSLISTDIALTEST_392_0", nullptr)), "name");
        entry->setObject(CCInteger::create(0), "region");
        entry->setObject(dummyLeader(), "leader");
        m_contentData->addObject(entry);
    }
}

void CCBScenePartsListDialTest::reloadContentSize()
{
    m_buttonNum = getContentCount();
    m_scrollView = dynamic_cast<CCScrollView*>(getParent());
    setContentSize(CCSize(getContentSize().width, m_buttonNum * kRowPitch + 188.f));
}

CCBScenePartsButtonDial* CCBScenePartsListDialTest::rowAt(unsigned int k) const
{
    return m_rows ? dynamic_cast<CCBScenePartsButtonDial*>(m_rows->objectAtIndex(k)) : nullptr;
}

void CCBScenePartsListDialTest::createAllCell()
{
    if (!m_rows) {
        m_rows = CCArray::create();
        m_rows->retain();
    }
    for (unsigned int k = 0; k < m_rows->count(); ++k) {
        static_cast<CCNode*>(m_rows->objectAtIndex(k))->removeFromParentAndCleanup(true);
    }
    m_rows->removeAllObjects();
    for (int i = 0; i < getContentCount(); ++i) {
        auto* row = dynamic_cast<CCBScenePartsButtonDial*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kRowFile));
        if (!row) {
            continue;
        }
        const float y = kFirstRowY + kRowPitch * i;
        row->setVisible(false);
        row->setTag(i);
        row->setPosition(CCPoint(0.f, y));
        row->setDelegate(this);
        row->setUserInfo(static_cast<CCDictionary*>(m_contentData->objectAtIndex(i)));
        if (CCLabelTTF* name = row->getUserName()) {
            name->setString(("[" + std::to_string(i) + "] y:" + std::to_string(static_cast<int>(y))).c_str());
        }
        addChild(row);
        m_rows->addObject(row);
        row->pauseSchedulerAndActions();
    }
}

void CCBScenePartsListDialTest::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    auto* entry = dynamic_cast<CCDictionary*>(data);
    if (auto* row = entry ? dynamic_cast<CCBScenePartsButtonDial*>(getChildByTag(entry->intForKey("index"))) : nullptr) {
        row->runAnimationsForSequenceNamed("SceneIn", 0.f);
        row->setVisible(true);
    }
}

void CCBScenePartsListDialTest::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    auto* entry = dynamic_cast<CCDictionary*>(data);
    if (auto* row = entry ? dynamic_cast<CCBScenePartsButtonDial*>(getChildByTag(entry->intForKey("index"))) : nullptr) {
        row->runAnimationsForSequenceNamed("SceneOut", 0.f);
    }
}

void CCBScenePartsListDialTest::pressedListButton(CCBScenePartsListButton* button)
{
    auto* view = dynamic_cast<CCScrollView*>(getParent());
    auto* listView = dynamic_cast<CCBScenePartsListScrollView*>(view);
    auto* row = dynamic_cast<CCBScenePartsButtonDial*>(button);
    if (!view || !row || (listView && listView->getMoveFlag()) || row->getSelect()) {
        return;
    }
    fitScrollView(view, kFirstRowY - row->getPositionY());
}

void CCBScenePartsListDialTest::fitScrollView(CCScrollView* view, float y)
{
    if (!view) {
        return;
    }
    const float target = std::trunc((y - kRowHalf) / kRowPitch) * kRowPitch;
    const float distance = std::fabs(target - std::trunc(getPositionY()));
    view->setContentOffsetInDuration(CCPoint(0.f, target), std::min(distance / 100.f, kMaxFitSeconds));
}

void CCBScenePartsListDialTest::fitScrollView(CCScrollView* view)
{
    fitScrollView(view, getPositionY());
}

void CCBScenePartsListDialTest::checkCursor(CCScrollView*)
{
    if (!m_rows) {
        return;
    }
    const int n = std::abs(static_cast<int>(std::trunc((getPositionY() - kRowHalf) / kRowPitch)));
    for (unsigned int k = 0; k < m_rows->count(); ++k) {
        CCBScenePartsButtonDial* row = rowAt(k);
        const int at = static_cast<int>(k);
        if (CCNode* offset = row ? row->getOffsetNode() : nullptr) {
            offset->setPositionY(at < n ? -kCursorShift : at > n ? kCursorShift : 0.f);
        }
        if (row) {
            row->setSelect(at == n);
        }
    }
}

std::vector<CCPoint> CCBScenePartsListDialTest::checkCrclCls(const CCPoint& p1, const CCPoint& p2,
                                                            const CCPoint& centre, float radius)
{
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    const float fx = p1.x - centre.x;
    const float fy = p1.y - centre.y;
    const float a = dx * dx + dy * dy;
    const float b = 2.f * (fx * dx + fy * dy);
    const float c = fx * fx + fy * fy - radius * radius;
    const float disc = b * b - 4.f * a * c;
    if (a == 0.f || disc < 0.f) {
        return {};
    }
    auto at = [&](float t) { return CCPoint(p1.x + t * dx, p1.y + t * dy); };
    if (disc == 0.f) {
        return {at(-b / (2.f * a))};
    }
    const float root = std::sqrt(disc);
    return {at((-b - root) / (2.f * a)), at((-b + root) / (2.f * a))};
}

void CCBScenePartsListDialTest::updateOffset(const CCPoint& centre, float radius)
{
    if (!m_rows) {
        return;
    }
    auto* view = dynamic_cast<CCScrollView*>(getParent());
    const float scrolled = view ? view->getContentOffset().y : 0.f;
    for (unsigned int k = 0; k < m_rows->count(); ++k) {
        CCBScenePartsButtonDial* row = rowAt(k);
        CCNode* offset = row ? row->getOffsetNode() : nullptr;
        if (!offset) {
            continue;
        }
        const CCPoint p(row->getPositionX(), row->getPositionY() + offset->getPositionY());
        const float lineY = -p.y - scrolled;
        float x = centre.x + radius;
        for (const CCPoint& q : checkCrclCls(CCPoint(p.x - kLineHalfWidth, lineY), CCPoint(p.x + kLineHalfWidth, lineY),
                                             centre, radius)) {
            x = std::min(x, q.x);
        }
        offset->setPositionX(x);
    }
}

void CCBScenePartsListDialTest::updateScrollview(CCScrollView* view)
{
    checkCursor(view);
    updateOffset(m_centre, m_radius);
}

void CCBScenePartsListDialTest::myUpdate()
{
    if (m_rows && getParent()) {
        updateScrollview(dynamic_cast<CCScrollView*>(getParent()));
    }
}

void CCBScenePartsListDialTest::test()
{
    updateOffset(m_centre, m_radius);
}
