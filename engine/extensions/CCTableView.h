#pragma once
// A scroll view that shows rows asked of a data source, creating only the rows inside the view
// and recycling the rest. Vertical tables fill bottom-up by default: row 0 sits at the bottom
// of the container. A tap (a touch that did not move the content) on a row is reported to the
// delegate with that row.

#include <vector>

#include "engine/extensions/CCScrollView.h"
#include "engine/extensions/CCTableViewCell.h"

namespace engine {

class CCTableView;

enum CCTableViewVerticalFillOrder {
    kCCTableViewFillTopDown,
    kCCTableViewFillBottomUp
};

class CCTableViewDataSource {
public:
    virtual ~CCTableViewDataSource() = default;
    virtual CCSize tableCellSizeForIndex(CCTableView* table, unsigned int) { return cellSizeForTable(table); }
    virtual CCSize cellSizeForTable(CCTableView*) { return CCSizeZero; }
    virtual CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(CCTableView* table) = 0;
};

class CCTableViewDelegate : public CCScrollViewDelegate {
public:
    virtual void tableCellTouched(CCTableView* table, CCTableViewCell* cell) = 0;
    virtual void tableCellHighlight(CCTableView*, CCTableViewCell*) {}
    virtual void tableCellUnhighlight(CCTableView*, CCTableViewCell*) {}
    virtual void tableCellWillRecycle(CCTableView*, CCTableViewCell*) {}
};

class CCTableView : public CCScrollView, public CCScrollViewDelegate {
public:
    CCTableView();
    ~CCTableView() override;
    static CCTableView* create(CCTableViewDataSource* dataSource, const CCSize& size, CCNode* container = nullptr);
    bool initWithViewSize(const CCSize& size, CCNode* container = nullptr) override;

    CCTableViewDataSource* getDataSource() const { return m_pDataSource; }
    void setDataSource(CCTableViewDataSource* source) { m_pDataSource = source; }
    CCTableViewDelegate* getDelegate() const { return m_pTableViewDelegate; }
    void setDelegate(CCTableViewDelegate* delegate) { m_pTableViewDelegate = delegate; }
    CCTableViewVerticalFillOrder getVerticalFillOrder() const { return m_eVordering; }
    void setVerticalFillOrder(CCTableViewVerticalFillOrder order);

    // Drops every row and asks the data source again.
    void reloadData();
    // A recycled row for the data source to reuse, or null.
    CCTableViewCell* dequeueCell();
    // The row shown at that index, or null when it is not in use.
    CCTableViewCell* cellAtIndex(unsigned int idx) const;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    // Its own scroll view events, passed on to the table's delegate.
    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView* view) override;
    void scrollViewDidStartScroll(CCScrollView* view) override;
    void scrollViewDidStopScroll(CCScrollView* view) override;
    void scrollViewDidTouchBegan(CCScrollView* view) override;
    void scrollViewDidTouchMode(CCScrollView* view) override;
    void scrollViewDidTouchEnded(CCScrollView* view) override;
    void scrollViewSetContentOffAnimated(CCScrollView* view) override;

protected:
    unsigned int cellCount() const;
    CCSize cellSize(unsigned int idx);
    void updateCellPositions();
    void updateContentSize();
    CCPoint offsetFromIndex(unsigned int idx);
    CCRect cellRect(unsigned int idx);
    unsigned int indexAtPoint(const CCPoint& point);
    void showCell(unsigned int idx);
    void recycleCell(CCTableViewCell* cell);
    void layoutVisibleCells();
    void setTouchedCell(CCTableViewCell* cell);

    CCTableViewDataSource* m_pDataSource = nullptr;
    CCTableViewDelegate* m_pTableViewDelegate = nullptr;
    CCTableViewVerticalFillOrder m_eVordering = kCCTableViewFillBottomUp;
    CCScrollViewDirection m_eOldDirection = kCCScrollViewDirectionNone;
    std::vector<float> m_vCellsPositions;       // start of each row along the scroll axis, plus the end
    std::vector<CCTableViewCell*> m_cellsUsed;  // retained
    std::vector<CCTableViewCell*> m_cellsFreed; // retained
    CCTableViewCell* m_pTouchedCell = nullptr;  // retained
};

} // namespace engine
