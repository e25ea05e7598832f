#pragma once
// A player's bar in a dialog: a friend row holding the leader monster's thumbnail in its
// thumbnail holder (taps go to the thumbnail delegate), with the player's rank, name and
// message on its labels, and in its other forms the friend count against capacity or the PvP
// card's record.

#include <string>

#include "battle/pvpbattledata.h"
#include "ccb/dialog/DialogItemBaseObj.h"

#define DIALOG_USER_INFO_BAR_FILE "interface/sceneparts/CCBScenePartsButtonFriend.ccbi"

class CCBScenePartsButtonFriend;
class MonsterParameter;
class ThumbnailSprite;
class ThumbnailSpriteDelegate;

class DialogItemUserInfoBarObj : public DialogItemBaseObj {
public:
    // The tag of the thumbnail in the row.
    static constexpr int kThumbnailTag = 1000;

    ~DialogItemUserInfoBarObj() override;

    // A row whose file cannot be read is replaced by a bare one (logged).
    static DialogItemUserInfoBarObj* create(engine::CCNode* dialog, int rank, int friendType, long long friendActive,
                                            const std::string& name, MonsterParameter* leader,
                                            ThumbnailSpriteDelegate* delegate, const std::string& itemId);
    static DialogItemUserInfoBarObj* createWithFriendCount(engine::CCNode* dialog, int rank, int friendFlag, int point,
                                                           const std::string& name, const std::string& message,
                                                           MonsterParameter* leader, ThumbnailSpriteDelegate* delegate,
                                                           const std::string& itemId, int friendCount, int friendMax);
    static DialogItemUserInfoBarObj* createPvp(engine::CCNode* dialog, const pvpbattledata::pvpbattleuserinfo& user,
                                               int leaderLevel, int value1, int value2, MonsterParameter* leader,
                                               ThumbnailSpriteDelegate* delegate, const std::string& itemId,
                                               bool levelSync, bool firstMatch);

    CCBScenePartsButtonFriend* getFriendRow() const { return m_row; }
    ThumbnailSprite* getThumbnail() const { return m_thumbnail; }
    MonsterParameter* getLeaderParameter() const { return m_leader; }
    // "Lv:" and the rank.
    std::string getRankText() const;
    int getFriendType() const { return m_friendType; }
    long long getFriendActive() const { return m_friendActive; }
    int getPoint() const { return m_point; }
    const std::string& getName() const { return m_user.name; }
    const std::string& getMessage() const { return m_message; }
    bool hasFriendCount() const { return m_hasFriendCount; }
    int getFriendCount() const { return m_friendCount; }
    int getFriendMax() const { return m_friendMax; }
    // The player as the bar shows him; the PvP forms keep their record here.
    const pvpbattledata::pvpbattleuserinfo& getUserInfo() const { return m_user; }
    int getValue1() const { return m_value1; }
    int getValue2() const { return m_value2; }
    bool isLevelSync() const { return m_levelSync; }
    bool isFirstMatch() const { return m_firstMatch; }

private:
    static DialogItemUserInfoBarObj* build(MonsterParameter* leader, ThumbnailSpriteDelegate* delegate);
    // Rank, name and message onto the row's labels.
    void showFields();

    CCBScenePartsButtonFriend* m_row = nullptr;  // child
    ThumbnailSprite* m_thumbnail = nullptr;      // child of the row
    MonsterParameter* m_leader = nullptr;        // retained
    pvpbattledata::pvpbattleuserinfo m_user;
    int m_friendType = 0;
    long long m_friendActive = 0;
    int m_point = 0;
    std::string m_message;
    bool m_hasFriendCount = false;
    int m_friendCount = 0;
    int m_friendMax = 0;
    int m_value1 = 0;
    int m_value2 = 0;
    bool m_levelSync = false;
    bool m_firstMatch = false;
};
