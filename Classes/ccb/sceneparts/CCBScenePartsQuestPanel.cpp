#include "ccb/sceneparts/CCBScenePartsQuestPanel.h"

#include <cstdint>

#include "ccb/scene/CCBSceneQuestStartCheck.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "data/CCSaveCharacterData.h"
#include "data/CharacterParameter.h"
#include "data/DungeonSelect.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveTeamData.h"
#include "data/TeamParameter.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

const char* const CCBScenePartsQuestPanel::kFile = "interface/sceneparts/CCBScenePartsQuestPanel.ccbi";

namespace {

void setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

void setSlot(CCNode* node, int slot)
{
    node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
}

// The parameter's thumbnail in place of the holder's child tag 0.
ThumbnailSprite* place(CCNode* holder, CharacterParameter* parameter, ThumbnailSpriteDelegate* delegate)
{
    ThumbnailSprite* thumbnail = parameter ? ThumbnailSprite::createWithCharacterParameter(parameter, nullptr, false)
                                           : ThumbnailSprite::createWithEmptyFile();
    if (thumbnail && holder) {
        thumbnail->setDelegate(delegate);
        holder->addChild(thumbnail, 0, 0);
    }
    return thumbnail;
}

} // namespace

CCBScenePartsQuestPanel::~CCBScenePartsQuestPanel()
{
    CC_SAFE_RELEASE(m_guest);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsQuestPanel::boundMembers()
{
    return {
        boundMember("_ccbLabelLeaderSkillName", _ccbLabelLeaderSkillName),
        boundMember("_ccbLabelLeaderSkillText", _ccbLabelLeaderSkillText),
        boundMember("_ccbNodeLeaderPos", _ccbNodeLeaderPos),
        boundMember("_ccbNodeMember1Pos", _ccbNodeMember1Pos),
        boundMember("_ccbNodeMember2Pos", _ccbNodeMember2Pos),
        boundMember("_ccbNodeMember3Pos", _ccbNodeMember3Pos),
        boundMember("_ccbNodeMember4Pos", _ccbNodeMember4Pos),
        boundMember("_ccbNodeGuestPos", _ccbNodeGuestPos),
        boundMember("_ccbLabelFriendSkillTitle", _ccbLabelFriendSkillTitle),
        boundMember("_ccbLabelFriendSkillName", _ccbLabelFriendSkillName),
        boundMember("_ccbLabelFriendSkillText", _ccbLabelFriendSkillText),
    };
}

bool CCBScenePartsQuestPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBScenePartsQuestPanel::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsQuestPanel::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsQuestPanel::init(SaveTeamData* team, int slot, CCBSceneQuestStartCheck* scene)
{
    m_scene = scene;
    refresh(team, slot);
}

void CCBScenePartsQuestPanel::refresh(SaveTeamData* team, int)
{
    TeamParameter* parameters = new TeamParameter();
    if (team) {
        parameters->calcTeamParameter(team);
    }
    CCNode* const holders[] = {_ccbNodeLeaderPos,  _ccbNodeMember1Pos, _ccbNodeMember2Pos,
                               _ccbNodeMember3Pos, _ccbNodeMember4Pos, _ccbNodeGuestPos};
    for (CCNode* holder : holders) {
        if (CCNode* old = holder ? holder->getChildByTag(0) : nullptr) {
            old->removeFromParentAndCleanup(true);
        }
    }
    ThumbnailSpriteDelegate* delegate = m_scene;
    // The team's views of its filled slots.
    CharacterParameter* const members[] = {team && team->leader != -1 ? parameters->getLeaderParameter() : nullptr,
                                           parameters->getMemberParameter1(),
                                           parameters->getMemberParameter2(), parameters->getMemberParameter3(),
                                           parameters->getMemberParameter4()};
    if (members[0]) {
        if (ThumbnailSprite* leader = place(_ccbNodeLeaderPos, members[0], delegate)) {
            setSlot(leader, 0);
        }
    }
    for (int slot = 1; slot <= 4; ++slot) {
        ThumbnailSprite* thumbnail = place(holders[slot], members[slot], delegate);
        if (thumbnail && members[slot]) {
            setSlot(thumbnail, slot);
        }
    }
    // Without a leader both leader-skill labels are empty.
    setText(_ccbLabelLeaderSkillName, members[0] ? members[0]->getLeaderSkillName() : "");
    setText(_ccbLabelLeaderSkillText, members[0] ? members[0]->getLeaderSkillText() : "");
    parameters->release();
    refreshGuest();
}

void CCBScenePartsQuestPanel::refreshGuest()
{
    auto* leader = DungeonSelect::geustData ? dynamic_cast<CCDictionary*>(DungeonSelect::geustData->objectForKey("leader"))
                                            : nullptr;
    CC_SAFE_RELEASE_NULL(m_guest);
    m_guest = new CCSaveCharacterData();
    SaveCharacterData& record = m_guest->data;
    KvSaveDataManager::sharedSaveDataManager()->initCharacterData(&record);
    if (!leader) {
        // No guest: the guest slot and its skill labels stay empty.
        setText(_ccbLabelFriendSkillName, "");
        setText(_ccbLabelFriendSkillText, "");
        return;
    }
    record.serialid = friendrows::textValue(leader, "serialid");
    record.lv = friendrows::intValue(leader, "lv");
    record.skill_lv = friendrows::intValue(leader, "skill_lv");
    record.exp = friendrows::intValue(leader, "exp");
    record.hpPlus = friendrows::intValue(leader, "hpPlus");
    record.atkPlus = friendrows::intValue(leader, "atkPlus");
    record.healPlus = friendrows::intValue(leader, "healPlus");

    CharacterParameter* guest = new CharacterParameter();
    guest->getCharacterParameterFromSaveData(record);
    if (ThumbnailSprite* thumbnail = place(_ccbNodeGuestPos, guest, m_scene)) {
        setSlot(thumbnail, kGuestSlot);
        thumbnail->setUserObject(m_guest);
    }
    setText(_ccbLabelFriendSkillName, guest->getLeaderSkillName());
    if (_ccbLabelFriendSkillTitle && _ccbLabelFriendSkillName) {
        _ccbLabelFriendSkillTitle->setPosition(
            CCPoint(_ccbLabelFriendSkillName->getPositionX() - _ccbLabelFriendSkillName->getContentSize().width,
                    _ccbLabelFriendSkillName->getPositionY()));
    }
    setText(_ccbLabelFriendSkillText, guest->getLeaderSkillText());
    guest->release();
}
