#pragma once
// The debug tools' library grid: every character and every item of the master data, five to
// a row, greyed where the player's libraries do not hold them.

#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"

class CCBScenePartsListDebugReference : public CCBScenePartsThumbnailListView {
public:
    static constexpr int kColumns = 5;

    CCBScenePartsListDebugReference() = default;
    ~CCBScenePartsListDebugReference() override = default;
    CREATE_FUNC(CCBScenePartsListDebugReference);

    // Builds the thumbnails (the delegate hears their taps), then places them.
    void initList(engine::CCObject* delegate);
    void createList(engine::CCObject* delegate);
    void setThumbnailPosition();
    // Favourites show their mark and team members are in use; neither can be selected.
    void setThumbnailParts() override;

    int getItemCount() const { return m_thumbnailCount; }
    int getRowCount() const { return m_rows; }
};

CCB_DECLARE_LOADER(CCBScenePartsListDebugReferenceLoader, CCBScenePartsListDebugReference, CCBScenePartsListScrollViewLoader);
