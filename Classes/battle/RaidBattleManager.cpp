#include "battle/RaidBattleManager.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/BattleSequenceDelegate.h"
#include "battle/RandomGenerator.h"
#include "battle/SkillManager.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterPropertyData.h"
#include "data/MasterSkillData.h"
#include "data/MissionManager.h"
#include "data/RaidGlobal.h"
#include "map/PlayingDungeonManager.h"
#include "sprite/CCSpriteQuestIcon.h"

bool RaidBattleManager::s_IsRaidBattle = false;

namespace {

const char* const kStartKey = "startBattle";
constexpr int kCheckKeepsTension = 27;

bool stands(const BattleCharacter* c) { return !c->isDied() && !c->getAlreadyEscaped(); }

engine::CCArray* arrayOf(const std::vector<BattleCharacter*>& list)
{
    engine::CCArray* array = new engine::CCArray();
    for (BattleCharacter* c : list) {
        array->addObject(c);
    }
    return array;
}

void replaceIn(engine::CCArray* array, int index, BattleCharacter* c)
{
    if (array && c && index >= 0 && index < static_cast<int>(array->count())) {
        array->replaceObjectAtIndex(static_cast<unsigned>(index), c);
    }
}

// A fixed insertion sort: equal keys keep their order.
template <typename T, typename Before>
void stableSort(std::vector<T>& list, Before before)
{
    for (size_t i = 1; i < list.size(); ++i) {
        for (size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) {
            std::swap(list[j], list[j - 1]);
        }
    }
}

} // namespace

// ---- Slot ----

void RaidBattleManager::createBattleManager()
{
    if (s_slot) {
        return;
    }
    s_slot = new RaidBattleManager();
    s_slot->init();
    s_IsPvpBattle = false;
}

RaidBattleManager* RaidBattleManager::sharedInstance() { return dynamic_cast<RaidBattleManager*>(s_slot); }

RaidBattleManager::RaidBattleManager()
{
    s_IsRaidBattle = true;
    if (s_slot) {
        m_friendList = copyCombatants(s_slot->getFriendList());
        m_enemyList = copyCombatants(s_slot->getEnemyList());
        syncLists();
    }
}

RaidBattleManager::~RaidBattleManager()
{
    removeBackList();
    s_IsRaidBattle = false;
}

// ---- Back list ----

std::vector<BattleCharacter*> RaidBattleManager::backs() const
{
    std::vector<BattleCharacter*> out;
    for (engine::CCObject* o : m_backList ? m_backList->data() : std::vector<engine::CCObject*>()) {
        out.push_back(static_cast<BattleCharacter*>(o));
    }
    return out;
}

void RaidBattleManager::addBackList(engine::CCArray* list)
{
    engine::CCArray* array = copyCombatants(list);
    removeBackList();
    m_backList = array;
}

void RaidBattleManager::removeBackList()
{
    if (m_backList) {
        m_backList->release();
        m_backList = nullptr;
    }
}

void RaidBattleManager::setBackList(engine::CCArray* list)
{
    if (list) {
        list->retain();
    }
    removeBackList();
    m_backList = list;
}

void RaidBattleManager::setActionIndex()
{
    int index = 0;
    for (BattleCharacter* c : order()) {
        c->setActionIndex(index++);
    }
}

void RaidBattleManager::drawPropertySeeds()
{
    for (BattleCharacter* c : order()) {
        c->setSeedForProperty(RandomGenerator::getRandom());
    }
    for (BattleCharacter* c : backs()) {
        c->setSeedForProperty(RandomGenerator::getRandom());
    }
}

// ---- Set-up ----

void RaidBattleManager::setBattleInfo(engine::CCArray* partyArray, engine::CCArray* enemies,
                                      BattleSequenceDelegate* delegate, CCSpriteBattleMessageWindow* window,
                                      CCBCombinationPopup* popup, const std::string& firstEnemyName)
{
    releaseDelegate(false);
    takeCombatants(partyArray, enemies, delegate, window, popup, firstEnemyName);
    m_turnEnd = false;
    m_roundConnect = 0;

    std::vector<BattleCharacter*> members = party();
    std::vector<BattleCharacter*> reserve = backs();
    std::vector<BattleCharacter*> everyone = members;
    everyone.insert(everyone.end(), reserve.begin(), reserve.end());
    setUpLeaders(members, everyone);

    // Name windows: one row for up to three enemies (unless exactly one of three is large),
    // else alternating rows.
    std::vector<BattleCharacter*> enemyList = foes();
    int large = 0;
    for (BattleCharacter* e : enemyList) {
        large += e->getParam().size == 3 ? 1 : 0;
    }
    bool oneRow = enemyList.size() <= 3 && !(enemyList.size() == 3 && large == 1);
    for (size_t i = 0; i < enemyList.size(); ++i) {
        enemyList[i]->showNameWindowPvP(oneRow ? 0 : 1 + static_cast<int>(i % 2), m_nameWindowRoot,
                                        static_cast<int>(i));
    }
    showOpeningMessage();

    m_tactic = 5;
    for (BattleCharacter* c : everyone) {
        c->setPersonalAI(BATTLE_AI_NONE);
        c->setIsAIMode(false);
    }
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    bool resume = dungeon->isStartUpBattle();
    for (BattleCharacter* c : order()) {
        c->setActionCorrectSpeed(c->getParam().spd);
    }
    m_turnNo = 1;
    m_turnStartPropertyProc = false;
    if (!resume) {
        drawPropertySeeds();
    }
    dungeon->deserializeForRaidBattle();
    if (resume) {
        dungeon->setStartUpBattle(false);
    } else {
        sortBySpeed();
    }
    m_isStartingBattle = false;
    setActionIndex();
    saveTmpRaidBattleData();
}

void RaidBattleManager::setBattleInfoReflesh(int frontIndex, int backIndex, int orderIndex,
                                             BattleCharacter* incoming, BattleCharacter* outgoing)
{
    if (!incoming) {
        return;
    }
    replaceIn(m_friendList, frontIndex, incoming);
    replaceIn(m_actionOrder, orderIndex, incoming);
    engine::CCArray* reserve = copyCombatants(m_backList);
    replaceIn(reserve, backIndex - 5, outgoing);
    incoming->setIsFriend(true);
    incoming->setPartyIndex(frontIndex);
    incoming->setActionCount(calcActionCount(incoming));
    removeBackList();
    addBackList(reserve);
    reserve->release();
    syncLists();
    setActionIndex();
}

// ---- Rounds and actors ----

void RaidBattleManager::prepareRound()
{
    sortByEnemyFriend(false);
    setActionIndex();
    if (conditionAddWithProperty(m_turnNo)) {
        return;
    }
    addConditionWithList(m_backList);
    m_turnStartPropertyProc = true;
    sortBySpeed();
    setActionIndex();
    saveTmpRaidBattleData();
}

void RaidBattleManager::startBattle()
{
    unschedule(kStartKey);
    if (m_outcome != kRunning || order().empty()) {
        return;
    }
    if (m_turnNo < 1) {
        m_turnNo = 1;
    }
    BattleCharacter* actor = nullptr;
    // At most two rounds' worth of skipped combatants.
    for (size_t guard = 0; !actor && guard <= 2 * order().size() + 2; ++guard) {
        if (m_turnNo > kRoundLimit && m_turnStartPropertyProc) {
            return;  // the seventh round was the last
        }
        if (!m_turnStartPropertyProc) {
            prepareRound();
            if (!m_turnStartPropertyProc) {
                return;  // a start-of-round property effect runs first
            }
        }
        if (isWinOrLose()) {
            return;
        }
        if (m_delegate) {
            m_delegate->setTurnCountLabel(m_turnNo);
        }
        const std::vector<BattleCharacter*>& all = order();
        if (m_actionIndex < static_cast<int>(all.size())) {
            BattleCharacter* c = all[static_cast<size_t>(m_actionIndex)];
            if (!c->isDied() && !(c->getAlreadyEscaped() && !c->getIsRebirthNowTurn())) {
                actor = c;
                break;
            }
        }
        actionCharacterIndexIncrement(false);
    }
    if (!actor) {
        return;
    }
    if (m_roundConnect == 1) {
        after(kStartKey, kRetryTime, [this] { startBattle(); });
        return;
    }
    startAction(actor);
}

void RaidBattleManager::actionCharacterIndexIncrement(bool noBanner)
{
    ++m_actionIndex;
    if (m_actionIndex >= static_cast<int>(order().size())) {
        m_actionIndex = 0;
        resetRoundState();
        ++m_turnNo;
        if (!noBanner && m_turnNo <= kRoundLimit) {
            setMessage(42, "", m_turnNo);
        }
        if (m_turnNo > kRoundLimit) {
            m_turnStartPropertyProc = true;
            return;
        }
        m_turnStartPropertyProc = false;
        drawPropertySeeds();
        sortBySpeed();
        setActionIndex();
    }
    saveTmpRaidBattleData();
}

void RaidBattleManager::addConditionWithList(engine::CCArray* list)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (engine::CCObject* o : list ? list->data() : std::vector<engine::CCObject*>()) {
        auto* member = dynamic_cast<BattleCharacter*>(o);
        if (!member || member->isDied() || member->getCompleteAddConditionForProperty()) {
            continue;
        }
        for (int id : member->getParam().property) {
            MasterPropertyData row;
            if (id < 1 || !master->getPropertyData(id, &row)) {
                continue;
            }
            int kind = row.value_type_1;
            if (kind != kAddEveryRound && !(kind == kAddFirstRound && m_turnNo == 1) && kind != kAddByChance) {
                continue;
            }
            if (kind == kAddByChance) {
                RandomGenerator::setSeed(member->getSeedForProperty());
                if (1 + RandomGenerator::getRandom() % 100 > row.property_value_2) {
                    break;
                }
            }
            // The property names a skill; its condition, at the property's level.
            MasterSkillData skill = SkillManager::sharedSkillManager()->getSkillParam(row.property_value_1).master;
            int conditionId = skill.condition_id_1 > 0 ? skill.condition_id_1 : skill.condition_id_2;
            if (conditionId > 0 && addCondition(member, conditionId, row.value_type_2)) {
                member->setCompleteAddConditionForProperty(true);
            }
            break;
        }
    }
}

// ---- Effects ending ----

void RaidBattleManager::actionEffectEnded()
{
    if (m_endDamagePending || !m_actor) {
        return;
    }
    if (m_skillSlot < 0 || m_skill.checkType(kCheckKeepsTension) == 0) {
        tentionMin(m_actor);
    }
}

void RaidBattleManager::hitEffectEnded()
{
    actionEffectEnded();
    BattleManager::hitEffectEnded();
}

void RaidBattleManager::missEffectEnded()
{
    actionEffectEnded();
    BattleManager::hitEffectEnded();
}

void RaidBattleManager::setSkillResult()
{
    BattleManager::setSkillResult();
    if (m_skillSlot == kSaveSkillSlot) {
        saveTmpRaidBattleData();
    }
}

// ---- Tension ----

void RaidBattleManager::tentionMin(BattleCharacter* c)
{
    if (!c || c->getParam().now_hp < 1 || c->getTention() == 0) {
        return;
    }
    c->setTention(0);
    if (c->getIcon()) {
        c->getIcon()->resetTensionFlame();
    }
}

double RaidBattleManager::attackCorrectionTention(BattleCharacter* c, double damage) const
{
    int eventId = RaidGlobal::pInstance()->getEventID();
    return damage * KvMasterDataManager::sharedMasterDataManager()->getRaidTensionData(eventId, c->getTention());
}

// ---- Commands ----

void RaidBattleManager::commandChangeSelected(BattleCharacter* target, int toolIndex, engine::CCNode* toolNode)
{
    if (acceptCommand(kCommandChange)) {
        useTool(target, toolIndex, toolNode, false);
    }
}

// ---- Outcome ----

bool RaidBattleManager::isWinOrLose()
{
    if (m_outcome != kRunning) {
        return true;
    }
    bool foesLeft = false;
    bool frontLeft = false;
    bool backLeft = false;
    for (BattleCharacter* c : order()) {
        if (c->getIsFriend()) {
            frontLeft = frontLeft || stands(c);
        } else {
            foesLeft = foesLeft || stands(c);
        }
    }
    for (BattleCharacter* c : backs()) {
        backLeft = backLeft || !c->isDied();
    }
    if (!frontLeft && !backLeft) {
        saveTmpRaidBattleData();
        m_outcome = kLost;
        m_tactic = 5;
        m_waitingCommand = false;
        actionCharacterIndexIncrement(true);
        if (m_delegate) {
            m_delegate->battleLoseEvent();
        }
        return true;
    }
    if (!frontLeft) {
        // The back row carries on once the scene has swapped members in.
        m_tactic = 5;
        m_waitingCommand = false;
        m_actionIndex = static_cast<int>(order().size());
        if (m_delegate) {
            m_delegate->battleLoseEvent();
        }
        after(kStartKey, kRetryTime, [this] { startBattle(); });
        return true;
    }
    if (foesLeft) {
        return false;
    }
    saveTmpRaidBattleData();
    m_outcome = kWon;
    m_waitingCommand = false;
    showVictoryMessage();
    if (m_delegate) {
        m_delegate->battleWinEvent(false);
    }
    return true;
}

void RaidBattleManager::viewDiedMessage()
{
    m_turnEnd = true;
    std::vector<BattleCharacter*> all = order();
    stableSort(all, [](BattleCharacter* a, BattleCharacter* b) { return a->getPositionX() < b->getPositionX(); });
    bool friendsLeft = false;
    bool foesLeft = false;
    for (BattleCharacter* c : all) {
        (c->getIsFriend() ? friendsLeft : foesLeft) |= stands(c);
    }
    for (BattleCharacter* c : backs()) {
        friendsLeft = friendsLeft || !c->isDied();
    }
    for (BattleCharacter* c : all) {
        if (!c->getIsDiedNowTurn()) {
            continue;
        }
        c->setIsDiedNowTurn(false);
        if (c->getIsFriend()) {
            setMessage(19, c->getDisplayName());
            MissionManager::m_deadFlag = 1;
        } else if (friendsLeft || foesLeft) {
            setMessage(18, c->getDisplayName());
        }
    }
}

// ---- Saving and resume ----

void RaidBattleManager::saveTmpRaidBattleData()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->deleteRaidDataFromLocalStrage();
    m_localSave = save->setRaidDataFromLocalStrage(m_friendList, m_enemyList, m_actionOrder, m_turnNo, m_actionIndex,
                                                   m_backList);
}

void RaidBattleManager::setContinueBattle(const std::vector<CONTINUE_CHARACTER_DATA>& list, int lastMoveIndex,
                                          int turn)
{
    m_continue = list;
    m_continueLastMove = lastMoveIndex;
    m_continueTurn = turn;
    // By saved action index, the back row last.
    std::vector<const CONTINUE_CHARACTER_DATA*> saved;
    for (const CONTINUE_CHARACTER_DATA& d : list) {
        saved.push_back(&d);
    }
    stableSort(saved, [](const CONTINUE_CHARACTER_DATA* a, const CONTINUE_CHARACTER_DATA* b) {
        return a->isBack != b->isBack ? !a->isBack : a->actionIndex < b->actionIndex;
    });
    std::vector<BattleCharacter*> members = party();
    std::vector<BattleCharacter*> reserve = backs();
    members.insert(members.end(), reserve.begin(), reserve.end());
    std::vector<BattleCharacter*> enemyList = foes();
    std::vector<BattleCharacter*> rebuilt;
    for (const CONTINUE_CHARACTER_DATA* d : saved) {
        BattleCharacter* found = restoreContinued(*d, members, enemyList, true);
        if (!found) {
            continue;
        }
        found->setDoDefense(d->doDefense);
        found->setTention(d->tension);
        found->setCompleteAddConditionForProperty(d->completeAddConditionForProperty);
        found->setSeedForProperty(d->seedForProperty);
        if (!d->isBack) {
            rebuilt.push_back(found);
        }
    }
    // Anyone of the front or the enemies the snapshot did not name keeps a place after them.
    for (BattleCharacter* c : order()) {
        bool placed = false;
        for (BattleCharacter* r : rebuilt) {
            placed = placed || r == c;
        }
        if (!placed) {
            rebuilt.push_back(c);
        }
    }
    if (m_actionOrder) {
        m_actionOrder->release();
    }
    m_actionOrder = arrayOf(rebuilt);
    syncLists();
    setActionIndex();
    m_actionIndex = lastMoveIndex >= 0 && lastMoveIndex < static_cast<int>(rebuilt.size()) ? lastMoveIndex : 0;
    m_turnNo = turn > 0 ? turn : 1;
    m_turnStartPropertyProc = true;
}
