#include "ccb/sceneparts/CCBScenePartsQuestPartyPanel.h"

#include <cstdint>
#include <cstdio>

#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneQuestStart.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "data/SaveFriendData.h"
#include "data/SavePartyData.h"
#include "data/SaveQuestInfoData.h"
#include "data/savemonsterdata.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsQuestPartyPanel::kFile = "interface/sceneparts/CCBScenePartsQuestPartyPanel.ccbi";

namespace {

constexpr int kHelperSlot = 5;
constexpr float kNumbersX = -158.f;
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kGrey = {100, 100, 100};

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

void setColour(CCLabelBMFont* label, const ccColor3B& colour)
{
    if (label) {
        label->setColor(colour);
    }
}

// "Lv:%3d" up to level 9, "Lv:%2d" above, filled with the shown level.
std::string levelText(int formatLevel, int shownLevel)
{
    char text[32];
    std::snprintf(text, sizeof text, formatLevel > 9 ? "Lv:%2d" : "Lv:%3d", shownLevel);
    return text;
}

int statusAt(int level, const MasterMonsterData& kind, bool hp)
{
    return hp ? QuorvathCommon::calcStatusParameter(level, kind.max_level, kind.default_hp, kind.max_hp, kind.grow_hp)
              : QuorvathCommon::calcStatusParameter(level, kind.max_level, kind.default_mp, kind.max_mp, kind.grow_mp);
}

const char* rarityLetter(int rarity)
{
    static const char* const letters[] = {"F", "E", "D", "C", "B", "A", "S", "SS"};
    return rarity >= 1 && rarity <= 8 ? letters[rarity - 1] : nullptr;
}

} // namespace

CCBScenePartsQuestPartyPanel::~CCBScenePartsQuestPartyPanel()
{
    for (CCNode* node : m_numbers) {
        node->release();
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsQuestPartyPanel::boundMembers()
{
    return {
        boundMember("_ccbThumbnails", _ccbThumbnails),
        boundMember("_ccbStatusFrame", _ccbStatusFrame),
        boundMember("_ccbSkillFrame", _ccbSkillFrame),
        boundMember("_ccbLevels", _ccbLevels),
        boundMember("_ccbLabelPartyNumber", _ccbLabelPartyNumber),
        boundMember("_ccbDisablePTWindow", _ccbDisablePTWindow),
        boundMember("_ccbFriendRank", _ccbFriendRank),
        boundMember("_ccbFriendStep", _ccbFriendStep),
        boundMember("_ccbSpriteMySkillIcon", _ccbSpriteMySkillIcon),
        boundMember("_ccbSpriteFriendSkillIcon", _ccbSpriteFriendSkillIcon),
        boundMember("_ccbMySkillTypeIcon", _ccbMySkillTypeIcon),
        boundMember("_ccbFriendSkillTypeIcon", _ccbFriendSkillTypeIcon),
        boundMember("_ccbMySkillName", _ccbMySkillName),
        boundMember("_ccbMySkillDetail", _ccbMySkillDetail),
        boundMember("_ccbFriendSkillName", _ccbFriendSkillName),
        boundMember("_ccbFriendSkillDetail", _ccbFriendSkillDetail),
        boundMember("_ccbLabelPartyAvgLevel", _ccbLabelPartyAvgLevel),
        boundMember("_ccbStatusButton", _ccbStatusButton),
        boundMember("_ccbSkillButton", _ccbSkillButton),
        boundMember("_ccbIconPartyNumber", _ccbIconPartyNumber),
        boundMember("_ccbSpriteLeft", _ccbSpriteLeft),
        boundMember("_ccbSpriteRight", _ccbSpriteRight),
    };
}

bool CCBScenePartsQuestPartyPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsQuestPartyPanel::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedStatus:", CCBScenePartsQuestPartyPanel::pressedStatus);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill:", CCBScenePartsQuestPartyPanel::pressedSkill);
    return nullptr;
}

void CCBScenePartsQuestPartyPanel::onEnter()
{
    CCNode::onEnter();
    SpriteButtonDelegate* delegate = m_scene;
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setDelegate(delegate);
        _ccbSpriteLeft->setTag(kTagLeftArrow);
    }
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setDelegate(delegate);
        _ccbSpriteRight->setTag(kTagRightArrow);
    }
}

void CCBScenePartsQuestPartyPanel::init(const SavePartyData& party, int partyIndex, CCBSceneQuestStart* scene,
                                        int levelCap)
{
    m_scene = scene;
    refresh(party, partyIndex, levelCap);
    show(_ccbIconPartyNumber ? _ccbIconPartyNumber->getChildByTag(partyIndex) : nullptr, true);
    setText(_ccbLabelPartyAvgLevel,
            DataTextFormat::format(localized("CCBSCENEPARTSQUESTPARTYPANEL_29_0"), {int64_t{m_levelLimit}}));
}

void CCBScenePartsQuestPartyPanel::computeSupporterLevelMax(const SavePartyData& party)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    int sum = 0;
    int count = 0;
    for (int id : {party.leader, party.member1, party.member2, party.member3, party.member4, party.helper}) {
        savemonsterdata monster;
        if (id != -1 && save->getMonsterDataFromInventoryId(id, &monster)) {
            sum += monster.lv;
            ++count;
        }
    }
    if (count > 0) {
        m_levelLimit = (sum + count - 1) / count;
    }
}

void CCBScenePartsQuestPartyPanel::refresh(const SavePartyData& party, int partyIndex, int levelCap)
{
    if (!m_namesPlaced) {
        m_myNameX = _ccbMySkillName ? _ccbMySkillName->getPositionX() : 0.f;
        m_friendNameX = _ccbFriendSkillName ? _ccbFriendSkillName->getPositionX() : 0.f;
        m_namesPlaced = true;
    }
    for (CCNode* node : m_numbers) {
        node->removeFromParentAndCleanup(true);
        node->release();
    }
    m_numbers.clear();

    m_levelLimit = 1;
    computeSupporterLevelMax(party);
    m_corrected = false;

    const int members[] = {party.leader, party.member1, party.member2, party.member3, party.member4};
    for (int slot = 0; slot < 5; ++slot) {
        if (!showMember(slot, members[slot], levelCap) && slot > 0) {
            show(_ccbThumbnails ? _ccbThumbnails->getChildByTag(slot) : nullptr, false);
        }
        auto* icon = _ccbThumbnails ? dynamic_cast<CCSpriteButtonBase*>(_ccbThumbnails->getChildByTag(slot)) : nullptr;
        if (icon && slot > 0) {
            icon->setDelegate(m_scene);
        }
    }
    showHelper(levelCap);

    showPage(_ccbStatusButton && _ccbStatusButton->isVisible());
    setLeftArrowVisible(partyIndex != 0);
    setRightArrowVisible(partyIndex != kPartyCount - 1);
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(partyIndex)));
        }
    }
}

bool CCBScenePartsQuestPartyPanel::showMember(int slot, int inventoryId, int levelCap)
{
    savemonsterdata monster;
    if (inventoryId == -1 || !_ccbThumbnails ||
        !KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &monster)) {
        return false;
    }
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monster.serialid, &kind);

    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, slot == 0);
    CCNode* old = _ccbThumbnails->getChildByTag(slot);
    const CCPoint place = old ? old->getPosition() : CCPoint();
    if (icon) {
        icon->setNewEnabled(false);
        icon->setFavoriteEnabled(false);
        icon->setPosition(place);
        icon->setVisible(true);
        icon->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
        icon->setDelegate(m_scene);
        if (old) {
            old->removeFromParentAndCleanup(true);
        }
        _ccbThumbnails->addChild(icon, 0, slot);
    }

    const int level = monster.lv;
    auto* label = CCLabelBMFont::create("", localized("LANGUAGEFONT_S").c_str());
    int hp = monster.max_hp;
    int mp = monster.max_mp;
    if (levelCap == -1 || levelCap >= level) {
        if (level == KvCommon::getRealMaxLevel(monster)) {
            label->setString(localized(slot == 0 ? "CCBSCENEPARTSQUESTPARTYPANEL_285_0"
                                                 : "CCBSCENEPARTSQUESTPARTYPANEL_423_0")
                                 .c_str());
            label->setColor(ccYELLOW);
        } else {
            label->setString(levelText(level, level).c_str());
        }
    } else {
        hp = statusAt(levelCap, kind, true);
        mp = statusAt(levelCap, kind, false);
        label->setString(levelText(level, levelCap).c_str());
        label->setColor(kRed);
    }
    addNumbers(place.x, hp, mp, label);

    if (slot == 0) {
        if (!showLeaderSkill(kind.leader_skill, _ccbMySkillName, _ccbMySkillDetail, _ccbMySkillTypeIcon, m_myNameX,
                             m_leaderFamily)) {
            setText(_ccbMySkillName, localized("CCBSCENEPARTSQUESTPARTYPANEL_349_0"));
        }
    }
    return true;
}

void CCBScenePartsQuestPartyPanel::showHelper(int levelCap)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData info;
    SaveFriendData helper;
    if (!save->getQuestInfoData(&info) || !save->getFriendData(std::to_string(info.selectFriend), &helper)) {
        return;
    }
    const savemonsterdata& monster = helper.leader;
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monster.serialid, &kind);

    CCNode* slot = _ccbThumbnails ? _ccbThumbnails->getChildByTag(kHelperSlot) : nullptr;
    if (slot) {
        iconpictures::setWholePicture(dynamic_cast<CCSprite*>(slot), iconpictures::monsterIcon(kind.image_id));
        slot->setVisible(true);
        slot->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kHelperSlot)));
    }
    MonsterParameter parameter;
    parameter.getMonsterParameterFromSerialId(monster.serialid, monster.lv);
    if (const char* letter = rarityLetter(parameter.getRairty())) {
        iconpictures::setWholePicture(_ccbFriendRank, std::string("images/icon/status/rank_") + letter + ".png");
        show(_ccbFriendRank, true);
    }
    if (monster.step > 0) {
        iconpictures::setWholePicture(_ccbFriendStep, iconpictures::format("images/icon/status/powerup_%d.png", monster.step));
        show(_ccbFriendStep, true);
    }
    BattleManager::sharedBattleManager()->setSupportFriendID(info.selectFriend);

    int level = monster.lv;
    if (level > m_levelLimit) {
        level = m_levelLimit;
        m_corrected = true;
    }
    if (levelCap != -1 && level > levelCap) {
        level = levelCap;
        m_corrected = true;
    }
    auto* label = CCLabelBMFont::create("", localized("LANGUAGEFONT_S").c_str());
    if (level == KvCommon::getRealMaxLevel(monster)) {
        label->setString(localized("CCBSCENEPARTSQUESTPARTYPANEL_502_0").c_str());
        label->setColor(ccYELLOW);
    } else {
        label->setString(levelText(level, level).c_str());
    }
    if (m_corrected) {
        label->setColor(kRed);
    }
    addNumbers(slot ? slot->getPositionX() : 0.f, statusAt(level, kind, true) + monster.hpPlus,
               statusAt(level, kind, false) + monster.mpPlus, label);

    const bool found = showLeaderSkill(kind.leader_skill, _ccbFriendSkillName, _ccbFriendSkillDetail,
                                       _ccbFriendSkillTypeIcon, m_friendNameX, m_helperFamily);
    if (info.selectFriendType == 1) {
        if (!found) {
            setText(_ccbFriendSkillName, localized("CCBSCENEPARTSQUESTPARTYPANEL_597_0"));
        }
    } else if (found) {
        setColour(_ccbFriendSkillName, kGrey);
        setText(_ccbFriendSkillDetail, localized("CCBSCENEPARTSQUESTPARTYPANEL_622_0"));
        setColour(_ccbFriendSkillDetail, kRed);
    } else {
        setText(_ccbFriendSkillName, localized("CCBSCENEPARTSQUESTPARTYPANEL_663_0"));
    }
}

bool CCBScenePartsQuestPartyPanel::showLeaderSkill(int skillId, CCLabelBMFont* name, CCLabelBMFont* detail,
                                                   CCSprite* familyIcon, float nameX, bool& familyFlag)
{
    MasterLeaderSkillData skill;
    familyFlag = false;
    if (!KvMasterDataManager::sharedMasterDataManager()->getLeaderSkillData(skillId, &skill)) {
        setText(detail, "");
        show(familyIcon, false);
        return false;
    }
    setText(name, skill.skill_name);
    setText(detail, skill.skill_description);
    const int family = skill.target_select_type;
    // The name stands 20 points right of its place in the file beside a family icon.
    if (name) {
        name->setPositionX(nameX);
    }
    if (family >= 0 && family <= 9) {
        iconpictures::setWholePicture(familyIcon, family == 0 ? std::string("images/icon/status/family_all.png")
                                                              : iconpictures::format("images/icon/status/family_%d.png", family));
        if (name) {
            name->setPositionX(nameX + 20.f);
        }
        familyFlag = true;
    } else {
        show(familyIcon, false);
    }
    return true;
}

std::vector<CCNode*> CCBScenePartsQuestPartyPanel::placeNumbers(CCNode* frame, float slotX, int hp, int mp,
                                                               CCLabelBMFont* level)
{
    if (!frame) {
        return {};
    }
    CCSpriteGage* hpGauge = CCSpriteGage::create();
    hpGauge->initHP(hp, false, false);
    hpGauge->setPosition(CCPoint(slotX + kNumbersX, 15.f));
    CCSpriteGage* mpGauge = CCSpriteGage::create();
    mpGauge->initMP(mp);
    mpGauge->setPosition(CCPoint(slotX + kNumbersX, -4.f));
    level->setPosition(CCPoint(slotX + kNumbersX, -18.f));
    const std::vector<CCNode*> added = {hpGauge, mpGauge, level};
    for (CCNode* node : added) {
        frame->addChild(node);
    }
    return added;
}

void CCBScenePartsQuestPartyPanel::addNumbers(float slotX, int hp, int mp, CCLabelBMFont* level)
{
    for (CCNode* node : placeNumbers(_ccbStatusFrame, slotX, hp, mp, level)) {
        node->retain();
        m_numbers.push_back(node);
    }
}

void CCBScenePartsQuestPartyPanel::showPage(bool skillPage)
{
    show(_ccbStatusFrame, !skillPage);
    for (CCNode* node : {static_cast<CCNode*>(_ccbSpriteMySkillIcon), static_cast<CCNode*>(_ccbSpriteFriendSkillIcon),
                         static_cast<CCNode*>(_ccbMySkillName), static_cast<CCNode*>(_ccbMySkillDetail),
                         static_cast<CCNode*>(_ccbFriendSkillName), static_cast<CCNode*>(_ccbFriendSkillDetail)}) {
        show(node, skillPage);
    }
    show(_ccbMySkillTypeIcon, skillPage && m_leaderFamily);
    show(_ccbFriendSkillTypeIcon, skillPage && m_helperFamily);
    show(_ccbSkillButton, !skillPage);
}

void CCBScenePartsQuestPartyPanel::pressedSkill(CCObject*, unsigned int)
{
    if (!_ccbSkillButton || !_ccbSkillButton->isVisible()) {
        return;
    }
    SceneServices::playSE("se_00001");
    showPage(true);
    show(_ccbStatusButton, true);
}

void CCBScenePartsQuestPartyPanel::pressedStatus(CCObject*, unsigned int)
{
    if (!_ccbStatusButton || !_ccbStatusButton->isVisible()) {
        return;
    }
    SceneServices::playSE("se_00001");
    showPage(false);
    show(_ccbStatusButton, false);
}

void CCBScenePartsQuestPartyPanel::setTouchEnable(bool enable)
{
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setTapEnable(enable);
            arrow->setLongTouchEnable(enable);
        }
    }
    for (CCControlButton* button : {_ccbStatusButton, _ccbSkillButton}) {
        if (button) {
            button->setTouchEnabled(enable);
        }
    }
}

void CCBScenePartsQuestPartyPanel::setDisableWindowVisible(bool visible) { show(_ccbDisablePTWindow, visible); }

void CCBScenePartsQuestPartyPanel::setArrow(CCSpriteButtonBase* arrow, bool visible)
{
    if (arrow) {
        arrow->setVisible(visible);
        arrow->setTapEnable(visible);
        arrow->setLongTouchEnable(visible);
    }
}

void CCBScenePartsQuestPartyPanel::setLeftArrowVisible(bool visible) { setArrow(_ccbSpriteLeft, visible); }

void CCBScenePartsQuestPartyPanel::setRightArrowVisible(bool visible) { setArrow(_ccbSpriteRight, visible); }
