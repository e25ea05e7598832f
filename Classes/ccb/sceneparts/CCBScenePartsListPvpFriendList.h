#pragma once
// The rival list: one rival row per entry of the PvP state's rival list (or, for condition
// battles, its option-match list), 60 apart, reused by tag on a rebuild; presses and the
// leader icons' touches go on to the delegate.

#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListPvpFriendListDelegate : public FriendRowListDelegate {};

class CCBScenePartsListPvpFriendList : public FriendRowList<CCBScenePartsListPvpFriendListDelegate> {
public:
    static constexpr float kRowX = 160.f;
    static constexpr float kRowGap = 60.f;
    static constexpr float kTopGap = 50.f;
    static constexpr int kConditionStyle = 4;

    CCBScenePartsListPvpFriendList() = default;
    ~CCBScenePartsListPvpFriendList() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListPvpFriendList);

    // The row tagged "index" of data runs the timeline (idle and in also show it).
    void menuSceneIdleAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void contentMakeData() override;
    // count x 60 + 50 high, the width kept.
    void reloadContentSize() override;
    void createAllCell() override;

    void setButtonsTouchEnabled(bool enabled);
    // The child with that tag (the row), or null.
    engine::CCNode* getButtonTag(int index) const { return getChildByTag(index); }
    // Whether one of the rows' buttons is held down.
    bool isRivalButtonTouching() const;
    // The league ranking event runs and its ranking is valid.
    static bool isRankingOpenNow_();

private:
    void createAllCellForOptionMatch();
    // Removes the children tagged from the child count - 1 down to the row count.
    void removeSurplusRows();
    // Reuses or reads row i and fills what every row shows; null when no row can be read.
    CCBScenePartsButtonPvpRival* prepareRow(int i, engine::CCDictionary* dict, bool& fresh);
    void placeLeaderIcon(CCBScenePartsButtonPvpRival* row, engine::CCDictionary* dict);
    void runRow(engine::CCObject* data, const char* timeline, bool shown, bool onlyExisting);
};

CCB_DECLARE_LOADER(CCBScenePartsListPvpFriendListLoader, CCBScenePartsListPvpFriendList, engine::CCLayerLoader);
