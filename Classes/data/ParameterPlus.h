#pragma once
// The plus values of a monster: hp, mp, atk, def, spd, int and heal, in that order.

struct ParameterPlus {
    int hp = 0;
    int mp = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int intelli = 0;
    int heal = 0;
};
