#include "battle/BattleManager.h"

#include <climits>
#include <cstdio>

#include "battle/BattleCalculation.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/BattleSequenceDelegate.h"
#include "battle/ConditionManager.h"
#include "battle/CriticalEffect.h"
#include "battle/LeaderSkillManager.h"
#include "battle/RandomGenerator.h"
#include "battle/SkillProcessBase.h"
#include "battle/pvp/PvpSetupManager.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"

BattleManager* BattleManager::s_slot = nullptr;
bool BattleManager::s_IsPvpBattle = false;

namespace {

void releaseArray(engine::CCArray*& array)
{
    if (array) {
        array->release();
        array = nullptr;
    }
}

} // namespace

engine::CCArray* BattleManager::copyCombatants(engine::CCArray* from)
{
    engine::CCArray* array = new engine::CCArray();
    for (engine::CCObject* o : from ? from->data() : std::vector<engine::CCObject*>()) {
        if (dynamic_cast<BattleCharacter*>(o)) {
            array->addObject(o);
        }
    }
    return array;
}

// ---- Slot ----

BattleManager* BattleManager::sharedBattleManager()
{
    if (!s_slot) {
        createBattleManager();
    }
    return s_slot;
}

void BattleManager::createBattleManager()
{
    if (s_slot) {
        return;
    }
    s_slot = new BattleManager();
    s_slot->init();
}

void BattleManager::deleteBattleManager()
{
    if (!s_slot) {
        return;
    }
    BattleManager* manager = s_slot;
    s_slot = nullptr;
    manager->releaseDelegate(false);
    manager->removeFromParent();
    manager->release();
}

BattleManager::BattleManager() = default;

BattleManager::~BattleManager()
{
    releaseArray(m_friendList);
    releaseArray(m_enemyList);
    releaseArray(m_actionOrder);
}

void BattleManager::clearBattle()
{
    unscheduleAllSelectors();
    for (BattleCharacter* c : order()) {
        c->releaseDelegate();
    }
    releaseArray(m_friendList);
    releaseArray(m_enemyList);
    releaseArray(m_actionOrder);
    syncLists();
    m_delegate = nullptr;
    m_window = nullptr;
    m_popup = nullptr;
    m_actor = m_attackTarget = m_skillTarget = m_fellow = nullptr;
    m_actionIndex = 0;
    m_turnNo = 0;
    m_waitingCommand = false;
    m_prologueDone = false;
    m_interrupted = false;
    m_outcome = kRunning;
    m_commandKind = -1;
    m_getExp = m_getGold = 0;
    m_endDamagePending = false;
    m_resistanceMarked.clear();
    m_reportedDead.clear();
    m_log.clear();
}

void BattleManager::reset()
{
    clearBattle();
    removeAllChildren();
    m_criticalEffect = nullptr;
    m_totalGold = 0;
    m_totalExp = 0;
    m_fellows.clear();
    m_escapeRate = 0;
    m_combination.reset();
    m_stage.clear();
    m_isStartingBattle = false;
    m_surelyEscaped = false;
    m_tactic = 5;
}

void BattleManager::createFellowIconStartUp(int serialId, int level)
{
    m_fellows.push_back(FellowIds{serialId, level});
}

// The data layer's entry points that read the slot's quest-run state; their value-taking forms
// do the work.

void DungeonClearInfo::saveLocalOnly()
{
    BattleManager* battle = BattleManager::sharedBattleManager();
    DungeonClearInfo::BattleTotals totals;
    totals.exp = battle->getTotalGetExp();
    totals.gold = battle->getTotalGetGold();
    totals.supportFriendId = battle->getSupportFriendID();
    for (const FellowIds& fellow : battle->getFellowIds()) {
        totals.fellows.push_back({fellow.serialId, fellow.level});
    }
    saveLocalOnly(totals);
}

std::vector<savemonsterdata> KvSaveDataManager::getPartyFriendStatus(bool skipEmpty)
{
    return getPartyFriendStatus(skipEmpty, BattleManager::sharedBattleManager()->getSupportFriendID());
}

void BattleManager::setNearDeadFlg(bool friendNearDead, bool enemyNearDead)
{
    m_friendNearDead = friendNearDead;
    m_enemyNearDead = enemyNearDead;
}

bool BattleManager::isBoss() const
{
    for (BattleCharacter* c : foes()) {
        if (c->isBoss()) {
            return true;
        }
    }
    return false;
}

void BattleManager::getPartyMonsterList_(std::vector<savemonsterdata>& out) const
{
    out.clear();
    out.reserve(party().size());
    for (BattleCharacter* c : party()) {
        out.push_back(c->getParam());
    }
}

void BattleManager::syncLists()
{
    auto listOf = [](engine::CCArray* array, std::vector<BattleCharacter*>& out) {
        out.clear();
        for (engine::CCObject* o : array ? array->data() : std::vector<engine::CCObject*>()) {
            out.push_back(static_cast<BattleCharacter*>(o));
        }
    };
    listOf(m_actionOrder, m_order);
    listOf(m_friendList, m_party);
    listOf(m_enemyList, m_foes);
}

void BattleManager::after(const char* key, float delay, std::function<void()> step)
{
    unschedule(key);
    schedule([step = std::move(step)](float) { step(); }, key, 0.f, 0, delay);
}

// ---- Set-up ----

void BattleManager::setBattleInfo(engine::CCArray* partyArray, engine::CCArray* enemies,
                                  BattleSequenceDelegate* delegate, CCSpriteBattleMessageWindow* window,
                                  CCBCombinationPopup* popup, const std::string& firstEnemyName)
{
    takeCombatants(partyArray, enemies, delegate, window, popup, firstEnemyName);
    setUpLeaders(party(), party());
    for (BattleCharacter* c : party()) {
        c->setPersonalAI(m_tactic);
    }

    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    if (m_isStartingBattle && dungeon->isStartUpBattle()) {
        // The saved battle goes on; its stream starts again from the stored seed.
        RandomGenerator::setSeed(RandomGenerator::getSeed());
        dungeon->deserializeForBattle();
    } else {
        RandomGenerator::setSeed(KvCommon::getRandValue(0, INT_MAX));
    }
    m_isStartingBattle = false;
}

void BattleManager::takeCombatants(engine::CCArray* partyArray, engine::CCArray* enemies,
                                   BattleSequenceDelegate* delegate, CCSpriteBattleMessageWindow* window,
                                   CCBCombinationPopup* popup, const std::string& firstEnemyName)
{
    clearBattle();
    s_IsPvpBattle = false;
    SkillManager::sharedSkillManager()->resetBattleSkills();
    m_friendList = copyCombatants(partyArray);
    m_enemyList = copyCombatants(enemies);
    m_actionOrder = new engine::CCArray();
    m_actionOrder->addObjectsFromArray(m_friendList);
    m_actionOrder->addObjectsFromArray(m_enemyList);
    syncLists();
    m_delegate = delegate;
    m_window = window;
    m_popup = popup;
    m_firstEnemyName = firstEnemyName;
    std::vector<BattleCharacter*> enemyList = foes();
    for (size_t i = 0; i < enemyList.size(); ++i) {
        enemyList[i]->setIsFriend(false);
        enemyList[i]->setPartyIndex(static_cast<int>(i));
    }
}

void BattleManager::setUpLeaders(const std::vector<BattleCharacter*>& front, const std::vector<BattleCharacter*>& all)
{
    std::vector<int> leaders;
    std::vector<savemonsterdata> records;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (size_t i = 0; i < all.size(); ++i) {
        records.push_back(all[i]->getParam());
    }
    for (size_t i = 0; i < front.size(); ++i) {
        savemonsterdata p = front[i]->getParam();
        MasterMonsterData kind;
        bool leads = i == 0 || (p.isHelper && p.friendType == 1);
        if (leads && master->getMonsterData(p.serialid, &kind) && kind.leader_skill >= 1) {
            leaders.push_back(kind.leader_skill);
        }
    }
    LeaderSkillManager* leaderSkills = LeaderSkillManager::sharedLeaderSkillManager();
    for (size_t i = 0; i < all.size(); ++i) {
        BattleCharacter* c = all[i];
        c->setIsFriend(true);
        c->setPartyIndex(static_cast<int>(i));
        if (i < front.size()) {
            c->setExecuteLeaderSkillList(leaders);
        }
        savemonsterdata p = c->getParam();
        int maxHp = leaderSkills->getCorrectHp(leaders, p, records);
        int maxMp = leaderSkills->getCorrectMp(leaders, p, records);
        c->resetHpMP(maxHp, p.now_hp > maxHp ? maxHp : p.now_hp, maxMp, p.now_mp > maxMp ? maxMp : p.now_mp);
    }
}

void BattleManager::setUpPvpSides()
{
    setUpLeaders(party(), party());
    std::vector<BattleCharacter*> rivals = foes();
    setUpLeaders(rivals, rivals);
    bool alternate = rivals.size() >= 4;
    if (rivals.size() == 3) {
        int large = 0;
        for (BattleCharacter* c : rivals) {
            large += c->getParam().size == 3 ? 1 : 0;
        }
        alternate = large == 1;
    }
    for (BattleCharacter* c : order()) {
        savemonsterdata p = c->getParam();
        c->resetHpMP(p.max_hp, p.max_hp, p.max_mp, p.max_mp);
    }
    for (size_t i = 0; i < rivals.size(); ++i) {
        rivals[i]->setIsFriend(false);
        rivals[i]->showNameWindowPvP(alternate ? 1 + static_cast<int>(i % 2) : 0, m_nameWindowRoot,
                                     static_cast<int>(i));
    }
}

void BattleManager::takeOwnSpeeds()
{
    for (BattleCharacter* c : order()) {
        c->setActionCorrectSpeed(c->getParam().spd);
    }
}

void BattleManager::showPartyTactics(bool byView, bool view)
{
    for (BattleCharacter* c : party()) {
        c->setUseAI(c->getPersonalAI());
        bool shown = byView ? view && c->getPersonalAI() != 5 : c->getIsAIMode();
        if (shown) {
            c->setFlameAI();
        } else {
            c->unsetFlameAI();
        }
    }
}

void BattleManager::showPvpVictoryMessage(int* endlessRunCounter)
{
    std::vector<BattleCharacter*> rivals = foes();
    std::vector<BattleCharacter*> stayed;
    for (BattleCharacter* c : rivals) {
        if (!c->getAlreadyEscaped()) {
            stayed.push_back(c);
        }
    }
    bool oneKind = !stayed.empty();
    for (BattleCharacter* c : stayed) {
        oneKind = oneKind && c->getParam().serialid == stayed.front()->getParam().serialid;
    }
    if (stayed.empty()) {
        setMessage(14);
    } else if (rivals.size() < 2) {
        setMessage(7, m_firstEnemyName);
    } else if (stayed.size() == 1) {
        setMessage(7, stayed.front()->getParam().name);
    } else if (oneKind) {
        setMessage(5, m_firstEnemyName);
    } else if (endlessRunCounter) {
        ++*endlessRunCounter;
        if (*endlessRunCounter == 1) {
            setMessage(11);
        } else {
            setMessage(10, "", *endlessRunCounter);
        }
    } else {
        setMessage(9, rivals.front()->getDisplayName());
    }
}

void BattleManager::setBattleInfoReflesh(int, int, int, BattleCharacter*, BattleCharacter*) {}

void BattleManager::releaseDelegate(bool)
{
    unscheduleAllSelectors();
    if (m_criticalEffect) {
        m_criticalEffect->removeFromParent();
        m_criticalEffect = nullptr;
    }
    for (BattleCharacter* c : order()) {
        c->releaseDelegate();
    }
    m_delegate = nullptr;
    m_window = nullptr;
    m_popup = nullptr;
}

BattleCharacter* BattleManager::restoreContinued(const CONTINUE_CHARACTER_DATA& d,
                                                 const std::vector<BattleCharacter*>& members,
                                                 const std::vector<BattleCharacter*>& enemies, bool helperBySupport)
{
    for (BattleCharacter* c : d.isParty ? members : enemies) {
        savemonsterdata p = c->getParam();
        bool match = !d.isParty   ? c->getAllEnemyIndex() == d.id
                     : d.isHelper ? p.isHelper && (!helperBySupport || c->getSupportIndex() == d.supportIndex)
                                  : !p.isHelper && p.inventoryId == d.id;
        if (match) {
            p.now_hp = d.nowHp;
            p.now_mp = d.nowMp;
            c->setParam(p);
            c->setConditionList(d.conditions);
            c->setUsedSkillList(d.usedSkills);
            c->setAlreadyEscaped(d.escaped);
            c->setActionCorrectSpeed(d.actionSpeed);
            return c;
        }
    }
    return nullptr;
}

void BattleManager::setContinueBattle(const std::vector<CONTINUE_CHARACTER_DATA>& list, int lastMoveIndex, int turn)
{
    m_continue = list;
    m_continueLastMove = lastMoveIndex;
    m_continueTurn = turn;
    std::vector<BattleCharacter*> members = party();
    std::vector<BattleCharacter*> enemyList = foes();
    std::vector<std::pair<int, BattleCharacter*>> placed;
    for (const CONTINUE_CHARACTER_DATA& d : list) {
        BattleCharacter* found = restoreContinued(d, members, enemyList, false);
        if (!found) {
            continue;
        }
        placed.push_back({d.actionIndex, found});
    }
    // The saved order first (by position, stable), then anyone the snapshot did not name.
    for (size_t i = 1; i < placed.size(); ++i) {
        for (size_t j = i; j > 0 && placed[j - 1].first > placed[j].first; --j) {
            std::swap(placed[j - 1], placed[j]);
        }
    }
    engine::CCArray* rebuilt = new engine::CCArray();
    for (const auto& p : placed) {
        if (!rebuilt->containsObject(p.second)) {
            rebuilt->addObject(p.second);
        }
    }
    for (BattleCharacter* c : order()) {
        if (!rebuilt->containsObject(c)) {
            rebuilt->addObject(c);
        }
    }
    releaseArray(m_actionOrder);
    m_actionOrder = rebuilt;
    syncLists();
    m_actionIndex = lastMoveIndex >= 0 && lastMoveIndex < static_cast<int>(rebuilt->count()) ? lastMoveIndex : 0;
    m_turnNo = turn > 0 ? turn : 0;
}

namespace {

picojson::value number(int v) { return picojson::value(static_cast<double>(v)); }

picojson::object combatantJson(BattleCharacter* c, int orderIndex)
{
    savemonsterdata p = c->getParam();
    picojson::object o;
    o["order"] = number(orderIndex);
    o["continueCharaId"] = number(c->getIsFriend() ? p.inventoryId : c->getAllEnemyIndex());
    if (c->getIsFriend()) {
        o["isSupport"] = picojson::value(p.isHelper);
    } else {
        o["alreadyEscaped"] = picojson::value(c->getAlreadyEscaped());
    }
    o["now_hp"] = number(p.now_hp);
    o["now_mp"] = number(p.now_mp);
    picojson::array conditions;
    for (const CHARACTER_CONDITION& k : c->getConditionList()) {
        picojson::object cond;
        cond["conditionId"] = number(k.value[0]);
        cond["conditionLevel"] = number(k.value[3]);
        cond["conditionType"] = number(k.value[1]);
        cond["conditionTurn"] = number(k.value[5]);
        cond["validTurnMin"] = number(k.value[4]);
        cond["condValue"] = number(k.value[7]);
        conditions.push_back(picojson::value(cond));
    }
    o["conditions"] = picojson::value(conditions);
    picojson::array used;
    for (int id : c->getUsedSkillList()) {
        used.push_back(number(id));
    }
    o["usedSkills"] = picojson::value(used);
    return o;
}

// The floor's event records and variables (in their stored form), as the floor load reads them back.
void writeEventState(picojson::object& dungeonSave)
{
    EventManager* events = EventManager::sharedEventManager();
    picojson::array records;
    for (const EventInfo& info : events->getEventInfoList()) {
        picojson::object o;
        o["eventNo"] = number(info.eventId);
        o["roomNo"] = number(info.x);
        o["tileNo"] = number(info.y);
        records.push_back(picojson::value(o));
    }
    dungeonSave["eventList"] = picojson::value(records);
    const EventManager::Values lists[3] = {events->getEventRoomLocalValueList(), events->getEventFloorLocalValueList(),
                                           events->getEventSystemValueList()};
    const char* const keys[3] = {"eRLVL", "eFLVL", "eSVL"};
    for (int i = 0; i < 3; ++i) {
        picojson::array values;
        for (const auto& entry : lists[i]) {
            picojson::object o;
            o["id"] = number(entry.first);
            o["va"] = number(entry.second);
            values.push_back(picojson::value(o));
        }
        dungeonSave[keys[i]] = picojson::value(values);
    }
}

} // namespace

void BattleManager::getContinueBattleData(BattleCharacter*, picojson::object& body)
{
    picojson::value& slot = body["dungeon_save"];
    if (!slot.is<picojson::object>()) {
        slot = picojson::value(picojson::object());
    }
    picojson::object& dungeonSave = slot.get<picojson::object>();
    const std::vector<BattleCharacter*>& all = order();
    picojson::object battle;
    battle["nowTurn"] = number(m_turnNo);
    battle["lastMoveCharaIndex"] = number(m_actionIndex);
    const std::vector<BattleCharacter*> sides[2] = {party(), foes()};
    const char* const keys[2] = {"member%d", "enemy%d"};
    for (int side = 0; side < 2; ++side) {
        for (size_t i = 0; i < sides[side].size(); ++i) {
            char key[24];
            std::snprintf(key, sizeof key, keys[side], static_cast<int>(i));
            int place = 0;
            for (size_t k = 0; k < all.size(); ++k) {
                place = all[k] == sides[side][i] ? static_cast<int>(k) : place;
            }
            battle[key] = picojson::value(combatantJson(sides[side][i], place));
        }
    }
    dungeonSave["battle_save"] = picojson::value(battle);
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    dungeonSave["nowRoomNo"] = number(dungeon->getNowRoomNo());
    dungeonSave["vroom"] = number(dungeon->getVirtualNowRoomNo());
    writeEventState(dungeonSave);
}

void BattleManager::saveTmpBattleData()
{
    KvSaveDataManager::sharedSaveDataManager()->setDungeonDataFromLocalStrage(
        PlayingDungeonManager::sharedPlayingDungeonManager()->getNowRoomNo(), m_friendList, m_enemyList,
        m_actionOrder, m_turnNo, m_actionIndex);
}

// ---- Display ----

void BattleManager::setMessage(int number, const std::string& text, int value)
{
    // "number text value", built in one string.
    const std::string head = std::to_string(number);
    const std::string tail = std::to_string(value);
    std::string line;
    line.reserve(head.size() + text.size() + tail.size() + 2);
    line.append(head).append(1, ' ').append(text).append(1, ' ').append(tail);
    m_log.push_back(std::move(line));
}

void BattleManager::setMessage(const std::string& text)
{
    std::string line;
    line.reserve(text.size() + 4);
    line.append("0 ").append(text).append(" 0");
    m_log.push_back(std::move(line));
}

void BattleManager::showMessageExp() { setMessage(38, "", m_getExp); }

void BattleManager::showMessageGold(bool) { setMessage(39, "", m_getGold); }

void BattleManager::viewDiedMessage()
{
    for (BattleCharacter* c : order()) {
        bool reported = false;
        for (BattleCharacter* r : m_reportedDead) {
            reported = reported || r == c;
        }
        if (c->isDied() && !reported) {
            m_reportedDead.push_back(c);
            setMessage(c->getIsFriend() ? 19 : 18, c->getDisplayName());
        } else if (!c->isDied() && reported) {
            std::vector<BattleCharacter*> kept;
            for (BattleCharacter* r : m_reportedDead) {
                if (r != c) {
                    kept.push_back(r);
                }
            }
            m_reportedDead.swap(kept);
        }
    }
}

void BattleManager::showResistanceEffect(int skillId)
{
    m_resistanceMarked.clear();
    BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(skillId);
    if (skill.targetClass != 1 && skill.targetClass != 2 && skill.targetClass != 6) {
        return;
    }
    for (BattleCharacter* c : foes()) {
        if (!c->isDied() && !c->getAlreadyEscaped() &&
            AttributeProcessBase::resistancePercent(c, skill.attribute, skill.master.resistance_pattern_1) != 100) {
            m_resistanceMarked.push_back(c);
        }
    }
}

// ---- Ordering and rules helpers ----

void BattleManager::sortByEnemyFriend(bool attackerFirst)
{
    engine::CCArray* rebuilt = new engine::CCArray();
    engine::CCArray* first = attackerFirst ? m_friendList : m_enemyList;
    engine::CCArray* second = attackerFirst ? m_enemyList : m_friendList;
    rebuilt->addObjectsFromArray(first);
    rebuilt->addObjectsFromArray(second);
    releaseArray(m_actionOrder);
    m_actionOrder = rebuilt;
    syncLists();
}

namespace {

// A fixed insertion sort: equal keys keep their order on every build.
template <typename Before>
void stableSort(engine::CCArray* array, Before before)
{
    if (!array) {
        return;
    }
    std::vector<BattleCharacter*> list;
    for (engine::CCObject* o : array->data()) {
        list.push_back(static_cast<BattleCharacter*>(o));
    }
    for (size_t i = 1; i < list.size(); ++i) {
        for (size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) {
            std::swap(list[j], list[j - 1]);
        }
    }
    for (size_t i = 0; i < list.size(); ++i) {
        array->replaceObjectAtIndex(static_cast<unsigned>(i), list[i]);
    }
}

} // namespace

void BattleManager::sortBySpeed()
{
    stableSort(m_actionOrder, [](BattleCharacter* a, BattleCharacter* b) {
        return a->getActionCorrectSpeed() > b->getActionCorrectSpeed();
    });
    syncLists();
}

void BattleManager::sortBySpeedAndBogyoAndCoverswap()
{
    // In a PvP battle a defender is known by its recorded action, the same on both sides.
    PvpSetupManager* setup = s_IsPvpBattle ? PvpSetupManager::getInstance() : nullptr;
    auto rank = [setup](BattleCharacter* c) {
        bool defends = setup ? setup->getActionTypeInfo(c) == BATTLE_ACTION_DEFENSE : c->getDoDefense();
        return defends ? 0 : 1;
    };
    stableSort(m_actionOrder, [rank](BattleCharacter* a, BattleCharacter* b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : a->getActionCorrectSpeed() > b->getActionCorrectSpeed();
    });
    syncLists();
}

BattleCharacter* BattleManager::targetReplace(BattleCharacter* target)
{
    const CHARACTER_CONDITION* cover = target->findConditionById(ConditionManager::kCoverCondition1);
    cover = cover ? cover : target->findConditionById(ConditionManager::kCoverCondition2);
    if (!cover) {
        return target;
    }
    for (BattleCharacter* c : order()) {
        if (c != target && c->getIsFriend() == target->getIsFriend() && c->getPartyIndex() == cover->value[7] &&
            !c->isDied() && !c->getAlreadyEscaped()) {
            return c;
        }
    }
    return target;
}

bool BattleManager::isAvoidByDazevail(BattleCharacter* attacker) { return BattleCalculation::isAvoidByDazevail(attacker); }

int BattleManager::calcActionCount(BattleCharacter* actor) { return actor->isUnableAction() ? 0 : 1; }

bool BattleManager::addCondition(BattleCharacter* target, int conditionId, int level)
{
    return ConditionManager::sharedConditionManager()->addCondition(target, conditionId, level, 0);
}
