#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"

#include <cstring>

#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CriManager.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCNotificationCenter.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

const char* const kFooterNotification = "pressedFooterMenu";
const char* const kTabSound = "se_00121";
const float kBandWidth = 320.f;
const float kBandHeight = 80.f;
// The tabs' buttons in tab order.
const char* const kButtonNames[CCBScenePartsTutorialFooter::kTabCount] = {
    "_ccbButtonMypage", "_ccbButtonQuest", "_ccbButtonMonster", "_ccbButtonShop", "_ccbButtonFriends", "_ccbButtonEtc",
};

} // namespace

CCBScenePartsTutorialFooter::~CCBScenePartsTutorialFooter()
{
    if (m_observer) {
        CCBSceneHandler::logBindingError(__FILE__, "~CCBScenePartsTutorialFooter", __LINE__);
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(m_observer, kFooterNotification);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsTutorialFooter::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbMenu", _ccbMenu),
        boundMember("_ccbAnimations", _ccbAnimations),
        boundMember("_ccbNodeMarqueeNode", _ccbNodeMarqueeNode),
        boundMember("_ccbNodeMarqueeStart", _ccbNodeMarqueeStart),
        boundMember("_ccbNodeMarqueeEnd", _ccbNodeMarqueeEnd),
    };
    addBoundMembers(table, kButtonNames, m_buttons);
    return table;
}

SEL_MenuHandler CCBScenePartsTutorialFooter::onResolveCCBCCMenuItemSelector(CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedMypage:", CCBScenePartsTutorialFooter::pressedMypage);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedQuest:", CCBScenePartsTutorialFooter::pressedQuest);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedMonster:", CCBScenePartsTutorialFooter::pressedMonster);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedGacha:", CCBScenePartsTutorialFooter::pressedGacha);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedShop:", CCBScenePartsTutorialFooter::pressedShop);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedFriends:", CCBScenePartsTutorialFooter::pressedFriends);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedEtc:", CCBScenePartsTutorialFooter::pressedEtc);
    return CCBSceneHandler::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

SEL_CCControlHandler CCBScenePartsTutorialFooter::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    if (pTarget == this && std::strcmp(pSelectorName, "pressedMypage:") == 0) {
        return cccontrol_selector(CCBScenePartsTutorialFooter::pressedMypageControl);
    }
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBScenePartsTutorialFooter::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsTutorialFooter::onEnter()
{
    CCNode::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -1, true);
}

void CCBScenePartsTutorialFooter::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNode::onExit();
}

bool CCBScenePartsTutorialFooter::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)event;
    const CCPoint p = touch->getLocation();
    return p.x >= 0.f && p.x <= kBandWidth && p.y >= 0.f && p.y <= kBandHeight;
}

void CCBScenePartsTutorialFooter::setMenuItemEnabled(bool enabled)
{
    m_menuEnabled = enabled;
    if (_ccbMenu) {
        _ccbMenu->setEnabled(enabled);
    }
    if (!enabled) {
        for (CCMenuItem* button : m_buttons) {
            if (button) {
                button->setEnabled(false);
            }
        }
    }
}

CCMenuItem* CCBScenePartsTutorialFooter::getButton(int tab) const
{
    return tab >= 1 && tab <= kTabCount ? m_buttons[tab - 1] : nullptr;
}

void CCBScenePartsTutorialFooter::setAnimation(int tab)
{
    if (!_ccbAnimations) {
        return;
    }
    for (int i = 1; i <= kTabCount; ++i) {
        if (CCNode* highlight = _ccbAnimations->getChildByTag(i)) {
            highlight->setVisible(false);
        }
    }
    if (CCNode* highlight = _ccbAnimations->getChildByTag(tab)) {
        highlight->setVisible(true);
    }
}

void CCBScenePartsTutorialFooter::setNavigationCursol(int tab)
{
    CCNode* highlight = _ccbAnimations ? _ccbAnimations->getChildByTag(tab) : nullptr;
    if (!highlight) {
        return;
    }
    CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile();
    if (!cursor) {
        return;
    }
    const CCPoint at = highlight->getPosition();
    const CCSize size = highlight->getContentSize();
    cursor->setPosition(CCPoint(at.x - 1.f, at.y + 2.f));
    cursor->setCursolFrameSize(CCSize(size.width + 4.f, size.height + 2.f));
    addChild(cursor);
    Log::writef(LogLevel::Info, "tutorial", "footer cursor on tab %d", tab);
}

void CCBScenePartsTutorialFooter::setMarqueeText(const char* key)
{
    ccColor3B white;
    white.r = white.g = white.b = 255;
    CCBScenePartsFooter::playMarquee(_ccbNodeMarqueeNode, _ccbNodeMarqueeStart, _ccbNodeMarqueeEnd, key, white);
}

void CCBScenePartsTutorialFooter::registerObserver(CCObject* target, SEL_CallFuncO handler)
{
    if (m_observer || !target) {
        return;
    }
    CCNotificationCenter::sharedNotificationCenter()->addObserver(target, handler, kFooterNotification, nullptr);
    m_observer = target;
}

void CCBScenePartsTutorialFooter::unregisterObserver(CCObject* target)
{
    if (!m_observer || target != m_observer) {
        return;
    }
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(m_observer, kFooterNotification);
    m_observer = nullptr;
}

void CCBScenePartsTutorialFooter::pressedMypage(CCObject*) { press("CCBSceneMyPage.ccbi", nullptr, true); }
void CCBScenePartsTutorialFooter::pressedMypageControl(CCObject*, unsigned int)
{
    press("CCBSceneMyPage.ccbi", nullptr, true);
}
void CCBScenePartsTutorialFooter::pressedQuest(CCObject*) { press("CCBSceneTutorialQuest.ccbi", nullptr, true); }
void CCBScenePartsTutorialFooter::pressedMonster(CCObject*)
{
    press("CCBSceneTutorialMonster.ccbi", "SceneIn", true);
}
void CCBScenePartsTutorialFooter::pressedGacha(CCObject*) { press("CCBSceneTutorialExtraMap.ccbi", nullptr, true); }
void CCBScenePartsTutorialFooter::pressedShop(CCObject*) { press("CCBSceneTutorialShop.ccbi", nullptr, false); }
void CCBScenePartsTutorialFooter::pressedFriends(CCObject*)
{
    press("pvp/CCBScenePvpTrialMenu.ccbi", nullptr, true);
}
void CCBScenePartsTutorialFooter::pressedEtc(CCObject*) { press("CCBSceneEtc.ccbi", nullptr, true); }

void CCBScenePartsTutorialFooter::press(const char* file, const char* timeline, bool open)
{
    if (CriManager::sharedCriManager()->playingME()) {
        return;
    }
    if (m_menuEnabled) {
        SceneServices::playSE(kTabSound);
        CCNotificationCenter::sharedNotificationCenter()->postNotification(
            kFooterNotification, reinterpret_cast<CCObject*>(const_cast<char*>(file)));
    }
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    if (open) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, timeline, nullptr);
    }
}
