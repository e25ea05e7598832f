#pragma once
// The grid of the player's characters and items as thumbnails, five to a row, sorted by the
// sort target the option data keeps. Subclasses decorate the thumbnails in setThumbnailParts.

#include <vector>

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class ThumbnailSprite;
class ThumbnailSpriteDelegate;

// The thumbnail's index (its tag in the container), then the values by sort target: 0
// favourite, 1 number, 2 time obtained, 3 level, 4 monster type, 5 rarity, 6 type, 7 HP, 8 MP,
// 9 attack, 10 defence, 11 speed, 12 intelligence.
struct SortOrderValue {
    int index = 0;
    int value[13] = {};
};

class CCBScenePartsThumbnailListView : public CCBScenePartsListScrollView {
public:
    static constexpr int kColumns = 5;
    static constexpr float kCellSize = 60.f;
    static constexpr float kTopMargin = 98.f;

    CCBScenePartsThumbnailListView() = default;
    ~CCBScenePartsThumbnailListView() override = default;
    CREATE_FUNC(CCBScenePartsThumbnailListView);

    // List kinds: 100 a team slot, 200 the power-up, 400 and 500 nothing marked (500 adds the
    // box's empty slots).
    void initList(ThumbnailSpriteDelegate* delegate, bool removeFlag, int sortTargetMode, int listKind);
    void createList(ThumbnailSpriteDelegate* delegate, bool removeFlag, int listKind);
    void sortList(int target);
    // By the stored monster sort target.
    void sortList();
    // Sorts, stores the target and writes the option data; returns it.
    int selectSortList(int target);
    // The next target after the stored one in the dialog's order 0, 2, 7, 9, 5.
    int toggleList();
    int selectRefinementList(int target);
    // The refinement target after the stored one in the cycle 0 to 6.
    int toggleRefinementList();
    virtual void refinementList(int) {}

    virtual void setThumbnailParts() {}
    virtual int getSortTargetMode() const { return m_sortTargetMode; }
    virtual bool getRemoveList() const { return m_removeList; }

    std::vector<ThumbnailSprite*> getThumbnailList() const;
    ThumbnailSprite* getThumbnailByTag(int tag) const;
    void setTouchEnabled(bool enabled) override;
    // -1 for every target: no caption.
    static int getStyleFromTarget(int) { return -1; }

    int getThumbnailCount() const { return m_thumbnailCount; }
    int getRows() const { return m_rows; }
    int getCurrentSortTarget() const { return m_sortTarget; }
    const std::vector<SortOrderValue>& getSortValues() const { return m_sortValues; }

    SortOrderValue calcSortOrder(ThumbnailSprite* thumbnail, int index, int listKind) const;
    static SortOrderValue calcSortOrderForWarriorList(int index);
    // Whether a comes first under the current sort target: by its key chain, larger first,
    // then the larger index.
    static bool sort_compare(const SortOrderValue& a, const SortOrderValue& b);
    static int g_sortTarget;

private:
    void addThumbnail(ThumbnailSprite* thumbnail, ThumbnailSpriteDelegate* delegate, int z, int& index,
                      int listKind, bool userData);
    bool isMarked(ThumbnailSprite* thumbnail, int listKind) const;
    void layOut();

protected:
    int m_thumbnailCount = 0;
    int m_columns = kColumns;
    int m_rows = 0;

private:
    int m_sortTargetMode = -1;
    int m_sortTarget = 0;
    engine::CCNode* m_container = nullptr;  // the scroll view's container
    std::vector<SortOrderValue> m_sortValues;

protected:
    bool m_removeList = false;
};

CCB_DECLARE_LOADER(CCBScenePartsThumbnailListViewLoader, CCBScenePartsThumbnailListView, CCBScenePartsListScrollViewLoader);
