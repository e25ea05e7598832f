#include "ccb/sceneparts/TransmigrationBaseRowList.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/TransmigrationRows.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "data/savemonsterdata.h"
#include "engine/engine.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using transmigration_rows::replaceChild;

namespace {

const ccColor3B kGrey = {128, 128, 128};
const ccColor3B kRed = {255, 0, 0};
constexpr int kTutorialKind = 110000004;
constexpr int kTutorialLevel = 30;
constexpr float kRowStep = 60.f;
constexpr float kFirstRowY = 50.f;
constexpr float kRowX = 160.f;

void* asUserData(int value)
{
    return reinterpret_cast<void*>(static_cast<intptr_t>(value));
}

bool isSpecialKind(int monsterId)
{
    return monsterId >= 200000000 && monsterId <= 209999999;
}

int intOf(CCDictionary* entry, const char* key)
{
    auto* value = entry ? dynamic_cast<CCInteger*>(entry->objectForKey(key)) : nullptr;
    return value ? value->getValue() : 0;
}

CCSpriteMonsterIcon* slotIcon(CCSpriteMonsterIcon* icon)
{
    if (icon) {
        icon->setTag(TransmigrationBaseRowList::kIconTag);
        icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
        icon->setScale(0.7f);
    }
    return icon;
}

} // namespace

int TransmigrationBaseRowList::sortTutorialStep() const
{
    return KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(m_kind.firstTutorialType) != 0
               ? -1
               : m_kind.tutorialStep();
}

int TransmigrationBaseRowList::buildTutorialStep() const
{
    return m_kind.tutorialRow ? sortTutorialStep() : -1;
}

void TransmigrationBaseRowList::contentMakeData()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    picojson::object monsters;
    save->getMonsterDataList(monsters);
    m_owned.clear();
    for (const auto& monster : monsters) {
        m_owned[monster.first] = JsonRead::num(monster.second, "serialid");
    }
    m_sortValues.clear();
    const int tutorialStep = buildTutorialStep();
    int row = 0;
    for (const auto& monster : monsters) {
        savemonsterdata saved;
        if (!save->getMonsterData(monster.first, &saved) || isSpecialKind(saved.serialid)) {
            continue;
        }
        if (m_kind.rarityGate) {
            MasterMonsterData kind;
            master->getMonsterData(saved.serialid, &kind);
            if (kind.rarity < CCBSceneTransmigrationSkillBaseSelect::getOpenRankAdjustValue()) {
                continue;
            }
        }
        if (m_kind.materials(saved.serialid, m_owned)->count() == 0) {
            continue;
        }
        const int inventoryId = std::atoi(monster.first.c_str());
        CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false);
        if (!icon) {
            continue;
        }
        icon->setDelegate(this);
        icon->setUserData(asUserData(row));
        if (inventoryId == kTutorialInventoryId) {
            icon->setNewEnabled(true);
        } else {
            if (KvSaveDataManager::sharedSaveDataManager()->isInSavedParty(inventoryId)) {
                icon->setUnselected(false);
                icon->setIconColor(ccWHITE);
                icon->setPartyUsing(true);
            }
            if (CCBScenePartsIconListView::isPvpPartyMember_(inventoryId)) {
                icon->setUnselected(false);
                icon->setIconColor(ccWHITE);
                icon->setPvpPartyUsing(true);
            }
            icon->setNewEnabled(false);
            if (!m_kind.hasRecord(saved.serialid)) {
                icon->setUnselected(true);
            }
            if (icon->getFavorite()) {
                icon->setFavoriteEnabled(true);
            }
        }
        if (tutorialStep == 0) {
            icon->setUnselected(true);
        }
        if (icon->getUnselected()) {
            icon->setTapEnable(false);
            icon->setColor(kGrey);
        }
        m_contentData->addObject(icon);
        m_sortValues.push_back(CCBScenePartsIconListView::calcSortOrder(icon, row, m_kind.listKind));
        ++row;
    }
    if (tutorialStep == 0) {
        if (CCSpriteMonsterIcon* icon = makeTutorialIcon(row)) {
            m_contentData->addObject(icon);
            m_sortValues.push_back(CCBScenePartsIconListView::calcSortOrder(icon, row, m_kind.listKind));
        }
    }
}

CCSpriteMonsterIcon* TransmigrationBaseRowList::makeTutorialIcon(int row)
{
    MonsterParameter parameter;
    if (!parameter.getMonsterParameterFromSerialId(kTutorialKind, 1, 0)) {
        return nullptr;
    }
    parameter.setFavorite(false);
    parameter.setGetNew(true);
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, this, false);
    if (icon) {
        icon->setInventoryId(kTutorialInventoryId);
        icon->setLevel(kTutorialLevel);
        icon->setNewEnabled(true);
        icon->addNewSprite();
        icon->setUserData(asUserData(row));
        icon->setDelegate(this);
    }
    return icon;
}

void TransmigrationBaseRowList::reloadContentSize()
{
    m_buttonNum = getContentCount();
    m_scrollView = dynamic_cast<CCScrollView*>(getParent());
    setContentSize(CCSize(getContentSize().width, m_buttonNum * kRowStep + 130.f));
}

void TransmigrationBaseRowList::createAllCell()
{
    const int count = getContentCount();
    for (int tag = static_cast<int>(getChildrenCount()) - 1; tag >= count; --tag) {
        if (getChildByTag(tag)) {
            removeChildByTag(tag, true);
        }
    }
    const int tutorialStep = buildTutorialStep();
    const float height = getContentSize().height;
    for (int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<TransmigrationBaseRow*>(getChildByTag(i));
        const bool isNew = row == nullptr;
        if (isNew) {
            row = dynamic_cast<TransmigrationBaseRow*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(m_kind.rowPath));
            if (!row) {
                continue;
            }
            row->setVisible(false);
            row->keepCountLook();
        }
        row->setTag(i);
        row->setPosition(CCPoint(kRowX, height - (kFirstRowY + kRowStep * i)));
        row->setDelegate(this);

        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(m_contentData->objectAtIndex(i));
        if (!icon) {
            continue;
        }
        icon->setNewEnabled(false);
        icon->setUserData(asUserData(i));
        icon->setDelegate(this);
        icon->setTag(kIconTag);
        const bool tutorialIcon = tutorialStep == 0 && icon->getInventoryId() == kTutorialInventoryId;
        if (row->_ccbCost) {
            char price[32];
            std::snprintf(price, sizeof price, "%dG", tutorialIcon ? 0 : m_kind.cost(icon->getMonsterID()));
            row->_ccbCost->setString(price);
        }
        replaceChild(row->_ccbThumbnail, icon, 1, kIconTag);
        CCBTutorialNavigateCursor* cursor = nullptr;
        if (tutorialIcon && (cursor = CCBTutorialNavigateCursor::readObjFile()) != nullptr) {
            const CCSize size = icon->getContentSize();
            cursor->setCursolFrameSize(CCSize(size.width + 8.f, size.height + 8.f));
            cursor->setPosition(icon->getPosition());
            cursor->setArrowRotation(180.f);
        }
        replaceChild(row->_ccbThumbnail, cursor, 2147483646, kCursorTag);
        fillMaterials(row, icon, tutorialStep);
        row->setVisible(true);
        if (isNew) {
            addChild(row, 1);
        }
    }
    reloadContentSize();
}

void TransmigrationBaseRowList::fillMaterials(TransmigrationBaseRow* row, CCSpriteMonsterIcon* icon, int tutorialStep)
{
    CCArray* materials = m_kind.materials(icon->getMonsterID(), m_owned);
    for (int slot = 0; slot < TransmigrationMaterialRow::kMaterials; ++slot) {
        row->restoreCountLook(slot);
        CCLabelBMFont* label = row->_ccbCount[slot];
        if (slot >= static_cast<int>(materials->count())) {
            replaceChild(row->_ccbMaterial[slot], slotIcon(CCSpriteMonsterIcon::createWithEmptyFile()), 1, kIconTag);
            continue;
        }
        auto* entry = dynamic_cast<CCDictionary*>(materials->objectAtIndex(slot));
        const int serialId = intOf(entry, "serialid");
        int count = intOf(entry, "count");
        int usable = intOf(entry, "usableCount");
        if (tutorialStep == 0 && (serialId == 200000139 || serialId == 200000146)) {
            const int extra = serialId == 200000139 ? 1 : 2;
            count += extra;
            usable += extra;
        }
        // A third slot of one material owned once reads -1 usable: short as well.
        const bool isShort = count == 0 || usable <= 0;
        if (label) {
            label->setString(
                DataTextFormat::format(CCLocalizedString(m_kind.countKey, ""), {static_cast<int64_t>(count)}).c_str());
            if (isShort) {
                label->setColor(kRed);
                CCAction* blink = CCRepeatForever::create(CCSequence::create(
                    CCFadeIn::create(0.2f), CCDelayTime::create(0.75f), CCFadeOut::create(0.2f),
                    CCDelayTime::create(0.75f), nullptr));
                blink->setTag(TransmigrationBaseRow::kBlinkTag);
                label->runAction(blink);
            }
            label->setVisible(true);
            label->setZOrder(2);
        }
        CCSpriteMonsterIcon* material = slotIcon(CCSpriteMonsterIcon::createWithId(serialId));
        if (material) {
            material->setNewEnabled(false);
            material->setUserData(asUserData(kMaterialUserData));
            material->setDelegate(this);
            material->setFavoriteEnabled(false);
            if (isShort) {
                material->setBlackLayerVisible(true);
            }
        }
        replaceChild(row->_ccbMaterial[slot], material, 1, kIconTag);
    }
}

void TransmigrationBaseRowList::sortList(int target)
{
    *m_kind.target = target;
    std::vector<stSortOrderValue> sorted = m_sortValues;
    CCBScenePartsIconListView::sortRecords(sorted, target);
    const int style = CCBScenePartsIconListView::getStyleFromTarget(target);
    std::vector<int> order;
    int tutorialRow = -1;
    const bool tutorial = sortTutorialStep() == 0;
    for (const stSortOrderValue& value : sorted) {
        auto* icon = m_contentData && value.key < static_cast<int>(m_contentData->count())
                         ? dynamic_cast<CCSpriteMonsterIcon*>(m_contentData->objectAtIndex(value.key))
                         : nullptr;
        if (icon) {
            icon->setStyle(style);
        }
        if (tutorial && icon && icon->getInventoryId() == kTutorialInventoryId && tutorialRow == -1) {
            tutorialRow = value.key;
        } else {
            order.push_back(value.key);
        }
    }
    if (tutorialRow != -1) {
        order.push_back(tutorialRow);
    }
    const float height = getContentSize().height;
    for (size_t k = 0; k < order.size(); ++k) {
        if (CCNode* row = getChildByTag(order[k])) {
            row->setPosition(CCPoint(kRowX, height - (kFirstRowY + kRowStep * static_cast<float>(k))));
        }
    }
}

void TransmigrationBaseRowList::eventTouchEnd(CCObject* sender, CCTouch*)
{
    thumbnailTapEvent(sender, nullptr);
}

void TransmigrationBaseRowList::eventLongTimeTouch(CCObject* sender)
{
    thumbnailLongTapEvent(sender, nullptr);
}

void TransmigrationBaseRowList::cleanup()
{
    CCArray* content = getContentData();
    for (unsigned int i = 0; content && i < content->count(); ++i) {
        if (auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(content->objectAtIndex(i))) {
            icon->setDelegate(nullptr);
        }
    }
    CCBScenePartslListContainer::cleanup();
}
