#include "ccb/sceneparts/CCBScenePartsTutorialPartyPanel.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/tutorial/CCBSceneTutorialParty.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"
#include "data/savemonsterdata.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

constexpr float kHpGaugeY = 22.f;
constexpr float kMpGaugeY = 5.f;
constexpr float kLevelY = -7.f;
constexpr int kMemberTextZOrder = 3;
constexpr int kCursorZOrder = 5;

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

// The status frame's HP gauge, MP gauge and level label of a place.
int statusTag(int position, int part) { return 100 * (position + 1) + part; }

CCNode* childAt(CCNode* parent, int index)
{
    if (!parent || index < 0 || index >= static_cast<int>(parent->getChildrenCount())) {
        return nullptr;
    }
    return static_cast<CCNode*>(parent->getChildren()->objectAtIndex(index));
}

} // namespace

CCBScenePartsTutorialPartyPanel::~CCBScenePartsTutorialPartyPanel() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsTutorialPartyPanel::boundMembers()
{
    return {
        boundMember("_ccbThumbnails", _ccbThumbnails),
        boundMember("_ccbStatusFrame", _ccbStatusFrame),
        boundMember("_ccbSkillFrame", _ccbSkillFrame),
        boundMember("_ccbLevels", _ccbLevels),
        boundMember("_ccbLabelPartyNumber", _ccbLabelPartyNumber),
        boundMember("_ccbSpriteLeft", _ccbSpriteLeft),
        boundMember("_ccbSpriteRight", _ccbSpriteRight),
        boundMember("_ccbMemberText1", _ccbMemberText[0]),
        boundMember("_ccbMemberText2", _ccbMemberText[1]),
        boundMember("_ccbMemberText3", _ccbMemberText[2]),
        boundMember("_ccbMemberText4", _ccbMemberText[3]),
        boundMember("_ccbMemberText5", _ccbMemberText[4]),
    };
}

bool CCBScenePartsTutorialPartyPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsTutorialPartyPanel::onEnter()
{
    CCNode::onEnter();
    auto* delegate = dynamic_cast<SpriteButtonDelegate*>(m_scene);
    if (_ccbSpriteLeft) {
        _ccbSpriteLeft->setDelegate(delegate);
        _ccbSpriteLeft->setTag(kTagLeftArrow);
    }
    if (_ccbSpriteRight) {
        _ccbSpriteRight->setDelegate(delegate);
        _ccbSpriteRight->setTag(kTagRightArrow);
    }
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (_ccbSkillFrame && (height == 480.f || height == 512.f)) {
        _ccbSkillFrame->setPositionY(_ccbSkillFrame->getPositionY() + (height == 480.f ? 9.f : 5.f));
    }
}

void CCBScenePartsTutorialPartyPanel::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneHandler::completedAnimationSequenceNamed(name);
}

CCSprite* CCBScenePartsTutorialPartyPanel::getMemberText(int position) const
{
    return position >= 0 && position < kPlaceCount ? _ccbMemberText[position] : nullptr;
}

void CCBScenePartsTutorialPartyPanel::init(const SavePartyData& party, int index, CCBSceneTutorialParty* scene)
{
    m_scene = scene;
    refresh(party);
    if (_ccbLabelPartyNumber) {
        _ccbLabelPartyNumber->setString(
            DataTextFormat::format(localized("CCBSCENEPARTSTUTORIALPARTYPANEL_24_0"), {int64_t{index + 1}}).c_str());
    }
}

void CCBScenePartsTutorialPartyPanel::refresh(const SavePartyData& party)
{
    if (!m_placesTagged) {
        // The file's thumbnails stand in place order; from now on each carries its place as tag.
        std::vector<CCNode*> thumbnails;
        for (int position = 0; position < kPlaceCount; ++position) {
            thumbnails.push_back(childAt(_ccbThumbnails, position));
        }
        for (int position = 0; position < kPlaceCount; ++position) {
            if (thumbnails[position]) {
                thumbnails[position]->setTag(position);
            }
        }
        m_placesTagged = true;
    }
    for (int position = 0; position < kPlaceCount; ++position) {
        const int id = party.place(position);
        if (id == -1) {
            showEmpty(position);
        } else {
            showMember(position, id);
        }
    }
    show(_ccbSpriteLeft, false);
    show(_ccbSpriteRight, false);
}

void CCBScenePartsTutorialPartyPanel::placeThumbnail(int position, CCNode* icon)
{
    CCNode* old = _ccbThumbnails ? _ccbThumbnails->getChildByTag(position) : nullptr;
    if (!icon || !_ccbThumbnails) {
        return;
    }
    icon->setPosition(old ? old->getPosition() : CCPoint());
    if (old) {
        old->removeFromParentAndCleanup(true);
    }
    _ccbThumbnails->addChild(icon, 0, position);
}

void CCBScenePartsTutorialPartyPanel::removeStatus(int position)
{
    for (int part = 0; part < 3 && _ccbStatusFrame; ++part) {
        _ccbStatusFrame->removeChildByTag(statusTag(position, part), true);
    }
}

void CCBScenePartsTutorialPartyPanel::showMember(int position, int inventoryId)
{
    savemonsterdata monster;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &monster);
    const bool atMax = monster.lv == KvCommon::getRealMaxLevel(monster);
    const bool leader = position == 0;

    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false);
    if (icon) {
        icon->setDelegate(m_scene);
    }
    placeThumbnail(position, icon);
    if (auto* level = dynamic_cast<CCLabelBMFont*>(childAt(_ccbLevels, position))) {
        char text[32];
        std::snprintf(text, sizeof text, "Lv:%d", monster.lv);
        level->setString(atMax ? localized(leader ? "CCBSCENEPARTSTUTORIALPARTYPANEL_194_0"
                                                  : "CCBSCENEPARTSTUTORIALPARTYPANEL_259_0")
                                     .c_str()
                               : text);
        level->setVisible(true);
    }
    removeStatus(position);
    if (_ccbStatusFrame) {
        CCNode* placed = _ccbThumbnails ? _ccbThumbnails->getChildByTag(position) : nullptr;
        const float x = placed ? placed->getPositionX() : 0.f;
        CCSpriteGage* hp = CCSpriteGage::create();
        hp->initHP(monster.max_hp, false, false);
        hp->setPosition(CCPoint(x, kHpGaugeY));
        _ccbStatusFrame->addChild(hp, 0, statusTag(position, 0));
        CCSpriteGage* mp = CCSpriteGage::create();
        mp->initMP(monster.max_mp);
        mp->setPosition(CCPoint(x, kMpGaugeY));
        _ccbStatusFrame->addChild(mp, 0, statusTag(position, 1));
        char text[32];
        std::snprintf(text, sizeof text, monster.lv < 10 ? "Lv:%3d" : "Lv:%2d", monster.lv);
        const std::string line = atMax ? localized(leader ? "CCBSCENEPARTSTUTORIALPARTYPANEL_219_0"
                                                          : "CCBSCENEPARTSTUTORIALPARTYPANEL_283_0")
                                       : std::string(text);
        CCLabelBMFont* label = CCLabelBMFont::create(line.c_str(), localized("LANGUAGEFONT_S").c_str());
        if (atMax) {
            label->setColor(ccYELLOW);
        }
        label->setPosition(CCPoint(x, kLevelY));
        _ccbStatusFrame->addChild(label, 0, statusTag(position, 2));
    }
    show(getMemberText(position), false);
}

void CCBScenePartsTutorialPartyPanel::showEmpty(int position)
{
    if (CCSprite* text = getMemberText(position)) {
        text->setVisible(true);
        text->setZOrder(kMemberTextZOrder);
    }
    show(childAt(_ccbLevels, position), false);
    removeStatus(position);
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithEmptyFile();
    if (icon) {
        icon->setNewEnabled(false);
        icon->setFavoriteEnabled(false);
    }
    placeThumbnail(position, icon);
}

void CCBScenePartsTutorialPartyPanel::addNavigationCursol(int position)
{
    CCNode* thumbnail = _ccbThumbnails ? _ccbThumbnails->getChildByTag(position) : nullptr;
    CCBTutorialNavigateCursor* cursor = thumbnail ? CCBTutorialNavigateCursor::readObjFile() : nullptr;
    if (!cursor) {
        return;
    }
    CCPoint place = thumbnail->getPosition() + _ccbThumbnails->getPosition();
    if (_ccbStatusFrame) {
        place = place + _ccbStatusFrame->getPosition();
    }
    cursor->setPosition(place + CCPoint(-0.78f, 0.84f));
    const CCSize size = thumbnail->getContentSize();
    cursor->setCursolFrameSize(CCSize(size.width + 6.f, size.height + 6.f));
    addChild(cursor, kCursorZOrder);
}

void CCBScenePartsTutorialPartyPanel::setEnabledChangeParty(bool enabled)
{
    for (CCSpriteButtonBase* arrow : {_ccbSpriteLeft, _ccbSpriteRight}) {
        if (arrow) {
            arrow->setTapEnable(enabled);
            arrow->setVisible(enabled);
        }
    }
}
