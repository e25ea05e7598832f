#pragma once
// The list of the send-mail scene: one friend row per player mail can be sent to, 60 apart
// from the top, with a footer note under the last row; pressing a row picks the addressee.

#include <string>
#include <vector>

#include "ccb/sceneparts/FriendRowList.h"
#include "engine/ccb/CCLayerLoader.h"

namespace engine {
class CCLabelBMFont;
}

class CCBScenePartsListFriendsSendMailDelegate : public FriendRowListDelegate {};

class CCBScenePartsListFriendsSendMail : public FriendRowList<CCBScenePartsListFriendsSendMailDelegate> {
public:
    static constexpr float kRowGap = 60.f;
    static constexpr float kExtraHeight = 290.f;
    static constexpr int kFooterTag = 2000;

    CCBScenePartsListFriendsSendMail() = default;
    ~CCBScenePartsListFriendsSendMail() override = default;
    CREATE_FUNC(CCBScenePartsListFriendsSendMail);

    // Touch of every row's button.
    void setButtonsTouchEnabled(bool enabled);
    void sortList(int target);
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

CCB_DECLARE_LOADER(CCBScenePartsListFriendsSendMailLoader, CCBScenePartsListFriendsSendMail, engine::CCLayerLoader);
