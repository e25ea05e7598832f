#pragma once
// The helper list of the quest helper selection: one friend row per helper candidate, 60
// apart, rebuilt afresh on every reload and sorted by one of twelve targets (the chosen
// target is saved with the options).

#include <vector>

#include "ccb/sceneparts/FriendRowList.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListFriendHelpDelegate : public FriendRowListDelegate {};

class CCBScenePartsListFriendHelp : public FriendRowList<CCBScenePartsListFriendHelpDelegate> {
public:
    static constexpr float kRowGap = 60.f;
    static constexpr float kExtraHeight = 50.f;

    CCBScenePartsListFriendHelp() = default;
    ~CCBScenePartsListFriendHelp() override = default;
    CREATE_FUNC(CCBScenePartsListFriendHelp);

    // Touch of every row's button.
    void setButtonsTouchEnabled(bool enabled);
    // Saves the target, orders the rows by it and its key chain, and restyles their icons.
    void sortList(int target);
    // A fresh 1 to 700 minutes, whatever the time.
    const char* getLastPlayTimeStr(long long time);
    // Under the current helper target (_SortHelpTarget): whether a comes first.
    static bool compare(const FriendHelpOrderValueButtonList& a, const FriendHelpOrderValueButtonList& b);

    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneIdleAnimetion(engine::CCNode* node, engine::CCObject* data) override;

    const std::vector<FriendHelpOrderValueButtonList>& getSortRecords() const { return m_orders; }

private:
    std::vector<FriendHelpOrderValueButtonList> m_orders;
    std::string m_lastPlayTime;
};

// The helper sort target compare reads, set by every sortList.
extern int _SortHelpTarget;

CCB_DECLARE_LOADER(CCBScenePartsListFriendHelpLoader, CCBScenePartsListFriendHelp, engine::CCLayerLoader);
