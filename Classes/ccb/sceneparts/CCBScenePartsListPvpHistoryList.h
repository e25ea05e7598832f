#pragma once
// The battle history's rows: one row per stored battle record of the PvP state's history mode,
// 60 apart, reused by tag on a rebuild; the opponent is the side that is not the player.
// Presses and the leader icons' touches go on to the delegate.

#include "ccb/sceneparts/CCBScenePartsButtonPvpHistory.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListPvpHistoryListDelegate : public FriendRowListDelegate {};

class CCBScenePartsListPvpHistoryList : public FriendRowList<CCBScenePartsListPvpHistoryListDelegate> {
public:
    static constexpr float kRowX = 160.f;
    static constexpr float kRowGap = 60.f;
    static constexpr float kTopGap = 25.f;

    CCBScenePartsListPvpHistoryList() = default;
    ~CCBScenePartsListPvpHistoryList() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListPvpHistoryList);

    // The row tagged "index" of data runs the timeline (idle and in also show it).
    void menuSceneIdleAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void contentMakeData() override;
    // count x 60 + 25 high, the width kept.
    void reloadContentSize() override;
    void createAllCell() override;

    void setButtonsTouchEnabled(bool enabled);
    // The row with that tag, or null.
    CCBScenePartsButtonPvpHistory* getButtonTag(int tag) const
    {
        return dynamic_cast<CCBScenePartsButtonPvpHistory*>(getChildByTag(tag));
    }

private:
    void runRow(engine::CCObject* data, const char* timeline, bool shown);
};

CCB_DECLARE_LOADER(CCBScenePartsListPvpHistoryListLoader, CCBScenePartsListPvpHistoryList, engine::CCLayerLoader);
