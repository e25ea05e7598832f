#include "ccb/sceneparts/CCBScenePartsTransmigration.h"

#include <string>

#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

bool CCBScenePartsTransmigration::initWithNode(CCNode* dialog, const std::string& itemId, int monsterId,
                                               const std::vector<int>& shown, const std::vector<int>& offered,
                                               const std::vector<int>& base, const std::vector<int>& material, int gold)
{
    DialogItemBaseObj::initWithNode(dialog, itemId);
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &kind);
    if (_ccbMonsterName) {
        _ccbMonsterName->setString(kind.name.c_str());
    }
    if (_ccbLevel) {
        _ccbLevel->setString("1");
    }
    const int values[kValues] = {kind.default_hp,      kind.default_mp,    kind.default_attack,
                                 kind.default_defense, kind.default_speed, kind.default_intelli};
    for (int i = 0; i < kValues; ++i) {
        if (m_values[i]) {
            m_values[i]->setString(std::to_string(values[i]).c_str());
        }
    }
    fillLeaderSkill(kind, "CCBSCENEPARTSTRANSMIGRATION_246_0");
    fillSkills(kind, shown, offered, base, material);
    fillIcon(monsterId, 1);  // the new kind starts at level 1
    fillGold("CCBSCENEPARTSTRANSMIGRATION_351_0", nullptr, gold, 5);
    return true;
}
