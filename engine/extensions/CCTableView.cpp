#include "engine/extensions/CCTableView.h"

#include <algorithm>

#include "engine/core/CCTouch.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCTableView::CCTableView() = default;

CCTableView::~CCTableView()
{
    for (CCTableViewCell* c : m_cellsUsed) c->release();
    for (CCTableViewCell* c : m_cellsFreed) c->release();
    CC_SAFE_RELEASE(m_pTouchedCell);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, const CCSize& size, CCNode* container)
{
    CCTableView* table =
        initAndAutorelease<CCTableView>([&](CCTableView* t) { return t->initWithViewSize(size, container); });
    if (!table) {
        return nullptr;
    }
    table->setDataSource(dataSource);
    table->updateCellPositions();
    table->updateContentSize();
    return table;
}

bool CCTableView::initWithViewSize(const CCSize& size, CCNode* container)
{
    if (!CCScrollView::initWithViewSize(size, container)) {
        return false;
    }
    setDirection(kCCScrollViewDirectionVertical);
    CCScrollView::setDelegate(this);
    return true;
}

void CCTableView::setVerticalFillOrder(CCTableViewVerticalFillOrder order)
{
    if (m_eVordering != order) {
        m_eVordering = order;
        if (!m_cellsUsed.empty()) {
            reloadData();
        }
    }
}

// ---------------------------------------------------------------------------
// Geometry

unsigned int CCTableView::cellCount() const
{
    return m_pDataSource ? m_pDataSource->numberOfCellsInTableView(const_cast<CCTableView*>(this)) : 0;
}

CCSize CCTableView::cellSize(unsigned int idx)
{
    return m_pDataSource ? m_pDataSource->tableCellSizeForIndex(this, idx) : CCSizeZero;
}

void CCTableView::updateCellPositions()
{
    unsigned int count = cellCount();
    m_vCellsPositions.assign(count + 1, 0.f);
    float pos = 0.f;
    for (unsigned int i = 0; i < count; ++i) {
        m_vCellsPositions[i] = pos;
        CCSize s = cellSize(i);
        pos += m_eDirection == kCCScrollViewDirectionHorizontal ? s.width : s.height;
    }
    m_vCellsPositions[count] = pos;
}

void CCTableView::updateContentSize()
{
    float length = m_vCellsPositions.empty() ? 0.f : m_vCellsPositions.back();
    if (m_eDirection == kCCScrollViewDirectionHorizontal) {
        setContentSize(CCSize(length, m_tViewSize.height));
    } else {
        setContentSize(CCSize(m_tViewSize.width, length));
    }
    if (m_eOldDirection != m_eDirection) {
        // A fresh table shows its start: the left end, or the top of a vertical one.
        if (m_eDirection == kCCScrollViewDirectionHorizontal) {
            setContentOffset(CCPoint(0, 0));
        } else {
            setContentOffset(CCPoint(0, minContainerOffset().y));
        }
        m_eOldDirection = m_eDirection;
    }
}

CCPoint CCTableView::offsetFromIndex(unsigned int idx)
{
    float pos = idx < m_vCellsPositions.size() ? m_vCellsPositions[idx] : 0.f;
    if (m_eDirection == kCCScrollViewDirectionHorizontal) {
        return CCPoint(pos, 0);
    }
    if (m_eVordering == kCCTableViewFillTopDown) {
        return CCPoint(0, getContentSize().height - pos - cellSize(idx).height);
    }
    return CCPoint(0, pos);
}

CCRect CCTableView::cellRect(unsigned int idx)
{
    CCPoint origin = offsetFromIndex(idx);
    CCSize size = cellSize(idx);
    return CCRect(origin.x, origin.y, size.width, size.height);
}

unsigned int CCTableView::indexAtPoint(const CCPoint& point)
{
    unsigned int count = cellCount();
    for (unsigned int i = 0; i < count && size_t(i) + 1 < m_vCellsPositions.size(); ++i) {
        if (cellRect(i).containsPoint(point)) {
            return i;
        }
    }
    return CC_INVALID_INDEX;
}

CCTableViewCell* CCTableView::cellAtIndex(unsigned int idx) const
{
    for (CCTableViewCell* c : m_cellsUsed) {
        if (c->getIdx() == idx) {
            return c;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Rows

CCTableViewCell* CCTableView::dequeueCell()
{
    if (m_cellsFreed.empty()) {
        return nullptr;
    }
    CCTableViewCell* cell = m_cellsFreed.front();
    m_cellsFreed.erase(m_cellsFreed.begin());
    cell->autorelease();  // hands over the list's reference
    return cell;
}

void CCTableView::recycleCell(CCTableViewCell* cell)
{
    if (m_pTableViewDelegate) {
        m_pTableViewDelegate->tableCellWillRecycle(this, cell);
    }
    m_cellsFreed.push_back(cell);  // takes over the used list's reference
    m_cellsUsed.erase(std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell));
    cell->reset();
    if (cell->getParent() == m_pContainer) {
        m_pContainer->removeChild(cell, true);
    }
}

void CCTableView::showCell(unsigned int idx)
{
    CCTableViewCell* cell = m_pDataSource->tableCellAtIndex(this, idx);
    if (!cell) {
        return;
    }
    cell->retain();
    auto freed = std::find(m_cellsFreed.begin(), m_cellsFreed.end(), cell);
    if (freed != m_cellsFreed.end()) {
        m_cellsFreed.erase(freed);  // reused without dequeueCell
        cell->release();
    }
    if (CCTableViewCell* shown = cellAtIndex(idx); shown && shown != cell) {
        recycleCell(shown);
    }
    cell->setAnchorPoint(CCPoint(0, 0));
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
    if (!cell->getParent()) {
        m_pContainer->addChild(cell);
    }
    if (std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell) == m_cellsUsed.end()) {
        cell->retain();
        m_cellsUsed.push_back(cell);
    }
    cell->release();
}

void CCTableView::layoutVisibleCells()
{
    if (!m_pDataSource || !m_pContainer || m_vCellsPositions.empty()) {
        return;
    }
    // Rows the positions know of; a data source that grew waits for reloadData.
    unsigned int count = std::min<unsigned int>(cellCount(), static_cast<unsigned int>(m_vCellsPositions.size()) - 1);
    CCPoint offset = getContentOffset();
    float scale = getZoomScale();
    CCRect view(-offset.x / scale, -offset.y / scale, m_tViewSize.width / scale, m_tViewSize.height / scale);
    auto inView = [&](unsigned int idx) {
        CCRect r = cellRect(idx);
        return r.getMaxX() > view.getMinX() && r.getMinX() < view.getMaxX() && r.getMaxY() > view.getMinY() &&
               r.getMinY() < view.getMaxY();
    };
    for (CCTableViewCell* cell : std::vector<CCTableViewCell*>(m_cellsUsed)) {
        if (cell->getIdx() >= count || !inView(cell->getIdx())) {
            recycleCell(cell);
        }
    }
    for (unsigned int idx = 0; idx < count; ++idx) {
        if (inView(idx) && !cellAtIndex(idx)) {
            showCell(idx);
        }
    }
}

void CCTableView::reloadData()
{
    setTouchedCell(nullptr);
    for (CCTableViewCell* cell : std::vector<CCTableViewCell*>(m_cellsUsed)) {
        recycleCell(cell);
    }
    updateCellPositions();
    updateContentSize();
    if (cellCount() > 0) {
        scrollViewDidScroll(this);
    }
}

// ---------------------------------------------------------------------------
// Touches

void CCTableView::setTouchedCell(CCTableViewCell* cell)
{
    CC_SAFE_RETAIN(cell);
    CC_SAFE_RELEASE(m_pTouchedCell);
    m_pTouchedCell = cell;
}

bool CCTableView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    if (!isVisible()) {
        return false;
    }
    bool claimed = CCScrollView::ccTouchBegan(touch, event);
    if (claimed && m_touches.size() == 1) {
        unsigned int idx = indexAtPoint(m_pContainer->convertTouchToNodeSpace(touch));
        CCTableViewCell* cell = idx == CC_INVALID_INDEX ? nullptr : cellAtIndex(idx);
        setTouchedCell(cell);
        if (cell && m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellHighlight(this, cell);
        }
    } else if (m_pTouchedCell) {
        if (m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        }
        setTouchedCell(nullptr);
    }
    return claimed;
}

void CCTableView::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    CCScrollView::ccTouchMoved(touch, event);
    if (m_pTouchedCell && isTouchMoved()) {
        if (m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        }
        setTouchedCell(nullptr);
    }
}

void CCTableView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    retain();
    if (CCTableViewCell* cell = m_pTouchedCell) {
        cell->retain();
        setTouchedCell(nullptr);
        if (m_pTableViewDelegate && isVisible() && getViewRect().containsPoint(touch->getLocation())) {
            m_pTableViewDelegate->tableCellUnhighlight(this, cell);
            m_pTableViewDelegate->tableCellTouched(this, cell);
        }
        cell->release();
    }
    CCScrollView::ccTouchEnded(touch, event);
    release();
}

void CCTableView::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    if (m_pTouchedCell) {
        if (m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        }
        setTouchedCell(nullptr);
    }
    CCScrollView::ccTouchCancelled(touch, event);
}

// ---------------------------------------------------------------------------
// Scroll view events

void CCTableView::scrollViewDidScroll(CCScrollView*)
{
    layoutVisibleCells();
    if (m_pTableViewDelegate) {
        m_pTableViewDelegate->scrollViewDidScroll(this);
    }
}

#define CC_TABLE_FORWARD(NAME)                                 \
    void CCTableView::NAME(CCScrollView*)                      \
    {                                                          \
        if (m_pTableViewDelegate) m_pTableViewDelegate->NAME(this); \
    }
CC_TABLE_FORWARD(scrollViewDidZoom)
CC_TABLE_FORWARD(scrollViewDidStartScroll)
CC_TABLE_FORWARD(scrollViewDidStopScroll)
CC_TABLE_FORWARD(scrollViewDidTouchBegan)
CC_TABLE_FORWARD(scrollViewDidTouchMode)
CC_TABLE_FORWARD(scrollViewDidTouchEnded)
CC_TABLE_FORWARD(scrollViewSetContentOffAnimated)
#undef CC_TABLE_FORWARD

} // namespace engine
