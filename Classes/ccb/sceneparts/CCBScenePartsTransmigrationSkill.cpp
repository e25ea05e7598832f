#include "ccb/sceneparts/CCBScenePartsTransmigrationSkill.h"

#include <cmath>
#include <string>

#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/savemonsterdata.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

bool CCBScenePartsTransmigrationSkill::initWithNode(CCNode* dialog, const std::string& itemId, int inventoryId,
                                                    const std::vector<int>& shown, const std::vector<int>& offered,
                                                    const std::vector<int>& base, const std::vector<int>& material,
                                                    int gold)
{
    DialogItemBaseObj::initWithNode(dialog, itemId);
    savemonsterdata monster;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &monster);
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monster.serialid, &kind);

    const bool levelDown = CCBSceneTransmigrationSkillBaseSelect::getSkillCampaignValue() != 1 &&
                           CCBSceneTransmigrationSkill::getLevelDownFlg();
    const int level = levelDown ? static_cast<int>(std::ceil(monster.lv * 0.5)) : monster.lv;
    if (_ccbMonsterName) {
        _ccbMonsterName->setString(monster.name.c_str());
    }
    if (_ccbLevel) {
        if (level < KvCommon::getRealMaxLevel(monster)) {
            _ccbLevel->setString(std::to_string(level).c_str());
        } else {
            _ccbLevel->setString(CCLocalizedString("CCBSCENEPARTSTRANSMIGRATIONSKILL_314_0", ""));
            _ccbLevel->setColor(ccc3(255, 255, 0));
        }
    }
    const int lows[kValues] = {kind.default_hp,      kind.default_mp,    kind.default_attack,
                               kind.default_defense, kind.default_speed, kind.default_intelli};
    const int highs[kValues] = {kind.max_hp,      kind.max_mp,    kind.max_attack,
                                kind.max_defense, kind.max_speed, kind.max_intelli};
    const int growths[kValues] = {kind.grow_hp,      kind.grow_mp,    kind.grow_attack,
                                  kind.grow_defense, kind.grow_speed, kind.grow_intelli};
    const int pluses[kValues] = {monster.hpPlus,  monster.mpPlus,  monster.atkPlus,
                                 monster.defPlus, monster.spdPlus, monster.intPlus};
    for (int i = 0; i < kValues; ++i) {
        if (!m_values[i]) {
            continue;
        }
        const int value =
            QuorvathCommon::calcStatusParameter(level, kind.max_level, lows[i], highs[i], growths[i], monster.step) +
            pluses[i];
        m_values[i]->setString(std::to_string(value).c_str());
        if (levelDown) {
            m_values[i]->setColor(ccc3(255, 0, 0));
        }
    }
    if (levelDown && _ccbLevel) {
        _ccbLevel->setColor(ccc3(255, 0, 0));
    }
    fillLeaderSkill(kind, "CCBSCENEPARTSTRANSMIGRATIONSKILL_346_0");
    fillSkills(kind, shown, offered, base, material);
    fillIcon(monster.serialid, level);
    fillGold("CCBSCENEPARTSTRANSMIGRATIONSKILL_437_0", "CCBSCENEPARTSTRANSMIGRATIONSKILL_439_0", gold, 10);
    return true;
}
