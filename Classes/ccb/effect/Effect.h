#pragma once
// An effect played over the battle and the map: for each effect type (0 to 75) a table of one
// to three steps, played in order. Any other type plays nothing.
//
// initWithType adds an effect node to the parent and plays the type's steps: a picture at
// once as a sprite, a particle file or a scene file after the step's delay (at once when 0).
// A step placed at the second or third point has its node moved there (in the parent's
// space); the effect keeps each node under the step's key. The effect stays until its owner
// removes it.

#include <map>
#include <string>
#include <vector>

#include "ccb/effect/EffectStatus.h"
#include "engine/base/CCGeometry.h"
#include "engine/core/CCNode.h"

class Effect : public engine::CCNode {
public:
    static const int kTypeCount = 76;

    Effect() = default;
    ~Effect() override;

    // The steps of the type; empty for a type without a table.
    static const std::vector<EffectStatus>& getEffectStatusTable(int type);

    // Null (nothing added) for a type without a table or without a parent. The two values and
    // the first point are kept for the owner.
    static Effect* initWithType(int type, engine::CCNode* parent, int value1, int value2,
                                const engine::CCPoint& first, const engine::CCPoint& second,
                                const engine::CCPoint& third);

    int getType() const { return m_type; }
    int getValue1() const { return m_value1; }
    int getValue2() const { return m_value2; }
    const engine::CCPoint& getFirstPoint() const { return m_first; }
    // The node played for the key; null before its step has played or when its file could
    // not be read.
    engine::CCNode* getNodeForKey(const std::string& key) const;

private:
    void play(const EffectStatus& status);

    int m_type = -1;
    int m_value1 = 0;
    int m_value2 = 0;
    engine::CCPoint m_first, m_second, m_third;
    std::map<std::string, engine::CCNode*> m_nodes;  // retained
};
