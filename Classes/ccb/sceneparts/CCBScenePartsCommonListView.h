#pragma once
// A list of arbitrary nodes (item, skill and target rows, party members, page panels), laid out
// as a grid that grows downward or as one horizontal strip turned page by page with a swipe.
// A node added becomes the container's child with z order and tag both its index.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCSpriteButtonBase;

// Told after a swipe has turned (or tried to turn) the page.
class CommonScrollDelegate {
public:
    virtual ~CommonScrollDelegate() = default;
    virtual void scrollEnded(int page) = 0;
};

class CCBScenePartsCommonListView : public CCBScenePartsListScrollView {
public:
    CCBScenePartsCommonListView() = default;
    ~CCBScenePartsCommonListView() override;
    CREATE_FUNC(CCBScenePartsCommonListView);

    void onEnter() override;

    void addListItem(engine::CCNode* node);
    void addListSkill(engine::CCNode* node) { addListItem(node); }
    void addListTarget(engine::CCNode* node) { addListItem(node); }
    // Removes every node (without their clean-up) and resets the count.
    void initListItem();
    void initListSkill() { initListItem(); }
    void initListTarget() { initListItem(); }

    // The grid: the first cell's centre half a cell in from the left and below the top margin.
    void initList(int perRow, const engine::CCSize& cellSize, int topMargin);
    // The paged strip: one page of cells centred in the view, every item in one row.
    void initListFewMargin(int perPage, const engine::CCSize& cellSize, int topMargin);
    void createList(int topMargin);
    // The grid by tags 0 to count - 1.
    void sortList();

    void scrollPage(int page) { scrollPage(page, 0.1f); }
    void scrollPage(int page, float duration);
    void scrollBy(const engine::CCPoint& offset);
    void setSkillTag(engine::CCNode* node, int tag);

    void setScrollDelegate(CommonScrollDelegate* delegate) { m_scrollDelegate = delegate; }
    virtual void setThumbnailParts() {}
    virtual int getPageNo() const { return m_pageNo; }
    virtual void setPageNo(int page) { m_pageNo = page; }
    virtual bool getRemoveList() const { return false; }
    engine::CCArray* getThumbnailList() const;
    void setTouchEnabled(bool enabled) override;

    int getItemCount() const { return m_itemCount; }
    int getRowCount() const { return m_rowCount; }
    bool isPaging() const { return m_paging; }

    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

private:
    engine::CCNode* container();
    void layoutGrid(float x0, float y0);

    int m_itemCount = 0;
    int m_perRow = 1;
    int m_rowCount = 0;
    engine::CCSize m_cellSize;
    int m_topMargin = 0;
    CommonScrollDelegate* m_scrollDelegate = nullptr;
    engine::CCNode* m_container = nullptr;  // the scroll view's content node
    bool m_paging = false;
    int m_pageNo = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsCommonListViewLoader, CCBScenePartsCommonListView, CCBScenePartsListScrollViewLoader);
