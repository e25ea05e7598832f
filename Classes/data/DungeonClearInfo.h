#pragma once
// What one quest leaves behind (its settlement, from the server's reply or made locally) and
// the app-wide selections the next scenes need: the current language (0 English, 1 Thai,
// 2 Vietnamese, 3 Chinese) with its folders, and the changed and free-draw state of the three
// gacha kinds (1 friend point, 2 gem, 3 campaign). All static; main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CCArray;
} // namespace engine

class KvHttpResponseData;

class DungeonClearInfo {
public:
    // Resets the settlement; the totals, language and gacha state stay.
    static void clear();
    // Settles a finished or retired quest from the reply: the settlement, the save data's
    // player, party, new monsters, missions and quest info, and the quests and areas opened.
    static bool saveByServerData(KvHttpResponseData* response);
    // Opens what clearing the quest unlocks; true when it completed the area.
    static bool openNextQuest(int questId, int areaId);
    // The next area of areas 401-415 once the area is complete; whether the quest was found.
    static int openNextQuestEx(int questId, int unused, int newAreaState);
    // What a local settlement takes from the finished battle: its experience and gold totals,
    // the support friend and the monsters that joined it (kind and level, in order).
    struct BattleTotals {
        struct Fellow {
            int serialId = 0;
            int level = 0;
        };
        int exp = 0;
        int gold = 0;
        int supportFriendId = 0;
        std::vector<Fellow> fellows;
    };
    // Settles from the battle manager's totals without a server reply (defined beside the
    // battle manager it reads, in battle/BattleManager.cpp).
    static void saveLocalOnly();
    // Settles from the given totals without a server reply.
    static void saveLocalOnly(const BattleTotals& battle);
    // Keeps the monster's level and experience as its "before" values, and its "result".
    static void setbeforeExp(int inventoryId);

    static void setCurrentLanguage(int language);
    static int getCurrentLanguage();
    // The language's resource, data and asset-version file names; unknown languages count as
    // English, except for the version file, which they have none of.
    static std::string getCurrentFolder();
    static std::string getCurrentDataFolder();
    static std::string getCurrentListFolder();
    static void setDownloadLanguage(const int languages[4]);
    static int* getDownloadLanguage();
    static void setIsShowLanguageLayer(bool show) { isShowLanguageLayer = show; }
    static bool getIsShowLanguageLayer() { return isShowLanguageLayer; }
    static void setChangedLanguage(bool changed) { isChangeLanguage = changed; }
    static bool isChangedLanguage() { return isChangeLanguage; }

    static void setIsChangedGacha(int kind, bool changed);
    static bool getIsChangedGacha(int kind);
    static void setFreeGachaData(int kind, const std::string& nextFreeTime, int freeTimes);
    static std::string getNextFreeTime(int kind);
    static int getFreeTimes(int kind);

    // Battle statistics; -1 means none yet.
    static void addDamage(int damage) { stock_damage += damage; }
    static void clearDamage() { stock_damage = 0; }
    static void calcOneTurnDamage();
    static void setComboCnt(int n);
    static void addMaxDrops(int n);

    static int questId;
    static int areaId;
    static int getCoin;
    static int itemGold;
    static int abilityGold;
    static int abilityExp;
    static int beforeExp;
    static int afterExp;
    static int getExp;
    static int getStone;
    static int getFStone;
    static int getFriendPt;
    static int64_t totalExp;
    static int totalCoin;
    static int totalStone;
    static int totalFStone;
    static int totalFriendPt;
    static int nowRank;
    static int nextRank;
    static int nowStamina;
    static int nowStaminaMax;
    static int nextStamina;
    static int nextStaminaMax;
    static int friendMax;
    static bool firstClearFlag;
    static bool isFirstAreaComplete;
    static bool escaped;
    static bool tipsDisp;
    static int friendId;
    static int isFriend;
    static int friendActive;
    static int friendlevel;
    static std::string friendName;
    // Arrays of QuorvathAddCharacter; the other two are only emptied here.
    static engine::CCArray* getCharacterData;
    static engine::CCArray* getMissionMonsterData;
    static engine::CCArray* getItemData;
    static engine::CCArray* getQuestReleaseReward;
    static std::string clearMissionIds;
    static int64_t clearTime;
    static int stock_damage;
    static int max_damage;
    static int min_damage;
    static int max_combo;
    static int min_combo;
    static int max_drops;
    static int current_language;
    static int language[4];
    static bool isShowLanguageLayer;
    static bool isChangeLanguage;
    static bool isChangedGachaPalPoint;
    static bool isChangedGachaGem;
    static bool isChangedGachaCampaign;
    static int palPointFreeTimes;
    static int gemFreeTimes;
    static int campaignTimes;
    static std::string palPointNextFreeTime;
    static std::string gemNextFreeTime;
    static std::string campaignNextTime;
};
