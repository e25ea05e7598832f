#pragma once
// The list of the friends-list scene: one friend row per friend and per player of the send-mail
// list, 60 apart from the top, with the last-activity text taking turns with the message and a
// footer label under the last row. Rows that still exist are filled again on a reload.

#include <string>
#include <vector>

#include "ccb/sceneparts/FriendRowList.h"
#include "engine/ccb/CCLayerLoader.h"

namespace engine {
class CCLabelBMFont;
}

class CCBScenePartsListFriendListDelegate : public FriendRowListDelegate {};

class CCBScenePartsListFriendList : public FriendRowList<CCBScenePartsListFriendListDelegate> {
public:
    static constexpr float kRowGap = 60.f;
    static constexpr float kExtraHeight = 130.f;
    static constexpr int kFooterTag = 2000;

    CCBScenePartsListFriendList() = default;
    ~CCBScenePartsListFriendList() override = default;
    CREATE_FUNC(CCBScenePartsListFriendList);

    // Touch of every row's button and detail button.
    void setButtonsTouchEnabled(bool enabled);
    // Orders the rows by the target (g_FriendTargetButtonList) and restyles their icons.
    void sortList(int target);
    // How long ago the time was, against the server clock, in minutes, hours or days.
    const char* getLastPlayTimeStr(long long time);
    static bool compare(const FriendOrderValueButtonList& a, const FriendOrderValueButtonList& b);

    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;

    const std::vector<FriendOrderValueButtonList>& getSortRecords() const { return m_orders; }
    engine::CCLabelBMFont* getFooterLabel() const { return m_footer; }

private:
    std::vector<FriendOrderValueButtonList> m_orders;
    engine::CCLabelBMFont* m_footer = nullptr;  // child
    std::string m_lastPlayTime;
};

CCB_DECLARE_LOADER(CCBScenePartsListFriendListLoader, CCBScenePartsListFriendList, engine::CCLayerLoader);
