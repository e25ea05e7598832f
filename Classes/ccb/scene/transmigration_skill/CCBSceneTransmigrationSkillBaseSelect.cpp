#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"

#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"

int CCBSceneTransmigrationSkillBaseSelect::getTransSkillSpecialEggNo(int monsterId, bool toEgg)
{
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &kind);
    for (const picojson::value& pair : m_specialEggs) {
        if (!pair.is<picojson::array>() || pair.get<picojson::array>().size() < 2) {
            continue;
        }
        const picojson::array& ab = pair.get<picojson::array>();
        if (!ab[0].is<double>() || !ab[1].is<double>()) {
            continue;
        }
        const int a = static_cast<int>(ab[0].get<double>());
        const int b = static_cast<int>(ab[1].get<double>());
        if (kind.no == b) {
            return a;
        }
        if (toEgg && kind.no == a) {
            return b;
        }
    }
    return kind.no;
}
