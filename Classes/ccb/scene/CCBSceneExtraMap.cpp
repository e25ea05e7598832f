#include "ccb/scene/CCBSceneExtraMap.h"

#include <string>

#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "data/BadgeData.h"

using namespace engine;

namespace {

constexpr int kExtraMapCaptionIcon = 10;
const char* const kTargets[] = {"CCBSceneGacha.ccbi", "CCBSceneExtraMapList.ccbi"};

} // namespace

CCBSceneExtraMap::~CCBSceneExtraMap() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneExtraMap::boundMembers()
{
    return {
        boundMember("_ccbButtonNode", _ccbButtonNode),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbGachaButton", _ccbGachaButton),
        boundMember("_ccbQuestButton", _ccbQuestButton),
        boundMember("_ccbFukubikiCount", _ccbFukubikiCount),
    };
}

bool CCBSceneExtraMap::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneExtraMap::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneExtraMap::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_COINSHOP");
        _ccbFooter->setAnimation(3);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_71_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kExtraMapCaptionIcon);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneExtraMap::pressedBack), nullptr, nullptr);
    }
    CCBScenePartsButtonBig* buttons[] = {_ccbGachaButton, _ccbQuestButton};
    for (int tag = 0; tag < 2; ++tag) {
        if (buttons[tag]) {
            buttons[tag]->setDelegate(this);
            buttons[tag]->setUserTag(tag);
        }
    }
    const int freeDraws = BadgeData::getFriendGachaCount();
    if (_ccbFukubikiCount && freeDraws > 0) {
        _ccbFukubikiCount->setNumberString(std::to_string(freeDraws));
    }
}

void CCBSceneExtraMap::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneExtraMap::setFooterMenuEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneExtraMap::pressedListButton(CCBScenePartsListButton* button)
{
    if (!button || button->getUserTag() < 0 || button->getUserTag() > 1) {
        return;
    }
    playSE("se_00001");
    setSceneOut(kTargets[button->getUserTag()]);
}

void CCBSceneExtraMap::pressedBack(CCObject* sender)
{
    (void)sender;
    playSE("se_00003");
    setSceneOut("CCBSceneMyPage.ccbi");
}

void CCBSceneExtraMap::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneExtraMap::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneExtraMap::setSceneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    setFooterMenuEnabled(false);
    m_nextSceneName = file ? file : "";
    runSceneOut(m_nextSceneName, _ccbCaption);
}

void CCBSceneExtraMap::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest" || timeline == "SceneInShop") {
        setFooterMenuEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneOutExtraMap") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), "SceneOutExtraMap", nullptr);
    }
}
