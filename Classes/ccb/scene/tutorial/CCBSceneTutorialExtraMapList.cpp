#include "ccb/scene/tutorial/CCBSceneTutorialExtraMapList.h"

#include <vector>

#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scene/tutorial/TutorialMapLeave.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListExtraMap.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterQuestData.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kHelperScene = "CCBSceneTutorialQuestFriendsHelp.ccbi";
constexpr int kListKind = 900;
constexpr int kTutorialExtraMapListCaptionIcon = 29;
constexpr float kCursorMargin = 6.f;
constexpr float kNarrowIcon = 200.f;
constexpr int kRaisedZ = 100;

int intOf(CCObject* object, const char* key)
{
    auto* data = dynamic_cast<CCDictionary*>(object);
    auto* value = data ? dynamic_cast<CCInteger*>(data->objectForKey(key)) : nullptr;
    return value ? value->getValue() : 0;
}

} // namespace

CCBSceneTutorialExtraMapList::~CCBSceneTutorialExtraMapList()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    CC_SAFE_RELEASE(_ccbFooterTutorial);
}

BoundMembers CCBSceneTutorialExtraMapList::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_scrollView", _scrollView),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
    };
}

bool CCBSceneTutorialExtraMapList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

CCNode* CCBSceneTutorialExtraMapList::getScrollView() { return m_mapList; }

void CCBSceneTutorialExtraMapList::onEnter()
{
    CCBSceneIconList::onEnter();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->registerObserver(this,
                                             callfuncO_selector(CCBSceneTutorialExtraMapList::pressedFooterMenu));
        _ccbFooterTutorial->setMarqueeText("MS_F_COINSHOP");
        _ccbFooterTutorial->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_72_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
        _ccbCaption->setCaptionIcon(kTutorialExtraMapListCaptionIcon);
    }
    if (_scrollView && !m_mapList) {
        m_mapList = CCBScenePartsListExtraMap::create();
        _scrollView->addChild(m_mapList, 0);
        m_mapList->setDirection(kCCScrollViewDirectionVertical);
        m_mapList->setViewSize(_scrollView->getContentSize());
        m_mapList->initList(this, false, 0, kListKind);
        // Raising an icon reorders the list's children: pick the icons first.
        std::vector<CCNode*> once;
        if (CCArray* icons = m_mapList->getThumbnailList()) {
            for (CCObject* object : *icons) {
                auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(object);
                if (icon && intOf(icon->getUserObject(), "mapCount") == 1) {
                    once.push_back(icon);
                }
            }
        }
        for (CCNode* icon : once) {
            addNavigateCursor(icon);
        }
    }
    if (_ccbLabelHaveCnt) {
        SavePlayerData player;
        save()->initPlayerData(&player);
        save()->getPlayerData(&player);
        _ccbLabelHaveCnt->setString(
            DataTextFormat::format("%d/%d", {int64_t{save()->getExtraQuestDataNum()}, int64_t{player.boxMapMax}})
                .c_str());
    }
}

void CCBSceneTutorialExtraMapList::onExit()
{
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void CCBSceneTutorialExtraMapList::addNavigateCursor(CCNode* icon)
{
    CCBTutorialNavigateCursor* cursor = icon ? CCBTutorialNavigateCursor::readObjFile() : nullptr;
    if (!cursor) {
        return;
    }
    const CCSize size = icon->getContentSize();
    cursor->setCursolFrameSize(CCSize(size.width + kCursorMargin, size.height + kCursorMargin));
    cursor->setPosition(CCPoint(size.width / 2, size.height / 2));
    cursor->setArrowRotation(180.f);
    icon->addChild(cursor, 0, kCursorTag);
    if (size.width < kNarrowIcon) {
        icon->setZOrder(kRaisedZ);
    }
}

void CCBSceneTutorialExtraMapList::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || m_leaving || !m_mapList || !m_mapList->isTouchEnabled() || m_mapList->getTouchLockFlag() ||
        m_mapList->getMoveFlag()) {
        return;
    }
    playSE("se_00001");
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    const int questId = intOf(icon->getUserObject(), "questId");
    MasterQuestData quest;
    if (!KvMasterDataManager::sharedMasterDataManager()->getQuestData(questId, &quest)) {
        CCMessageBox(CCLocalizedString("CCBSCENETUTORIALEXTRAMAPLIST_312_0", ""), "MasterData Error");
        return;
    }
    info.area = quest.area_id;
    info.quest = questId;
    info.selectFriend = 0;
    info.extraInventryId = icon->getInventoryId();
    if (CCArray* icons = m_mapList->getThumbnailList()) {
        for (CCObject* object : *icons) {
            auto* other = dynamic_cast<CCNode*>(object);
            if (other && intOf(other->getUserObject(), "mapCount") != 0) {
                other->removeChildByTag(kCursorTag, true);
            }
        }
    }
    save()->setQuestInfoData(&info);
    pressedTop(nullptr, 0);
}

void CCBSceneTutorialExtraMapList::pressedTop(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    setSeneOut(kHelperScene);
}

void CCBSceneTutorialExtraMapList::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSeneOut("CCBSceneShop.ccbi");
}

void CCBSceneTutorialExtraMapList::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        setSeneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneTutorialExtraMapList::setSeneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    tutorialmapleave::playOut(m_nextSceneName, _ccbFooterTutorial, getAnimationManager());
}

void CCBSceneTutorialExtraMapList::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    tutorialmapleave::timelineEnded(name ? name : "", m_nextSceneName, _ccbFooterTutorial);
}
