#include "ccb/sceneparts/PopStatusPart.h"

#include <cstring>

#include "battle/SkillManager.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

void PopStatusPart::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void PopStatusPart::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

bool PopStatusPart::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (!pMemberVariableName) {
        return false;
    }
    // A node of the wrong kind leaves the member empty.
    CCB_MEMBER_TABLE_GLUE(this, memberSlots());
    return false;
}

void PopStatusPart::addParamAndSkillSlots(BoundMembers& slots, CCLabelBMFont* (&params)[6],
                                          CCLabelBMFont* (&names)[4], CCSprite* (&icons)[4])
{
    static const char* const kParamNames[] = {"_ccbLabelHp",  "_ccbLabelMp",  "_ccbLabelAtk",
                                              "_ccbLabelDef", "_ccbLabelSpd", "_ccbLabelInt"};
    static const char* const kNames[] = {"_ccbLabelTokugi1", "_ccbLabelTokugi2", "_ccbLabelTokugi3",
                                         "_ccbLabelTokugi4"};
    static const char* const kIconNames[] = {"_ccbLabelTokugiIcon1", "_ccbLabelTokugiIcon2", "_ccbLabelTokugiIcon3",
                                             "_ccbLabelTokugiIcon4"};
    for (int i = 0; i < 6; ++i) {
        slots.push_back(boundMember(kParamNames[i], params[i]));
    }
    for (int i = 0; i < 4; ++i) {
        slots.push_back(boundMember(kNames[i], names[i]));
        slots.push_back(boundMember(kIconNames[i], icons[i]));
    }
}

void PopStatusPart::setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

void PopStatusPart::setNumber(CCLabelBMFont* label, int value)
{
    setText(label, std::to_string(value));
}

void PopStatusPart::replaceChild(CCNode* holder, int tag, CCNode* node)
{
    if (!holder) {
        return;
    }
    if (holder->getChildByTag(tag)) {
        holder->removeChildByTag(tag, true);
    }
    if (node) {
        holder->addChild(node, 0, tag);
    }
}

std::string PopStatusPart::messageLabel(const char* key)
{
    MessageManager messages;
    CCString* text = messages.getMessageLabelValue(key);
    return text ? text->getCString() : "";
}

std::string PopStatusPart::getTokugiName(int skillId)
{
    if (skillId <= 0) {
        return "";
    }
    return SkillManager::sharedSkillManager()->getSkillParam(skillId).master.skill_name;
}

bool PopStatusPart::setSkillIcon(CCSprite* icon, int skillId)
{
    MasterSkillData skill;
    if (!KvMasterDataManager::sharedMasterDataManager()->getSkillData(skillId, &skill)) {
        if (icon) {
            icon->setVisible(false);
        }
        return false;
    }
    if (icon) {
        const int color = SkillManager::sharedSkillManager()->getSkillParam(skillId).iconNo;
        const std::string picture = "images/layout/icon_tokugi_" + std::to_string(color) + ".png";
        icon->setTexture(CCTextureCache::sharedTextureCache()->addImage(picture.c_str()));
        icon->setVisible(true);
    }
    return true;
}

bool PopStatusPart::fillSkillLines(CCLabelBMFont* const names[4], CCSprite* const icons[4], MonsterParameter& monster)
{
    const int skills[4] = {monster.getSkill1(), monster.getSkill2(), monster.getSkill3(), monster.getSkill4()};
    bool anyFound = false;
    for (int i = 0; i < 4; ++i) {
        setText(names[i], getTokugiName(skills[i]));
        anyFound = setSkillIcon(icons[i], skills[i]) || anyFound;
    }
    return anyFound;
}

void PopStatusPart::setLevelText(CCLabelBMFont* label, MonsterParameter& monster, const char* maxKey)
{
    if (!label) {
        return;
    }
    const bool atMax = monster.getLevel() == monster.getMaxLevel();
    setText(label, atMax ? std::string(CCLocalizedString(maxKey, "")) : std::to_string(monster.getLevel()));
    label->setColor(atMax ? ccColor3B{255, 255, 0} : ccColor3B{255, 255, 255});
}

std::string PopStatusPart::nameOf(MonsterParameter& monster)
{
    CCString* name = monster.getName();
    return name ? name->getCString() : "";
}

std::string PopStatusPart::familyPicture(int targetSelectType)
{
    if (targetSelectType == 0) {
        return "images/icon/status/family_all.png";
    }
    if (targetSelectType >= 1 && targetSelectType <= 9) {
        return "images/icon/status/family_" + std::to_string(targetSelectType) + ".png";
    }
    return "";
}

bool PopStatusPart::setFamilyIcon(CCSprite* icon, int targetSelectType)
{
    const std::string picture = familyPicture(targetSelectType);
    if (picture.empty()) {
        return false;
    }
    CCSprite* source = CCSprite::create(picture.c_str());
    if (icon && source) {
        icon->setDisplayFrame(source->displayFrame());
    }
    return true;
}

bool PopStatusPart::readLeaderSkill(int serialId, MasterLeaderSkillData* out)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterMonsterData monster;
    return master->getMonsterData(serialId, &monster) && master->getLeaderSkillData(monster.leader_skill, out);
}

CCNode* PopStatusPart::addCursorTo(CCNode* button, const CCSize& size, int zOrder, int tag)
{
    CCBTutorialNavigateCursor* cursor = button ? CCBTutorialNavigateCursor::readObjFile() : nullptr;
    if (!cursor) {
        return nullptr;
    }
    button->addChild(cursor, zOrder, tag);
    cursor->setPosition(CCPoint(size.width / 2, size.height / 2));
    cursor->setCursolFrameSize(CCSize(size.width + 6, size.height + 6));
    return cursor;
}

void PopStatusPart::playSE(const char* cue)
{
    if (SceneServices::playSE) {
        SceneServices::playSE(cue);
    }
}

void PopStatusPart::playPopTimeline(const char* name)
{
    if (auto* manager = dynamic_cast<engine::CCBAnimationManager*>(getUserObject())) {
        manager->runAnimationsForSequenceNamed(name);
    }
}
