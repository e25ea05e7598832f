#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "engine/core/CCProtocols.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteQuestDial.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsQuestMenu::kFile = "interface/sceneparts/CCBScenePartsQuestMenu.ccbi";

namespace {

void setLabel(CCNode* node, const std::string& text)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(text.c_str());
    }
}

void setColour(CCNode* node, unsigned char level)
{
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) {
        rgba->setColor(ccc3(level, level, level));
    }
}

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void moveX(CCNode* node, float dx)
{
    if (node) {
        node->setPositionX(node->getPositionX() + dx);
    }
}

std::string localizedFormat(const char* key, int value)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), {int64_t{value}});
}

// One picture per decimal digit, most significant first; none for 0 or below.
void appendDigits(std::vector<CCSprite*>& sprites, int number)
{
    std::string digits = number > 0 ? std::to_string(number) : "";
    for (char digit : digits) {
        char file[64];
        std::snprintf(file, sizeof file, "images/layout/dial_num_%d.png", digit - '0');
        if (CCSprite* sprite = CCSprite::create(file)) {
            sprites.push_back(sprite);
        }
    }
}

} // namespace

CCBScenePartsQuestMenu::~CCBScenePartsQuestMenu() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsQuestMenu::boundMembers()
{
    return {
        boundMember("_offsetNode", _offsetNode),
        boundMember("_ccbLargeNode", _ccbLargeNode),
        boundMember("_ccbSmallNode", _ccbSmallNode),
        boundMember("_ccbMissionIcon2First", _ccbMissionIcon2First),
        boundMember("_ccbMissionIcon2Second", _ccbMissionIcon2Second),
        boundMember("_ccbMissionIcon3First", _ccbMissionIcon3First),
        boundMember("_ccbMissionIcon3Second", _ccbMissionIcon3Second),
        boundMember("_ccbMissionIcon3Third", _ccbMissionIcon3Third),
        boundMember("_ccbMissionIconLock", _ccbMissionIconLock),
    };
}

bool CCBScenePartsQuestMenu::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsQuestMenu::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    runAnimationDefaultTimeline();
    m_animating = true;
}

void CCBScenePartsQuestMenu::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    m_animating = false;
}

CCNode* CCBScenePartsQuestMenu::large(int tag) const
{
    return _ccbLargeNode ? _ccbLargeNode->getChildByTag(tag) : nullptr;
}

void CCBScenePartsQuestMenu::setSelect(bool selected)
{
    show(_ccbLargeNode, selected);
    show(_ccbSmallNode, !selected);
    m_selected = selected;
}

void CCBScenePartsQuestMenu::setMenuScale(float scale)
{
    if (_offsetNode) {
        _offsetNode->setScale(scale);
    }
}

void CCBScenePartsQuestMenu::runAnimationDefaultTimeline()
{
    runTimeline("Default Timeline");
}

void CCBScenePartsQuestMenu::runAnimationMenuIn()
{
    runTimeline("SceneIn");
    m_animating = true;
}

void CCBScenePartsQuestMenu::runAnimationMenuOut()
{
    runTimeline("SceneOut");
    m_animating = true;
}

void CCBScenePartsQuestMenu::setBaseTexture(const std::string& largeName, const std::string& smallName)
{
    const std::string largeFile = "images/layout/" + largeName + "_l.png";
    const std::string smallFile = "images/layout/" + smallName + "_s.png";
    iconpictures::setWholePicture(dynamic_cast<CCSprite*>(large(kTagDial)), largeFile);
    CCNode* smallPicture = nullptr;
    if (_ccbSmallNode && _ccbSmallNode->getChildrenCount() > 0) {
        smallPicture = dynamic_cast<CCNode*>(_ccbSmallNode->getChildren()->objectAtIndex(0));
    }
    iconpictures::setWholePicture(dynamic_cast<CCSprite*>(smallPicture), smallFile);
}

void CCBScenePartsQuestMenu::clearMissionIcon()
{
    for (int tag = kTagTwoMissionFirst; tag < kTagThreeMissionFirst + 3; ++tag) {
        show(large(tag), false);
    }
}

void CCBScenePartsQuestMenu::setMissionIcons(int firstTag, const std::vector<std::string>& names)
{
    int tag = firstTag;
    for (const std::string& name : names) {
        CCNode* icon = large(tag++);
        iconpictures::setWholePicture(dynamic_cast<CCSprite*>(icon), "images/layout/" + name + ".png");
        show(icon, true);
    }
}

void CCBScenePartsQuestMenu::setTwoMissionTexture(const std::string& first, const std::string& second)
{
    setMissionIcons(kTagTwoMissionFirst, {first, second});
}

void CCBScenePartsQuestMenu::setThreeMissionTexture(const std::string& first, const std::string& second,
                                                    const std::string& third)
{
    setMissionIcons(kTagThreeMissionFirst, {first, second, third});
}

void CCBScenePartsQuestMenu::setMenuText(const std::string& text)
{
    setLabel(large(kTagName), text);
    // The small face's name is its second child.
    if (_ccbSmallNode && _ccbSmallNode->getChildrenCount() > 1) {
        setLabel(dynamic_cast<CCNode*>(_ccbSmallNode->getChildren()->objectAtIndex(1)), text);
    }
    m_menuText = text;
}

void CCBScenePartsQuestMenu::setNewVisible(bool visible) { show(large(kTagNew), visible); }

void CCBScenePartsQuestMenu::setClearVisible(bool visible) { show(large(kTagClear), visible); }

void CCBScenePartsQuestMenu::setCampaignText(const std::string& text)
{
    CCNode* label = large(kTagCampaign);
    if (!label) {
        return;
    }
    setLabel(label, text);
    label->setPositionX(std::trunc(label->getPositionX()) + 10.f);
    label->setVisible(true);
}

void CCBScenePartsQuestMenu::setDifficult(int difficulty)
{
    CCNode* label = large(kTagDifficult);
    setLabel(label, localizedFormat("CCBSCENEPARTSQUESTMENU_442_0", difficulty));
    show(label, true);
}

void CCBScenePartsQuestMenu::setUseStamina(int stamina)
{
    CCNode* label = large(kTagStamina);
    setLabel(label, localizedFormat("CCBSCENEPARTSQUESTMENU_452_0", stamina));
    show(label, true);
}

void CCBScenePartsQuestMenu::setSpriteTouchEnable(bool enable)
{
    if (auto* dial = dynamic_cast<CCSpriteQuestDial*>(large(kTagDial))) {
        dial->m_bTouchAccept = enable;
    }
}

void CCBScenePartsQuestMenu::setDelegate(SpriteQuestDialDelegate* delegate)
{
    if (auto* dial = dynamic_cast<CCSpriteQuestDial*>(large(kTagDial))) {
        dial->setDelegate(delegate);
    }
}

void CCBScenePartsQuestMenu::colourTicketTexts(unsigned char level)
{
    setColour(large(kTagName), level);
    setColour(large(kTagDifficult), level);
}

void CCBScenePartsQuestMenu::setMenuTextTicketQuest() { colourTicketTexts(166); }

void CCBScenePartsQuestMenu::setMenuTextTicketQuestOpen(const std::string& text)
{
    colourTicketTexts(255);
    setLabel(large(kTagCampaign), text);
}

void CCBScenePartsQuestMenu::setMenuLockTicketQuest(bool open)
{
    CCNode* lock = large(kTagLock);
    if (!lock) {
        return;
    }
    CCNode* name = large(kTagName);
    const float before = name ? name->getPositionX() : 0.f;
    const bool wasLocked = lock->isVisible();
    lock->setVisible(!open);
    if (!open) {
        if (CCNode* clear = large(kTagClear)) {
            _ccbLargeNode->reorderChild(clear, lock->getZOrder() + 1);
        }
        moveX(name, kLockShift);
    }
    if (wasLocked && name) {
        name->setPositionX(before - kLockShift);
    }
}

void CCBScenePartsQuestMenu::setNoText(bool questRow, int areaNo, int questNo)
{
    std::vector<CCSprite*> sprites;
    if (!questRow) {
        if (areaNo != -1) {
            appendDigits(sprites, areaNo);
        }
    } else if (areaNo == -1) {
        if (questNo != -1) {
            appendDigits(sprites, questNo);
        }
    } else if (questNo == -1) {
        appendDigits(sprites, areaNo);
    } else {
        appendDigits(sprites, areaNo);
        if (CCSprite* separator = CCSprite::create("images/layout/dial_num.png")) {
            sprites.push_back(separator);
        }
        appendDigits(sprites, questNo);
    }
    CCNode* holder = large(kTagNumber);
    if (sprites.empty() || !holder) {
        return;
    }
    if (!questRow) {
        moveX(holder, -5.f);
    }
    float x = 0.f;
    for (CCSprite* sprite : sprites) {
        sprite->setAnchorPoint(CCPoint(0.f, 0.5f));
        sprite->setPosition(CCPoint(x, 0.f));
        holder->addChild(sprite);
        x += sprite->getContentSize().width;
    }
    moveX(large(kTagName), x);
}
