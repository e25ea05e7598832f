#include "ccb/scene/CCBSceneQuestFriendsHelp.h"

#include <algorithm>
#include <string>

#include "battle/BattleManager.h"
#include "battle/savemonsterdata.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/FriendHelpList.h"
#include "data/KvSaveDataManager.h"
#include "data/QuestFriendsHelpSubInfo.h"

int CCBSceneQuestFriendsHelp::m_nThumbnailTag = -1;
bool CCBSceneQuestFriendsHelp::m_bPopFlag = false;
bool CCBSceneQuestFriendsHelp::m_isLoad = false;
int CCBSceneQuestFriendsHelp::s_bSelectEnablePT[5] = {0, 0, 0, 0, 0};
int CCBSceneQuestFriendsHelp::keepSortTarget = 0;

picojson::object CCBSceneQuestFriendsHelp::createListPostData()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    int maxLv = 1;
    for (int slot = 0; slot < 5; ++slot) {
        SaveTeamData team;
        if (!save->getTeamDataFromSlotId(slot, &team)) {
            continue;
        }
        for (int id : {team.leader, team.member1, team.member2, team.member3, team.member4}) {
            savemonsterdata m;
            if (id != -1 && save->getMonsterDataFromInventoryId(id, &m, false)) {
                maxLv = std::max(maxLv, m.lv);
            }
        }
    }
    SaveQuestInfoData quest;
    const int questId = save->getQuestInfoData(&quest) ? quest.quest : -1;
    picojson::object body;
    body["maxLv"] = picojson::value(static_cast<double>(maxLv));
    body["quest_id"] = picojson::value(static_cast<double>(questId));
    return body;
}

bool CCBSceneQuestFriendsHelp::isListFetchDue(bool force, int64_t now)
{
    if (!m_isLoad && FriendHelpList::getJointStruggleCount() <= 2) {
        return true;
    }
    return force || now - static_cast<int64_t>(FriendHelpList::lastReloadTime) >= kListReloadSeconds;
}

void CCBSceneQuestFriendsHelp::applyListReply(const picojson::object& reply)
{
    FriendHelpList::reload(static_cast<int>(KvCommon::m_serverTime), picojson::object(),
                           JsonRead::object(reply, "userlist"));
    readSelectEnable(JsonRead::object(reply, "ex_enable"));
}

void CCBSceneQuestFriendsHelp::readSelectEnable(const picojson::object& exEnable)
{
    const int parties = std::min(static_cast<int>(exEnable.size()), 5);
    for (int k = 1; k <= parties; ++k) {
        s_bSelectEnablePT[k - 1] = JsonRead::num(exEnable, "party" + std::to_string(k));
    }
}

bool CCBSceneQuestFriendsHelp::isReloadCoolDownOver(int64_t reloadTime, int64_t now)
{
    return now - reloadTime >= kReloadCoolDownSeconds;
}

bool CCBSceneQuestFriendsHelp::chooseHelper(int userId, int friendType)
{
    auto helper = std::find_if(FriendHelpList::guestList.begin(), FriendHelpList::guestList.end(),
                               [userId](const GuestUserData& g) { return g.userId == userId; });
    if (helper == FriendHelpList::guestList.end()) {
        return false;
    }
    BattleManager::sharedBattleManager()->setSupportFriendID(userId);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData quest;
    save->getQuestInfoData(&quest);
    quest.selectFriend = userId;
    quest.selectFriendType = friendType;
    save->setQuestInfoData(&quest);

    SaveFriendData record;
    record.usrId = helper->userId;
    record.name = helper->name;
    record.region = helper->region;
    record.rank = helper->rank;
    record.friendMax = helper->friend_max;
    record.tutorial = 100;
    record.speed = 0;
    record.leader = helper->leader;
    save->setFriendData(userId, &record);
    save->getFriendData(std::to_string(userId), &record, true);
    return true;
}

std::string CCBSceneQuestFriendsHelp::getBackSceneFile()
{
    const std::string back = QuestFriendsHelpSubInfo::getBackScene();
    if (back != "CCBSceneQuestStart.ccbi") {
        return back;
    }
    SaveQuestInfoData quest;
    KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&quest);
    return quest.area >= 900 && quest.area <= 999 ? "CCBSceneExtraMapList.ccbi" : "CCBSceneQuest.ccbi";
}
