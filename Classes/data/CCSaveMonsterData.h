#pragma once
// One monster record boxed as an engine object, so that it can stand in an engine dictionary.

#include "data/savemonsterdata.h"
#include "engine/base/CCObject.h"

class CCSaveMonsterData : public engine::CCObject {
public:
    CCSaveMonsterData() = default;
    explicit CCSaveMonsterData(const savemonsterdata& data) : m_data(data) {}
    // An empty record (both names empty).
    static CCSaveMonsterData* create()
    {
        auto* boxed = new CCSaveMonsterData();
        boxed->autorelease();
        return boxed;
    }
    static CCSaveMonsterData* create(const savemonsterdata& data)
    {
        auto* boxed = new CCSaveMonsterData(data);
        boxed->autorelease();
        return boxed;
    }
    const savemonsterdata& getData() const { return m_data; }
    savemonsterdata& getData() { return m_data; }

private:
    savemonsterdata m_data;
};
