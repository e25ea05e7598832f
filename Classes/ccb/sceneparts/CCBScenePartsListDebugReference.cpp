#include "ccb/sceneparts/CCBScenePartsListDebugReference.h"

#include <cstdint>
#include <map>
#include <string>

#include <picojson.h>

#include "common/JsonRead.h"
#include "data/CharacterParameter.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCArray.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace {

constexpr int kReferenceStyle = 11;
const ccColor3B kGrey{128, 128, 128};

// The table's serial ids by catalogue number; the first record of a number is kept.
std::map<int, std::string> byNumber(const picojson::object& table)
{
    std::map<int, std::string> out;
    for (const auto& entry : table) {
        if (entry.second.is<picojson::object>()) {
            out.emplace(JsonRead::num(entry.second.get<picojson::object>(), "no"), entry.first);
        }
    }
    return out;
}

} // namespace

void CCBScenePartsListDebugReference::initList(CCObject* delegate)
{
    createList(delegate);
    setThumbnailPosition();
}

void CCBScenePartsListDebugReference::createList(CCObject* delegate)
{
    CCNode* content = getContainer();
    if (!content) {
        return;
    }
    m_columns = kColumns;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    auto* thumbnailDelegate = dynamic_cast<ThumbnailSpriteDelegate*>(delegate);
    int i = 0;
    auto add = [&](ThumbnailSprite* thumbnail, bool grey) {
        thumbnail->setDelegate(thumbnailDelegate);
        thumbnail->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        thumbnail->setUnselected(false);
        if (grey) {
            thumbnail->setColor(kGrey);
        }
        thumbnail->setStyle(kReferenceStyle);
        content->addChild(thumbnail, -1, i);
        ++i;
    };

    picojson::object characters;
    master->getCharacterDatas(characters);
    for (const auto& [no, id] : byNumber(characters)) {
        (void)no;
        CharacterParameter parameter;
        parameter.getCharacterParameterFromSerialId(id.c_str());
        ThumbnailSprite* thumbnail = ThumbnailSprite::createWithCharacterParameter(&parameter, delegate, true);
        if (!thumbnail) {
            continue;
        }
        SaveCharacterLibraryData library;
        const bool held = save->getCharacterLibraryData(id, &library);
        add(thumbnail, !held || (JsonRead::num(JsonRead::object(characters, id), "enemy_only") == -1 && library.state != 2));
    }

    picojson::object items;
    master->getItemDatas(items);
    for (const auto& [no, id] : byNumber(items)) {
        ThumbnailSprite* thumbnail = ThumbnailSprite::createItemWithSerialId(id);
        if (!thumbnail) {
            continue;
        }
        thumbnail->initDecorationSpriteForEtcReference();
        thumbnail->setNo(no);
        SaveItemLibraryData library;
        const bool held = save->getItemLibraryData(id, &library);
        add(thumbnail, !held || library.state == 0);
    }

    m_thumbnailCount = i;
    m_rows = (i + kColumns - 1) / kColumns;
    content->setContentSize(CCSize(content->getContentSize().width, m_rows * kCellSize + kTopMargin));
    setContentOffset(CCPoint(maxContainerOffset().x, minContainerOffset().y), false);
}

void CCBScenePartsListDebugReference::setThumbnailPosition()
{
    CCNode* content = getContainer();
    if (!content) {
        return;
    }
    const float height = content->getContentSize().height;
    const int count = static_cast<int>(content->getChildrenCount());
    for (int i = 0; i < count; ++i) {
        if (CCNode* thumbnail = content->getChildByTag(i)) {
            thumbnail->setPosition(CCPoint((i % kColumns) * kCellSize + 40.f, height - kTopMargin - (i / kColumns) * kCellSize));
        }
    }
}

void CCBScenePartsListDebugReference::setThumbnailParts()
{
    for (ThumbnailSprite* thumbnail : getThumbnailList()) {
        if (thumbnail->getFavorite()) {
            thumbnail->setFavoriteEnabled(true);
            thumbnail->setUnselected(true);
        }
        if (thumbnail->getKind() != ThumbnailSprite::kKindItem &&
            KvSaveDataManager::sharedSaveDataManager()->isInSavedTeam(thumbnail->getInventoryId())) {
            thumbnail->setUnselected(true);
            thumbnail->setUsing(true);
        }
    }
}
