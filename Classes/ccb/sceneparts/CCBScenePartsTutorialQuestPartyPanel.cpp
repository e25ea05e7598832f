#include "ccb/sceneparts/CCBScenePartsTutorialQuestPartyPanel.h"

#include <cstdio>
#include <string>

#include "battle/BattleManager.h"
#include "battle/CharacterManager.h"
#include "ccb/sceneparts/CCBScenePartsQuestPartyPanel.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SaveFriendData.h"
#include "data/SavePartyData.h"
#include "data/SaveQuestInfoData.h"
#include "data/savemonsterdata.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsTutorialQuestPartyPanel::kFile =
    "interface/sceneparts/CCBScenePartsTutorialQuestPartyPanel.ccbi";

namespace {

constexpr int kMemberCount = 5;

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

// "Lv:%3d" below level 10, "Lv:%2d" from 10.
std::string levelText(int level)
{
    char text[32];
    std::snprintf(text, sizeof text, level < 10 ? "Lv:%3d" : "Lv:%2d", level);
    return text;
}

CCLabelBMFont* levelLabel(const std::string& text)
{
    return CCLabelBMFont::create(text.c_str(), localized("LANGUAGEFONT_S").c_str());
}

} // namespace

CCBScenePartsTutorialQuestPartyPanel::~CCBScenePartsTutorialQuestPartyPanel()
{
    for (CCNode* node : m_numbers) {
        node->release();
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsTutorialQuestPartyPanel::boundMembers()
{
    return {
        boundMember("_ccbThumbnails", _ccbThumbnails),
        boundMember("_ccbStatusFrame", _ccbStatusFrame),
        boundMember("_ccbSkillFrame", _ccbSkillFrame),
        boundMember("_ccbSpriteLeft", _ccbSpriteLeft),
        boundMember("_ccbSpriteRight", _ccbSpriteRight),
        boundMember("_ccbLabelPartyNumber", _ccbLabelPartyNumber),
        boundMember("_ccbLevels", _ccbLevels),
        boundMember("_ccbFriendRank", _ccbFriendRank),
        boundMember("_ccbLabelPartyAvgLevel", _ccbLabelPartyAvgLevel),
        boundMember("_ccbIconPartyNumber", _ccbIconPartyNumber),
    };
}

bool CCBScenePartsTutorialQuestPartyPanel::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                     const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBScenePartsTutorialQuestPartyPanel::onEnter()
{
    CCNode::onEnter();
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setDelegate(m_scene);
        _ccbSpriteLeft->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kTagLeftArrow)));
    }
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setDelegate(m_scene);
        _ccbSpriteRight->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kTagRightArrow)));
    }
}

void CCBScenePartsTutorialQuestPartyPanel::init(const SavePartyData& party, int partyIndex, SpriteButtonDelegate* scene)
{
    m_scene = scene;
    refresh(party, partyIndex);
    if (CCNode* number = _ccbIconPartyNumber ? _ccbIconPartyNumber->getChildByTag(partyIndex) : nullptr) {
        number->setVisible(true);
    }
    if (_ccbLabelPartyAvgLevel) {
        const int level = KvSaveDataManager::sharedSaveDataManager()->computeSupporterLevelMax(&party);
        _ccbLabelPartyAvgLevel->setString(
            DataTextFormat::format(localized("CCBSCENEPARTSTUTORIALQUESTPARTYPANEL_27_0"), {int64_t{level}}).c_str());
    }
}

void CCBScenePartsTutorialQuestPartyPanel::clearNumbers()
{
    for (CCNode* node : m_numbers) {
        node->removeFromParentAndCleanup(true);
        node->release();
    }
    m_numbers.clear();
}

void CCBScenePartsTutorialQuestPartyPanel::refresh(const SavePartyData& party, int partyIndex)
{
    clearNumbers();
    for (int slot = 0; slot < kMemberCount; ++slot) {
        if (!showMember(slot, party.place(slot))) {
            if (CCNode* thumbnail = _ccbThumbnails ? _ccbThumbnails->getChildByTag(slot) : nullptr) {
                thumbnail->setVisible(false);
            }
        }
    }
    showHelper();
    if (_ccbSpriteLeft && partyIndex == 0) {
        _ccbSpriteLeft->setVisible(false);
    }
    if (_ccbSpriteRight && partyIndex == kMemberCount - 1) {
        _ccbSpriteRight->setVisible(false);
    }
}

bool CCBScenePartsTutorialQuestPartyPanel::showMember(int slot, int inventoryId)
{
    savemonsterdata monster;
    if (inventoryId == -1 || !_ccbThumbnails ||
        !KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &monster)) {
        return false;
    }
    CCNode* old = _ccbThumbnails->getChildByTag(slot);
    const CCPoint place = old ? old->getPosition() : CCPoint();
    if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false)) {
        icon->setNewEnabled(false);
        icon->setFavoriteEnabled(false);
        icon->setPosition(place);
        icon->setVisible(true);
        icon->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
        if (old) {
            old->removeFromParentAndCleanup(true);
        }
        _ccbThumbnails->addChild(icon, 0, slot);
    }
    std::string level = levelText(monster.lv);
    if (monster.lv == KvCommon::getRealMaxLevel(monster)) {
        level = localized(slot == 0 ? "CCBSCENEPARTSTUTORIALQUESTPARTYPANEL_216_0"
                                    : "CCBSCENEPARTSTUTORIALQUESTPARTYPANEL_290_0");
    }
    for (CCNode* node : CCBScenePartsQuestPartyPanel::placeNumbers(_ccbStatusFrame, place.x, monster.max_hp,
                                                                   monster.max_mp, levelLabel(level))) {
        node->retain();
        m_numbers.push_back(node);
    }
    return true;
}

void CCBScenePartsTutorialQuestPartyPanel::showHelper()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData info;
    SaveFriendData helper;
    if (!save->getQuestInfoData(&info) || !save->getTutorialFriendData(std::to_string(info.selectFriend), &helper)) {
        return;
    }
    const savemonsterdata& monster = helper.leader;
    CCNode* slot = _ccbThumbnails ? _ccbThumbnails->getChildByTag(kHelperSlot) : nullptr;
    if (slot) {
        iconpictures::setWholePicture(dynamic_cast<CCSprite*>(slot),
                                      CharacterManager::sharedCharacterManager()->getBattleIconFileName(monster.serialid));
    }
    MonsterParameter parameter;
    parameter.getMonsterParameterFromSerialId(monster.serialid, monster.lv);
    const int rarity = parameter.getRairty();
    if (_ccbFriendRank && rarity >= 1 && rarity <= 8) {
        iconpictures::setWholePicture(_ccbFriendRank, std::string("images/icon/status/rank_") +
                                                          KvCommon::m_monstersRarity[rarity - 1] + ".png");
        _ccbFriendRank->setVisible(true);
    }
    BattleManager::sharedBattleManager()->setSupportFriendID(info.selectFriend);
    for (CCNode* node : CCBScenePartsQuestPartyPanel::placeNumbers(_ccbStatusFrame, slot ? slot->getPositionX() : 0.f,
                                                                   parameter.getMaxHP(), parameter.getMaxMP(),
                                                                   levelLabel(levelText(monster.lv)))) {
        node->retain();
        m_numbers.push_back(node);
    }
}

void CCBScenePartsTutorialQuestPartyPanel::setEnabledChangeParty(bool enabled)
{
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setVisible(enabled);
            arrow->setTapEnable(enabled);
        }
    }
}
