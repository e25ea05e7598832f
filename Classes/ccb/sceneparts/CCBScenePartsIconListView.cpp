#include "ccb/sceneparts/CCBScenePartsIconListView.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "data/ExtraQuestData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/MonsterParameter.h"
#include "data/TutorialManager.h"
#include "data/savemonsterdata.h"
#include "engine/engine.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/SpriteButtonDelegate.h"

using namespace engine;

namespace {

constexpr float kColumnStep = 58.f;
constexpr float kRowStep = 62.f;
constexpr float kMapRowStep = 58.f;
constexpr int kPartyBonus = 800000;
constexpr int kSlotBonus = 900000;
constexpr int kWarriorLow = -2146583648;
constexpr int kWarriorHigh = 2146583748;
const ccColor3B kGrey{128, 128, 128};

// The target of the sort in progress, read by the comparisons.
int g_sortTarget = 0;

// The option record's field that holds the saved target of a sort mode; null for none.
int* savedTargetOf(SaveOptionData& option, int mode)
{
    switch (mode) {
    case -1: return nullptr;
    case 3: return &option.sortTargetPowerUpMat;
    case 4: return &option.sortTargetMonsterSell;
    case 5: return &option.sortTargetEtcRef;
    default: return &option.sortTarget;
    }
}

void saveOptions(KvSaveDataManager* save)
{
    save->saveOptionData();
    save->serializeDebug();
}

bool compareBy(const stSortOrderValue& a, const stSortOrderValue& b, int (*priority)(int, int))
{
    for (int n = 0;; ++n) {
        int index = priority(g_sortTarget, n);
        if (index < 0 || index >= stSortOrderValue::kValueCount) {
            break;
        }
        if (a.value[index] != b.value[index]) {
            return a.value[index] > b.value[index];
        }
    }
    return a.key > b.key;
}

SpriteButtonDelegate* delegateOf(CCObject* target)
{
    return dynamic_cast<SpriteButtonDelegate*>(target);
}

void* indexAsUserData(int index)
{
    return reinterpret_cast<void*>(static_cast<intptr_t>(index));
}

int styleFrom(const int (&table)[14], int target)
{
    return target >= 0 && target < 14 ? table[target] : -1;
}

bool pictureLoads(const std::string& path)
{
    return CCTextureCache::sharedTextureCache()->addImage(path.c_str()) != nullptr;
}

bool skillCanRankUp(KvMasterDataManager* master, int skillId)
{
    if (skillId == -1 || !master->isSkillExist(skillId)) {
        return false;
    }
    MasterSkillData skill;
    return master->getSkillData(skillId, &skill) && master->isSkillExist(skill.rank_up_id);
}

} // namespace

CCBScenePartsIconListView::~CCBScenePartsIconListView()
{
    CC_SAFE_RELEASE(m_rarityPicture);
}

// ---- Building ----

void CCBScenePartsIconListView::initList(CCObject* delegate, bool remove, int sortMode, int kind)
{
    m_remove = remove;
    createList(delegate, remove, kind);
    m_sortTargetMode = sortMode;
    m_keepCreationOrder = kind == 600 || kind == 700;
    if (kind == 1100) {
        setIconParts_forTransmigration();
    } else if (kind == 1700) {
        setPvpIconParts();
    } else {
        setIconParts();
    }
    if (kind == 900) {
        sortListExtraMap();
        return;
    }
    if (kind == 1400 || kind == 1900) {
        sortListTransmigrationMat(1);
    } else {
        sortList();
    }
}

void CCBScenePartsIconListView::createList(CCObject* delegate, bool remove, int kind)
{
    m_listKind = kind;
    m_content = getContainer();
    if (!m_content) {
        return;
    }
    m_main.clear();
    m_type8.clear();
    m_empty.clear();
    m_tutorial.clear();
    m_extraMap.clear();
    int index = 0;
    if (remove) {
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithRemoveFile()) {
            icon->setDelegate(delegateOf(delegate));
            m_content->addChild(icon, 1, 0);
            record(m_main, icon, calcSortOrder(icon, 0));
        }
        index = 1;
    }
    switch (kind) {
    case 600:
    case 700:
    case 1600: addMasterMonsters(delegate, kind, index); break;
    case 900: addMagicMaps(delegate, index); break;
    default:
        if (kind == 1400 && TutorialManager::sharedTutorialManager()->getFirstTransmigrationStep() != -1) {
            addRebirthTutorialIcons(delegate, index);
        }
        addOwnedMonsters(delegate, kind, index);
        if ((kind == 200 || kind == 800) && isPowerUpTutorial()) {
            addPowerUpTutorialIcons(index);
        }
        if (kind == 500) {
            addEmptySlots(delegate, index);
        }
        break;
    }
    m_iconCount = index;
    m_rowCount = (index + kColumns - 1) / kColumns;
    float height = static_cast<float>(m_rowCount) * kRowStep + 92.f + (kind == 100 ? 50.f : 0.f);
    CCSize size(m_content->getContentSize().width, height);
    m_content->setContentSize(size);
    setContentSize(size);
    setContentOffset(CCPoint(0.f, -(height - getViewContentSize().height)), false);
}

void CCBScenePartsIconListView::record(std::vector<stSortOrderValue>& group, CCSpriteMonsterIcon* icon,
                                       const stSortOrderValue& value)
{
    (icon->getMonsterType() == 8 ? m_type8 : group).push_back(value);
}

void CCBScenePartsIconListView::addOwnedMonsters(CCObject* delegate, int kind, int& index)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    picojson::object monsters;
    save->getMonsterDataList(monsters);
    for (const auto& entry : monsters) {
        int inventoryId = std::atoi(entry.first.c_str());
        savemonsterdata saved;
        if (!save->getMonsterData(entry.first, &saved)) {
            continue;
        }
        CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false);
        if (!icon) {
            continue;
        }
        icon->setDelegate(delegateOf(delegate));
        icon->setUserData(indexAsUserData(index));
        if (kind == 1000 && icon->getLevel() == icon->getMaxLevel()) {
            icon->setUnselected(true);
        }
        if (kind == 1400 || kind == 1900) {
            icon->setStyle(15);
        }
        if (kind == 800 && isMaxLevel(saved) && isMaxSkillLevel(saved)) {
            icon->setBlackLayerVisible(true);
        }
        m_content->addChild(icon, -1, index);
        if (kind == 200) {
            record(m_main, icon, calcSortOrderForPowerUpMatList(icon, index));
        } else if (kind == 300) {
            record(m_main, icon, calcSortOrderForMonsterSellList(icon, index));
        } else {
            record(m_main, icon, calcSortOrder(icon, index));
        }
        ++index;
    }
}

void CCBScenePartsIconListView::addPowerUpTutorialIcons(int ownedCount)
{
    struct StandBy {
        int serialId;
        int inventoryId;
        int tag;
        int value;
    };
    // Tagged after the owned monsters, whose tags run up to ownedCount - 1.
    const StandBy icons[] = {{110000001, 2147483646, ownedCount + 1, INT_MIN + 2},
                             {160000165, 2147483647, ownedCount, INT_MIN + 3}};
    for (const StandBy& s : icons) {
        MonsterParameter parameter;
        if (!parameter.getMonsterParameterFromSerialId(s.serialId, 1)) {
            continue;
        }
        parameter.setInventoryId(s.inventoryId);
        parameter.setGetNew(false);
        CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, nullptr, false);
        if (!icon) {
            continue;
        }
        icon->setVisible(false);
        m_content->addChild(icon, -1, s.tag);
        stSortOrderValue value;
        value.key = s.tag;
        std::fill(std::begin(value.value), std::end(value.value), s.value);
        m_type8.push_back(value);
    }
}

void CCBScenePartsIconListView::addRebirthTutorialIcons(CCObject* delegate, int& index)
{
    struct Guide {
        int serialId;
        int inventoryId;
        int tag;
        int key;
    };
    const Guide guides[] = {{200006010, 10000, 1, 1}, {200006364, 10001, 0, 0}, {200006350, 10002, 2, 2}};
    for (const Guide& g : guides) {
        MonsterParameter parameter;
        if (!parameter.getMonsterParameterFromSerialId(g.serialId, 1)) {
            continue;
        }
        parameter.setInventoryId(g.inventoryId);
        CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, delegate, false);
        if (!icon) {
            continue;
        }
        icon->setStyle(15);
        m_content->addChild(icon, -1, g.tag);
        m_tutorial.push_back(calcSortOrderForTutorialTransmigration(icon, g.key));
    }
    index = 3;
}

void CCBScenePartsIconListView::addEmptySlots(CCObject* delegate, int& index)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    for (int free = player.boxMax - save->getMonsterDataNum(); free > 0; --free) {
        CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithEmptyFile();
        if (!icon) {
            break;
        }
        icon->setDelegate(delegateOf(delegate));
        m_content->addChild(icon, -1, index);
        record(m_empty, icon, calcSortOrderForWarriorList(index));
        ++index;
    }
}

void CCBScenePartsIconListView::addMasterMonsters(CCObject* delegate, int kind, int& index)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    picojson::object table;
    master->getMonsterDatas(table);
    // Re-keyed by catalogue number; the first record of a number is kept.
    std::map<int, int> byNumber;
    for (const auto& entry : table) {
        if (!entry.second.is<picojson::object>()) {
            continue;
        }
        const picojson::object& row = entry.second.get<picojson::object>();
        byNumber.emplace(JsonRead::num(row, "no"), std::atoi(entry.first.c_str()));
    }
    if (kind == 700 || kind == 1600) {
        static const char* const kPictures[] = {
            "images/icon/monster/icon_act_gray.png",    "images/icon/monster/icon_question.png",
            "images/icon/monster/icon_monster_01_a.png", "images/icon/monster/icon_monster_rankA.png",
            "images/icon/monster/icon_monster_rankB.png", "images/icon/monster/icon_monster_rankC.png",
            "images/icon/monster/icon_monster_rankD.png", "images/icon/monster/icon_monster_rankE.png",
            "images/icon/monster/icon_monster_rankF.png", "images/icon/monster/icon_monster_rankS.png",
            "images/icon/monster/icon_monster_rankSS.png"};
        for (const char* picture : kPictures) {
            CCTextureCache::sharedTextureCache()->addImage(picture);
        }
        for (int type = 1; type <= 9; ++type) {
            CCTextureCache::sharedTextureCache()->addImage(
                ("images/icon/status/family_text_" + std::to_string(type) + ".png").c_str());
        }
    }
    int counted = 0;
    for (const auto& entry : byNumber) {
        if (entry.first < 1) {
            continue;
        }
        int serialId = entry.second;
        char picture[64];
        std::snprintf(picture, sizeof picture, "images/icon/monster/MS_%09d_M.png", serialId);
        CCSpriteMonsterIcon* icon = nullptr;
        if (kind == 600) {
            SaveMonsterLibraryData library;
            if (!save->getMonsterLibraryData(std::to_string(serialId), &library)) {
                icon = CCSpriteMonsterIcon::createWithEmptyFile();
                if (icon) {
                    icon->setDelegate(delegateOf(delegate));
                }
            } else {
                MonsterParameter parameter;
                if (parameter.getMonsterParameterFromSerialId(serialId, 1)) {
                    icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, delegate, false);
                }
                if (icon) {
                    icon->setStyle(11);
                    icon->setUserData(indexAsUserData(index));
                }
            }
            if (icon) {
                m_content->addChild(icon, -1, index);
                record(m_main, icon, calcSortOrderForWarriorList(index));
                ++index;
            }
            continue;
        }
        if (!pictureLoads(picture)) {
            continue;
        }
        MonsterParameter parameter;
        if (!parameter.getMonsterParameterFromSerialId(serialId, 1) ||
            !(icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, nullptr, false))) {
            continue;
        }
        if (kind == 700) {
            icon->setDelegate(delegateOf(delegate));
            icon->setUserData(indexAsUserData(index));
            icon->setStyle(11);
        } else {
            icon->setStyle(26);
            SaveMonsterLibraryData library;
            if (save->getMonsterLibraryData(std::to_string(serialId), &library)) {
                icon->setLibraryState(library.state);
                icon->setDelegate(delegateOf(delegate));
                icon->setUserData(indexAsUserData(index));
                if (library.state == 1) {
                    icon->setBlackLayerVisible(true);
                } else {
                    Achievement::unlockAchievementMonster(serialId, 5);
                    ++counted;
                }
            } else if (icon->getIcon() && icon->getFrame()) {
                icon->getIcon()->setTexture(
                    CCTextureCache::sharedTextureCache()->addImage("images/icon/monster/icon_question.png"));
                icon->getFrame()->setTexture(
                    CCTextureCache::sharedTextureCache()->addImage("images/icon/monster/icon_monster_01_a.png"));
            }
        }
        m_content->addChild(icon, -1, index);
        record(m_main, icon, calcSortOrderForEtcRefList(icon, index));
        ++index;
        if (kind == 1600 && counted == 100) {
            Achievement::unlockAchievementLibrary("no_94");
        } else if (kind == 1600 && counted == 200) {
            Achievement::unlockAchievementLibrary("no_95");
        }
    }
}

void CCBScenePartsIconListView::addMagicMaps(CCObject* delegate, int& index)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    const char* font = CCLocalizedString("LANGUAGEFONT_S", "");
    for (const auto& entry : save->getExtraQuestDatas()) {
        int inventoryId = std::atoi(entry.first.c_str());
        ExtraQuestData saved;
        MasterExtraQuestData map;
        if (!save->getExtraQuestData(inventoryId, &saved) || !master->getExtraQuestData(saved.serialid, &map)) {
            continue;
        }
        MasterMonsterData monster;
        master->getMonsterData(map.monster_id, &monster);
        CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::create();
        std::string file = "images/icon/mm/mm_" + std::to_string(map.monster_id) + ".png";
        if (!pictureLoads(file)) {
            file = "images/icon/mm/mm_mask.png";
        }
        if (CCSprite* picture = CCSprite::create(file.c_str())) {
            icon->setDisplayFrame(picture->displayFrame());
        }
        CCSize size = icon->getContentSize();
        CCLabelTTF* label = CCLabelTTF::create("Lv:1", font, 12.f);
        label->setPosition(CCPoint(size.width * 0.5f, 7.f));
        label->setVisible(false);
        icon->addChild(label, kMapLabelTag, kMapLabelTag);
        if (CCSprite* family = CCSprite::create("images/icon/status/family_1.png")) {
            family->setPosition(CCPoint(size.width * 0.5f, 7.f));
            family->setVisible(false);
            icon->addChild(family, kMapSpriteTag, kMapSpriteTag);
        }
        setRarity(map.rarity);
        if (map.rarity > 0) {
            std::string rarityFile = QuorvathCommon::getRarityIconFileName(map.rarity);
            if (CCSprite* rarity = rarityFile.empty() ? nullptr : CCSprite::create(rarityFile.c_str())) {
                rarity->setPosition(CCPoint(8.f, size.height - 8.f));
                icon->addChild(rarity, 6);
                CC_SAFE_RELEASE(m_rarityPicture);
                m_rarityPicture = rarity;
                m_rarityPicture->retain();
            }
        }
        if (saved.getnew == 1) {
            if (CCNode* mark = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/obj/CCBTextNewObj.ccbi")) {
                mark->setPosition(CCPoint(size.width * 0.5f, size.height * 0.95f));
                icon->addChild(mark, kMapNewTag, kMapNewTag);
            }
        }
        CCDictionary* data = CCDictionary::create();
        data->setObject(CCInteger::create(saved.serialid), "mapId");
        data->setObject(CCString::create(map.name), "mapName");
        data->setObject(CCInteger::create(std::max(saved.count, 0)), "mapCount");
        data->setObject(CCInteger::create(map.quest_id), "questId");
        data->setObject(CCInteger::create(map.monster_id), "monsterId");
        data->setObject(CCInteger::create(saved.getnew), "getnew");
        data->setObject(CCInteger::create(monster.type), "mtype");
        data->setObject(CCInteger::create(monster.no), "mcount");
        data->setObject(CCInteger::create(saved.clear_count), "mclearCount");
        icon->setUserObject(data);
        icon->setType(monster.type);
        icon->setNo(monster.no);
        icon->setClearCount(std::max(saved.clear_count, 0));
        icon->setCount(std::max(saved.count, 0));
        icon->setRarity(map.rarity);
        icon->setNewEnabled(saved.getnew == 1);
        icon->setInventoryId(inventoryId);
        icon->setGetTime(saved.gettime);
        icon->setMonsterID(saved.serialid);
        icon->setMType(monster.monster_type);
        icon->setDelegate(delegateOf(delegate));
        m_content->addChild(icon, -1, index);
        m_extraMap.push_back(calcSortOrderForExtMapList(icon, index));
        ++index;
    }
}

// ---- Lookups ----

CCArray* CCBScenePartsIconListView::getThumbnailList() const
{
    return m_content ? m_content->getChildren() : nullptr;
}

CCSpriteMonsterIcon* CCBScenePartsIconListView::getThumbnailByTag(int tag) const
{
    return m_content ? dynamic_cast<CCSpriteMonsterIcon*>(m_content->getChildByTag(tag)) : nullptr;
}

int CCBScenePartsIconListView::getTagByInventoryId(int inventoryId) const
{
    CCArray* children = getThumbnailList();
    if (!children) {
        return -1;
    }
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(children->objectAtIndex(i));
        if (icon && icon->getKind() == CCSpriteMonsterIcon::kKindMonster && icon->getInventoryId() == inventoryId) {
            return icon->getTag();
        }
    }
    return -1;
}

void CCBScenePartsIconListView::setTouchEnabled(bool enabled)
{
    CCBScenePartsListScrollView::setTouchEnabled(enabled);
    if (auto* layer = dynamic_cast<CCLayer*>(getContainer())) {
        layer->setTouchEnabled(enabled);
    }
}

// ---- Count sprites ----

CCSprite* CCBScenePartsIconListView::createCountSprite(int number)
{
    char file[48];
    std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", number);
    return CCSprite::create(file);
}

void CCBScenePartsIconListView::markPicked(CCSpriteMonsterIcon* icon, int number)
{
    icon->removeChildByTag(kCountSpriteTag, true);
    if (CCSprite* count = createCountSprite(number)) {
        CCSize size = icon->getContentSize();
        count->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
        icon->addChild(count, 100, kCountSpriteTag);
    }
    icon->setIconColor(kGrey);
    icon->setBlackLayerVisible(true);
}

void CCBScenePartsIconListView::addThumbnailCountSprite(int tag, bool playSound)
{
    if (tag == -1 || static_cast<int>(m_picks.size()) >= kPickLimit) {
        return;
    }
    m_picks.push_back(tag);
    if (CCSpriteMonsterIcon* icon = getThumbnailByTag(tag)) {
        if (playSound && SceneServices::playSE) {
            SceneServices::playSE("se_00001");
        }
        markPicked(icon, static_cast<int>(m_picks.size()));
    }
}

void CCBScenePartsIconListView::removeThumbnailCountSprite(int tag)
{
    if (m_picks.empty()) {
        return;
    }
    m_picks.erase(std::remove(m_picks.begin(), m_picks.end(), tag), m_picks.end());
    if (CCSpriteMonsterIcon* icon = getThumbnailByTag(tag)) {
        unmarkPicked(icon);
    }
}

void CCBScenePartsIconListView::unmarkPicked(CCSpriteMonsterIcon* icon)
{
    icon->removeChildByTag(kCountSpriteTag, true);
    icon->setIconColor(ccWHITE);
    icon->setBlackLayerVisible(false);
}

void CCBScenePartsIconListView::refreshThumbnailCountSprite()
{
    for (size_t i = 0; i < m_picks.size(); ++i) {
        if (CCSpriteMonsterIcon* icon = getThumbnailByTag(m_picks[i])) {
            markPicked(icon, static_cast<int>(i) + 1);
        }
    }
    shadeUnpicked(static_cast<int>(m_picks.size()) >= kPickLimit);
}

void CCBScenePartsIconListView::shadeUnpicked(bool full)
{
    CCArray* children = getThumbnailList();
    if (!children) {
        return;
    }
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(children->objectAtIndex(i));
        if (!icon || icon->getUnselected() || icon->getChildByTag(kCountSpriteTag)) {
            continue;
        }
        icon->setIconColor(full ? kGrey : ccWHITE);
        icon->setBlackLayerVisible(full);
    }
}

// ---- Tests of the hooks ----

bool CCBScenePartsIconListView::isMaxLevel(const savemonsterdata& monster)
{
    return monster.lv == KvCommon::getRealMaxLevel(monster);
}

bool CCBScenePartsIconListView::isMaxSkillLevel(const savemonsterdata& monster)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (int skill : monster.skill) {
        if (skillCanRankUp(master, skill)) {
            return false;
        }
    }
    return true;
}

bool CCBScenePartsIconListView::isSameSkill(const savemonsterdata& a, const savemonsterdata& b)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (int skill : b.skill) {
        if (!skillCanRankUp(master, skill)) {
            continue;
        }
        int base = master->getOriginalId(skill);
        for (int own : a.skill) {
            if (master->getOriginalId(own) == base) {
                return true;
            }
        }
    }
    return false;
}

bool CCBScenePartsIconListView::isPvpPartyMember_(int inventoryId)
{
    return PvpSetupManager::isPvpPartyMember(inventoryId);
}

// ---- Sort records ----

bool CCBScenePartsIconListView::isPowerUpTutorial()
{
    int step = TutorialManager::sharedTutorialManager()->getFirstPowerUpStep();
    return KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(FIRST_TUTORIAL_POWERUP) == 0 &&
           (step == 0 || step == 30);
}

void CCBScenePartsIconListView::finishRecord(stSortOrderValue& value, CCSpriteMonsterIcon* icon, int bonus,
                                             int listKind)
{
    int kind = icon->getKind();
    if (kind == CCSpriteMonsterIcon::kKindEmpty || kind == CCSpriteMonsterIcon::kKindRemove) {
        bonus += kSlotBonus;
    }
    if ((listKind == 200 || listKind == 800) && isPowerUpTutorial()) {
        bonus += kSlotBonus - value.key;
    }
    for (int& v : value.value) {
        v = kind == CCSpriteMonsterIcon::kKindRemove ? bonus : v + bonus;
    }
}

int CCBScenePartsIconListView::partyBonus(CCSpriteMonsterIcon* icon, int listKind)
{
    int id = icon->getInventoryId();
    bool member = false;
    switch (listKind) {
    case 100: {
        SavePartyData party;
        member = CCBSceneParty::getLocalPartyData(CCBSceneParty::m_nSlot, &party) &&
                 (party.leader == id || party.member1 == id || party.member2 == id || party.member3 == id ||
                  party.member4 == id);
        break;
    }
    case 1700: member = CCBScenePvpPartyEdit::checkMemberByInventoryId(id); break;
    case 400:
    case 500: break;
    default: member = KvSaveDataManager::sharedSaveDataManager()->isInSavedParty(id); break;
    }
    if (!member && (listKind == 800 || listKind == 1200)) {
        PowerUpCompositeData composite;
        CCBScenePowerUp::getCompositeData(&composite);
        member = composite.baseInventoryId == id;
    }
    return member ? kPartyBonus : 0;
}

namespace {

// Targets 0 to 12 of the general monster record, before the additions.
stSortOrderValue generalValues(CCSpriteMonsterIcon* icon, int key)
{
    stSortOrderValue v;
    v.key = key;
    const int values[13] = {icon->getFavorite() ? 1 : 0, -icon->getNo(),     -icon->getGetTime(),
                            icon->getLevel(),            -icon->getMType(),  icon->getRarity(),
                            -icon->getMonsterType(),     icon->getMaxHp(),   icon->getMaxMp(),
                            icon->getAttack(),           icon->getDefense(), icon->getSpeed(),
                            icon->getIntelli()};
    std::copy(std::begin(values), std::end(values), v.value);
    return v;
}

// The addition of the material and sell lists: a party member or the power-up base.
int memberOrBaseBonus(CCSpriteMonsterIcon* icon)
{
    PowerUpCompositeData composite;
    CCBScenePowerUp::getCompositeData(&composite);
    int id = icon->getInventoryId();
    return KvSaveDataManager::sharedSaveDataManager()->isInSavedParty(id) || composite.baseInventoryId == id ? kPartyBonus : 0;
}

} // namespace

stSortOrderValue CCBScenePartsIconListView::calcSortOrder(CCSpriteMonsterIcon* icon, int key) const
{
    return calcSortOrder(icon, key, m_listKind);
}

stSortOrderValue CCBScenePartsIconListView::calcSortOrder(CCSpriteMonsterIcon* icon, int key, int listKind)
{
    stSortOrderValue v = generalValues(icon, key);
    finishRecord(v, icon, partyBonus(icon, listKind), listKind);
    return v;
}

stSortOrderValue CCBScenePartsIconListView::calcSortOrderForPowerUpMatList(CCSpriteMonsterIcon* icon, int key) const
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterMonsterData material;
    master->getMonsterData(icon->getMonsterID(), &material);
    PowerUpCompositeData composite;
    CCBScenePowerUp::getCompositeData(&composite);
    savemonsterdata base;
    MasterMonsterData baseMaster;
    if (KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(composite.baseInventoryId, &base)) {
        master->getMonsterData(base.serialid, &baseMaster);
    }
    stSortOrderValue v = generalValues(icon, key);
    v.value[13] =
        KvCommon::calcPowerUpMaterialExp(material.exp, icon->getLevel(), baseMaster.type, icon->getMonsterType());
    finishRecord(v, icon, memberOrBaseBonus(icon), m_listKind);
    return v;
}

stSortOrderValue CCBScenePartsIconListView::calcSortOrderForMonsterSellList(CCSpriteMonsterIcon* icon, int key) const
{
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(icon->getMonsterID(), &master);
    stSortOrderValue v = generalValues(icon, key);
    v.value[13] = KvCommon::calcSellValue(master.price, icon->getLevel());
    finishRecord(v, icon, memberOrBaseBonus(icon), m_listKind);
    return v;
}

stSortOrderValue CCBScenePartsIconListView::calcSortOrderForEtcRefList(CCSpriteMonsterIcon* icon, int key) const
{
    stSortOrderValue v;
    v.key = key;
    const int values[10] = {-icon->getNo(),
                            -icon->getMType(),
                            icon->getRarity(),
                            icon->getRarity() * 100 - icon->getMonsterType() * 10000 - icon->getNo(),
                            icon->getMaxHp(),
                            icon->getMaxMp(),
                            icon->getAttack(),
                            icon->getDefense(),
                            icon->getSpeed(),
                            icon->getIntelli()};
    std::copy(std::begin(values), std::end(values), v.value);
    finishRecord(v, icon, partyBonus(icon, m_listKind), m_listKind);
    return v;
}

stSortOrderValue CCBScenePartsIconListView::calcSortOrderForExtMapList(CCSpriteMonsterIcon* icon, int key) const
{
    stSortOrderValue v;
    v.key = key;
    bool typed = icon->getType() != 0;
    v.value[0] = icon->getRarity() + (typed ? 1 : 0);
    v.value[1] = typed ? -icon->getGetTime() : icon->getGetTime();
    v.value[2] = -icon->getMType();
    v.value[3] = typed ? 100 - icon->getType() : -icon->getType();
    v.value[4] = typed ? 100 - icon->getNo() : icon->getNo();
    return v;
}

stSortOrderValue CCBScenePartsIconListView::calcSortOrderForTutorialTransmigration(CCSpriteMonsterIcon* icon,
                                                                                   int key) const
{
    stSortOrderValue v = generalValues(icon, key);
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(icon->getMonsterID(), &master);
    bool noSkill = master.skill_1 <= 0 && master.skill_2 <= 0 && master.skill_3 <= 0 && master.skill_4 <= 0;
    v.value[0] = -(master.no * 10 + (noSkill ? 1 : 0));
    return v;
}

stSortOrderValue CCBScenePartsIconListView::calcSortOrderForWarriorList(int key)
{
    stSortOrderValue v;
    v.key = key;
    std::fill(std::begin(v.value), std::end(v.value), kWarriorLow);
    v.value[1] = v.value[4] = kWarriorHigh;
    v.value[6] = -kWarriorLow;
    return v;
}

// ---- Sorting ----

bool CCBScenePartsIconListView::sort_compare(const stSortOrderValue& a, const stSortOrderValue& b)
{
    return compareBy(a, b, &KvCommon::getMonsterSortTargetPriority);
}

void CCBScenePartsIconListView::sortRecords(std::vector<stSortOrderValue>& values, int target)
{
    g_sortTarget = target;
    std::sort(values.begin(), values.end(), sort_compare);
}

bool CCBScenePartsIconListView::sort_compare_extra_map(const stSortOrderValue& a, const stSortOrderValue& b)
{
    return compareBy(a, b, &KvCommon::getExtraMapSortTargetPriority);
}

int CCBScenePartsIconListView::getStyleFromTarget(int target)
{
    static const int kStyles[14] = {6, 11, 7, 8, 12, 9, 10, 0, 1, 2, 3, 4, 5, -1};
    return styleFrom(kStyles, target);
}

int CCBScenePartsIconListView::getStyleFromTargetPowerUpMat(int target)
{
    static const int kStyles[14] = {6, 11, 7, 8, 12, 9, 10, 0, 1, 2, 3, 4, 5, 16};
    return styleFrom(kStyles, target);
}

int CCBScenePartsIconListView::getStyleFromTargetMonsterSell(int target)
{
    static const int kStyles[14] = {6, 11, 7, 8, 12, 9, 10, 0, 1, 2, 3, 4, 5, 17};
    return styleFrom(kStyles, target);
}

int CCBScenePartsIconListView::getStyleFromTargetEtcRef(int target)
{
    static const int kStyles[14] = {26, 27, 24, 25, 18, 19, 20, 21, 22, 23, -1, -1, -1, -1};
    return styleFrom(kStyles, target);
}

void CCBScenePartsIconListView::placeSequence(const std::vector<const stSortOrderValue*>& sequence, int style,
                                              bool setStyle, int rowStep)
{
    if (!m_content) {
        return;
    }
    float height = m_content->getContentSize().height;
    for (size_t i = 0; i < sequence.size(); ++i) {
        CCSpriteMonsterIcon* icon =
            getThumbnailByTag(m_keepCreationOrder ? static_cast<int>(i) : sequence[i]->key);
        if (!icon) {
            continue;
        }
        if (setStyle && !m_keepCreationOrder) {
            icon->setStyle(style);
        }
        int column = static_cast<int>(i) % kColumns;
        int row = static_cast<int>(i) / kColumns;
        icon->setPosition(CCPoint(static_cast<float>(column) * kColumnStep + 40.f,
                                  height - 50.f - static_cast<float>(row) * static_cast<float>(rowStep)));
    }
}

void CCBScenePartsIconListView::sortList()
{
    if (m_sortTargetMode != -1) {
        sortList(getSavedSortTarget());
    }
}

void CCBScenePartsIconListView::sortList(int target)
{
    sortRecords(m_main, target);
    sortRecords(m_type8, target);
    std::vector<const stSortOrderValue*> sequence;
    for (const auto* group : {&m_main, &m_type8, &m_empty}) {
        for (const stSortOrderValue& value : *group) {
            sequence.push_back(&value);
        }
    }
    int style = -1;
    switch (m_sortTargetMode) {
    case -1: break;
    case 3: style = getStyleFromTargetPowerUpMat(target); break;
    case 4: style = getStyleFromTargetMonsterSell(target); break;
    case 5: style = getStyleFromTargetEtcRef(target); break;
    default: style = getStyleFromTarget(target); break;
    }
    placeSequence(sequence, style, true, static_cast<int>(kRowStep));
}

int CCBScenePartsIconListView::getSavedSortTarget() const
{
    int* saved = savedTargetOf(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData(), m_sortTargetMode);
    return saved ? *saved : 0;
}

void CCBScenePartsIconListView::selectSortList(int target)
{
    sortList(target);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (int* saved = savedTargetOf(save->getSaveOptionData(), m_sortTargetMode)) {
        *saved = target;
    }
    saveOptions(save);
}

int CCBScenePartsIconListView::toggleList()
{
    int last = m_sortTargetMode == 3 || m_sortTargetMode == 4 ? 13 : m_sortTargetMode == 5 ? 9 : 12;
    int current = m_sortTargetMode == -1 ? 0 : getSavedSortTarget();
    int next = current >= last ? 0 : current + 1;
    selectSortList(next);
    return next;
}

void CCBScenePartsIconListView::sortListTransmigrationMat(int target)
{
    g_sortTarget = target;
    std::sort(m_tutorial.begin(), m_tutorial.end(), sort_compare);
    std::sort(m_main.begin(), m_main.end(), sort_compare);
    std::sort(m_type8.begin(), m_type8.end(), sort_compare);
    std::vector<const stSortOrderValue*> sequence;
    for (const auto* group : {&m_tutorial, &m_main, &m_type8, &m_empty}) {
        for (const stSortOrderValue& value : *group) {
            sequence.push_back(&value);
        }
    }
    placeSequence(sequence, 15, true, static_cast<int>(kRowStep));
}

void CCBScenePartsIconListView::sortListExtraMap()
{
    sortListExtraMap(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTargetExtraMap);
}

void CCBScenePartsIconListView::sortListExtraMap(int target)
{
    g_sortTarget = target;
    std::sort(m_extraMap.begin(), m_extraMap.end(), sort_compare_extra_map);
    std::vector<const stSortOrderValue*> sequence;
    for (size_t i = 0; i < m_extraMap.size(); ++i) {
        const stSortOrderValue& value = m_extraMap[i];
        sequence.push_back(&value);
        CCSpriteMonsterIcon* icon = getThumbnailByTag(m_keepCreationOrder ? static_cast<int>(i) : value.key);
        if (!icon || m_keepCreationOrder) {
            continue;
        }
        if (auto* label = dynamic_cast<CCLabelTTF*>(icon->getChildByTag(kMapLabelTag))) {
            label->setVisible(false);
            if (target == 4) {
                label->setString(("No." + std::to_string(icon->getNo())).c_str());
                label->setPositionY(2.f);
                label->setVisible(true);
            }
        }
        if (auto* sprite = dynamic_cast<CCSprite*>(icon->getChildByTag(kMapSpriteTag))) {
            sprite->setVisible(false);
            std::string file;
            if (target == 3) {
                file = "images/icon/status/family_text_" + std::to_string(icon->getType()) + ".png";
                sprite->setScaleX(3.0f);
                sprite->setPositionY(2.f);
            } else if (target == 2) {
                file = "images/icon/status/type_" + std::to_string(icon->getMType()) + ".png";
                sprite->setScaleX(3.2f);
                sprite->setScaleY(0.9f);
            }
            if (!file.empty()) {
                sprite->setTexture(CCTextureCache::sharedTextureCache()->addImage(file.c_str()));
                sprite->setVisible(true);
            }
        }
    }
    placeSequence(sequence, -1, false, static_cast<int>(kMapRowStep));
}

void CCBScenePartsIconListView::selectExtMapSortList(int target)
{
    sortListExtraMap(target);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().sortTargetExtraMap = target;
    saveOptions(save);
}

int CCBScenePartsIconListView::toggleListExtraMap()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    int current = save->getSaveOptionData().sortTargetExtraMap;
    int next = current >= 0 && current < 4 ? current + 1 : 0;
    save->getSaveOptionData().sortTargetExtraMap = next;
    saveOptions(save);
    sortListExtraMap(next);
    return next;
}

void CCBScenePartsIconListView::setSortValueFavorite(bool favorite, int tag)
{
    for (stSortOrderValue& value : m_main) {
        if (value.key != tag) {
            continue;
        }
        CCSpriteMonsterIcon* icon = getThumbnailByTag(tag);
        if (!icon) {
            return;
        }
        icon->setFavorite(favorite);
        stSortOrderValue fresh = m_listKind == 200   ? calcSortOrderForPowerUpMatList(icon, tag)
                                 : m_listKind == 300 ? calcSortOrderForMonsterSellList(icon, tag)
                                                     : calcSortOrder(icon, tag);
        value.value[0] = fresh.value[0];
        return;
    }
}

// ---- Refinement ----

void CCBScenePartsIconListView::selectRefinementList(int target)
{
    refinementList(target);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().refinementTarget = target;
    saveOptions(save);
}

int CCBScenePartsIconListView::toggleRefinementList()
{
    int current = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().refinementTarget;
    int next = current == 6 ? 0 : current < 6 ? current + 1 : current;
    selectRefinementList(next);
    return next;
}
