#include "battle/pvp/PvpRetryManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "common/CCLocalizedString.h"
#include "common/FileUtil.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "data/SaveOptionData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCArray.h"

namespace {

using W = ReadWriteBytesXOR;
using pvpbattledata::pvpbattleuserinfo;
using pvpendlessbattledata::endlesseventdata;
using pvpendlessbattledata::tmpconditiondata;
using pvpendlessbattledata::tmpmonsterdata;
using pvprewarddata::pvprewarddatastruct;

// The 34 ints of a monster record in file order.
std::array<int*, 34> monsterInts(savemonsterdata& m)
{
    return {&m.inventoryId, &m.atk_kind, &m.atkPlus, &m.atk, &m.def, &m.defPlus, &m.exp, &m.step, &m.healPlus,
            &m.max_hp, &m.hpPlus, &m.lv, &m.max_mp, &m.mpPlus, &m.now_hp, &m.now_mp, &m.property[0],
            &m.property[1], &m.property[2], &m.property[3], &m.property[4], &m.property[5], &m.resistance_id,
            &m.serialid, &m.size, &m.skill[0], &m.skill[1], &m.skill[2], &m.skill[3], &m.spdPlus, &m.spd,
            &m.intPlus, &m.intelli, &m.type};
}

// ---- Writing ----

struct Out {
    std::string bytes;
    void i(int v) { W::SetIntPtrBE(bytes, v); }
    void b(bool v) { W::SetBoolPtrBE(bytes, v); }
    void l(int64_t v) { W::SetLongPtrBE(bytes, v); }
    void s(const std::string& v) { W::SetStringPtrBE(bytes, v); }
    template <class T, class F>
    void list(const T& items, F f)
    {
        i(static_cast<int>(items.size()));
        for (const auto& item : items) {
            f(item);
        }
    }

    void user(const pvpbattleuserinfo& u)
    {
        s(u.name);
        for (int v : {u.userId, u.rank, u.pvpRank, u.rating, u.leaderSid, u.leaderLevel}) {
            i(v);
        }
        s(u.comment);
        i(u.partySlot);
        i(u.averageMonsterLevel);
        b(u.isCpu != 0);
        i(u.leaderStep);
    }
    void team(const SavePvpTeamData& t)
    {
        for (const savemonsterdata& member : t.members) {
            savemonsterdata m = member;
            for (int* v : monsterInts(m)) {
                i(*v);
            }
            s(m.name);
            s(m.nick_name);
        }
        for (int k = 0; k < 5; ++k) {
            i(t.strategy(k));
        }
        for (int v : t.unusedSkill) {
            i(v);
        }
    }
    void reward(const pvprewarddatastruct& r, bool difficulty)
    {
        i(r.id);
        i(r.kind);
        i(r.num);
        if (difficulty) {
            i(r.difficulty);
        }
        i(r.campaignId);
        i(r.campaignSubId);
        s(r.name);
        s(r.itemName);
        s(r.itemPath);
    }
    void tmpList(const std::vector<tmpmonsterdata>& list)
    {
        this->list(list, [this](const tmpmonsterdata& m) {
            for (int v : {m.partyIndex, m.nowHp, m.nowMp, m.personalAI, m.unusedSkill}) {
                i(v);
            }
            b(m.actionCorrectSpeedSet);
            i(m.actionCorrectSpeed);
            b(m.completeAddConditionForProperty);
            this->list(m.usedSkills, [this](int v) { i(v); });
            this->list(m.conditions, [this](const tmpconditiondata& k) {
                for (int v : {k.id, k.level, k.type, k.nowTurn, k.minTurn, k.value}) {
                    i(v);
                }
            });
        });
    }
};

void writeSession(Out& o, const PvpSetupManager* setup)
{
    o.i(setup->getSeed());
    o.i(setup->getBattleId());
    o.i(setup->getBattleStyle());
    o.i(setup->getSelectedSlot());
    o.i(setup->battleKind);
    o.b(setup->getIsAttackerSide());
    o.i(setup->getBattleResult());
    o.user(setup->attackerUserInfo);
    o.user(setup->defenderUserInfo);
    o.team(setup->attackerTeam);
    o.team(setup->defenderTeam);
}

void writeCommon(Out& o, const PvpRewardManager* reward)
{
    static const std::vector<pvprewarddatastruct> none;
    o.list(reward ? reward->rewardList : none, [&o](const pvprewarddatastruct& r) { o.reward(r, false); });
    const SaveOptionData& option = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    o.b(option.battleFlag1);
    o.b(option.battleFlag2);
    o.b(option.battleFlag3);
    o.i(option.bgmVolume);
    o.i(option.seVolume);
    o.i(option.optionIntA);
    static const std::vector<PvpMessageData> noLines;
    o.list(PvpMessageManager::getInstance() ? PvpMessageManager::getFraxelMessageList() : noLines,
           [&o](const PvpMessageData& m) {
               o.i(m.id);
               o.i(m.nameFlag);
               o.s(m.label);
               o.s(m.text);
           });
}

void writeLeague(Out& o, const PvpRankLeagueInfoManager* league)
{
    PvpRankLeagueInfoManager* none = nullptr;
    if (!league) {
        none = PvpRankLeagueInfoManager::createInstance();
        league = none;
    }
    o.i(std::min(league->pvpRank, league->maxPvpRank));
    o.i(league->maxPvpRank);
    o.i(league->leaguePoint);
    o.i(league->oldLeaguePoint);
    o.i(league->newLeaguePoint);
    o.b(league->rankupEnable);
    o.b(league->nowRankupEnable);
    o.i(league->winChain);
    o.i(league->existLpCampaign != 0 ? 1 : 0);
    o.b(league->challengerWonFlag);
    o.i(league->newChallengerFlag);
    o.list(league->rankupBorderList, [&o](int v) { o.i(v); });
    if (none) {
        PvpRankLeagueInfoManager::deleteInstance();
    }
}

void writeEndless(Out& o, const PvpEndlessBattleInfoManager* endless)
{
    static const std::vector<endlesseventdata> noEvents;
    o.i(endless ? endless->selectedCampaignId : 0);
    o.i(endless ? endless->battleNo : 0);
    o.i(endless ? endless->startBattleNum : 0);
    o.b(endless && endless->isNextBattle);
    o.b(endless && endless->isContinued);
    o.b(endless && endless->isAlreadyClear);
    o.i(endless ? endless->runCounter : 0);
    o.list(endless ? endless->eventList : noEvents, [&o](const endlesseventdata& e) {
        for (int v : {e.campaignId, e.winChain, e.highestWinChain, e.useGold}) {
            o.i(v);
        }
        o.s(e.info.name);
        o.s(e.info.iconPath);
        o.s(e.info.partFile);
        o.i(e.info.maxBattleCount);
        o.l(e.info.startTime);
        o.l(e.info.endTime);
        o.list(e.rewards, [&o](const std::pair<const int, std::vector<pvprewarddatastruct>>& group) {
            o.i(group.first);
            o.list(group.second, [&o](const pvprewarddatastruct& r) { o.reward(r, true); });
        });
    });
}

// The kind section; false for a kind that has none.
bool writeKindSection(Out& o, const PvpSetupManager* setup, const PvpEndlessBattleInfoManager* endless,
                      const PvpRankLeagueInfoManager* league)
{
    switch (setup->battleKind) {
    case 2:
    case 3:
    case 4:
        return true;
    case 6:
    case 7:
    case 8:
        writeLeague(o, league);
        return true;
    case 9:
        writeEndless(o, endless);
        return true;
    default:
        return false;
    }
}

bool hasKindSection(const PvpSetupManager* setup)
{
    const int k = setup ? setup->battleKind : 0;
    return (k >= 2 && k <= 4) || (k >= 6 && k <= 9);
}

std::vector<tmpmonsterdata> snapshot(engine::CCArray* party)
{
    return PvpEndlessBattleInfoManager::snapshotParty(party);
}

// ---- Reading ----

// A cursor over the payload whose lists are checked against what remains before anything
// is reserved; any overrun fails it.
struct In {
    explicit In(const std::string& payload) : cursor(payload) {}
    ReadCursor cursor;
    int i() { return W::GetIntPtrBE(&cursor); }
    bool b() { return W::GetBoolPtrBE(&cursor); }
    int64_t l() { return W::GetLongPtrBE(&cursor); }
    std::string s() { return W::GetStringPtrBE(&cursor); }
    bool ok() const { return !cursor.failed; }
    // The count of a list whose entries take at least minBytes each; -1 fails.
    int count(size_t minBytes)
    {
        const int n = i();
        if (cursor.failed || n < 0 || static_cast<size_t>(n) > cursor.remaining() / minBytes) {
            cursor.failed = true;
            return 0;
        }
        return n;
    }
    template <class T, class F>
    void list(std::vector<T>& out, size_t minBytes, F f)
    {
        const int n = count(minBytes);
        out.clear();
        for (int k = 0; k < n && ok(); ++k) {
            T item;
            f(item);
            out.push_back(item);
        }
    }

    void user(pvpbattleuserinfo& u)
    {
        u.name = s();
        for (int* v : {&u.userId, &u.rank, &u.pvpRank, &u.rating, &u.leaderSid, &u.leaderLevel}) {
            *v = i();
        }
        u.comment = s();
        u.partySlot = i();
        u.averageMonsterLevel = i();
        u.isCpu = b() ? 1 : 0;
        u.leaderStep = i();
    }
    void team(SavePvpTeamData& t)
    {
        for (savemonsterdata& m : t.members) {
            m.init();
            for (int* v : monsterInts(m)) {
                *v = i();
            }
            m.name = s();
            m.nick_name = s();
        }
        for (int k = 0; k < 5; ++k) {
            t.setStrategy(k, i());
        }
        for (int& v : t.unusedSkill) {
            v = i();
        }
    }
    void reward(pvprewarddatastruct& r, bool difficulty)
    {
        r.id = i();
        r.kind = i();
        r.num = i();
        if (difficulty) {
            r.difficulty = i();
        }
        r.campaignId = i();
        r.campaignSubId = i();
        r.name = s();
        r.itemName = s();
        r.itemPath = s();
    }
    void tmpList(std::vector<tmpmonsterdata>& out)
    {
        list(out, 30, [this](tmpmonsterdata& m) {
            for (int* v : {&m.partyIndex, &m.nowHp, &m.nowMp, &m.personalAI, &m.unusedSkill}) {
                *v = i();
            }
            m.actionCorrectSpeedSet = b();
            m.actionCorrectSpeed = i();
            m.completeAddConditionForProperty = b();
            list(m.usedSkills, 4, [this](int& v) { v = i(); });
            list(m.conditions, 24, [this](tmpconditiondata& k) {
                for (int* v : {&k.id, &k.level, &k.type, &k.nowTurn, &k.minTurn, &k.value}) {
                    *v = i();
                }
            });
        });
    }
};

// Everything a file holds, read whole before any manager is touched.
struct Saved {
    int startType = 0;
    int seed = 0, battleId = 0, style = 0, slot = 0, kind = 0, result = 0;
    bool attackerSide = false;
    pvpbattleuserinfo attacker, defender;
    SavePvpTeamData attackerTeam, defenderTeam;
    std::vector<pvprewarddatastruct> rewards;
    bool optionFlags[3] = {true, false, true};
    int optionInts[3] = {100, 100, 0};
    std::vector<PvpMessageData> messages;
    std::vector<tmpmonsterdata> own, rival;
    int oldLeader = 0;
    int round = 0;
    std::vector<PvpRetryManager::CharaOrder> order;
    pvpactionlog::pvpcharacteractioninfo actions[5];
    // League section.
    int pvpRank = 0, maxPvpRank = 0, leaguePoint = 0, oldLeaguePoint = 0, newLeaguePoint = 0, winChain = 0;
    int existLpCampaign = 0, newChallengerFlag = 0;
    bool rankupEnable = false, nowRankupEnable = false, challengerWon = false;
    std::vector<int> borders;
    // Endless section.
    int selectedCampaignId = 0, battleNo = 0, startBattleNum = 0, runCounter = 0;
    bool isNextBattle = false, isContinued = false, isAlreadyClear = false;
    std::vector<endlesseventdata> events;
};

void readLeague(In& in, Saved& f)
{
    f.pvpRank = in.i();
    f.maxPvpRank = in.i();
    f.leaguePoint = in.i();
    f.oldLeaguePoint = in.i();
    f.newLeaguePoint = in.i();
    f.rankupEnable = in.b();
    f.nowRankupEnable = in.b();
    f.winChain = in.i();
    f.existLpCampaign = in.i();
    f.challengerWon = in.b();
    f.newChallengerFlag = in.i();
    in.list(f.borders, 4, [&in](int& v) { v = in.i(); });
}

void readEndless(In& in, Saved& f)
{
    f.selectedCampaignId = in.i();
    f.battleNo = in.i();
    f.startBattleNum = in.i();
    f.isNextBattle = in.b();
    f.isContinued = in.b();
    f.isAlreadyClear = in.b();
    f.runCounter = in.i();
    in.list(f.events, 60, [&in](endlesseventdata& e) {
        for (int* v : {&e.campaignId, &e.winChain, &e.highestWinChain, &e.useGold}) {
            *v = in.i();
        }
        e.info.name = in.s();
        e.info.iconPath = in.s();
        e.info.partFile = in.s();
        e.info.maxBattleCount = in.i();
        e.info.startTime = in.l();
        e.info.endTime = in.l();
        const int groups = in.count(8);
        for (int g = 0; g < groups && in.ok(); ++g) {
            std::vector<pvprewarddatastruct>& list = e.rewards[in.i()];
            std::vector<pvprewarddatastruct> read;
            in.list(read, 36, [&in](pvprewarddatastruct& r) { in.reward(r, true); });
            list.insert(list.end(), read.begin(), read.end());
        }
    });
}

bool parse(const std::string& payload, Saved& f)
{
    In in(payload);
    f.startType = in.i();
    if (f.startType == PvpRetryManager::kEndlessAskContinue) {
        f.kind = in.i();
        f.style = in.i();
        f.slot = in.i();
    } else {
        f.seed = in.i();
        f.battleId = in.i();
        f.style = in.i();
        f.slot = in.i();
        f.kind = in.i();
        f.attackerSide = in.b();
        f.result = in.i();
        in.user(f.attacker);
        in.user(f.defender);
        in.team(f.attackerTeam);
        in.team(f.defenderTeam);
    }
    in.list(f.rewards, 32, [&in](pvprewarddatastruct& r) { in.reward(r, false); });
    for (bool& v : f.optionFlags) {
        v = in.b();
    }
    for (int& v : f.optionInts) {
        v = in.i();
    }
    in.list(f.messages, 16, [&in](PvpMessageData& m) {
        m.id = in.i();
        m.nameFlag = in.i();
        m.label = in.s();
        m.text = in.s();
    });
    if (f.startType == PvpRetryManager::kEndlessStart && f.kind == 9) {
        in.tmpList(f.own);
        f.oldLeader = in.i();
    }
    if (f.startType == PvpRetryManager::kOnTheWay) {
        f.round = in.i();
        in.tmpList(f.own);
        in.tmpList(f.rival);
        in.list(f.order, 5, [&in](PvpRetryManager::CharaOrder& c) {
            c.isFriend = in.b();
            c.partyIndex = in.i();
        });
        for (pvpactionlog::pvpcharacteractioninfo& a : f.actions) {
            a.actorPartyIndex = in.i();
            a.personalAI = in.i();
            a.actionType = in.i();
            a.actorAttackerSide = in.b();
            a.manual = in.b();
            a.targetAttackerSide = in.b();
            a.skillId = in.i();
            a.skillSlot = in.i();
            a.targetPosition = in.i();
            a.targetPartyIndex = in.i();
        }
    }
    if (f.kind >= 6 && f.kind <= 8) {
        readLeague(in, f);
    } else if (f.kind == 9) {
        readEndless(in, f);
        if (f.startType == PvpRetryManager::kEndlessAskContinue) {
            in.list(f.own, 8, [&in](tmpmonsterdata& m) {
                m.partyIndex = in.i();
                m.personalAI = in.i();
            });
        }
    }
    return in.ok();
}

// The battle file's payload: a good twin is the newer state (its "P001.bin" write did not
// land) and replaces the battle file; else the battle file itself.
bool readBattleFile(std::string& payload)
{
    std::string twin;
    const int twinResult = ReadWriteBytes::readFrameFile(PvpRetryManager::kTemporaryFile, twin);
    if (twinResult == ReadWriteBytes::kRead) {
        if (ReadWriteBytes::writeFrameFile(PvpRetryManager::kBattleFile, twin)) {
            FileUtil::deleteFile(PvpRetryManager::kTemporaryFile);
        }
        payload = twin;
        return true;
    }
    if (twinResult != ReadWriteBytes::kNoFile) {
        FileUtil::deleteFile(PvpRetryManager::kTemporaryFile);
    }
    if (ReadWriteBytes::readFrameFile(PvpRetryManager::kBattleFile, payload) != ReadWriteBytes::kRead) {
        FileUtil::deleteFile(PvpRetryManager::kBattleFile);
        return false;
    }
    return true;
}

} // namespace

PvpRetryManager::~PvpRetryManager() = default;

int PvpRetryManager::s_IsStartBattleType = PvpRetryManager::kStart;
bool PvpRetryManager::s_NeedLoadOptionFlag = false;
bool PvpRetryManager::s_IsContinueFromTitleForEndlessBattle = false;
bool PvpRetryManager::s_IsContinueFromTitleForChallengerBattle = false;
const char* const PvpRetryManager::kBattleFile = "P001.bin";
const char* const PvpRetryManager::kTemporaryFile = "P002.bin";

// ---- Writing ----

namespace {

// Start type, session and the common sections; false for a kind without a section.
bool begin(Out& o, int startType, const PvpSetupManager* setup, const PvpRewardManager* reward)
{
    if (!hasKindSection(setup)) {
        return false;
    }
    o.i(startType);
    writeSession(o, setup);
    writeCommon(o, reward);
    return true;
}

} // namespace

namespace {

bool writeStart(int startType, PvpSetupManager* setup, PvpEndlessBattleInfoManager* endless,
                PvpRankLeagueInfoManager* league, PvpRewardManager* reward)
{
    Out o;
    if (!begin(o, startType, setup, reward) || !writeKindSection(o, setup, endless, league) ||
        !ReadWriteBytes::writeFrameFile(PvpRetryManager::kBattleFile, o.bytes)) {
        return false;
    }
    engine::Log::writef(engine::LogLevel::Info, "pvp", "resume file %s written: start type %d, battle kind %d",
                        PvpRetryManager::kBattleFile, startType, setup->battleKind);
    return true;
}

} // namespace

bool PvpRetryManager::writeStartBattleDataPvp(PvpSetupManager* setup, PvpEndlessBattleInfoManager* endless,
                                              PvpRankLeagueInfoManager* league, PvpRewardManager* reward)
{
    return writeStart(kStart, setup, endless, league, reward);
}

bool PvpRetryManager::writeNewChallengerBattleData(PvpSetupManager* setup, PvpEndlessBattleInfoManager* endless,
                                                   PvpRankLeagueInfoManager* league, PvpRewardManager* reward)
{
    return writeStart(kNewChallenger, setup, endless, league, reward);
}

bool PvpRetryManager::writeStartEndlessBattleDataPvp(engine::CCArray* party, int oldEnemyLeaderId,
                                                     PvpSetupManager* setup, PvpEndlessBattleInfoManager* endless,
                                                     PvpRankLeagueInfoManager* league, PvpRewardManager* reward)
{
    Out o;
    if (!begin(o, kEndlessStart, setup, reward)) {
        return false;
    }
    if (setup->battleKind == 9) {
        o.tmpList(snapshot(party));
        o.i(oldEnemyLeaderId);
        writeEndless(o, endless);
    } else if (setup->battleKind >= 6 && setup->battleKind <= 8) {
        writeLeague(o, league);
    }
    return ReadWriteBytes::writeFrameFile(kBattleFile, o.bytes);
}

bool PvpRetryManager::writeContinueEndlessBattleDataPvp(engine::CCArray* party, PvpSetupManager* setup,
                                                        PvpEndlessBattleInfoManager* endless,
                                                        PvpRankLeagueInfoManager*, PvpRewardManager* reward)
{
    if (!setup || setup->battleKind != 9) {
        return false;
    }
    Out o;
    o.i(kEndlessAskContinue);
    o.i(setup->battleKind);
    o.i(setup->getBattleStyle());
    o.i(setup->getSelectedSlot());
    writeCommon(o, reward);
    writeEndless(o, endless);
    o.list(snapshot(party), [&o](const tmpmonsterdata& m) {
        o.i(m.partyIndex);
        o.i(m.personalAI);
    });
    return ReadWriteBytes::writeFrameFile(kBattleFile, o.bytes);
}

bool PvpRetryManager::writeBattleDataPvp(int round, engine::CCArray* friends, engine::CCArray* enemies,
                                         engine::CCArray* order, PvpSetupManager* setup,
                                         PvpEndlessBattleInfoManager* endless, PvpRankLeagueInfoManager* league,
                                         PvpRewardManager* reward, PvpActionInfoManager* actions)
{
    Out o;
    if (!begin(o, kOnTheWay, setup, reward)) {
        return false;
    }
    o.i(round);
    o.tmpList(snapshot(friends));
    o.tmpList(snapshot(enemies));
    std::vector<CharaOrder> sequence;
    for (unsigned k = 0; order && k < order->count(); ++k) {
        if (const auto* c = dynamic_cast<const BattleCharacter*>(order->objectAtIndex(k))) {
            sequence.push_back({c->getIsFriend(), c->getPartyIndex()});
        }
    }
    o.list(sequence, [&o](const CharaOrder& c) {
        o.b(c.isFriend);
        o.i(c.partyIndex);
    });
    const pvpactionlog::pvppartyactioninfo none;
    const pvpactionlog::pvppartyactioninfo& party = actions ? actions->getPartyActionInfo() : none;
    for (int k = 0; k < pvpactionlog::pvppartyactioninfo::kSideSize; ++k) {
        const pvpactionlog::pvpcharacteractioninfo& a = party.members[k];
        o.i(a.actorPartyIndex);
        o.i(a.personalAI);
        o.i(a.actionType);
        o.b(a.actorAttackerSide);
        o.b(a.manual);
        o.b(a.targetAttackerSide);
        o.i(a.skillId);
        o.i(a.skillSlot);
        o.i(a.targetPosition);
        o.i(a.targetPartyIndex);
    }
    writeKindSection(o, setup, endless, league);
    ReadWriteBytes::writeFrameFile(kTemporaryFile, o.bytes);
    if (!ReadWriteBytes::writeFrameFile(kBattleFile, o.bytes)) {
        return false;
    }
    FileUtil::deleteFile(kTemporaryFile);
    return true;
}

bool PvpRetryManager::deleteBattleDataFromLocalStrage()
{
    if (!FileUtil::isFileExist(kBattleFile)) {
        return false;
    }
    FileUtil::deleteFile(kBattleFile);
    return !FileUtil::isFileExist(kBattleFile);
}

// ---- Reading ----

bool PvpRetryManager::isExistBattleFile()
{
    std::string payload;
    if (!readBattleFile(payload)) {
        return false;
    }
    FileUtil::deleteFile(kTemporaryFile);
    In in(payload);
    const int startType = in.i();
    if (startType == kEndlessAskContinue) {
        return true;
    }
    in.i();  // seed
    const int battleId = in.i();
    if (in.ok()) {
        for (const picojson::value& id : m_unfinishedBattles) {
            if (id.is<double>() && id.get<double>() == battleId) {
                return true;
            }
        }
    }
    FileUtil::deleteFile(kBattleFile);
    return false;
}

int PvpRetryManager::readBattleDataPvp()
{
    std::string payload;
    if (!readBattleFile(payload)) {
        return 1;
    }
    FileUtil::deleteFile(kTemporaryFile);
    Saved f;
    if (!parse(payload, f)) {
        FileUtil::deleteFile(kBattleFile);
        return 1;
    }

    s_IsStartBattleType = f.startType;
    PvpSetupManager::deleteInstance();
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    setup->battleKind = f.kind;
    setup->setBattleStyle(f.style);
    setup->setSelectedSlot(f.slot);
    if (f.startType != kEndlessAskContinue) {
        setup->setSeed(f.seed);
        setup->setBattleId(f.battleId);
        setup->setIsAttackerSide(f.attackerSide);
        setup->setBattleResult(f.result);
        for (pvpbattleuserinfo* u : {&f.attacker, &f.defender}) {
            if (u->comment.empty()) {
                u->comment = CCLocalizedString("PVPBATTLEINFODATASTRUCT_127_0_135", "");
            }
        }
        setup->attackerUserInfo = f.attacker;
        setup->defenderUserInfo = f.defender;
        setup->attackerTeam = f.attackerTeam;
        setup->defenderTeam = f.defenderTeam;
    }

    PvpRewardManager::deleteInstance();
    PvpRewardManager::createInstance()->rewardList = f.rewards;
    std::copy(std::begin(f.optionFlags), std::end(f.optionFlags), optionFlags);
    std::copy(std::begin(f.optionInts), std::end(f.optionInts), optionInts);
    if (!f.messages.empty()) {
        PvpMessageManager::deleteInstance();
        PvpMessageManager::createInstance();
        PvpMessageManager::getFraxelMessageList() = f.messages;
    }
    oldEnemyLeaderKindId = f.oldLeader;
    ownTmpData = f.own;
    rivalTmpData = f.rival;
    savedRound = f.round;
    actionOrder = f.order;
    if (f.startType == kOnTheWay) {
        PvpActionInfoManager::deleteInstance();
        pvpactionlog::pvppartyactioninfo party;
        std::copy(std::begin(f.actions), std::end(f.actions), party.members);
        PvpActionInfoManager::createInstance()->setPartyActionInfo(party);
    }

    if (f.kind >= 6 && f.kind <= 8) {
        PvpRankLeagueInfoManager::deleteInstance();
        PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
        league->pvpRank = f.pvpRank;
        league->maxPvpRank = f.maxPvpRank;
        league->isMaxPvpRank = f.pvpRank >= f.maxPvpRank;
        league->leaguePoint = f.leaguePoint;
        league->oldLeaguePoint = f.oldLeaguePoint;
        league->newLeaguePoint = f.newLeaguePoint;
        league->rankupEnable = f.rankupEnable;
        league->nowRankupEnable = f.nowRankupEnable;
        league->winChain = f.winChain;
        league->existLpCampaign = f.existLpCampaign;
        league->challengerWonFlag = f.challengerWon;
        league->newChallengerFlag = f.newChallengerFlag;
        league->rankupBorderList = f.borders;
    } else if (f.kind == 9) {
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
        endless->selectedCampaignId = f.selectedCampaignId;
        endless->battleNo = f.battleNo;
        endless->startBattleNum = f.startBattleNum;
        endless->isNextBattle = f.isNextBattle;
        endless->isContinued = f.isContinued;
        endless->isAlreadyClear = f.isAlreadyClear;
        endless->runCounter = f.runCounter;
        endless->eventList = f.events;
    } else if (f.kind < 2 || f.kind > 4) {
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpSetupManager::deleteInstance();
    }
    s_NeedLoadOptionFlag = true;
    return 0;
}

std::string PvpRetryManager::getOldEnemyLeaderName() const
{
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(oldEnemyLeaderKindId, &master);
    return master.name;
}

void PvpRetryManager::rewriteTemporaryData(int& round, engine::CCArray* friends, engine::CCArray* enemies,
                                           engine::CCArray* order)
{
    round = savedRound;
    PvpEndlessBattleInfoManager::rewriteParty(ownTmpData, friends);
    PvpEndlessBattleInfoManager::rewriteParty(rivalTmpData, enemies);
    std::vector<BattleCharacter*> rebuilt;
    for (const CharaOrder& entry : actionOrder) {
        engine::CCArray* side = entry.isFriend ? friends : enemies;
        for (unsigned k = 0; side && k < side->count(); ++k) {
            auto* c = dynamic_cast<BattleCharacter*>(side->objectAtIndex(k));
            if (c && c->getPartyIndex() == entry.partyIndex) {
                rebuilt.push_back(c);
                break;
            }
        }
    }
    if (order) {
        order->removeAllObjects();
        for (BattleCharacter* c : rebuilt) {
            order->addObject(c);
        }
    }
    ownTmpData.clear();
    rivalTmpData.clear();
    s_IsStartBattleType = kStart;
}

void PvpRetryManager::rewriteTemporaryEndlessData(engine::CCArray* friends)
{
    PvpEndlessBattleInfoManager::rewriteParty(ownTmpData, friends);
    ownTmpData.clear();
    s_IsStartBattleType = kStart;
}

void PvpRetryManager::rewriteTemporaryPersonalAI(engine::CCArray* friends)
{
    PvpEndlessBattleInfoManager::rewritePartyAI(ownTmpData, friends);
    ownTmpData.clear();
    s_IsStartBattleType = kStart;
}
