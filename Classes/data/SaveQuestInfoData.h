#pragma once
// The current quest selection (save section "questInfo").

struct SaveQuestInfoData {
    int spare = 0;  // not stored
    int area = 0;
    int quest = 0;
    int team = 0;
    int selectFriend = 0;
    int selectFriendType = 0;
    int extraInventryId = -1;
    bool isFirstAreaComplete = false;
    bool isFirstQuestComplete = false;
};
