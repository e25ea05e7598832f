#pragma once
// The levels the result screens showed their monsters at, with the experience each was shown
// with: a power-up's and a map power-up's base, a quest's members once their gauges have run.
// The host's save check compares them with the server's levels of the same monsters.

#include <map>

class ShownLevels {
public:
    struct Shown {
        int level = 0;
        int exp = 0;
    };
    static void record(int inventoryId, int level, int exp) { shown()[inventoryId] = Shown{level, exp}; }
    static const std::map<int, Shown>& all() { return shown(); }
    static void clear() { shown().clear(); }

private:
    static std::map<int, Shown>& shown()
    {
        static std::map<int, Shown> levels;
        return levels;
    }
};
