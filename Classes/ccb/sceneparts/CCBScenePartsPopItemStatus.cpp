#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"

#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"

namespace {

// The item pop-up leaves this much more room above the acquisition text.
constexpr float kGetTextGap = 4.f;

} // namespace

void CCBScenePartsPopItemStatus::setParameter(int inventoryId)
{
    std::string name;
    std::string text;
    std::string getText;
    if (!showOwnedItem(inventoryId, &name, &text, &getText)) {
        return;
    }
    KvCommon::strReplace(getText, "|", "\n");
    fillTexts(name, text, getText, true, kGetTextGap);
}

void CCBScenePartsPopItemStatus::setParameterFromSerialId(int monsterId, int)
{
    MasterMonsterData record;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &record);
    showMonsterIcon(monsterId);
    fillTexts(record.name, record.text, record.get_text, true, kGetTextGap);
}
