#pragma once
// Kinds the battle engine defines: a monster's attribute and its attack kind (their master-data
// numbers), the tactics, the action kinds and the end states of an enemy.

enum ATTRIBUTE_KIND : int {};
enum ATTACK_KIND : int {};

// A party's or a combatant's tactic; 5 means commanded by hand.
enum BATTLE_AI : int {
    VEHEMO = 0,
    STEADO = 1,
    GUARDO = 2,
    NOMAGO = 3,
    BATTLE_AI_NONE = 5,
};

// An AI result's action (also the kinds of the PvP logs); 0 is a condition-forced action.
enum BATTLE_ACTION_TYPE : int {
    BATTLE_ACTION_CONDITION = 0,
    BATTLE_ACTION_ATTACK = 1,
    BATTLE_ACTION_DEFENSE = 2,
    BATTLE_ACTION_SKILL = 3,
    BATTLE_ACTION_ESCAPE = 4,
};

