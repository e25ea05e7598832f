#include "ccb/sceneparts/CCBScenePartsCommonListView.h"

#include <algorithm>
#include <vector>

#include "engine/actions/CCActions.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCTouch.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;

CCBScenePartsCommonListView::~CCBScenePartsCommonListView()
{
    m_container = nullptr;
}

void CCBScenePartsCommonListView::onEnter()
{
    CCBScenePartsListScrollView::onEnter();
    m_container = getContainer();
}

CCNode* CCBScenePartsCommonListView::container()
{
    if (!m_container) {
        m_container = getContainer();
    }
    return m_container;
}

void CCBScenePartsCommonListView::addListItem(CCNode* node)
{
    if (!node || !container()) {
        return;
    }
    m_container->addChild(node, m_itemCount, m_itemCount);
    ++m_itemCount;
}

void CCBScenePartsCommonListView::initListItem()
{
    if (container()) {
        m_container->removeAllChildrenWithCleanup(false);
    }
    m_itemCount = 0;
}

void CCBScenePartsCommonListView::createList(int topMargin)
{
    m_topMargin = topMargin;
    m_rowCount = m_perRow > 0 ? (m_itemCount + m_perRow - 1) / m_perRow : 0;
    if (!container()) {
        return;
    }
    m_container->setContentSize(CCSize(m_itemCount * m_cellSize.width, topMargin + m_cellSize.height));
    setContentOffset(CCPoint(maxContainerOffset().x, minContainerOffset().y), false);
    m_pageNo = 0;
}

void CCBScenePartsCommonListView::initList(int perRow, const CCSize& cellSize, int topMargin)
{
    m_perRow = perRow;
    m_cellSize = cellSize;
    createList(topMargin);
    layoutGrid(cellSize.width * 0.5f, cellSize.height * 0.5f);
}

// The children in tag order, at most as many as the item count: a child removed or retagged
// without a reset leaves the layout short rather than searching on.
void CCBScenePartsCommonListView::layoutGrid(float x0, float y0)
{
    CCArray* children = getThumbnailList();
    if (!children || m_perRow <= 0) {
        return;
    }
    std::vector<CCNode*> nodes;
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
        if (node->getTag() >= 0) {
            nodes.push_back(node);
        }
    }
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const CCNode* a, const CCNode* b) { return a->getTag() < b->getTag(); });
    if (static_cast<int>(nodes.size()) > m_itemCount) {
        nodes.resize(m_itemCount);
    }
    const float height = m_container->getContentSize().height;
    for (size_t k = 0; k < nodes.size(); ++k) {
        const int column = static_cast<int>(k) % m_perRow;
        const int row = static_cast<int>(k) / m_perRow;
        nodes[k]->setPosition(CCPoint(static_cast<int>(x0) + column * m_cellSize.width,
                                      height - m_topMargin - static_cast<int>(y0) - row * m_cellSize.height));
    }
}

void CCBScenePartsCommonListView::sortList()
{
    if (!container() || m_perRow <= 0) {
        return;
    }
    const float height = m_container->getContentSize().height;
    const int x0 = static_cast<int>(m_cellSize.width * 0.5f);
    const int y0 = static_cast<int>(m_cellSize.height * 0.5f);
    for (int k = 0; k < m_itemCount; ++k) {
        if (CCNode* node = m_container->getChildByTag(k)) {
            node->setPosition(CCPoint(x0 + (k % m_perRow) * m_cellSize.width,
                                      height - m_topMargin - y0 - (k / m_perRow) * m_cellSize.height));
        }
    }
}

void CCBScenePartsCommonListView::initListFewMargin(int perPage, const CCSize& cellSize, int topMargin)
{
    m_perRow = perPage;
    m_cellSize = cellSize;
    createList(topMargin);
    if (!m_container) {
        return;
    }
    const float viewWidth = getViewSize().width;
    const int x0 = static_cast<int>(cellSize.width * 0.5f + (viewWidth - cellSize.width * perPage) * 0.5f);
    const float y0 = cellSize.height / 3.f;
    const float y = m_container->getContentSize().height - topMargin - static_cast<int>(y0);
    for (int i = 0; i < m_itemCount; ++i) {
        if (CCNode* node = m_container->getChildByTag(i)) {
            node->setPosition(CCPoint(x0 + i * cellSize.width, y));
        }
    }
    m_paging = true;
    setScrollLock(m_itemCount <= perPage);
    scrollPage(0);
}

void CCBScenePartsCommonListView::scrollPage(int page, float duration)
{
    const int pages = m_perRow > 0 ? (m_itemCount + m_perRow - 1) / m_perRow : 0;
    page = std::max(0, std::min(page, pages - 1));
    m_pageNo = page;
    if (!container()) {
        return;
    }
    if (CCArray* children = m_container->getChildren()) {
        const int first = page * m_perRow;
        const int last = first + m_perRow;
        for (unsigned int i = 0; i < children->count(); ++i) {
            if (auto* button = dynamic_cast<CCSpriteButtonBase*>(children->objectAtIndex(i))) {
                const int index = static_cast<int>(i);
                button->setTapEnable(first <= index && index < last);
            }
        }
    }
    m_container->stopAllActions();
    m_container->runAction(
        CCMoveTo::create(duration, CCPoint(-getViewSize().width * page, m_container->getPosition().y)));
}

void CCBScenePartsCommonListView::scrollBy(const CCPoint& offset)
{
    if (!container()) {
        return;
    }
    m_container->stopAllActions();
    m_container->runAction(CCMoveBy::create(0.f, offset));
}

void CCBScenePartsCommonListView::setSkillTag(CCNode* node, int tag)
{
    if (node && container() && node->getParent() == m_container) {
        node->setTag(tag);
    }
}

CCArray* CCBScenePartsCommonListView::getThumbnailList() const
{
    CCNode* content = m_container ? m_container : getContainer();
    return content ? content->getChildren() : nullptr;
}

void CCBScenePartsCommonListView::setTouchEnabled(bool enabled)
{
    CCBScenePartsListScrollView::setTouchEnabled(enabled);
    if (auto* layer = dynamic_cast<CCLayer*>(container())) {
        layer->setTouchEnabled(enabled);
    }
}

void CCBScenePartsCommonListView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (m_paging) {
        const float travel = touch->getStartLocationInView().x - touch->getLocationInView().x;
        if (travel > 20.f) {
            ++m_pageNo;
        } else if (travel < -20.f) {
            --m_pageNo;
        }
        scrollPage(m_pageNo);
        setTouchMoved(false);
        if (m_scrollDelegate) {
            m_scrollDelegate->scrollEnded(m_pageNo);
        }
    }
    CCBScenePartsListScrollView::ccTouchEnded(touch, event);
}
