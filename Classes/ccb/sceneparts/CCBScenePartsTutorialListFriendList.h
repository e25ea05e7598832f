#pragma once
// The tutorial helper list: one friend row per tutorial helper of the helper selection, 60
// apart from 50 below the top, with the guide cursor on the first row while the lesson points
// at it.

#include <vector>

#include "ccb/sceneparts/FriendRowList.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsTutorialListFriendListDelegate : public FriendRowListDelegate {};

class CCBScenePartsTutorialListFriendList : public FriendRowList<CCBScenePartsTutorialListFriendListDelegate> {
public:
    static constexpr float kRowGap = 60.f;
    static constexpr float kExtraHeight = 50.f;
    static constexpr int kCursorTag = 100;

    CCBScenePartsTutorialListFriendList() = default;
    ~CCBScenePartsTutorialListFriendList() override = default;
    CREATE_FUNC(CCBScenePartsTutorialListFriendList);

    // Touch of every row's button.
    void setButtonsTouchEnabled(bool enabled);
    // Orders the rows by the friend sort key (higher value, then higher row index, first) and
    // restyles their icons.
    void sortList(int target);
    void addNavigateCursor();
    void removeNavigateCursor();

    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;

    const std::vector<FriendOrderValueButtonList>& getSortRecords() const { return m_orders; }

private:
    std::vector<FriendOrderValueButtonList> m_orders;
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialListFriendListLoader, CCBScenePartsTutorialListFriendList,
                   engine::CCLayerLoader);
