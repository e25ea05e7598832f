#pragma once
// Kinds the battle engine defines: a monster's attribute and its attack kind, passed as their
// master-data numbers.

enum ATTRIBUTE_KIND : int {};
enum ATTACK_KIND : int {};
