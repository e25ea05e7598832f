#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkill.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/QuorvathCommon.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "data/TransmigrationSkillList.h"
#include "data/TransmigrationTreeList.h"
#include "data/savemonsterdata.h"
#include "engine/actions/CCActions.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/menu/CCMenu.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kTransmigrationSkillSceneFile = "CCBSceneTransmigrationSkill.ccbi";
const char* const kStatusScene = "CCBSceneStatus.ccbi";
constexpr int kLowestLevel = 20;
constexpr int kCountLabelTag = 2;
constexpr int kEmptyMarkTag = 99;
constexpr int kSlotButtonTag = 20;
constexpr int kIconTag = 10;
constexpr int kTeamMarkTag = 11;
const ccColor3B kRed = {255, 0, 0};


std::string inventoryKey(int inventoryId)
{
    char key[16];
    std::snprintf(key, sizeof key, "%04d", inventoryId);
    return key;
}

savemonsterdata owned(int inventoryId)
{
    savemonsterdata monster;
    save()->getMonsterDataFromInventoryId(inventoryId, &monster, false);
    return monster;
}

CCAction* blink()
{
    return CCRepeatForever::create(CCSequence::create(CCFadeIn::create(0.2f), CCDelayTime::create(0.75f),
                                                      CCFadeOut::create(0.2f), CCDelayTime::create(0.75f), nullptr));
}

std::string formatted(const char* key, int value)
{
    return KvMacro::formatCounted(CCLocalizedString(key, ""), {static_cast<int64_t>(value)});
}

void centreInParent(CCNode* node, bool raise)
{
    if (!node || !node->getParent()) {
        return;
    }
    node->setPositionX(node->getParent()->getContentSize().width / 2.f - node->getContentSize().width / 2.f);
    if (raise) {
        node->setPositionY(node->getPositionY() + 10.f);
    }
}

int inventoryIdOfKey(const std::string& key) { return std::atoi(key.c_str()); }

} // namespace

// ---- The chain's records ----

void CCBSceneTransmigrationSkill::initCompositeData()
{
    m_compositeData.baseInventoryId = -1;
    for (int i = 0; i < kSlotCount; ++i) {
        m_compositeData.materialInventoryIds[i] = -1;
        m_SelectedMaterials.materialSerialIds[i] = -1;
    }
}

void CCBSceneTransmigrationSkill::setLevelDownFlg(bool on)
{
    levelDownFlag = on;
    if (!on) {
        return;
    }
    for (int id : m_compositeData.materialInventoryIds) {
        savemonsterdata monster;
        if (id != -1 && save()->getMonsterDataFromInventoryId(id, &monster, false) &&
            CCBSceneTransmigrationSkillBaseSelect::selectedSpecialEggNo(monster.serialid)) {
            levelDownFlag = false;
            return;
        }
    }
}

int CCBSceneTransmigrationSkill::helperCheckTransmigrationCost(int monsterId)
{
    MasterTransmigrationSkillData record;
    if (!master()->getTransmigrationSkillData(monsterId, &record)) {
        return 0;
    }
    MasterMonsterData kind;
    master()->getMonsterData(monsterId, &kind);
    return TransmigrationSkillList::getTransSkillGoldData(kind.rarity);
}

CCArray* CCBSceneTransmigrationSkill::helperGetMaterialList(int monsterId, std::map<std::string, int> owned)
{
    MasterTransmigrationSkillData record;
    if (!master()->getTransmigrationSkillData(monsterId, &record)) {
        return CCArray::create();
    }
    const int materials[5] = {record.material_01, record.material_02, record.material_03, record.material_04,
                              record.material_05};
    return transmigration_materials::list(materials, owned, [](int ownedKind, int material) {
        return CCBSceneTransmigrationSkillBaseSelect::getTransSkillSpecialEggNo(ownedKind) ==
               master()->getMonsterDataRawNo(material);
    });
}

// ---- Construction and binding ----

CCBSceneTransmigrationSkill::CCBSceneTransmigrationSkill()
{
    m_keepableSkillCount = 4;
    m_nextSkillNumber = 1;
}

CCBSceneTransmigrationSkill::~CCBSceneTransmigrationSkill()
{
    for (CCSpriteButtonSkillTrans*& button : m_skillButtons) {
        CC_SAFE_RELEASE_NULL(button);
    }
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

SEL_CCControlHandler CCBSceneTransmigrationSkill::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDecide:", CCBSceneTransmigrationSkill::pressedDecide);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedIcon:", CCBSceneTransmigrationSkill::pressedIcon);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDecideSkill:", CCBSceneTransmigrationSkill::pressedDecideSkill);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTokugi:", CCBSceneTransmigrationSkill::pressedTokugi);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLeaderTokusei:",
                                        CCBSceneTransmigrationSkill::pressedLeaderTokusei);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneTransmigrationSkill::boundMembers()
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
        boundMember("_ccbScenePartsPopItemStatus", _ccbScenePartsPopItemStatus),
        boundMember("_ccbSkillBaseLabel", _ccbSkillBaseLabel),
        boundMember("_ccbSkillSelectIcons", _ccbSkillSelectIcons),
        boundMember("_ccbNoBaseSkillLabel", _ccbNoBaseSkillLabel),
        boundMember("_ccbNoMatSkillLabel", _ccbNoMatSkillLabel),
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("_ccbSpriteLeft", _ccbSpriteLeft),
        boundMember("_ccbSpriteRight", _ccbSpriteRight),
        boundMember("_ccbSwitchMenu", _ccbSwitchMenu),
        boundMember("_ccbTokugiButton", _ccbTokugiButton),
        boundMember("_ccbLeaderTokuseiButton", _ccbLeaderTokuseiButton),
    };
}

bool CCBSceneTransmigrationSkill::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    static const char* const kCaptions[6][2] = {{"HP", "MESSAGE_HP"},         {"MP", "MESSAGE_MP"},
                                                {"ATK", "MESSAGE_ATK_COLON"}, {"DEF", "MESSAGE_DEF_COLON"},
                                                {"SPD", "MESSAGE_SPD_COLON"}, {"INT", "MESSAGE_INT_COLON"}};
    for (const auto& caption : kCaptions) {
        for (const char* suffix : {"00", "01"}) {
            const std::string member = std::string("_text_") + caption[0] + suffix;
            if (std::strcmp(pMemberVariableName, member.c_str()) == 0) {
                return setLabel2NodeFromMessageLabel_(member.c_str(), caption[1], &messages, pTarget,
                                                      pMemberVariableName, pNode);
            }
        }
    }
    return true;
}

CCSpriteButtonSkillTrans* CCBSceneTransmigrationSkill::getSkillButton(int entry) const
{
    return entry >= 0 && entry < kSkillButtonCount ? m_skillButtons[entry] : nullptr;
}

// ---- Entry ----

void CCBSceneTransmigrationSkill::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneTransmigrationSkill::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_TRANSMIGRATIONSKILL");
        _ccbFooter->setAnimation(2);
    }
    releaseSkillButtons();
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_33_0", ""));
        _ccbCaption->setGuideText("MS_T_BOX_TRANSMIGRATIONSKILL");
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTransmigrationSkill::pressedBack), nullptr, nullptr);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setCaptionIcon(98);
        _ccbCaption->setTransmigrationMainCallback(this,
                                                   menu_selector(CCBSceneTransmigrationSkill::pressedToggleDisplay));
        _ccbCaption->setTransmigrationMainEnabled(true);
    }
    // No selection scene writes the base into the record; the material lists need it to leave
    // the base out.
    m_compositeData.baseInventoryId = m_inventoryId;
    initDetails();
    m_enableCode = isTransmigrationEnable();
    showStatusLine();
    if (_ccbScenePartsPopItemStatus) {
        _ccbScenePartsPopItemStatus->setDelegate(this);
        _ccbScenePartsPopItemStatus->setEnabled(false);
        _ccbScenePartsPopItemStatus->setVisible(false);
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (height == 480.f) {
            _ccbScenePartsPopItemStatus->setPositionY(-44.f);
        } else if (height == 512.f) {
            _ccbScenePartsPopItemStatus->setPositionY(-28.f);
        }
    }
}

void CCBSceneTransmigrationSkill::onExit()
{
    skillMessageRaised = false;
    m_ownedMonsterMap.clear();
    // The buttons hold this scene as their delegate; letting them go ends that cycle.
    releaseSkillButtons();
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

bool CCBSceneTransmigrationSkill::ccTouchBegan(CCTouch*, CCEvent*) { return false; }

bool CCBSceneTransmigrationSkill::isTeamIn(int inventoryId) const
{
    return CCBSceneTeam::checkMemberByInventoryId(inventoryId);
}

bool CCBSceneTransmigrationSkill::matches(int monsterId, int materialId) const
{
    return CCBSceneTransmigrationSkillBaseSelect::getTransSkillSpecialEggNo(monsterId) ==
           master()->getMonsterDataRawNo(materialId);
}

int CCBSceneTransmigrationSkill::calcNeedGold() const
{
    MasterMonsterData kind;
    master()->getMonsterData(owned(m_inventoryId).serialid, &kind);
    return TransmigrationSkillList::getTransSkillGoldData(kind.rarity);
}

void CCBSceneTransmigrationSkill::initDetails()
{
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setVisible(false);
    }
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setVisible(false);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setVisible(false);
    }
    const savemonsterdata base = owned(m_inventoryId);
    MasterMonsterData kind;
    master()->getMonsterData(base.serialid, &kind);
    m_skillRebirthRecord = MasterTransmigrationSkillData();
    master()->getTransmigrationSkillData(base.serialid, &m_skillRebirthRecord);
    const int required[kSlotCount] = {m_skillRebirthRecord.material_01, m_skillRebirthRecord.material_02,
                                      m_skillRebirthRecord.material_03, m_skillRebirthRecord.material_04,
                                      m_skillRebirthRecord.material_05};
    for (int i = 0; i < kSlotCount; ++i) {
        m_requiredMaterialIds[i] = required[i];
    }
    m_ownedMonsterMap.clear();
    picojson::object box;
    save()->getMonsterDataList(box);
    for (const auto& entry : box) {
        savemonsterdata monster;
        if (save()->getMonsterData(entry.first, &monster, false)) {
            m_ownedMonsterMap[entry.first] = monster.serialid;
        }
    }
    resetSkillList();
    refreshSelectedSkillView(_ccbBaseSkill, m_baseSkillIds, true);
    refreshSelectedSkillView(_ccbTransSkill, m_resultSkillIds, false);

    const std::string name = !base.nick_name.empty() ? base.nick_name : kind.name;
    if (_ccbSkillBaseLabel) {
        _ccbSkillBaseLabel->setString(name.c_str());
    }
    if (_ccbBaseMonsterIcon) {
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(m_inventoryId, false)) {
            icon->setStyle(14);
            icon->setNewEnabled(false);
            icon->setDelegate(this);
            const CCSize size = _ccbBaseMonsterIcon->getContentSize();
            icon->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
            _ccbBaseMonsterIcon->addChild(icon, 1, kIconTag);
        }
    }
    for (CCNode* holder : {_ccbResultMonsterIcon, _ccbResultMonsterIconSkill}) {
        if (!holder) {
            continue;
        }
        const CCPoint centre(holder->getContentSize().width / 2.f, holder->getContentSize().height / 2.f);
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(m_inventoryId, false)) {
            icon->setNewEnabled(false);
            icon->setPosition(centre);
            holder->addChild(icon, 1, kIconTag);
        }
        const std::string frame = kind.rarity >= 1 && kind.rarity <= 8
                                      ? std::string("images/icon/monster/icon_monster_rank") +
                                            KvCommon::m_monstersRarity[kind.rarity - 1] + ".png"
                                      : std::string("images/icon/monster/icon_monster_01_a.png");
        if (CCSprite* rank = CCSprite::create(frame.c_str())) {
            rank->setPosition(centre);
            holder->addChild(rank, 3);
        }
    }
    auto setChildText = [](CCNode* panel, int child, const std::string& text, const ccColor3B* colour) {
        auto* label = panel ? dynamic_cast<CCLabelBMFont*>(panel->getChildByTag(child)) : nullptr;
        if (label) {
            label->setString(text.c_str());
            if (colour) {
                label->setColor(*colour);
            }
        }
    };
    const int realMax = KvCommon::getRealMaxLevel(base);
    const int baseValues[6] = {base.max_hp, base.max_mp, base.atk, base.def, base.spd, base.intelli};
    setChildText(_ccbBaseStatus, 0, name, nullptr);
    setChildText(_ccbTransStatus, 0, name, nullptr);
    for (int i = 0; i < 6; ++i) {
        setChildText(_ccbBaseStatus, i + 1, std::to_string(baseValues[i]), nullptr);
    }
    if (base.lv < realMax) {
        setChildText(_ccbBaseStatus, 7, std::to_string(base.lv), nullptr);
    } else {
        setChildText(_ccbBaseStatus, 7, CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_1610_0", ""), &ccYELLOW);
    }

    setLevelDownFlg(true);
    const bool levelDown =
        CCBSceneTransmigrationSkillBaseSelect::getSkillCampaignValue() != 1 && levelDownFlag;
    m_previewLevel = levelDown ? static_cast<int>(std::ceil(base.lv * 0.5)) : base.lv;
    const int lows[6] = {kind.default_hp,      kind.default_mp,    kind.default_attack,
                         kind.default_defense, kind.default_speed, kind.default_intelli};
    const int highs[6] = {kind.max_hp, kind.max_mp, kind.max_attack, kind.max_defense, kind.max_speed, kind.max_intelli};
    const int growths[6] = {kind.grow_hp,      kind.grow_mp,    kind.grow_attack,
                            kind.grow_defense, kind.grow_speed, kind.grow_intelli};
    const int pluses[6] = {base.hpPlus, base.mpPlus, base.atkPlus, base.defPlus, base.spdPlus, base.intPlus};
    for (int i = 0; i < 6; ++i) {
        const int value =
            QuorvathCommon::calcStatusParameter(m_previewLevel, kind.max_level, lows[i], highs[i], growths[i]) +
            pluses[i];
        setChildText(_ccbTransStatus, i + 1, std::to_string(value), nullptr);
    }
    if (m_previewLevel < realMax) {
        setChildText(_ccbTransStatus, 7, std::to_string(m_previewLevel), nullptr);
    } else {
        setChildText(_ccbTransStatus, 7, CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_1753_0", ""), &ccYELLOW);
    }
    autoPickMaterials();
    showSlots();
}

// Each slot's first match in key order: other monsters first, then team members, then
// favourites; the base is never its own material.
void CCBSceneTransmigrationSkill::autoPickMaterials()
{
    std::vector<std::pair<std::string, int>> team;
    std::vector<std::pair<std::string, int>> favourites;
    std::vector<std::pair<std::string, int>> others;
    for (const auto& entry : m_ownedMonsterMap) {
        const int id = inventoryIdOfKey(entry.first);
        if (id == m_inventoryId) {
            continue;
        }
        if (isTeamIn(id)) {
            team.push_back(entry);
        } else if (owned(id).favorite) {
            favourites.push_back(entry);
        } else {
            others.push_back(entry);
        }
    }
    auto take = [this](std::vector<std::pair<std::string, int>>& pool, int material) {
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (matches(it->second, material)) {
                const int id = inventoryIdOfKey(it->first);
                pool.erase(it);
                return id;
            }
        }
        return -1;
    };
    for (int i = 0; i < kSlotCount; ++i) {
        m_slotInventoryIds[i] = -1;
        const int material = m_requiredMaterialIds[i];
        if (material <= 0) {
            continue;
        }
        int id = take(others, material);
        if (id == -1) {
            id = take(team, material);
        }
        if (id == -1) {
            id = take(favourites, material);
        }
        m_slotInventoryIds[i] = id;
    }
}

void CCBSceneTransmigrationSkill::showSlots()
{
    for (int i = 0; i < kSlotCount; ++i) {
        CCNode* slot = _ccbMaterials ? _ccbMaterials->getChildByTag(i) : nullptr;
        if (!slot) {
            continue;
        }
        const int material = m_requiredMaterialIds[i];
        auto* label = dynamic_cast<CCLabelBMFont*>(slot->getChildByTag(kCountLabelTag));
        CCNode* button = slot->getChildByTag(kSlotButtonTag + i);
        if (material <= 0) {
            if (label) {
                label->stopAllActions();
                label->setVisible(false);
            }
            if (auto* control = dynamic_cast<CCControl*>(button)) {
                control->setEnabled(false);
            }
            if (button) {
                button->setVisible(false);
            }
            continue;
        }
        int count = 0;
        for (const auto& entry : m_ownedMonsterMap) {
            if (inventoryIdOfKey(entry.first) != m_inventoryId && matches(entry.second, material)) {
                ++count;
            }
        }
        const int number = master()->getMonsterDataRawNo(material);
        int usable = count;
        for (int j = 0; j < i; ++j) {
            if (m_requiredMaterialIds[j] > 0 && master()->getMonsterDataRawNo(m_requiredMaterialIds[j]) == number) {
                --usable;
            }
        }
        if (label) {
            label->setString(formatted("CCBSCENETRANSMIGRATIONSKILL_1860_0", count).c_str());
            label->stopAllActions();
            label->setVisible(true);
            label->setZOrder(4);
            if (usable < 1) {
                label->setColor(kRed);
                label->runAction(blink());
            }
        }
        slot->removeChildByTag(kIconTag, true);
        slot->removeChildByTag(kTeamMarkTag, true);
        const int chosen = m_compositeData.materialInventoryIds[i];
        CCSpriteMonsterIcon* icon = nullptr;
        if (chosen == -1) {
            icon = CCSpriteMonsterIcon::createWithId(material);
            if (CCNode* mark = slot->getChildByTag(kEmptyMarkTag)) {
                mark->setVisible(true);
                mark->setZOrder(3);
            }
        } else {
            icon = CCSpriteMonsterIcon::createWithInventoryId(chosen, false);
            if (icon) {
                icon->setStyle(15);
            }
            if (label) {
                label->setVisible(false);
            }
        }
        if (icon) {
            icon->setNewEnabled(false);
            icon->setDelegate(this);
            icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
            const CCSize size = slot->getContentSize();
            icon->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
            slot->addChild(icon, 1, kIconTag);
        }
        if (m_slotInventoryIds[i] != -1 && isTeamIn(m_slotInventoryIds[i])) {
            // Each lookup is taken before the next one reuses the table's result.
            const std::string markText = CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_1998_0", "");
            const std::string markFont = CCLocalizedString("LANGUAGEFONT_M", "");
            CCLabelTTF* mark = CCLabelTTF::create(markText.c_str(), markFont.c_str(), 12.f);
            if (mark) {
                mark->setColor(ccYELLOW);
                if (icon) {
                    mark->setPosition(icon->getPosition());
                }
                slot->addChild(mark, 3, kTeamMarkTag);
            }
        }
    }
}

int CCBSceneTransmigrationSkill::isTransmigrationEnable() const
{
    std::map<std::string, int> copy = m_ownedMonsterMap;
    copy.erase(inventoryKey(m_inventoryId));
    for (int i = 0; i < kSlotCount && m_requiredMaterialIds[i] != 0; ++i) {
        auto found = copy.end();
        for (auto it = copy.begin(); it != copy.end(); ++it) {
            if (matches(it->second, m_requiredMaterialIds[i]) && !isTeamIn(inventoryIdOfKey(it->first))) {
                found = it;
                break;
            }
        }
        if (found == copy.end()) {
            return kNoMaterial;
        }
        copy.erase(found);
    }
    const savemonsterdata base = owned(m_inventoryId);
    if (base.lv < kLowestLevel) {
        return kLowLevel;
    }
    SavePlayerData player;
    save()->getPlayerData(&player);
    if (player.coin < calcNeedGold()) {
        return kNoGold;
    }
    for (int i = 0; i < kSlotCount && m_requiredMaterialIds[i] != 0; ++i) {
        if (m_compositeData.materialInventoryIds[i] == -1) {
            return kSlotEmpty;
        }
    }
    return kEnable;
}

void CCBSceneTransmigrationSkill::setLine(CCBScenePartsMessageText* line,
                                          const std::vector<std::pair<std::string, ccColor3B>>& parts, int blinkPart,
                                          bool raise)
{
    if (!line) {
        return;
    }
    line->close();
    for (size_t i = 0; i < parts.size(); ++i) {
        line->append(parts[i].first.c_str(), parts[i].second, kMTFontSizeS,
                     static_cast<int>(i) == blinkPart ? blink() : nullptr);
    }
    line->setVisible(true);
    centreInParent(line, raise);
}

void CCBSceneTransmigrationSkill::showStatusLine()
{
    auto text = [](const char* key) { return std::string(CCLocalizedString(key, "")); };
    char gold[32];
    std::snprintf(gold, sizeof gold, " %dG", calcNeedGold());
    switch (m_enableCode) {
    case kNoMaterial:
        setLine(_ccbUseGold, {{text("CCBSCENETRANSMIGRATIONSKILL_381_0"), kRed}}, 0, true);
        break;
    case kLowLevel:
        setLine(_ccbUseGold, {{text("CCBSCENETRANSMIGRATIONSKILL_388_0"), kRed}}, 0, true);
        break;
    case kNoGold:
        setLine(_ccbUseGold,
                {{text("CCBSCENETRANSMIGRATIONSKILL_397_0"), ccWHITE},
                 {gold, kRed},
                 {text("CCBSCENETRANSMIGRATIONSKILL_399_0"), ccWHITE}},
                1, true);
        break;
    case kSlotEmpty:
        setLine(_ccbUseGold, {{text("CCBSCENETRANSMIGRATIONSKILL_407_0"), ccYELLOW}}, -1, true);
        break;
    default:
        setLine(_ccbUseGold,
                {{text("CCBSCENETRANSMIGRATIONSKILL_421_0"), ccWHITE},
                 {gold, ccYELLOW},
                 {text("CCBSCENETRANSMIGRATIONSKILL_423_0"), ccWHITE}},
                -1, true);
        break;
    }
    if (_ccbDecideButton) {
        _ccbDecideButton->setEnabled(m_enableCode == kEnable);
    }
}

// ---- Touches ----

void CCBSceneTransmigrationSkill::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbDecideButton) {
        _ccbDecideButton->setTouchEnabled(enabled);
    }
    if (_ccbDecideButtonSkill) {
        _ccbDecideButtonSkill->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    for (int i = 0; _ccbMaterials && i < kSlotCount; ++i) {
        CCNode* slot = _ccbMaterials->getChildByTag(i);
        if (auto* icon = slot ? dynamic_cast<CCSpriteMonsterIcon*>(slot->getChildByTag(kIconTag)) : nullptr) {
            icon->setTapEnable(enabled);
        }
    }
}

void CCBSceneTransmigrationSkill::pressedIcon(CCObject* sender, CCControlEvent)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    if (node) {
        tapSlot(node->getTag());
    }
}

void CCBSceneTransmigrationSkill::tapSlot(int tag)
{
    const int slot = tag >= kSlotButtonTag ? tag - kSlotButtonTag : tag;
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    if (_ccbScenePartsPopItemStatus &&
        (_ccbScenePartsPopItemStatus->isVisible() || _ccbScenePartsPopItemStatus->isEnabled())) {
        return;
    }
    selectedMaterialSlot = {slot, m_slotInventoryIds[slot]};
    playSE("se_00001");
    setTouchEnabled(false);
    m_nextSceneName = "CCBSceneTransmigrationSkillMatSelect.ccbi";
    runTimeline("SceneOut");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneTransmigrationSkill::openMaterialPopUp(int monsterId, int inventoryId)
{
    if (!_ccbScenePartsPopItemStatus) {
        return;
    }
    (void)inventoryId;
    _ccbScenePartsPopItemStatus->setParameterFromSerialId(monsterId, 0);
    _ccbScenePartsPopItemStatus->setEnabled(true);
    _ccbScenePartsPopItemStatus->setVisible(true);
    if (_ccbScenePartsPopItemStatus->getAnimationManager()) {
        _ccbScenePartsPopItemStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopIn");
    }
    setTouchEnabled(false);
    playSE("se_00001");
}

void CCBSceneTransmigrationSkill::closeMaterialPopUp()
{
    if (!_ccbScenePartsPopItemStatus) {
        return;
    }
    playSE("se_00001");
    _ccbScenePartsPopItemStatus->setEnabled(false);
    _ccbScenePartsPopItemStatus->setVisible(false);
    if (_ccbScenePartsPopItemStatus->getAnimationManager()) {
        _ccbScenePartsPopItemStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopOut");
    }
    setTouchEnabled(true);
}

void CCBSceneTransmigrationSkill::pressedItemButtonTop(CCObject*, CCControlEvent) {}

void CCBSceneTransmigrationSkill::pressedItemButtonBottom(CCObject*, CCControlEvent) { closeMaterialPopUp(); }

void CCBSceneTransmigrationSkill::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (auto* button = dynamic_cast<CCSpriteButtonSkillTrans*>(sender)) {
        tapSkill(button);
        return;
    }
    auto* arrow = dynamic_cast<CCSpriteButtonBase*>(sender);
    if (!arrow || !arrow->isVisible() || (arrow != _ccbSpriteLeft && arrow != _ccbSpriteRight)) {
        return;
    }
    playSE("se_00001");
    const int page = m_skillListPage + (arrow == _ccbSpriteRight ? 1 : -1);
    if (m_ccbScrollView) {
        m_ccbScrollView->scrollPage(page);
    }
    scrollEnded(page);
}

void CCBSceneTransmigrationSkill::eventLongTimeTouch(CCObject* sender)
{
    if (auto* button = dynamic_cast<CCSpriteButtonSkillTrans*>(sender)) {
        tapSkill(button);
        return;
    }
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon) {
        return;
    }
    playSE("se_00001");
    CCSpriteMonsterIcon::saveNewIconShow(icon);
    for (int material : m_requiredMaterialIds) {
        if (material > 0 && icon->getMonsterID() == material) {
            openMaterialPopUp(material, icon->getInventoryId());
            return;
        }
    }
    const bool skillView = m_displayMode == 1;
    m_returnTimeline = skillView ? "SceneBackToSkill" : "SceneBackToStatus";
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter =
        icon->getInventoryId() == -1
            ? CCBSceneStatus::createParameterFromSerialId(icon->getMonsterID(), kTransmigrationSkillSceneFile, m_returnTimeline.c_str())
            : CCBSceneStatus::createParameterFromInventoryId(icon->getInventoryId(), kTransmigrationSkillSceneFile,
                                                             m_returnTimeline.c_str(), false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = kStatusScene;
    runTimeline(skillView ? "SceneOutFromSkill" : "SceneOut");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneTransmigrationSkill::pressedToggleDisplay(CCObject*)
{
    m_detailMode = m_detailMode == 0 ? 1 : 0;
    const bool skills = m_detailMode == 1;
    for (CCNode* node : {_ccbBaseSkill, _ccbTransSkill}) {
        if (node) {
            node->setVisible(skills);
        }
    }
    for (CCNode* node : {_ccbBaseStatus, _ccbTransStatus}) {
        if (node) {
            node->setVisible(!skills);
        }
    }
    if (_ccbCaption) {
        _ccbCaption->setTransmigrationMainButtonType(skills ? 1 : 0);
    }
}

void CCBSceneTransmigrationSkill::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneTransmigrationSkill::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runTimeline(sceneOutTimeline(m_nextSceneName));
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    setTouchEnabled(false);
}

// ---- Back ----

void CCBSceneTransmigrationSkill::pressedBack(CCObject*)
{
    if (m_displayMode == 2) {
        m_displayMode = 1;
        closeDialog(m_confirmDialog);
        setSwitchButtonEnabled(false);
        if (_ccbDecideButtonSkill) {
            _ccbDecideButtonSkill->setEnabled(true);
        }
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
        if (_ccbDecideButton) {
            _ccbDecideButton->setEnabled(m_enableCode == kEnable);
        }
    } else {
        setTouchEnabled(false);
        m_nextSceneName = "CCBSceneTransmigrationSkillBaseSelect.ccbi";
        runTimeline("SceneOut");
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
    }
    playSE("se_00003");
}

void CCBSceneTransmigrationSkill::keyBackClicked()
{
    setKeypadEnabled(false);
    if (_ccbScenePartsPopItemStatus && _ccbScenePartsPopItemStatus->isEnabled()) {
        closeMaterialPopUp();
        setKeypadEnabled(true);
        return;
    }
    if (m_warningDialog && m_warningDialog->isOpen()) {
        pressedDialogButtonName("pressedSkillWarningNo");
        setKeypadEnabled(true);
        return;
    }
    if (m_displayMode == 1 || m_displayMode == 2) {
        setKeypadEnabled(true);
    }
    pressedBack(nullptr);
}

// ---- Timelines ----

void CCBSceneTransmigrationSkill::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneInit") {
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        runTimeline("SceneIn");
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(
            m_nextSceneName.c_str(), nullptr, m_nextSceneName == kStatusScene ? m_statusParameter : nullptr);
    } else if (timeline == "SceneOutFromSkill") {
        if (m_nextSceneName == kStatusScene) {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
            return;
        }
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
            _ccbCaption->setCaptionIcon(97);
        }
        showConfirmDialog();
        setTouchEnabled(false);
        if (_ccbCaption) {
            _ccbCaption->setTouchEnabled(true);
        }
    } else if (timeline == "SceneStatusToSkill1" || timeline == "SceneBackToSkill") {
        if (_ccbCaption) {
            _ccbCaption->setTransmigrationMainEnabled(false);
            _ccbCaption->setCaptionIcon(97);
            _ccbCaption->setGuideVisible(true);
            _ccbCaption->sceneIn();
        }
        runTimeline("SceneStatusToSkill2");
    } else if (timeline == "SceneStatusToSkill2") {
        setSkillList();
    } else if (timeline == "SceneSkillToStatus1" || timeline == "SceneBackToStatus") {
        if (_ccbCaption) {
            _ccbCaption->setTransmigrationMainEnabled(true);
            _ccbCaption->setCaptionIcon(98);
            _ccbCaption->setGuideVisible(false);
            _ccbCaption->sceneIn();
        }
        runTimeline("SceneSkillToStatus2");
    }
}

// ---- Decide ----

void CCBSceneTransmigrationSkill::pressedDecide(CCObject*, CCControlEvent)
{
    playSE("se_00002");
    if (_ccbDecideButton) {
        _ccbDecideButton->setEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneStatusToSkill1");
}

void CCBSceneTransmigrationSkill::pressedDecideSkill(CCObject*, CCControlEvent)
{
    if (m_keepableSkillCount > 0) {
        setTouchEnabled(false);
        showWarningDialog();
        return;
    }
    goToConfirmation();
}

void CCBSceneTransmigrationSkill::goToConfirmation()
{
    m_nextSceneName.clear();
    m_displayMode = 2;
    if (_ccbCaption) {
        _ccbCaption->setGuideVisible(false);
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOutFromSkill");
    if (_ccbDecideButtonSkill) {
        _ccbDecideButtonSkill->setEnabled(false);
    }
    playSE("se_00002");
}

void CCBSceneTransmigrationSkill::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "pressedSkillWarningNo" || name == "pressedSkillWarningYes") {
        closeDialog(m_warningDialog);
        setTouchEnabled(true);
        enableSkillButtons(true);
        if (name == "pressedSkillWarningYes") {
            goToConfirmation();
        }
    } else if (name == "pressedConfirmSkillYes") {
        playSE("se_00002");
        setConfirmSkillDialogEnabled(false);
        setKeypadEnabled(false);
        sendRequest();
    } else if (name == "pressedConfirmSkillNo") {
        playSE("se_00003");
        closeDialog(m_confirmDialog);
        setSwitchButtonEnabled(false);
        if (_ccbDecideButton) {
            _ccbDecideButton->setEnabled(true);
            _ccbDecideButton->setTouchEnabled(true);
        }
        setTouchEnabled(true);
    }
}

void CCBSceneTransmigrationSkill::closeDialog(DialogObj*& dialog)
{
    if (dialog) {
        dialog->close();
        dialog = nullptr;
    }
}

// A dialog of this scene at the window's centre, 20 points lower on a 480-point screen.
DialogObj* CCBSceneTransmigrationSkill::newCentredDialog()
{
    DialogObj* dialog = DialogObj::dialogWithFrameNode(this, 1);
    dialog->setDelegate(this);
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    dialog->setPosition(CCPoint(window.width / 2.f, window.height / 2.f - (window.height == 480.f ? 20.f : 0.f)));
    return dialog;
}

void CCBSceneTransmigrationSkill::showWarningDialog()
{
    closeDialog(m_warningDialog);
    m_warningDialog = newCentredDialog();
    m_warningDialog->addItemTitleString(CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_3365_0", ""), ccYELLOW, "title");
    m_warningDialog->addItemString(CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_3367_0", ""), kRed, "text_1");
    m_warningDialog->addItemString(formatted("CCBSCENETRANSMIGRATIONSKILL_3368_0", m_keepableSkillCount), ccWHITE,
                                   "text_2");
    m_warningDialog->addItemString(CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_3369_0", ""), ccWHITE, "text_3");
    DialogCustomBtnSeting buttons[] = {
        {CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_3371_0", ""), "pressedSkillWarningNo",
         "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
        {CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_3372_0", ""), "pressedSkillWarningYes",
         "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_warningDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_warningDialog, INT_MAX - 2);
    m_warningDialog->open();
    for (int i = 0; i < 9; ++i) {
        if (m_skillButtons[i]) {
            m_skillButtons[i]->setEnabled(false);
        }
    }
}

void CCBSceneTransmigrationSkill::showConfirmDialog()
{
    closeDialog(m_confirmDialog);
    m_confirmDialog = newCentredDialog();
    m_confirmDialog->addItemTitleString(CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_2164_0", ""), ccYELLOW, "title");
    m_panel = dynamic_cast<CCBScenePartsTransmigrationSkill*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
        "interface/sceneparts/CCBScenePartsTransmigrationSkill.ccbi"));
    if (!m_panel) {
        m_panel = CCBScenePartsTransmigrationSkill::create();
    }
    if (m_panel) {
        m_panel->initWithNode(m_confirmDialog, "1", m_inventoryId, m_resultSkillIds, m_selectableSkillIds,
                              m_baseSkillIds, m_materialSkillIds, calcNeedGold());
        m_confirmDialog->addContent(m_panel);
    }
    // The text follows what the preview shows: the campaign keeps the level as a special egg does.
    const bool levelDown = levelDownFlag && CCBSceneTransmigrationSkillBaseSelect::getSkillCampaignValue() != 1;
    m_confirmDialog->addItemString(
        CCLocalizedString(levelDown ? "CCBSCENETRANSMIGRATIONSKILL_2192_0" : "CCBSCENETRANSMIGRATIONSKILL_2196_0", ""),
        ccWHITE, "text_2");
    DialogCustomBtnSeting buttons[] = {{CCLocalizedString("CCBSCENETRANSMIGRATIONSKILL_2200_0", ""),
                                        "pressedConfirmSkillYes", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_confirmDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_confirmDialog, INT_MAX - 2);
    m_confirmDialog->open();
    scheduleOnce(schedule_selector(CCBSceneTransmigrationSkill::showSwitchButton), 0.2f);
}

void CCBSceneTransmigrationSkill::setConfirmSkillDialogEnabled(bool enabled)
{
    if (m_confirmDialog) {
        m_confirmDialog->setButtonEnable("pressedConfirmSkillYes", enabled);
    }
}

void CCBSceneTransmigrationSkill::showSwitchButton(float)
{
    if (!_ccbSwitchMenu || !m_confirmDialog) {
        return;
    }
    const CCPoint at = m_confirmDialog->getPosition();
    const CCSize size = m_confirmDialog->getFrameSize();
    _ccbSwitchMenu->setPosition(CCPoint(at.x + size.width / 2.f - 15.f, at.y + size.height / 2.f - 13.f));
    _ccbSwitchMenu->setZOrder(INT_MAX - 1);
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

void CCBSceneTransmigrationSkill::setSwitchButtonEnabled(bool enabled)
{
    if (_ccbLeaderTokuseiButton) {
        _ccbLeaderTokuseiButton->setVisible(true);
        _ccbLeaderTokuseiButton->setEnabled(true);
    }
    if (_ccbTokugiButton) {
        _ccbTokugiButton->setVisible(false);
        _ccbTokugiButton->setEnabled(false);
    }
    if (_ccbSwitchMenu) {
        _ccbSwitchMenu->setVisible(enabled);
    }
}

void CCBSceneTransmigrationSkill::pressedLeaderTokusei(CCObject*, CCControlEvent)
{
    if (m_panel && m_panel->getLeaderSkillGroup() && m_panel->getSkillGroup()) {
        m_panel->getLeaderSkillGroup()->setVisible(true);
        m_panel->getSkillGroup()->setVisible(false);
    }
    if (_ccbLeaderTokuseiButton && _ccbTokugiButton) {
        _ccbLeaderTokuseiButton->setVisible(false);
        _ccbLeaderTokuseiButton->setEnabled(false);
        _ccbTokugiButton->setVisible(true);
        _ccbTokugiButton->setEnabled(true);
    }
}

void CCBSceneTransmigrationSkill::pressedTokugi(CCObject*, CCControlEvent)
{
    if (m_panel && m_panel->getLeaderSkillGroup() && m_panel->getSkillGroup()) {
        m_panel->getLeaderSkillGroup()->setVisible(false);
        m_panel->getSkillGroup()->setVisible(true);
    }
    setSwitchButtonEnabled(true);
}

// ---- The request and its reply ----

void CCBSceneTransmigrationSkill::sendRequest()
{
    picojson::array skills;
    for (int id : m_resultSkillIds) {
        skills.push_back(picojson::value(static_cast<double>(id)));
    }
    picojson::object transmigration;
    transmigration["inventoryid"] = picojson::value(static_cast<double>(m_inventoryId));
    transmigration["skill"] = picojson::value(skills);
    picojson::array materials;
    for (int i = 0; i < kSlotCount; ++i) {
        if (m_requiredMaterialIds[i] > 0) {
            materials.push_back(picojson::value(static_cast<double>(m_slotInventoryIds[i])));
        }
        if (m_slotInventoryIds[i] != -1) {
            m_SelectedMaterials.materialSerialIds[i] = owned(m_slotInventoryIds[i]).serialid;
        }
    }
    picojson::object body;
    body["transmigration"] = picojson::value(transmigration);
    body["material"] = picojson::value(materials);
    httpRequest("box/transmigration_skill", &body, this,
                callfuncND_selector(CCBSceneTransmigrationSkill::onHttpRequestCompleted), true);
}

void CCBSceneTransmigrationSkill::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        setTouchEnabled(true);
        setConfirmSkillDialogEnabled(true);
        return;
    }
    Achievement::unlockAchievement("no_83");
    applyReply(JsonRead::asObject(reply.getRoot()));
    const savemonsterdata reborn = owned(m_inventoryId);
    CCBSceneTransmigrationSkillStage::s_SerialId_tran_skill = reborn.serialid;
    std::string removed;
    for (int id : m_compositeData.materialInventoryIds) {
        if (id != -1) {
            save()->removeMonsterData(inventoryKey(id));
            removed += (removed.empty() ? "" : ", ") + inventoryKey(id);
        }
    }
    Log::writef(LogLevel::Info, "skillrebirth", "saved %s as %04d at Lv %d, skills %d %d %d %d, materials %s removed",
                reborn.name.c_str(), m_inventoryId, reborn.lv, reborn.skill[0], reborn.skill[1], reborn.skill[2],
                reborn.skill[3], removed.c_str());
    closeDialog(m_confirmDialog);
    closeDialog(m_warningDialog);
    setSwitchButtonEnabled(false);
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTransmigrationSkillStage.ccbi", nullptr, nullptr);
}

void CCBSceneTransmigrationSkill::applyReply(const picojson::object& body)
{
    for (const auto& entry : JsonRead::object(body, "transmigration")) {
        if (!entry.second.is<picojson::object>()) {
            continue;
        }
        const picojson::object& o = entry.second.get<picojson::object>();
        savemonsterdata monster;
        save()->initMonsterData(&monster);
        monster.inventoryId = inventoryIdOfKey(entry.first);
        monster.serialid = JsonRead::numOr(o, "serialid", monster.serialid);
        monster.lv = JsonRead::numOr(o, "lv", monster.lv);
        monster.exp = JsonRead::numOr(o, "exp", monster.exp);
        monster.hpPlus = JsonRead::numOr(o, "plus_hp", monster.hpPlus);
        monster.mpPlus = JsonRead::numOr(o, "plus_mp", monster.mpPlus);
        monster.atkPlus = JsonRead::numOr(o, "plus_atk", monster.atkPlus);
        monster.defPlus = JsonRead::numOr(o, "plus_def", monster.defPlus);
        monster.spdPlus = JsonRead::numOr(o, "plus_spd", monster.spdPlus);
        monster.intPlus = JsonRead::numOr(o, "plus_int", monster.intPlus);
        monster.getnew = JsonRead::numOr(o, "getnew", 0) != 0;
        monster.gettime = JsonRead::numOr(o, "gettime", monster.gettime);
        monster.step = JsonRead::numOr(o, "step", monster.step);
        MasterMonsterData kind;
        if (master()->getMonsterData(monster.serialid, &kind)) {
            monster.name = kind.name;
        }
        monster.nick_name = JsonRead::str(o, "nick_name");
        const picojson::value* skills = JsonRead::get(o, "skills");
        if (skills != nullptr && skills->is<picojson::array>()) {
            const picojson::array& ids = skills->get<picojson::array>();
            // The record has four skill slots: the first four ids fill them.
            for (int k = 0; k < 4; ++k) {
                monster.skill[k] = k < static_cast<int>(ids.size()) && ids[k].is<double>() ? JsonRead::toInt(&ids[k])
                                                                                           : -1;
                if (monster.skill[k] > 0) {
                    Achievement::sendAchievementTransmigration(monster.skill[k]);
                }
            }
        }
        save()->setMonsterDataFromInventoryId(monster.inventoryId, &monster);
    }
    const picojson::object& player = JsonRead::object(body, "player");
    if (player.count("gold")) {
        SavePlayerData data;
        save()->getPlayerData(&data);
        data.coin = JsonRead::numOr(player, "gold", data.coin);
        save()->setPlayerData(&data);
    }
}
