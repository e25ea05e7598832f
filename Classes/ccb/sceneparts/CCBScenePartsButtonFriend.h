#pragma once
// Friend rows and friend lists: button friend.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonFriend : public engine::CCNode {
public:
    CCBScenePartsButtonFriend() = default;
    ~CCBScenePartsButtonFriend() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonFriend)

    // Start the turns of the message with the last-activity text, or with the friend count;
    // only the first call of either starts them.
    void alternateMessage() { m_alternating = true; }
    void alternateMessageForSearch() { m_alternating = true; }
    bool isAlternating() const { return m_alternating; }

private:
    bool m_alternating = false;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonFriendLoader, CCBScenePartsButtonFriend, engine::CCNodeLoader);
