#include "ccb/scene/ExtraMapSteps.h"

#include <string>

#include "common/QuorvathCommon.h"
#include "data/ExtraQuestData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace extra_map {

CCSpriteMonsterIcon* createMapIcon(int inventoryId, const char* missingPicture)
{
    ExtraQuestData saved;
    MasterExtraQuestData kind;
    if (!KvSaveDataManager::sharedSaveDataManager()->getExtraQuestData(inventoryId, &saved) ||
        !KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(saved.serialid, &kind)) {
        return nullptr;
    }
    std::string file = "images/icon/mm/mm_" + std::to_string(kind.monster_id) + ".png";
    if (!CCTextureCache::sharedTextureCache()->addImage(file.c_str())) {
        file = missingPicture;
    }
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::create();
    if (CCSprite* picture = CCSprite::create(file.c_str())) {
        icon->setDisplayFrame(picture->displayFrame());
    }
    const CCSize size = icon->getContentSize();
    if (kind.rarity > 0) {
        const std::string rarityFile = QuorvathCommon::getRarityIconFileName(kind.rarity);
        if (CCSprite* rarity = rarityFile.empty() ? nullptr : CCSprite::create(rarityFile.c_str())) {
            rarity->setPosition(CCPoint(8.f, size.height - 8.f));
            icon->addChild(rarity, 6);
        }
    }
    icon->setInventoryId(inventoryId);
    return icon;
}

} // namespace extra_map
