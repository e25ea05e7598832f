#pragma once
// The thumbnail grid base: the scroll view's container holds the thumbnails, laid out in
// columns; subclasses fill it and mark the thumbnails through setThumbnailParts.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

namespace engine {
class CCArray;
}

class CCBScenePartsThumbnailListView : public CCBScenePartsListScrollView {
public:
    CCBScenePartsThumbnailListView() = default;
    ~CCBScenePartsThumbnailListView() override = default;
    CREATE_FUNC(CCBScenePartsThumbnailListView);

    // The content node's children, or null without a content node.
    engine::CCArray* getThumbnailList() const;
    bool getRemoveList() const { return m_removeList; }
    virtual void setThumbnailParts() {}

protected:
    int m_columns = 0;
    int m_itemCount = 0;
    int m_rowCount = 0;
    bool m_removeList = false;
};

CCB_DECLARE_LOADER(CCBScenePartsThumbnailListViewLoader, CCBScenePartsThumbnailListView, CCBScenePartsListScrollViewLoader);
