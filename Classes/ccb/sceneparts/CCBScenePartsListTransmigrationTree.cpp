#include "ccb/sceneparts/CCBScenePartsListTransmigrationTree.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonTransmigration.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "data/TransmigrationTreeList.h"
#include "engine/engine.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using transmigration_rows::replaceChild;

const char* const CCBScenePartsListTransmigrationTree::kRowPath =
    "interface/sceneparts/CCBScenePartsButtonTransmigration.ccbi";

namespace {

const char* const kCountKeys[TransmigrationMaterialRow::kMaterials] = {
    "CCBSCENEPARTSLISTTRANSMIGRATIONTREE_243_0", "CCBSCENEPARTSLISTTRANSMIGRATIONTREE_291_0",
    "CCBSCENEPARTSLISTTRANSMIGRATIONTREE_347_0", "CCBSCENEPARTSLISTTRANSMIGRATIONTREE_403_0",
    "CCBSCENEPARTSLISTTRANSMIGRATIONTREE_459_0"};

void* rowAsUserData(int row)
{
    return reinterpret_cast<void*>(static_cast<intptr_t>(row));
}

int indexOf(CCObject* data)
{
    auto* dict = dynamic_cast<CCDictionary*>(data);
    auto* index = dict ? dynamic_cast<CCInteger*>(dict->objectForKey("index")) : nullptr;
    return index ? index->getValue() : -1;
}

// An icon of the kind for a row: no new or favourite mark, the row as user data, no caption.
CCSpriteMonsterIcon* kindIcon(int serialId, int row, CCObject* delegate)
{
    MonsterParameter parameter;
    if (!parameter.getMonsterParameterFromSerialId(serialId, 1)) {
        return nullptr;
    }
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, delegate, false);
    if (icon) {
        icon->setNewEnabled(false);
        icon->setFavoriteEnabled(false);
        icon->setUserData(rowAsUserData(row));
        icon->setStyle(kIconStyleNone);
    }
    return icon;
}

CCSprite* centredSprite(const std::string& file)
{
    CCSprite* sprite = CCSprite::create(file.c_str());
    if (sprite) {
        sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
        sprite->setPosition(CCPoint(0.f, 0.f));
    }
    return sprite;
}

// The grey silhouette, the question mark and the kind's rank frame.
void showSilhouette(CCNode* holder, int rarity)
{
    replaceChild(holder, nullptr, 1, CCBScenePartsListTransmigrationTree::kIconTag);
    std::string frame = "images/icon/monster/icon_monster_01_a.png";
    if (rarity >= 1 && rarity <= 8) {
        frame = std::string("images/icon/monster/icon_monster_rank") + KvCommon::m_monstersRarity[rarity - 1] + ".png";
    }
    replaceChild(holder, centredSprite("images/icon/monster/icon_act_gray.png"), 1,
                 CCBScenePartsListTransmigrationTree::kSilhouetteTag);
    replaceChild(holder, centredSprite("images/icon/monster/icon_question.png"), 2,
                 CCBScenePartsListTransmigrationTree::kQuestionTag);
    replaceChild(holder, centredSprite(frame), 3, CCBScenePartsListTransmigrationTree::kRankFrameTag);
}

void showNode(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

}  // namespace

void CCBScenePartsListTransmigrationTree::contentMakeData()
{
    for (size_t i = 0; i < TransmigrationTreeList::transmigrationList.size(); ++i) {
        CCDictionary* entry = CCDictionary::create();
        entry->setObject(CCInteger::create(static_cast<int>(i)), "index");
        m_contentData->addObject(entry);
    }
}

void CCBScenePartsListTransmigrationTree::reloadContentSize()
{
    m_buttonNum = getContentCount();
    m_scrollView = dynamic_cast<CCScrollView*>(getParent());
}

void CCBScenePartsListTransmigrationTree::createAllCell()
{
    const std::vector<TransmigrationData>& line = TransmigrationTreeList::transmigrationList;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (int i = 0; i < m_buttonNum && i < static_cast<int>(line.size()); ++i) {
        const TransmigrationData& entry = line[i];
        auto* row = dynamic_cast<CCBScenePartsButtonTransmigration*>(getChildByTag(i));
        const bool isNew = row == nullptr;
        if (isNew) {
            row = dynamic_cast<CCBScenePartsButtonTransmigration*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kRowPath));
            if (!row) {
                continue;
            }
            row->setVisible(false);
        }
        row->setTag(i);
        row->setPosition(CCPoint(160.f, 440.f - 90.f * i));
        row->setDelegate(this);
        row->setUserInfo(dynamic_cast<CCDictionary*>(m_contentData->objectAtIndex(i)));

        MasterMonsterData kind;
        master->getMonsterData(entry.serialId, &kind);
        if (entry.libraryState == 0) {
            showSilhouette(row->_ccbThumbnail, kind.rarity);
        } else {
            for (int tag : {kSilhouetteTag, kQuestionTag, kRankFrameTag}) {
                replaceChild(row->_ccbThumbnail, nullptr, 0, tag);
            }
            CCSpriteMonsterIcon* icon = kindIcon(entry.serialId, i, this);
            if (icon && !KvSaveDataManager::sharedSaveDataManager()->hasMonsterLibByNo(kind.no)) {
                icon->setBlackLayerVisible(true);
            }
            replaceChild(row->_ccbThumbnail, icon, 1, kIconTag);
        }

        const bool hasMaterials = entry.materialCount > 0;
        showNode(row->_ccbPlus, hasMaterials);
        showNode(row->_ccbTreeSprite, hasMaterials);
        std::vector<int> counted;
        for (int k = 0; k < TransmigrationMaterialRow::kMaterials; ++k) {
            const TransmigrationMaterialData& material = entry.materials[k];
            CCNode* holder = row->_ccbMaterial[k];
            if (!hasMaterials || material.serialId == 0) {
                showNode(holder, false);
                continue;
            }
            showNode(holder, true);
            CCSpriteMonsterIcon* icon = kindIcon(material.serialId, i, this);
            if (icon) {
                icon->setScale(0.7f);
            }
            replaceChild(holder, icon, 1, kIconTag);
            if (CCLabelBMFont* count = row->_ccbCount[k]) {
                count->setString(
                    DataTextFormat::format(CCLocalizedString(kCountKeys[k], ""), {static_cast<int64_t>(material.count)})
                        .c_str());
                count->setZOrder(2);
            }
            const int covered =
                material.count - static_cast<int>(std::count(counted.begin(), counted.end(), material.serialId));
            if (covered < 1) {
                if (icon) {
                    icon->setBlackLayerVisible(true);
                }
            } else {
                counted.push_back(material.serialId);
            }
        }
        if (isNew) {
            addChild(row, 1);
        }
    }
}

CCBScenePartsListButton* CCBScenePartsListTransmigrationTree::rowOf(CCObject* data) const
{
    const int index = indexOf(data);
    return index < 0 ? nullptr : dynamic_cast<CCBScenePartsListButton*>(getChildByTag(index));
}

void CCBScenePartsListTransmigrationTree::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    if (CCBScenePartsListButton* row = rowOf(data)) {
        row->runAnimationsForSequenceNamed("SceneIn", 0.f);
        row->setVisible(true);
    }
}

void CCBScenePartsListTransmigrationTree::menuSceneIdleAnimetion(CCNode*, CCObject* data)
{
    if (CCBScenePartsListButton* row = rowOf(data)) {
        row->runAnimationsForSequenceNamed("SceneIdle", 0.f);
        row->setVisible(true);
    }
}

void CCBScenePartsListTransmigrationTree::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    if (CCBScenePartsListButton* row = rowOf(data)) {
        row->runAnimationsForSequenceNamed("SceneOut", 0.f);
    }
}

void CCBScenePartsListTransmigrationTree::eventTouchBegan(CCObject* sender, CCTouch*)
{
    if (m_delegate) {
        m_delegate->eventTouchBegan(sender);
    }
}

void CCBScenePartsListTransmigrationTree::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (m_delegate) {
        m_delegate->eventTouchEnd(sender);
    }
}

void CCBScenePartsListTransmigrationTree::eventTouchMoved(CCObject* sender, CCTouch*)
{
    if (m_delegate) {
        m_delegate->eventTouchMoved(sender);
    }
}

void CCBScenePartsListTransmigrationTree::eventLongTimeTouch(CCObject* sender)
{
    if (m_delegate) {
        m_delegate->eventLongTimeTouch(sender);
    }
}

void CCBScenePartsListTransmigrationTree::setButtonsTouchEnabled(bool enabled)
{
    for (int i = 0; i < m_buttonNum; ++i) {
        auto* row = dynamic_cast<TransmigrationMaterialRow*>(getChildByTag(i));
        if (!row) {
            continue;
        }
        std::vector<CCNode*> holders(row->_ccbMaterial, row->_ccbMaterial + TransmigrationMaterialRow::kMaterials);
        holders.push_back(row->_ccbThumbnail);
        for (CCNode* holder : holders) {
            if (auto* icon = holder ? dynamic_cast<CCSpriteButtonBase*>(holder->getChildByTag(kIconTag)) : nullptr) {
                icon->setTapEnable(enabled);
            }
        }
    }
}
