#pragma once
// One combatant: a party member, the helper or an enemy. It holds a copy of its monster record,
// its conditions, the single-use skills it used, its tactic and round state, and its figure;
// its motions and its hit and miss effects end on ticked time and report to its delegate (the
// battle manager). It also stands alone on the dungeon map, without a battle.

#include <string>
#include <vector>

#include "battle/CharacterCondition.h"
#include "battle/pvpendlessbattledata.h"
#include "data/savemonsterdata.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCControlButton;
}

class BattleCharacterAnim;
class BattleCharacterDelegate;
class CharacterTouchDelegate;
class CCSpriteQuestIcon;
class CCSpriteGage;

class BattleCharacter : public engine::CCNode {
public:
    static BattleCharacter* create();
    ~BattleCharacter() override;

    // A party member by inventory id (from the save data) or an enemy by monster id and level.
    void initialize(int id, int level, bool isFriend, bool boss, bool event, int fellowLevel, float addFellowRatio,
                    float addEscapeRatio, int serial, int index);
    // A party member from the record given.
    void initialize(int inventoryId, const savemonsterdata& record, bool isFriend);
    // An empty combatant (an empty PvP slot).
    void initialize();
    // A PvP team member on its side with its tactic and unused skill (the party index is set
    // before); the last flag changes nothing.
    void initializePvp(const savemonsterdata& member, bool ownSide, int strategy, int unusedSkill, bool option);
    // The support friend's leader from the friend data; an empty, fallen record when none.
    void initializeSupportCharacter(int friendId);

    const savemonsterdata& getParam() const { return m_param; }
    void setParam(const savemonsterdata& param) { m_param = param; }
    bool getIsFriend() const { return m_isFriend; }
    void setIsFriend(bool isFriend) { m_isFriend = isFriend; }
    int getPartyIndex() const { return m_partyIndex; }
    void setPartyIndex(int index) { m_partyIndex = index; }
    int getEnemyId() const { return m_enemyId; }
    // The master enemy row (drops); 0 keeps the monster kind as it is.
    void updateEnemyId(int enemyId) { m_enemyId = enemyId; }
    bool isBoss() const { return m_boss; }
    bool isEvent() const { return m_event; }
    int getFellowLevel() const { return m_fellowLevel; }
    float getAddFellowRatio() const { return m_addFellowRatio; }
    float getAddEscapeRatio() const { return m_addEscapeRatio; }
    std::string getAppendName() const { return m_appendName; }
    void setAppendName(const std::string& name) { m_appendName = name; }
    // The shown name: the record's name and the suffix.
    std::string getDisplayName() const { return m_param.name + m_appendName; }

    void setIcon(CCSpriteQuestIcon* icon) { m_icon = icon; }
    CCSpriteQuestIcon* getIcon() const { return m_icon; }
    void setHpGage(CCSpriteGage* gage) { m_hpGage = gage; }
    void setMpGage(CCSpriteGage* gage) { m_mpGage = gage; }
    CCSpriteGage* getHpGage() const { return m_hpGage; }
    CCSpriteGage* getMpGage() const { return m_mpGage; }
    void setTouchDelegate(CharacterTouchDelegate* delegate);
    // The member's tactic button: put under its party icon (beside the icon, when the button
    // has no parent yet); a press calls (target->*callback)(this).
    void addStrategyButton(engine::CCControlButton* button, engine::CCObject* target, engine::SEL_CallFuncO callback);
    engine::CCControlButton* getStrategyButton() const { return m_strategyButton; }
    void setVisibleStrategyButton(bool show);
    BattleCharacterAnim* getAnim() const { return m_anim; }
    // The name window over a rival or a raid enemy: style 0 one row, 1 and 2 the upper and
    // lower of two rows, in the layer given; -1 when hidden.
    void showNameWindowPvP(int style, engine::CCNode* layer, int partyIndex);
    void hideNameWindow() { m_nameWindowStyle = -1; }
    int getNameWindowStyle() const { return m_nameWindowStyle; }
    engine::CCNode* getNameWindowLayer() const { return m_nameWindowLayer; }
    // Detaches the delegates it holds and stops its motions and effects.
    void releaseDelegate();

    // Tactics and round state.
    int getPersonalAI() const { return m_personalAI; }
    void setPersonalAI(int tactic) { m_personalAI = tactic; }
    bool getIsAIMode() const { return m_isAIMode; }
    void setIsAIMode(bool ai) { m_isAIMode = ai; }
    bool getIsActionSetup() const { return m_isActionSetup; }
    void setIsActionSetup(bool setup) { m_isActionSetup = setup; }
    void setUseAI(int tactic) { m_useAI = tactic; }
    int getUseAI() const { return m_useAI; }
    void setFlameAI() { m_flameAI = true; }
    void unsetFlameAI() { m_flameAI = false; }
    bool hasFlameAI() const { return m_flameAI; }
    // The icon frame by HP: 0 normal, 1 in danger (30 % or less), 2 fallen; withTactic also
    // shows the tactic frame.
    void setLifeFlame(bool withTactic);
    int getLifeFlame() const { return m_lifeFlame; }
    int getActionCount() const { return m_actionCount; }
    void setActionCount(int count) { m_actionCount = count; }
    int getActionCorrectSpeed() const { return m_actionSpeed; }
    void setActionCorrectSpeed(int speed) { m_actionSpeed = speed; m_actionSpeedSet = true; }
    bool isActionCorrectSpeedSet() const { return m_actionSpeedSet; }
    bool getIsRebirthNowTurn() const { return m_rebirthNowTurn; }
    void setIsRebirthNowTurn(bool revived) { m_rebirthNowTurn = revived; }
    void setNonAction(bool none) { m_nonAction = none; }
    bool getNonAction() const { return m_nonAction; }
    bool getTurnActionEnded() const { return m_turnActionEnded; }
    void setTurnActionEnded(bool ended) { m_turnActionEnded = ended; }
    int getAutoRecoveryMark() const { return m_autoRecoveryMark; }
    int getUnusedSkill() const { return m_unusedSkill; }
    void setUnusedSkill(int skill) { m_unusedSkill = skill; }

    // Conditions and skills.
    std::vector<CHARACTER_CONDITION> getConditionList() const { return m_conditions; }
    void setConditionList(const std::vector<CHARACTER_CONDITION>& list) { m_conditions = list; }
    void clearConditionList() { m_conditions.clear(); }
    // The first condition of that process id, or null.
    const CHARACTER_CONDITION* findConditionByProcess(int processId) const;
    const CHARACTER_CONDITION* findConditionById(int conditionId) const;
    std::vector<int> getUsedSkillList() const { return m_usedSkills; }
    void setUsedSkillList(const std::vector<int>& list) { m_usedSkills = list; }
    std::vector<int> getExecuteLeaderSkillList() const { return m_leaderSkills; }
    void setExecuteLeaderSkillList(const std::vector<int>& leaders) { m_leaderSkills = leaders; }
    // 0 usable, 1 a single-use skill already used, 2 a special attack with no MP, 3 sealed.
    int getUseSkillType(int skillId) const;
    bool havingProperty(int propertyId) const;
    // The property's value (property_value_1 of its master row) when the record has it, else -1.
    int propertyValue(int propertyId) const;

    int getAllEnemyIndex() const { return m_allEnemyIndex; }
    void setAllEnemyIndex(int index) { m_allEnemyIndex = index; }
    bool getAlreadyEscaped() const { return m_escaped; }
    void setAlreadyEscaped(bool escaped) { m_escaped = escaped; }

    // Actions: each plays its motion and reports its end to the delegate (may be null).
    void doAttack(BattleCharacterDelegate* delegate);
    void doSkill(BattleCharacterDelegate* delegate);
    void doEscape(BattleCharacterDelegate* delegate);
    void doFellow(BattleCharacterDelegate* delegate);
    void selected() { m_selected = true; }
    void unSelected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    void exitAction(bool) { m_inPose = false; }
    void actionEnd() { m_turnActionEnded = true; m_inPose = false; }
    void viewTargetCursor() { m_cursor = true; }

    // Counts and ends its conditions of that timing (0 round end, 1 action start, 2 action
    // end); the ids that ended.
    std::vector<int> conditionUpdate(int timing, bool flag);
    // Start-of-action and recovery effects of properties: none is defined, so none runs.
    bool prevActionStart(engine::CCArray*, BattleCharacterDelegate*) { return false; }
    bool doAutoRecoveryHP() { return false; }
    bool doAutoRecoveryMP() { return false; }

    bool isDied() const { return m_param.now_hp < 1; }
    // Neither fallen, fled nor held by a condition that stops it.
    bool isUnableAction() const;
    // Takes the damage and plays the hit effect, which reports hitEffectEnded to the delegate.
    void damageHPWithNormalAttack(int damage, int attackKind, bool critical, BattleCharacterDelegate* delegate);
    // Plays the miss effect, which reports missEffectEnded to the delegate (may be null).
    void doMissEffect(BattleCharacterDelegate* delegate);
    // Plays the hit effect without damage (a recovery or a condition).
    void doHitEffect(BattleCharacterDelegate* delegate);
    // HP and MP changes, each held between 0 and the maximum.
    void addHP(int amount);
    void addMP(int amount);
    void resetHpMP(int maxHp, int hp, int maxMp, int mp);
    void resetCondition(int) {}
    // Takes the state an endless run kept between rounds: HP, MP, personal tactic, unused
    // skill, speed correction, property flag, used skills and conditions (completed from their
    // master rows).
    void rewriteTmpEndlessBattleData(const pvpendlessbattledata::tmpmonsterdata& data);
    // HP and MP to their maxima in the data only.
    void interimMonsterRebirthFull();
    // The same, marked revived this round, and its display restored.
    void rebirthFull(BattleCharacterDelegate* delegate);

    static constexpr float kHitEffectTime = 0.3f;

    // What the raid resume file adds: turn state, and a borrowed leader's friend.
    int getActionIndex() const { return m_actionIndex; }
    void setActionIndex(int index) { m_actionIndex = index; }
    bool getDoDefense() const { return m_doDefense; }
    void setDoDefense(bool defending) { m_doDefense = defending; }
    int getTention() const { return m_tention; }
    void setTention(int tension) { m_tention = tension; }
    bool getIsLeader() const { return m_isLeader; }
    void setIsLeader(bool leader) { m_isLeader = leader; }
    int getAttackDamageValue() const { return m_attackDamageValue; }
    void setAttackDamageValue(int value) { m_attackDamageValue = value; }
    bool getCompleteAddConditionForProperty() const { return m_completeAddConditionForProperty; }
    void setCompleteAddConditionForProperty(bool done) { m_completeAddConditionForProperty = done; }
    int getSeedForProperty() const { return m_seedForProperty; }
    void setSeedForProperty(int seed) { m_seedForProperty = seed; }
    int getViewerId() const { return m_viewerId; }  // the friend's user id
    void setViewerId(int id) { m_viewerId = id; }
    int getSupportIndex() const { return m_supportIndex; }  // its raid support slot
    void setSupportIndex(int index) { m_supportIndex = index; }
    // Fell this round (set when its HP reaches 0; the raid's death messages clear it).
    bool getIsDiedNowTurn() const { return m_diedNowTurn; }
    void setIsDiedNowTurn(bool died) { m_diedNowTurn = died; }

private:
    void strategyPressed(engine::CCObject* sender, unsigned int event);
    void playMotion(int motion, BattleCharacterDelegate* delegate);
    void playEffect(bool hit, BattleCharacterDelegate* delegate);
    void makeAnim();

    savemonsterdata m_param;
    std::vector<CHARACTER_CONDITION> m_conditions;
    std::vector<int> m_usedSkills;
    std::vector<int> m_leaderSkills;
    bool m_isFriend = false;
    int m_partyIndex = 0;
    int m_enemyId = 0;
    bool m_boss = false;
    bool m_event = false;
    int m_fellowLevel = 0;
    float m_addFellowRatio = 0.f;
    float m_addEscapeRatio = 0.f;
    std::string m_appendName;
    CCSpriteQuestIcon* m_icon = nullptr;
    CCSpriteGage* m_hpGage = nullptr;
    CCSpriteGage* m_mpGage = nullptr;
    BattleCharacterAnim* m_anim = nullptr;
    int m_personalAI = 5;
    bool m_isAIMode = false;
    bool m_isActionSetup = false;
    int m_useAI = 5;
    bool m_flameAI = false;
    int m_lifeFlame = 0;
    int m_actionCount = 0;
    bool m_actionSpeedSet = false;
    bool m_rebirthNowTurn = false;
    bool m_nonAction = false;
    bool m_turnActionEnded = false;
    int m_autoRecoveryMark = 0;
    int m_unusedSkill = 0;
    bool m_selected = false;
    bool m_inPose = false;
    bool m_cursor = false;
    int m_allEnemyIndex = 0;
    bool m_escaped = false;
    int m_actionSpeed = 0;
    int m_actionIndex = 0;
    bool m_doDefense = false;
    int m_tention = 0;
    bool m_isLeader = false;
    int m_attackDamageValue = 0;
    bool m_completeAddConditionForProperty = false;
    int m_seedForProperty = 0;
    int m_viewerId = 0;
    int m_supportIndex = 0;
    bool m_diedNowTurn = false;
    int m_nameWindowStyle = -1;
    engine::CCControlButton* m_strategyButton = nullptr;  // retained
    engine::CCObject* m_strategyTarget = nullptr;
    engine::SEL_CallFuncO m_strategyCallback = nullptr;
    engine::CCNode* m_nameWindowLayer = nullptr;
};
