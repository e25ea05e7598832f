#pragma once
// The list of the support history scene: one friend row per supporter, 60 apart from 50 below
// the top, with the last login taking turns with the message and the leader's icon; rows that
// still exist are filled again on a reload. Every press and touch goes on to the delegate.

#include <string>

#include "ccb/sceneparts/FriendRowList.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListSupportHistoryListDelegate : public FriendRowListDelegate {};

class CCBScenePartsListSupportHistoryList : public FriendRowList<CCBScenePartsListSupportHistoryListDelegate> {
public:
    static constexpr float kRowGap = 60.f;
    static constexpr float kTopGap = 50.f;

    CCBScenePartsListSupportHistoryList() = default;
    ~CCBScenePartsListSupportHistoryList() override = default;
    CREATE_FUNC(CCBScenePartsListSupportHistoryList);

    // One dictionary per supporter of CCBSceneSupportHistory::getSupportUserList.
    void contentMakeData() override;
    // count x 60 + 50 high, the width kept.
    void reloadContentSize() override;
    void createAllCell() override;
    // How long ago the last login was, against the server clock, in minutes, hours or days.
    const char* getLastPlayTimeStr(long long time);

private:
    void showMessage(engine::CCObject* row);
    void showLastLogin(engine::CCObject* row);

    std::string m_lastPlayTime;
};

CCB_DECLARE_LOADER(CCBScenePartsListSupportHistoryListLoader, CCBScenePartsListSupportHistoryList,
                   engine::CCLayerLoader);
