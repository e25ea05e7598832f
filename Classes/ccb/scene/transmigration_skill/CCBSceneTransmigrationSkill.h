#pragma once
// Skill-rebirth scene.

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"

class CCBSceneTransmigrationSkill : public CCBSceneLayer {
public:
    CCBSceneTransmigrationSkill() = default;
    ~CCBSceneTransmigrationSkill() override = default;
    CREATE_FUNC(CCBSceneTransmigrationSkill);

    // Set when the chosen rebirth halves the monster's level.
    static bool getLevelDownFlg() { return m_levelDownFlg; }
    static void setLevelDownFlg(bool on) { m_levelDownFlg = on; }
    static void getCompositeData(TransmigrationCompositeData* data) { *data = m_compositeData; }
    static void setCompositeData(const TransmigrationCompositeData& data) { m_compositeData = data; }
    static int getSelectMatId() { return m_selectMatId; }
    static void setSelectMatId(int inventoryId) { m_selectMatId = inventoryId; }

    // The gold price of a skill rebirth for the kind's rarity; 0 when the kind has none.
    static int helperCheckTransmigrationCost(int monsterId);
    // As the rebirth's, over the skill-rebirth recipe; an owned monster counts under the
    // catalogue number its special egg stands for.
    static engine::CCArray* helperGetMaterialList(int monsterId, std::map<std::string, int> owned);

private:
    inline static TransmigrationCompositeData m_compositeData;
    inline static int m_selectMatId = -1;
    inline static bool m_levelDownFlg = false;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillLoader, CCBSceneTransmigrationSkill, engine::CCLayerLoader);
