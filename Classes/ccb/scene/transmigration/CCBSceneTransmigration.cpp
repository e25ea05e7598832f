#include "ccb/scene/transmigration/CCBSceneTransmigration.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationStage.h"
#include "ccb/scene/transmigration/MaterialPopUp.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTransmigration.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/MasterTransmigrationData.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "data/TransmigrationTreeList.h"
#include "data/TutorialManager.h"
#include "data/savemonsterdata.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kTransmigrationSceneFile = "CCBSceneTransmigration.ccbi";
const char* const kBaseSelectScene = "CCBSceneTransmigrationBaseSelect.ccbi";
const char* const kMatSelectScene = "CCBSceneTransmigrationMatSelect.ccbi";
const char* const kStatusScene = "CCBSceneStatus.ccbi";
const char* const kStageScene = "CCBSceneTransmigrationStage.ccbi";
const char* const kPanelFile = "interface/sceneparts/CCBScenePartsTransmigration.ccbi";
const char* const kBadge = "images/layout/thmb_count_%02d.png";
const ccColor3B kGrey = {166, 166, 166};
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kDim = {128, 128, 128};
constexpr int kLineSize = kMTFontSizeS;
constexpr float kTeamLabelSize = 10.f;
constexpr int kTransmigrationFooterTab = 2;
constexpr int kSkillCaptionIcon = 41;
constexpr int kStatusCaptionIcon = 3;
constexpr int kTutorialCaptionIcon = 57;
constexpr int kOwnedIconStyle = 15;
constexpr int kBaseIconStyle = 14;
constexpr int kTutorialLevel = 30;
constexpr int kCountLabelTag = 2;
constexpr int kEmptyMarkTag = 99;
constexpr int kSlotIconTag = 1;
constexpr int kTeamLabelTag = 5;
constexpr int kBubbleMessageSkills = 42;
constexpr int kBubbleMessageConfirm = 43;
constexpr int kFirstTutorialState = 1;  // "first_transmigration"
constexpr int kSwitchMenuZ = 2147483646;
constexpr int kConfirmDialogZ = kSwitchMenuZ - 1;  // under its page switch and the guide's cursor
constexpr int kConfirmCursorTag = 107;

TutorialManager* guide() { return TutorialManager::sharedTutorialManager(); }

std::string formatted(const char* key, int value) { return KvMacro::formatCounted(text(key), {int64_t{value}}); }

std::string inventoryKey(int inventoryId)
{
    char key[16];
    std::snprintf(key, sizeof key, "%04d", inventoryId);
    return key;
}

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void enable(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

void setLabel(CCNode* node, const std::string& value)
{
    if (auto* label = dynamic_cast<CCLabelBMFont*>(node)) {
        label->setString(value.c_str());
    }
}

CCAction* blinking()
{
    return CCRepeatForever::create(CCSequence::create(CCFadeIn::create(0.2f), CCDelayTime::create(0.75f),
                                                      CCFadeOut::create(0.2f), CCDelayTime::create(0.75f), nullptr));
}

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

void eraseFirst(std::vector<int>& list, int value)
{
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        list.erase(it);
    }
}

MasterMonsterData kindOf(int monsterId)
{
    MasterMonsterData kind;
    master()->getMonsterData(monsterId, &kind);
    return kind;
}

// The tutorial fills slots 0, 1 and 2 with these from steps 11, 12 and 15 on.
const int kTutorialSlotMonsters[3] = {200006010, 200006364, 200006350};
const int kTutorialSlotSteps[3] = {11, 12, 15};
const int kTutorialSkills[2] = {10200901, 10114901};

} // namespace

// ---- Statics ----

void CCBSceneTransmigration::initCompositeData()
{
    m_compositeData.baseInventoryId = -1;
    for (int& id : m_compositeData.materialInventoryIds) {
        id = -1;
    }
}

int CCBSceneTransmigration::getCompositeMaterialNum()
{
    return static_cast<int>(std::count_if(std::begin(m_compositeData.materialInventoryIds),
                                          std::end(m_compositeData.materialInventoryIds),
                                          [](int id) { return id != -1; }));
}

int CCBSceneTransmigration::helperCheckTransmigrationCost(int monsterId)
{
    return TransmigrationTreeList::getTransmigrationCost(monsterId);
}

engine::CCArray* CCBSceneTransmigration::helperGetMaterialList(int monsterId, std::map<std::string, int> owned)
{
    return TransmigrationTreeList::getMaterialList(monsterId, owned);
}

// ---- Binding ----

CCBSceneTransmigration::~CCBSceneTransmigration()
{
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneTransmigration::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbBaseMonsterIcon", _ccbBaseMonsterIcon),
        boundMember("_ccbResultMonsterIcon", _ccbResultMonsterIcon),
        boundMember("_ccbResultMonsterIconSkill", _ccbResultMonsterIconSkill),
        boundMember("_ccbBaseStatus", _ccbBaseStatus),
        boundMember("_ccbTransStatus", _ccbTransStatus),
        boundMember("_ccbBaseSkill", _ccbBaseSkill),
        boundMember("_ccbTransSkill", _ccbTransSkill),
        boundMember("_ccbSkillListIcons", _ccbSkillListIcons),
        boundMember("_ccbMaterials", _ccbMaterials),
        boundMember("_ccbDecideButton", _ccbDecideButton),
        boundMember("_ccbDecideButtonSkill", _ccbDecideButtonSkill),
        boundMember("_ccbUseGold", _ccbUseGold),
        boundMember("_ccbUseGoldSkill", _ccbUseGoldSkill),
        boundMember("_ccbNeedGold", _ccbNeedGold),
        boundMember("_ccbNeedGoldOver", _ccbNeedGoldOver),
        boundMember("_ccbScenePartsPopItemStatus", _ccbScenePartsPopItemStatus),
        boundMember("_ccbDetails", _ccbDetails),
        boundMember("_ccbDetailsSkill", _ccbDetailsSkill),
        boundMember("_ccbTransStatusSkill", _ccbTransStatusSkill),
        boundMember("_ccbSkillMatLabel", _ccbSkillMatLabel),
        boundMember("_ccbSkillBaseLabel", _ccbSkillBaseLabel),
        boundMember("_ccbSkillSelectIcons", _ccbSkillSelectIcons),
        boundMember("_ccbNoBaseSkillLabel", _ccbNoBaseSkillLabel),
        boundMember("_ccbNoMatSkillLabel", _ccbNoMatSkillLabel),
        boundMember("_ccbSwitchMenu", _ccbSwitchMenu),
        boundMember("_ccbTokugiButton", _ccbTokugiButton),
        boundMember("_ccbLeaderTokuseiButton", _ccbLeaderTokuseiButton),
    };
}

bool CCBSceneTransmigration::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    static const char* const kCaptions[6][2] = {{"HP", "MESSAGE_HP"},          {"MP", "MESSAGE_MP"},
                                                {"ATK", "MESSAGE_ATK_COLON"},  {"DEF", "MESSAGE_DEF_COLON"},
                                                {"SPD", "MESSAGE_SPD_COLON"},  {"INT", "MESSAGE_INT_COLON"}};
    for (const auto& caption : kCaptions) {
        for (const char* suffix : {"00", "01"}) {
            const std::string name = std::string("_text_") + caption[0] + suffix;
            if (std::strcmp(pMemberVariableName, name.c_str()) == 0) {
                return setLabel2NodeFromMessageLabel_(name.c_str(), caption[1], &messages, pTarget,
                                                      pMemberVariableName, pNode);
            }
        }
    }
    return false;
}

SEL_MenuHandler CCBSceneTransmigration::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    // The confirmation's page switch.
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedTokugi:", CCBSceneTransmigration::pressedTokugi);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedLeaderTokusei:", CCBSceneTransmigration::pressedLeaderTokusei);
    return CCBSceneLayer::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

SEL_CCControlHandler CCBSceneTransmigration::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDecide:", CCBSceneTransmigration::pressedDecide);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedIcon:", CCBSceneTransmigration::pressedIcon);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDecideSkill:", CCBSceneTransmigration::pressedDecideSkill);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry ----

void CCBSceneTransmigration::onEnter()
{
    CCBSceneLayer::onEnter();
    Achievement::getBaseSkillData.clear();
    m_isTutorial = guide()->getFirstTransmigrationStep() != -1;
    setKeypadEnabled(!m_isTutorial);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneTransmigration::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(!m_isTutorial);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_EVOLUTION");
        _ccbFooter->setAnimation(kTransmigrationFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_30_0").c_str());
        _ccbCaption->setGuideText("MS_T_BOX_TRANSMIGRATION_SKILL");
        _ccbCaption->setGuideVisible(false);
        _ccbCaption->setVisibleSortAndReset(false);
        if (m_isTutorial) {
            _ccbCaption->setBackVisible(false);
            _ccbCaption->setCaptionIcon(kTutorialCaptionIcon);
        } else {
            _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTransmigration::pressedBack), nullptr, nullptr);
            _ccbCaption->setTransmigrationMainCallback(this,
                                                       menu_selector(CCBSceneTransmigration::pressedToggleDisplay));
            _ccbCaption->setTransmigrationMainEnabled(true);
            _ccbCaption->setCaptionIcon(kStatusCaptionIcon);
        }
    }
    if (m_isTutorial) {
        static const std::map<int, int> kMessages = {{10, 37}, {11, 38}, {12, 39}, {15, 41}};
        auto found = kMessages.find(guide()->getFirstTransmigrationStep());
        m_tutorialMessageId = found != kMessages.end() ? found->second : 0;
    }
    // No earlier screen writes the base into the record; without it the base could be taken as its own material.
    m_compositeData.baseInventoryId = m_isTutorial ? -1 : m_inventoryId;
    buildStatusView();
    setStatusLine();
    material_popup::prepare(_ccbScenePartsPopItemStatus, this);
    show(_ccbSwitchMenu, false);
}

void CCBSceneTransmigration::onExit()
{
    unschedule(schedule_selector(CCBSceneTransmigration::placeSwitchMenu));
    skillMessageRaised = false;
    m_ownedMonsterMap.clear();
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- The status view ----

int CCBSceneTransmigration::rawNo(int monsterId) const { return master()->getMonsterDataRawNo(monsterId); }

int CCBSceneTransmigration::materialId(int slot) const
{
    const int ids[5] = {m_rebirthRecord.material_01, m_rebirthRecord.material_02, m_rebirthRecord.material_03,
                        m_rebirthRecord.material_04, m_rebirthRecord.material_05};
    return slot >= 0 && slot < 5 ? ids[slot] : 0;
}

bool CCBSceneTransmigration::isTeamIn(int inventoryId) const
{
    for (int slot = 0; slot < 5; ++slot) {
        SaveTeamData team;
        if (!save()->getTeamDataFromSlotId(slot, &team)) {
            continue;
        }
        for (int member : {team.leader, team.member1, team.member2, team.member3, team.member4}) {
            if (member == inventoryId) {
                return true;
            }
        }
    }
    return false;
}

void CCBSceneTransmigration::readBase()
{
    m_rebirthRecord = MasterTransmigrationData();
    std::fill(std::begin(m_baseSkills), std::end(m_baseSkills), 0);
    if (m_isTutorial) {
        m_baseSerialId = kTutorialKind;
    } else {
        savemonsterdata base;
        save()->getMonsterDataFromInventoryId(m_inventoryId, &base);
        m_baseSerialId = base.serialid;
        std::copy(std::begin(base.skill), std::end(base.skill), m_baseSkills);
    }
    master()->getTransmigrationData(m_baseSerialId, &m_rebirthRecord);
    m_ownedMonsterMap.clear();
    picojson::object monsters;
    save()->getMonsterDataList(monsters);
    for (const auto& entry : monsters) {
        savemonsterdata monster;
        if (save()->getMonsterData(entry.first, &monster)) {
            m_ownedMonsterMap[entry.first] = monster.serialid;
        }
    }
}

void CCBSceneTransmigration::buildStatusView()
{
    readBase();
    resetSkillList();
    std::vector<int> baseSkills;
    for (int id : m_baseSkills) {
        if (id > 0) {
            baseSkills.push_back(id);
        }
    }
    refreshSelectedSkillView(_ccbBaseSkill, baseSkills, true);
    refreshSelectedSkillView(_ccbTransSkill, m_resultSkillIds, false);
    showBasePanel();
    showRebornMonster();
    pickMaterials();
    showMaterialSlots();
}

void CCBSceneTransmigration::showBasePanel()
{
    if (_ccbBaseMonsterIcon) {
        _ccbBaseMonsterIcon->removeAllChildren();
    }
    MonsterParameter parameter;
    std::string name;
    std::string level;
    bool levelIsMax = false;
    CCSpriteMonsterIcon* icon = nullptr;
    if (m_isTutorial) {
        parameter.getMonsterParameterFromSerialId(kTutorialKind, kTutorialLevel);
        name = kindOf(kTutorialKind).name;
        level = text("CCBSCENETRANSMIGRATION_1830_0");
        levelIsMax = true;
        icon = CCSpriteMonsterIcon::createWithId(kTutorialKind);
    } else {
        savemonsterdata base;
        save()->getMonsterDataFromInventoryId(m_inventoryId, &base);
        parameter.getMonsterParameterFromInventoryId(m_inventoryId);
        name = base.nick_name.empty() ? kindOf(base.serialid).name : base.nick_name;
        levelIsMax = base.lv >= KvCommon::getRealMaxLevel(base);
        level = levelIsMax ? text("CCBSCENETRANSMIGRATION_1404_0") : std::to_string(base.lv);
        icon = CCSpriteMonsterIcon::createWithInventoryId(m_inventoryId, false);
        if (icon) {
            icon->setStyle(kBaseIconStyle);
        }
    }
    if (icon && _ccbBaseMonsterIcon) {
        icon->setNewEnabled(false);
        icon->setDelegate(this);
        const CCSize size = _ccbBaseMonsterIcon->getContentSize();
        icon->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
        _ccbBaseMonsterIcon->addChild(icon);
    }
    if (_ccbSkillBaseLabel) {
        _ccbSkillBaseLabel->setString(name.c_str());
    }
    if (_ccbBaseStatus) {
        const int values[6] = {parameter.getMaxHP(),   parameter.getMaxMP(), parameter.getAttack(),
                               parameter.getDefense(), parameter.getSpeed(), parameter.getIntelli()};
        setLabel(_ccbBaseStatus->getChildByTag(0), name);
        for (int i = 0; i < 6; ++i) {
            setLabel(_ccbBaseStatus->getChildByTag(1 + i), std::to_string(values[i]));
        }
        setLabel(_ccbBaseStatus->getChildByTag(7), level);
        if (auto* label = dynamic_cast<CCLabelBMFont*>(_ccbBaseStatus->getChildByTag(7))) {
            label->setColor(levelIsMax ? ccYELLOW : ccWHITE);
        }
    }
}

void CCBSceneTransmigration::showRebornMonster()
{
    const int kind = m_rebirthRecord.trans_id;
    const MasterMonsterData reborn = kindOf(kind);
    SaveMonsterLibraryData entry;
    save()->getMonsterLibraryData(std::to_string(kind), &entry);
    std::string name = reborn.name;
    for (CCNode* holder : {_ccbResultMonsterIcon, _ccbResultMonsterIconSkill}) {
        if (!holder) {
            continue;
        }
        holder->removeAllChildren();
        const CCSize size = holder->getContentSize();
        const CCPoint centre(size.width / 2.f, size.height / 2.f);
        if (entry.state != 0) {
            if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithId(kind)) {
                icon->setNewEnabled(false);
                icon->setDelegate(this);
                icon->setPosition(centre);
                if (entry.state == 1) {
                    icon->setIconColor(kDim);
                }
                holder->addChild(icon);
            }
            continue;
        }
        if (CCSpriteMonsterIcon* question = CCSpriteMonsterIcon::createWithQuestionFile()) {
            question->setAnchorPoint(CCPoint(0.5f, 0.5f));
            question->setPosition(centre);
            holder->addChild(question);
        }
        const std::string frame = reborn.rarity < 1
                                      ? std::string("images/icon/monster/icon_monster_01_a.png")
                                      : std::string("images/icon/monster/icon_monster_rank") +
                                            KvCommon::m_monstersRarity[std::min(reborn.rarity - 1, 7)] + ".png";
        if (CCSprite* sprite = CCSprite::create(frame.c_str())) {
            sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
            sprite->setPosition(centre);
            holder->addChild(sprite, 3);
        }
    }
    if (entry.state == 0) {
        name = text(m_isTutorial ? "CCBSCENETRANSMIGRATION_1895_0_135" : "CCBSCENETRANSMIGRATION_1475_0_135");
    }
    if (_ccbTransStatus) {
        const int values[6] = {reborn.default_hp,      reborn.default_mp,    reborn.default_attack,
                               reborn.default_defense, reborn.default_speed, reborn.default_intelli};
        setLabel(_ccbTransStatus->getChildByTag(0), name);
        for (int i = 0; i < 6; ++i) {
            setLabel(_ccbTransStatus->getChildByTag(1 + i), std::to_string(values[i]));
        }
    }
}

void CCBSceneTransmigration::pickMaterials()
{
    std::fill(std::begin(m_slotInventoryIds), std::end(m_slotInventoryIds), -1);
    if (m_isTutorial) {
        return;
    }
    // Pools in key order; the base never serves as its own material.
    std::vector<std::pair<int, int>> others;
    std::vector<std::pair<int, int>> team;
    std::vector<std::pair<int, int>> favourites;
    for (const auto& entry : m_ownedMonsterMap) {
        const int id = std::atoi(entry.first.c_str());
        if (id == m_inventoryId) {
            continue;
        }
        savemonsterdata monster;
        save()->getMonsterData(entry.first, &monster);
        (isTeamIn(id) ? team : monster.favorite ? favourites : others).emplace_back(id, entry.second);
    }
    for (int slot = 0; slot < 5; ++slot) {
        const int material = materialId(slot);
        if (material == 0) {
            continue;
        }
        for (auto* pool : {&others, &team, &favourites}) {
            auto it = std::find_if(pool->begin(), pool->end(),
                                   [&](const std::pair<int, int>& m) { return rawNo(m.second) == rawNo(material); });
            if (it != pool->end()) {
                m_slotInventoryIds[slot] = it->first;
                pool->erase(it);
                break;
            }
        }
    }
}

void CCBSceneTransmigration::showMaterialSlots()
{
    if (!_ccbMaterials) {
        return;
    }
    const int step = guide()->getFirstTransmigrationStep();
    for (int slot = 0; slot < 5; ++slot) {
        CCNode* holder = _ccbMaterials->getChildByTag(slot);
        if (!holder) {
            continue;
        }
        for (int tag : {kSlotIconTag, kTeamLabelTag}) {
            while (CCNode* old = holder->getChildByTag(tag)) {
                old->removeFromParentAndCleanup(true);
            }
        }
        auto* label = dynamic_cast<CCLabelBMFont*>(holder->getChildByTag(kCountLabelTag));
        CCNode* emptyMark = holder->getChildByTag(kEmptyMarkTag);
        const int material = materialId(slot);
        if (label) {
            label->stopAllActions();
            label->setColor(ccWHITE);
            label->setOpacity(255);
        }
        if (material == 0) {
            show(label, false);
            show(emptyMark, false);
            show(holder->getChildByTag(20 + slot), false);
            continue;
        }
        int count = 0;
        for (const auto& entry : m_ownedMonsterMap) {
            count += rawNo(entry.second) == rawNo(material) ? 1 : 0;
        }
        int usable = count;
        for (int before = 0; before < slot; ++before) {
            usable -= materialId(before) != 0 && rawNo(materialId(before)) == rawNo(material) ? 1 : 0;
        }
        const char* countKey = "CCBSCENETRANSMIGRATION_1608_0";
        if (m_isTutorial) {
            countKey = "CCBSCENETRANSMIGRATION_1984_0";
            count += material == 200000139 ? 1 : material == 200000146 ? 2 : 0;
        }
        if (label) {
            label->setString(formatted(countKey, count).c_str());
            label->setVisible(true);
            if (usable < 1 && !m_isTutorial) {
                label->setColor(kRed);
                label->runAction(blinking());
            }
        }
        int shownId = m_compositeData.materialInventoryIds[slot];
        int shownKind = 0;
        if (m_isTutorial) {
            shownId = -1;
            if (slot < 3 && step >= kTutorialSlotSteps[slot]) {
                shownKind = kTutorialSlotMonsters[slot];
            }
        }
        CCSpriteMonsterIcon* icon = nullptr;
        if (shownKind != 0) {
            icon = CCSpriteMonsterIcon::createWithId(shownKind);
            if (icon) {
                icon->setStyle(kOwnedIconStyle);
            }
            show(label, false);
        } else if (shownId == -1) {
            icon = CCSpriteMonsterIcon::createWithId(material);
            if (emptyMark) {
                emptyMark->setVisible(true);
                emptyMark->setZOrder(3);
            }
        } else {
            icon = CCSpriteMonsterIcon::createWithInventoryId(shownId, false);
            if (icon) {
                icon->setStyle(kOwnedIconStyle);
            }
            show(label, false);
            show(emptyMark, false);
        }
        if (!icon) {
            continue;
        }
        icon->setNewEnabled(false);
        icon->setDelegate(this);
        icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
        const CCSize size = holder->getContentSize();
        icon->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
        holder->addChild(icon, 0, kSlotIconTag);
        if (label) {
            label->setZOrder(4);
        }
        if (m_slotInventoryIds[slot] != -1 && isTeamIn(m_slotInventoryIds[slot])) {
            // As wide as the icon: the text wraps on it instead of reaching the next slot.
            const float iconWidth = icon->getContentSize().width * icon->getScaleX();
            CCLabelTTF* team = CCLabelTTF::create(text("CCBSCENETRANSMIGRATION_1736_0").c_str(),
                                                  text("LANGUAGEFONT_M").c_str(), kTeamLabelSize,
                                                  CCSize(iconWidth, 0.f), kCCTextAlignmentCenter);
            if (team) {
                team->setColor(ccYELLOW);
                team->setPosition(icon->getPosition());
                holder->addChild(team, 3, kTeamLabelTag);
            }
        }
    }
}

int CCBSceneTransmigration::calcNeedGold() const
{
    return m_isTutorial ? 0 : 200 * kindOf(m_rebirthRecord.trans_id).rarity;
}

int CCBSceneTransmigration::isTransmigrationEnable()
{
    const int step = guide()->getFirstTransmigrationStep();
    if (step == 15) {
        return 0;
    }
    if (!m_isTutorial) {
        std::map<std::string, int> left = m_ownedMonsterMap;
        left.erase(inventoryKey(m_inventoryId));
        for (int slot = 0; slot < 5 && materialId(slot) != 0; ++slot) {
            const int material = materialId(slot);
            auto it = std::find_if(left.begin(), left.end(), [&](const std::pair<const std::string, int>& m) {
                return rawNo(m.second) == rawNo(material) && !isTeamIn(std::atoi(m.first.c_str()));
            });
            if (it == left.end()) {
                return 1;
            }
            left.erase(it);
        }
        savemonsterdata base;
        save()->getMonsterDataFromInventoryId(m_inventoryId, &base);
        if (base.lv != KvCommon::getRealMaxLevel(base)) {
            return 2;
        }
        SavePlayerData player;
        save()->getPlayerData(&player);
        if (player.coin < calcNeedGold()) {
            return 3;
        }
    } else {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.tutorial == 15 ? 0 : 4;
    }
    for (int slot = 0; slot < 5 && materialId(slot) != 0; ++slot) {
        if (m_compositeData.materialInventoryIds[slot] == -1) {
            return 4;
        }
    }
    return 0;
}

void CCBSceneTransmigration::placeLine(CCBScenePartsMessageText* line, bool raise)
{
    line->setVisible(true);
    if (CCNode* parent = line->getParent()) {
        line->setPositionX(parent->getContentSize().width / 2.f - line->getContentSize().width / 2.f);
    }
    if (raise) {
        line->setPositionY(line->getPositionY() + 10.f);
    }
}

void CCBSceneTransmigration::setStatusLine()
{
    const int code = isTransmigrationEnable();
    enable(_ccbDecideButton, code == 0);
    if (!_ccbUseGold) {
        return;
    }
    CCBScenePartsMessageText* line = _ccbUseGold;
    line->close();
    char gold[32];
    std::snprintf(gold, sizeof gold, " %dG", calcNeedGold());
    switch (code) {
    case 1: line->append(text("CCBSCENETRANSMIGRATION_390_0").c_str(), kRed, kLineSize, blinking()); break;
    case 2: line->append(text("CCBSCENETRANSMIGRATION_397_0").c_str(), kRed, kLineSize, blinking()); break;
    case 3:
        line->append(text("CCBSCENETRANSMIGRATION_406_0").c_str(), ccWHITE, kLineSize);
        line->append(gold, kRed, kLineSize, blinking());
        line->append(text("CCBSCENETRANSMIGRATION_408_0").c_str(), ccWHITE, kLineSize);
        break;
    case 4: line->append(text("CCBSCENETRANSMIGRATION_416_0").c_str(), ccYELLOW, kLineSize); break;
    default:
        line->append(text("CCBSCENETRANSMIGRATION_430_0").c_str(), ccWHITE, kLineSize);
        line->append(gold, ccYELLOW, kLineSize);
        line->append(text("CCBSCENETRANSMIGRATION_432_0").c_str(), ccWHITE, kLineSize);
        break;
    }
    placeLine(line, true);
}

// ---- Skills ----

void CCBSceneTransmigration::resetSkillList()
{
    const MasterMonsterData reborn = kindOf(m_rebirthRecord.trans_id);
    m_resultSkillIds.clear();
    for (int id : {reborn.skill_1, reborn.skill_2, reborn.skill_3, reborn.skill_4}) {
        if (id > 0) {
            m_resultSkillIds.push_back(id);
        }
    }
    m_keepableSkillCount = std::min(2, 4 - static_cast<int>(m_resultSkillIds.size()));
    m_nextSkillNumber = 1;
    m_chosenSkillTags.clear();
    for (CCSpriteButtonSkillTrans*& button : m_skillButtons) {
        if (button) {
            button->removeFromParentAndCleanup(true);
            button = nullptr;
        }
    }
    if (_ccbSkillSelectIcons) {
        for (int tag = 30; tag <= 38; ++tag) {
            if (CCNode* host = _ccbSkillSelectIcons->getChildByTag(tag)) {
                host->removeAllChildren();
            }
        }
    }
}

bool CCBSceneTransmigration::ownedByFamily(int skillId)
{
    for (int& listed : m_resultSkillIds) {
        if (listed == skillId) {
            return true;
        }
        if (listed / 10 == skillId / 10) {
            if (listed % 10 < skillId % 10) {
                listed = skillId;
            }
            return true;
        }
    }
    return false;
}

CCSpriteButtonSkillTrans* CCBSceneTransmigration::addSkillButton(int skillId, int tag, int host, bool inherited)
{
    CCSpriteButtonSkillTrans* button = CCSpriteButtonSkillTrans::create();
    if (!button) {
        return nullptr;
    }
    button->initializeSSmallButton(skillId, !inherited);
    CCNode* parent = _ccbSkillSelectIcons ? _ccbSkillSelectIcons->getChildByTag(host) : nullptr;
    if (inherited) {
        button->setEnabled(false);
        button->setSucceed();
        if (parent) {
            parent->addChild(button);
        }
        return nullptr;
    }
    button->setContentSize(CCSize(62.f, 48.f));
    button->setDelegate(this);
    button->setTag(tag);
    button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(skillId)));
    (parent ? parent : static_cast<CCNode*>(this))->addChild(button, 999, tag);
    m_skillButtons[tag] = button;
    m_selectableSkillIds.push_back(skillId);
    return button;
}

void CCBSceneTransmigration::setSkillList()
{
    m_selectableSkillIds.clear();
    m_materialSkillIds.clear();
    m_baseSkillIds.clear();
    std::copy(std::begin(m_compositeData.materialInventoryIds), std::end(m_compositeData.materialInventoryIds),
              m_slotInventoryIds);
    int choosable = 0;
    bool anyBase = false;
    for (int k = 0; k < 4 && !m_isTutorial; ++k) {
        const int id = m_baseSkills[k];
        if (id <= 0) {
            continue;
        }
        anyBase = true;
        m_baseSkillIds.push_back(id);
        Achievement::getBaseSkillData.push_back(id);
        choosable += addSkillButton(id, k, 30 + k, ownedByFamily(id)) ? 1 : 0;
    }
    show(_ccbNoBaseSkillLabel, !anyBase);
    int materialButtons = 0;
    if (m_isTutorial) {
        for (int j = 0; j < 2; ++j) {
            CCSpriteButtonSkillTrans* button = CCSpriteButtonSkillTrans::create();
            if (!button) {
                continue;
            }
            button->initializeSSmallButton(kTutorialSkills[j], true);
            button->setDelegate(this);
            button->setEnabled(false);
            CCNode* parent = _ccbSkillSelectIcons ? _ccbSkillSelectIcons->getChildByTag(34 + j) : nullptr;
            (parent ? parent : static_cast<CCNode*>(this))->addChild(button, 999, 4 + j);
            m_skillButtons[4 + j] = button;
            ++materialButtons;
            ++choosable;
        }
    } else {
        for (int j = 0; j < 5; ++j) {
            if (m_slotInventoryIds[j] == -1) {
                continue;
            }
            savemonsterdata material;
            save()->getMonsterDataFromInventoryId(m_slotInventoryIds[j], &material);
            const int id = material.skill[0];
            if (id <= 0) {
                continue;
            }
            m_materialSkillIds.push_back(id);
            if (contains(m_selectableSkillIds, id)) {
                continue;
            }
            choosable += addSkillButton(id, 4 + j, 34 + materialButtons, ownedByFamily(id)) ? 1 : 0;
            ++materialButtons;
        }
    }
    show(_ccbNoMatSkillLabel, materialButtons == 0);
    m_keepableSkillCount = std::min(m_keepableSkillCount, choosable);
    refreshSelectedSkillView(_ccbSkillListIcons, m_resultSkillIds, false);
    if (_ccbUseGoldSkill) {
        _ccbUseGoldSkill->close();
        if (choosable == 0) {
            _ccbUseGoldSkill->append(text("CCBSCENETRANSMIGRATION_1101_0").c_str(), ccWHITE, kLineSize);
            placeLine(_ccbUseGoldSkill, !skillMessageRaised);
            skillMessageRaised = true;
        } else {
            setSkillLine("CCBSCENETRANSMIGRATION_1106_0", "CCBSCENETRANSMIGRATION_1107_0",
                         "CCBSCENETRANSMIGRATION_1108_0");
        }
    }
}

void CCBSceneTransmigration::setSkillLine(const char* before, const char* countKey, const char* after)
{
    if (!_ccbUseGoldSkill) {
        return;
    }
    _ccbUseGoldSkill->close();
    _ccbUseGoldSkill->append(text(before).c_str(), ccWHITE, kLineSize);
    if (countKey) {
        _ccbUseGoldSkill->append(formatted(countKey, m_keepableSkillCount).c_str(), ccYELLOW, kLineSize);
    }
    if (after) {
        // Its counted words agree with the number before them ("1 skill").
        _ccbUseGoldSkill->append(KvMacro::countedStr(text(after), m_keepableSkillCount).c_str(), ccWHITE, kLineSize);
    }
    placeLine(_ccbUseGoldSkill, !skillMessageRaised);
    skillMessageRaised = true;
}

void CCBSceneTransmigration::enableSkillButtons(bool enabled)
{
    for (CCSpriteButtonSkillTrans* button : m_skillButtons) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void CCBSceneTransmigration::chooseSkill(CCSpriteButtonSkillTrans* button)
{
    const int tag = button->getTag();
    const int id = static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData()));
    if (button->isUsable()) {
        // Shown usable again: the earlier choice is dropped.
        eraseFirst(m_resultSkillIds, id);
        eraseFirst(m_chosenSkillTags, tag);
        button->removeNumber();
        int number = 1;
        for (int chosen : m_chosenSkillTags) {
            if (CCSpriteButtonSkillTrans* other = m_skillButtons[chosen]) {
                other->setNumber(number++);
            }
        }
        enableSkillButtons(true);
        --m_nextSkillNumber;
        ++m_keepableSkillCount;
        setSkillLine("CCBSCENETRANSMIGRATION_2874_0", "CCBSCENETRANSMIGRATION_2875_0",
                     "CCBSCENETRANSMIGRATION_2876_0");
    } else {
        if (m_keepableSkillCount == 0 || contains(m_chosenSkillTags, tag)) {
            button->changeButtonImage();
            return;
        }
        m_chosenSkillTags.push_back(tag);
        m_resultSkillIds.push_back(id);
        button->setNumber(m_nextSkillNumber++);
        --m_keepableSkillCount;
        if (m_keepableSkillCount == 0) {
            for (CCSpriteButtonSkillTrans* other : m_skillButtons) {
                if (other && other->isUsable()) {
                    other->setEnabled(false);
                }
            }
            setSkillLine("CCBSCENETRANSMIGRATION_2913_0", nullptr, nullptr);
            enable(_ccbDecideButtonSkill, true);
            if (m_isTutorial) {
                for (int j = 4; j < 6; ++j) {
                    if (m_skillButtons[j]) {
                        m_skillButtons[j]->setEnabled(false);
                        m_skillButtons[j]->removeChildByTag(104 + j - 4, true);
                    }
                }
                if (_ccbDecideButtonSkill) {
                    powerup_guide::addCursor(_ccbDecideButtonSkill, 106, CCSize(113.f, 45.f),
                                             CCPoint(_ccbDecideButtonSkill->getContentSize().width / 2.f, 0.f),
                                             180.f);
                }
            }
        } else {
            setSkillLine("CCBSCENETRANSMIGRATION_2935_0", "CCBSCENETRANSMIGRATION_2936_0",
                         "CCBSCENETRANSMIGRATION_2937_0");
        }
    }
    refreshSelectedSkillView(_ccbSkillListIcons, m_resultSkillIds, false);
    playSE("se_00001");
}

void CCBSceneTransmigration::refreshSelectedSkillView(CCNode* panel, const std::vector<int>& skillIds, bool basePanel)
{
    if (!panel) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        for (int tag : {i, 10 + i, 20 + i}) {
            show(panel->getChildByTag(tag), false);
        }
    }
    const MasterMonsterData reborn = kindOf(m_rebirthRecord.trans_id);
    const int ownSkills[4] = {reborn.skill_1, reborn.skill_2, reborn.skill_3, reborn.skill_4};
    int badge = 1;
    for (int i = 0; i < 4 && i < static_cast<int>(skillIds.size()); ++i) {
        const int id = skillIds[i];
        MasterSkillData skill;
        master()->getSkillData(id, &skill);
        if (auto* icon = dynamic_cast<CCSprite*>(panel->getChildByTag(i))) {
            iconpictures::setWholePicture(icon, iconpictures::format("images/layout/icon_tokugi_%d.png", skill.bg_color));
            icon->setVisible(true);
        }
        if (auto* name = dynamic_cast<CCLabelBMFont*>(panel->getChildByTag(10 + i))) {
            name->setString(skill.skill_name.c_str());
            name->setVisible(true);
            const bool grey = !basePanel && std::find(std::begin(ownSkills), std::end(ownSkills), id) != std::end(ownSkills) &&
                              !contains(m_baseSkillIds, id) && !contains(m_materialSkillIds, id);
            name->setColor(grey ? kGrey : ccWHITE);
        }
        if (contains(m_selectableSkillIds, id)) {
            if (auto* number = dynamic_cast<CCSprite*>(panel->getChildByTag(20 + i))) {
                iconpictures::setWholePicture(number, iconpictures::format(kBadge, badge));
                number->setVisible(true);
            }
            ++badge;
        }
    }
}

// ---- Touches ----

bool CCBSceneTransmigration::bubbleShown() const { return m_supportMessage && m_supportMessage->isVisible(); }

void CCBSceneTransmigration::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    enable(_ccbDecideButton, enabled && m_displayMode == 0 && isTransmigrationEnable() == 0);
    if (_ccbFooter && !m_isTutorial) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbMaterials) {
        for (int slot = 0; slot < 5; ++slot) {
            CCNode* holder = _ccbMaterials->getChildByTag(slot);
            if (auto* icon = holder ? dynamic_cast<CCSpriteMonsterIcon*>(holder->getChildByTag(kSlotIconTag)) : nullptr) {
                icon->setTapEnable(enabled);
            }
        }
    }
}

void CCBSceneTransmigration::pressedDecide(CCObject*, CCControlEvent)
{
    if (bubbleShown()) {
        return;
    }
    playSE("se_00002");
    enable(_ccbDecideButton, false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneStatusToSkill1");
    if (guide()->getFirstTransmigrationStep() == 15) {
        if (_ccbDecideButton) {
            _ccbDecideButton->removeChildByTag(103, true);
        }
        guide()->setFirstTransmigrationStep(16);
    }
}

void CCBSceneTransmigration::tapMaterialSlot(int slot)
{
    if (slot < 0 || slot > 4 || bubbleShown() ||
        (_ccbScenePartsPopItemStatus &&
         (_ccbScenePartsPopItemStatus->isVisible() || _ccbScenePartsPopItemStatus->isEnabled()))) {
        return;
    }
    if (m_isTutorial) {
        static const std::map<int, int> kAccepted = {{10, 0}, {11, 1}, {12, 2}};
        auto found = kAccepted.find(guide()->getFirstTransmigrationStep());
        if (found == kAccepted.end() || found->second != slot) {
            return;
        }
        if (_ccbMaterials) {
            for (int tag = 100; tag <= 102; ++tag) {
                for (int i = 0; i < 5; ++i) {
                    if (CCNode* holder = _ccbMaterials->getChildByTag(i)) {
                        holder->removeChildByTag(tag, true);
                    }
                }
            }
        }
    }
    setSelectedMaterialSlot(slot, m_slotInventoryIds[slot]);
    playSE("se_00001");
    leaveFor(kMatSelectScene, "SceneOut");
}

void CCBSceneTransmigration::pressedIcon(CCObject* sender, CCControlEvent)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) {
        return;
    }
    const int tag = node->getTag();
    tapMaterialSlot(tag >= 20 ? tag - 20 : tag);
}

void CCBSceneTransmigration::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (auto* button = dynamic_cast<CCSpriteButtonSkillTrans*>(sender)) {
        if (!bubbleShown()) {
            chooseSkill(button);
        }
        return;
    }
    // A tap on a slot's icon is a tap on its slot.
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !_ccbMaterials || !isTouchEnabled()) {
        return;
    }
    for (int slot = 0; slot < 5; ++slot) {
        CCNode* holder = _ccbMaterials->getChildByTag(slot);
        if (holder && holder->getChildByTag(kSlotIconTag) == icon) {
            tapMaterialSlot(slot);
            return;
        }
    }
}

void CCBSceneTransmigration::eventLongTimeTouch(CCObject* sender)
{
    if (auto* button = dynamic_cast<CCSpriteButtonSkillTrans*>(sender)) {
        button->changeButtonImage();
        eventTouchEnd(sender, nullptr);
        return;
    }
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || m_isTutorial) {
        return;
    }
    playSE("se_00001");
    const int kind = icon->getMonsterID();
    for (int slot = 0; slot < 5; ++slot) {
        if (materialId(slot) != 0 && materialId(slot) == kind && _ccbScenePartsPopItemStatus) {
            material_popup::open(_ccbScenePartsPopItemStatus, kind, icon->getInventoryId());
            setTouchEnabled(false);
            return;
        }
    }
    m_returnTimeline = m_displayMode == 1 ? "SceneBackToSkill" : "SceneBackToStatus";
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = icon->getInventoryId() <= 0
                            ? CCBSceneStatus::createParameterFromSerialId(kind, kTransmigrationSceneFile, m_returnTimeline.c_str())
                            : CCBSceneStatus::createParameterFromInventoryId(icon->getInventoryId(), kTransmigrationSceneFile,
                                                                             m_returnTimeline.c_str(), false);
    CC_SAFE_RETAIN(m_statusParameter);
    leaveFor(kStatusScene, m_displayMode == 1 ? "SceneOutFromSkill" : "SceneOut");
}

void CCBSceneTransmigration::completedPopItemStatusAnimationSequenceNamed(const char*) {}

void CCBSceneTransmigration::pressedItemButtonTop(CCObject*, CCControlEvent) {}

void CCBSceneTransmigration::pressedItemButtonBottom(CCObject*, CCControlEvent)
{
    if (!_ccbScenePartsPopItemStatus) {
        return;
    }
    playSE("se_00001");
    material_popup::close(_ccbScenePartsPopItemStatus);
    setTouchEnabled(true);
}

void CCBSceneTransmigration::pressedToggleDisplay(CCObject*)
{
    m_detailMode = m_detailMode == 0 ? 1 : 0;
    show(_ccbBaseSkill, m_detailMode == 1);
    show(_ccbTransSkill, m_detailMode == 1);
    show(_ccbBaseStatus, m_detailMode == 0);
    show(_ccbTransStatus, m_detailMode == 0);
    if (_ccbCaption) {
        _ccbCaption->setTransmigrationMainButtonType(m_detailMode);
    }
}

// ---- Decide, the warning and the confirmation ----

void CCBSceneTransmigration::pressedDecideSkill(CCObject*, CCControlEvent)
{
    if (bubbleShown() || (m_isTutorial && m_keepableSkillCount > 0)) {
        return;
    }
    if (m_isTutorial) {
        if (_ccbDecideButtonSkill) {
            _ccbDecideButtonSkill->removeChildByTag(106, true);
        }
        m_tutorialMessageId = kBubbleMessageConfirm;
    }
    if (m_keepableSkillCount > 0) {
        setTouchEnabled(false);
        openWarningDialog();
        return;
    }
    goToConfirm();
}

void CCBSceneTransmigration::goToConfirm()
{
    m_displayMode = 2;
    m_nextSceneName.clear();
    if (_ccbCaption) {
        _ccbCaption->setGuideVisible(false);
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOutFromSkill");
    enable(_ccbDecideButtonSkill, false);
    playSE("se_00002");
}

void CCBSceneTransmigration::openWarningDialog()
{
    enableSkillButtons(false);
    if (!m_warningDialog) {
        m_warningDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_warningDialog->setDelegate(this);
        m_warningDialog->addItemTitleString(text("CCBSCENETRANSMIGRATION_3548_0"), ccYELLOW, "title");
        m_warningDialog->addItemString(text("CCBSCENETRANSMIGRATION_3550_0"), kRed, "text_1");
        m_warningDialog->addItemString(formatted("CCBSCENETRANSMIGRATION_3551_0", m_keepableSkillCount), ccWHITE,
                                       "text_2");
        m_warningDialog->addItemString(text("CCBSCENETRANSMIGRATION_3552_0"), ccWHITE, "text_3");
        DialogCustomBtnSeting buttons[] = {
            {"CCBSCENETRANSMIGRATION_3554_0", "pressedSkillWarningNo", kBlueButton},
            {"CCBSCENETRANSMIGRATION_3555_0", "pressedSkillWarningYes", kStrongButton}};
        m_warningDialog->addItemButtonGroupSetings(buttons, 2, "button");
        addChild(m_warningDialog, INT_MAX);
    } else if (auto* line = dynamic_cast<DialogItemTextObj*>(m_warningDialog->getObjFromitemId("text_2"))) {
        line->setString(formatted("CCBSCENETRANSMIGRATION_3551_0", m_keepableSkillCount).c_str());
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_warningDialog->setPosition(CCPoint(win.width / 2.f, win.height / 2.f - (win.height == 480.f ? 20.f : 0.f)));
    m_warningDialog->open();
}

void CCBSceneTransmigration::openConfirmDialog()
{
    if (m_confirmDialog) {
        m_confirmDialog->removeFromParentAndCleanup(true);
        m_confirmDialog = nullptr;
    }
    m_confirmDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_confirmDialog->setDelegate(this);
    m_confirmDialog->addItemTitleString(text("CCBSCENETRANSMIGRATION_2211_0"), ccYELLOW, "title");
    m_panel = dynamic_cast<CCBScenePartsTransmigration*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kPanelFile));
    if (m_panel) {
        int kind = m_rebirthRecord.trans_id;
        if (m_isTutorial) {
            MasterTransmigrationData record;
            master()->getTransmigrationData(kTutorialKind, &record);
            kind = record.trans_id;
        }
        m_panel->initWithNode(m_confirmDialog, "1", kind, m_resultSkillIds, m_selectableSkillIds, m_baseSkillIds,
                              m_materialSkillIds, calcNeedGold());
    }
    m_confirmDialog->addItemString(text("CCBSCENETRANSMIGRATION_2244_0"), ccWHITE, "text_2");
    DialogCustomBtnSeting button[] = {{"CCBSCENETRANSMIGRATION_2247_0", "pressedConfirmSkillYes", kStrongButton}};
    m_confirmDialog->addItemButtonGroupSetings(button, 1, "button");
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_confirmDialog->setPosition(CCPoint(win.width / 2.f, win.height / 2.f - (win.height == 480.f ? 20.f : 0.f)));
    addChild(m_confirmDialog, kConfirmDialogZ);
    m_confirmDialog->open();
    m_requestSent = false;
    scheduleOnce(schedule_selector(CCBSceneTransmigration::placeSwitchMenu), 0.2f);
}

void CCBSceneTransmigration::placeSwitchMenu(float)
{
    if (m_isTutorial && m_confirmDialog) {
        placeConfirmCursor();
    }
    if (!_ccbSwitchMenu || !m_confirmDialog) {
        return;
    }
    const CCSize size = m_confirmDialog->getFrameSize();
    const CCPoint at = m_confirmDialog->getPosition();
    _ccbSwitchMenu->setPosition(CCPoint(at.x + size.width / 2.f - 15.f, at.y + size.height / 2.f - 13.f));
    _ccbSwitchMenu->setZOrder(kSwitchMenuZ);
    _ccbSwitchMenu->setVisible(true);
    if (_ccbLeaderTokuseiButton) {
        _ccbLeaderTokuseiButton->setVisible(true);
        _ccbLeaderTokuseiButton->setEnabled(true);
    }
    if (_ccbTokugiButton) {
        _ccbTokugiButton->setVisible(false);
        _ccbTokugiButton->setEnabled(false);
    }
}

// The guide's cursor under the confirmation's centre; it shows once the bubble has closed.
void CCBSceneTransmigration::placeConfirmCursor()
{
    removeChildByTag(kConfirmCursorTag, true);
    CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile();
    if (!cursor) {
        return;
    }
    const CCPoint centre = m_confirmDialog->getPosition();
    const float below = CCDirector::sharedDirector()->getWinSize().height == 480.f ? 102.f : 104.f;
    cursor->setPosition(CCPoint(centre.x, centre.y - below));
    cursor->setCursolFrameSize(CCSize(106.f, 39.f));
    cursor->setArrowRotation(180.f);
    cursor->setVisible(!bubbleShown());
    addChild(cursor, kSwitchMenuZ, kConfirmCursorTag);
}

void CCBSceneTransmigration::pressedTokugi(CCObject*)
{
    if (m_panel) {
        m_panel->pressedTokugi(nullptr);
    }
    if (_ccbTokugiButton && _ccbLeaderTokuseiButton) {
        _ccbTokugiButton->setVisible(false);
        _ccbTokugiButton->setEnabled(false);
        _ccbLeaderTokuseiButton->setVisible(true);
        _ccbLeaderTokuseiButton->setEnabled(true);
    }
}

void CCBSceneTransmigration::pressedLeaderTokusei(CCObject*)
{
    if (m_panel) {
        m_panel->pressedLeaderTokusei(nullptr);
    }
    if (_ccbTokugiButton && _ccbLeaderTokuseiButton) {
        _ccbLeaderTokuseiButton->setVisible(false);
        _ccbLeaderTokuseiButton->setEnabled(false);
        _ccbTokugiButton->setVisible(true);
        _ccbTokugiButton->setEnabled(true);
    }
}

void CCBSceneTransmigration::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        leaveFor("CCBSceneLoading.ccbi", "SceneOut");
    } else if (name == "pressedSkillWarningNo" || name == "pressedSkillWarningYes") {
        if (m_warningDialog) {
            m_warningDialog->close();
        }
        setTouchEnabled(true);
        enableSkillButtons(true);
        if (name == "pressedSkillWarningYes") {
            goToConfirm();
        }
    } else if (name == "pressedConfirmSkillYes") {
        if (bubbleShown() || m_requestSent) {
            return;
        }
        playSE("se_00002");
        sendTransmigration();
    }
}

void CCBSceneTransmigration::completeDialogOpen(CCObject* dialog)
{
    CCBSceneLayer::completeDialogOpen(dialog);
    if (m_isTutorial) {
        setTouchEnabled(false);
    }
}

void CCBSceneTransmigration::completeDialogClose(CCObject* dialog) { CCBSceneLayer::completeDialogClose(dialog); }

// ---- The request ----

void CCBSceneTransmigration::sendTransmigration()
{
    m_requestSent = true;
    if (m_confirmDialog) {
        m_confirmDialog->setButtonEnable("pressedConfirmSkillYes", false);
    }
    setKeypadEnabled(false);
    picojson::object body;
    if (m_isTutorial) {
        httpRequest("box/tutorialTransmigration", &body, this,
                    callfuncND_selector(CCBSceneTransmigration::onHttpRequestCompleted));
        return;
    }
    picojson::array skills;
    for (int id : m_resultSkillIds) {
        skills.emplace_back(static_cast<double>(id));
    }
    picojson::object transmigration;
    transmigration["inventoryid"] = picojson::value(static_cast<double>(m_inventoryId));
    transmigration["skill"] = picojson::value(skills);
    picojson::array materials;
    for (int slot = 0; slot < 5; ++slot) {
        if (materialId(slot) > 0) {
            materials.emplace_back(static_cast<double>(m_slotInventoryIds[slot]));
        }
    }
    body["transmigration"] = picojson::value(transmigration);
    body["material"] = picojson::value(materials);
    httpRequest("box/transmigration", &body, this, callfuncND_selector(CCBSceneTransmigration::onHttpRequestCompleted));
}

void CCBSceneTransmigration::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_requestSent = false;
        setTouchEnabled(true);
        setKeypadEnabled(!m_isTutorial);
        if (m_confirmDialog) {
            m_confirmDialog->setButtonEnable("pressedConfirmSkillYes", true);
        }
        return;
    }
    applyReply(&reply);
    for (DialogObj* dialog : {m_confirmDialog, m_warningDialog}) {
        if (dialog) {
            dialog->close();
        }
    }
    show(_ccbSwitchMenu, false);
    if (guide()->getFirstTransmigrationStep() == 16) {
        guide()->setFirstTransmigrationStep(20);
    }
    if (m_isTutorial) {
        save()->setFirstTutorialState(kFirstTutorialState, 100);
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(kStageScene, nullptr, nullptr);
}

void CCBSceneTransmigration::applyReply(KvHttpResponseData* reply)
{
    const picojson::object& body = JsonRead::asObject(reply->getRoot());
    for (const auto& entry : JsonRead::object(body, "monsterLibrary")) {
        SaveMonsterLibraryData state;
        state.state = JsonRead::num(JsonRead::asObject(entry.second), "state");
        save()->setMonsterLibraryData(entry.first, &state);
    }
    int newInventoryId = -1;
    int newSerialId = 0;
    for (const auto& entry : JsonRead::object(body, "transmigration")) {
        if (!entry.second.is<picojson::object>()) {
            continue;
        }
        const picojson::object& fields = entry.second.get<picojson::object>();
        savemonsterdata record;
        save()->initMonsterData(&record);
        record.inventoryId = std::atoi(entry.first.c_str());
        record.serialid = JsonRead::num(fields, "serialid");
        record.lv = JsonRead::num(fields, "lv");
        record.exp = JsonRead::num(fields, "exp");
        record.hpPlus = JsonRead::num(fields, "plus_hp");
        record.mpPlus = JsonRead::num(fields, "plus_mp");
        record.atkPlus = JsonRead::num(fields, "plus_atk");
        record.defPlus = JsonRead::num(fields, "plus_def");
        record.spdPlus = JsonRead::num(fields, "plus_spd");
        record.intPlus = JsonRead::num(fields, "plus_int");
        record.getnew = JsonRead::num(fields, "getnew") != 0;
        record.gettime = JsonRead::num(fields, "gettime");
        record.name = kindOf(record.serialid).name;
        record.step = 0;
        record.nick_name = m_isTutorial ? "" : JsonRead::str(fields, "nick_name");
        for (int& skill : record.skill) {
            skill = -1;
        }
        const picojson::array& skills = JsonRead::array(fields, "skills");
        for (size_t i = 0; i < skills.size() && i < 4; ++i) {
            record.skill[i] = JsonRead::toInt(&skills[i]);
            if (!m_isTutorial) {
                Achievement::sendAchievementTransmigration(record.skill[i]);
            }
        }
        Achievement::unlockAchievementMonster(record.serialid, 3);
        save()->setMonsterDataFromInventoryId(record.inventoryId, &record);
        newInventoryId = record.inventoryId;
        newSerialId = record.serialid;
    }
    if (const picojson::value* player = JsonRead::get(body, "player"); player && player->is<picojson::object>()) {
        SavePlayerData data;
        save()->getPlayerData(&data);
        data.coin = JsonRead::numOr(player->get<picojson::object>(), "gold", data.coin);
        save()->setPlayerData(&data);
    }
    if (m_isTutorial) {
        CCBSceneTransmigrationStage::s_SerialId = kTutorialKind;
        return;
    }
    CCBSceneTransmigrationStage::s_SerialId = m_baseSerialId;
    save()->removeMonsterDataFromInventoryId(m_inventoryId);
    for (int slot = 0; slot < 5 && newInventoryId != -1; ++slot) {
        SaveTeamData team;
        if (!save()->getTeamDataFromSlotId(slot, &team)) {
            continue;
        }
        for (int* member : {&team.leader, &team.member1, &team.member2, &team.member3, &team.member4}) {
            if (*member == m_inventoryId) {
                *member = newInventoryId;
                save()->setTeamDataFromSlotId(slot, &team);
                break;
            }
        }
    }
    if (newInventoryId != -1) {
        PvpSetupManager::updatePvpTeamDataArrayWithTransmigration(newInventoryId, m_inventoryId);
    }
    std::string removed;
    for (int id : m_compositeData.materialInventoryIds) {
        if (id != -1) {
            save()->removeMonsterDataFromInventoryId(id);
            char text[16];
            std::snprintf(text, sizeof text, "%s%04d", removed.empty() ? "" : ", ", id);
            removed += text;
        }
    }
    Log::writef(LogLevel::Info, "rebirth", "saved %s as %04d, base %04d and materials %s removed",
                kindOf(newSerialId).name.c_str(), newInventoryId, m_inventoryId, removed.c_str());
}

// ---- Leaving and timelines ----

void CCBSceneTransmigration::leaveFor(const char* file, const char* timeline)
{
    m_nextSceneName = file;
    setTouchEnabled(false);
    if (m_supportMessage) {
        m_supportMessage->setVisible(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(timeline);
}

void CCBSceneTransmigration::openNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(
        m_nextSceneName.c_str(), nullptr, m_nextSceneName == kStatusScene ? m_statusParameter : nullptr);
}

void CCBSceneTransmigration::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (!target) {
        return;
    }
    const char* file = reinterpret_cast<const char*>(target);
    leaveFor(file, std::strcmp(file, "CCBSceneQuest.ccbi") == 0 ? "SceneOutQuest" : "SceneOut");
}

void CCBSceneTransmigration::pressedBack(CCObject*)
{
    if (m_isTutorial) {
        return;
    }
    if (m_displayMode == 2) {
        if (m_confirmDialog) {
            m_confirmDialog->close();
        }
        show(_ccbSwitchMenu, false);
        m_displayMode = 1;
        enable(_ccbDecideButtonSkill, true);
        setTouchEnabled(true);
        if (_ccbCaption) {
            _ccbCaption->setGuideVisible(true);
        }
        runTimeline("SceneInToSkill");
    } else if (m_displayMode == 1) {
        m_displayMode = 0;
        resetSkillList();
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        runTimeline("SceneSkillToStatus1");
        enable(_ccbDecideButton, true);
    } else {
        leaveFor(kBaseSelectScene, "SceneOut");
    }
    playSE("se_00003");
}

void CCBSceneTransmigration::keyBackClicked()
{
    setKeypadEnabled(false);
    if (_ccbScenePartsPopItemStatus && _ccbScenePartsPopItemStatus->isEnabled()) {
        pressedItemButtonBottom(nullptr, 0);
        setKeypadEnabled(true);
        return;
    }
    if (m_warningDialog && m_warningDialog->isOpen()) {
        pressedDialogButtonName("pressedSkillWarningNo");
        setKeypadEnabled(true);
        return;
    }
    if (m_displayMode != 0) {
        setKeypadEnabled(true);
    }
    pressedBack(nullptr);
}

void CCBSceneTransmigration::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    CCBAnimationManager* animations = getAnimationManager();
    if (timeline == "SceneInit") {
        if (m_isTutorial) {
            startTutorial();
        }
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        if (animations) {
            animations->runAnimationsForSequenceNamed("SceneIn");
        }
    } else if (timeline == "SceneIn") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        openNextScene();
    } else if (timeline == "SceneOutFromSkill") {
        if (m_nextSceneName == kStatusScene) {
            openNextScene();
            return;
        }
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        openConfirmDialog();
        setTouchEnabled(false);
        if (_ccbCaption) {
            _ccbCaption->setTouchEnabled(true);
        }
        if (m_isTutorial) {
            m_tutorialMessageId = kBubbleMessageConfirm;
            startTutorial();
        }
    } else if (timeline == "SceneStatusToSkill1" || timeline == "SceneBackToSkill") {
        if (_ccbCaption) {
            _ccbCaption->setTransmigrationMainEnabled(false);
            _ccbCaption->setCaptionIcon(kSkillCaptionIcon);
            _ccbCaption->setGuideVisible(true);
            _ccbCaption->sceneIn();
        }
        if (animations) {
            animations->runAnimationsForSequenceNamed("SceneStatusToSkill2");
        }
    } else if (timeline == "SceneStatusToSkill2") {
        setSkillList();
        m_displayMode = 1;
        setTouchEnabled(true);
        if (m_isTutorial) {
            m_tutorialMessageId = kBubbleMessageSkills;
            enable(_ccbDecideButtonSkill, false);
            startTutorial();
        } else {
            enable(_ccbDecideButtonSkill, true);
        }
    } else if (timeline == "SceneSkillToStatus1" || timeline == "SceneBackToStatus") {
        if (_ccbCaption) {
            _ccbCaption->setTransmigrationMainEnabled(!m_isTutorial);
            _ccbCaption->setCaptionIcon(kStatusCaptionIcon);
            _ccbCaption->setGuideVisible(false);
            _ccbCaption->sceneIn();
        }
        if (animations) {
            animations->runAnimationsForSequenceNamed("SceneSkillToStatus2");
        }
    } else if (timeline == "SceneSkillToStatus2") {
        setTouchEnabled(true);
    }
}

// ---- The first-rebirth tutorial ----

void CCBSceneTransmigration::startTutorial()
{
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setSortEnabled(false);
    }
    const int step = guide()->getFirstTransmigrationStep();
    if (m_displayMode == 0 && _ccbMaterials && step >= 10 && step <= 12) {
        if (CCNode* holder = _ccbMaterials->getChildByTag(step - 10)) {
            const CCSize size = holder->getContentSize();
            powerup_guide::addCursor(holder, 100 + step - 10, CCSize(60.f, 60.f), CCPoint(size.width / 2.f, 0.f),
                                     180.f);
        }
    }
    if (!m_supportMessage) {
        const float y = _ccbDecideButton ? _ccbDecideButton->getPositionY() + 18.f : 18.f;
        m_supportMessage = powerup_guide::createSupportMessage(this, y);
    }
    if (m_supportMessage && m_tutorialMessageId != 0) {
        m_supportMessage->setZOrder(INT_MAX);
        m_supportMessage->showMessage(static_cast<SUPPORT_MESSAGE>(m_tutorialMessageId));
        m_supportMessage->setVisible(true);
    }
}

void CCBSceneTransmigration::closeTutorialMessage()
{
    m_supportMessage->setVisible(false);
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    show(getChildByTag(kConfirmCursorTag), true);
    if (guide()->getFirstTransmigrationStep() == 15 && _ccbDecideButton) {
        const CCSize size = _ccbDecideButton->getContentSize();
        powerup_guide::addCursor(_ccbDecideButton, 103, CCSize(113.f, 45.f), CCPoint(size.width / 2.f, 0.f), 180.f);
    }
    if (m_tutorialMessageId == kBubbleMessageSkills) {
        for (int j = 4; j < 6; ++j) {
            if (CCSpriteButtonSkillTrans* button = m_skillButtons[j]) {
                const CCSize size = button->getContentSize();
                powerup_guide::addCursor(button, 104 + j - 4, CCSize(60.f, 40.f), CCPoint(size.width / 2.f, 0.f),
                                         180.f);
                button->setEnabled(true);
            }
        }
    }
}

bool CCBSceneTransmigration::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (bubbleShown() && !m_supportMessage->nextMessage()) {
        closeTutorialMessage();
    }
    return false;
}
