#include "ccb/sceneparts/CCBScenePartsFooter.h"

#include <cstring>
#include <string>

#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpReplayInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/BadgeData.h"
#include "data/KvHttpClient.h"
#include "data/MessageManager.h"
#include "engine/actions/CCActions.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCNotificationCenter.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

const char* const kFooterNotification = "pressedFooterMenu";
const char* const kTabSound = "se_00121";
constexpr float kMarqueeEntrySeconds = 0.5f;
constexpr float kMarqueeEntryRate = 0.5f;
constexpr float kMarqueePauseSeconds = 2.f;
constexpr float kMarqueePointsPerSecond = 38.4f;

struct TabTarget {
    const char* file;
    const char* timeline;
};
const TabTarget kTargets[CCBScenePartsFooter::kTabCount] = {
    {"CCBSceneMyPage.ccbi", nullptr}, {"CCBSceneQuest.ccbi", nullptr},
    {"CCBSceneMonster.ccbi", "SceneIn"}, {"CCBSceneShop.ccbi", nullptr},
    {"pvp/CCBScenePvpTrialMenu.ccbi", nullptr}, {"CCBSceneEtc.ccbi", nullptr},
};

// The tabs' buttons and badges in tab order.
const char* const kButtonNames[CCBScenePartsFooter::kTabCount] = {
    "_ccbButtonMypage", "_ccbButtonQuest", "_ccbButtonMonster", "_ccbButtonShop", "_ccbButtonFriends", "_ccbButtonEtc",
};
const char* const kCountNames[CCBScenePartsFooter::kTabCount] = {
    "_ccbMypageCount", "_ccbQuestCount", "_ccbMonsterCount", "_ccbShopCount", "_ccbFriendsCount", "_ccbEtcCount",
};

void dropMatchState()
{
    PvpSetupManager::deleteInstance();
    PvpRewardManager::deleteInstance();
    PvpGachaManager::deleteInstance();
    PvpRankLeagueInfoManager::deleteInstance();
}

void recreatePvpSetup()
{
    PvpSetupManager::deleteInstance();
    PvpSetupManager::createInstance();
}

} // namespace

CCBScenePartsFooter::~CCBScenePartsFooter()
{
    if (m_observer) {
        CCBSceneHandler::logBindingError(__FILE__, "~CCBScenePartsFooter", __LINE__);
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(m_observer, kFooterNotification);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsFooter::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbMenu", _ccbMenu),
        boundMember("_ccbNodeMarqueeNode", _ccbNodeMarqueeNode),
        boundMember("_ccbNodeMarqueeStart", _ccbNodeMarqueeStart),
        boundMember("_ccbNodeMarqueeEnd", _ccbNodeMarqueeEnd),
        boundMember("_ccbAnimations", _ccbAnimations),
    };
    addBoundMembers(table, kButtonNames, m_buttons);
    addBoundMembers(table, kCountNames, m_counts);
    return table;
}

SEL_MenuHandler CCBScenePartsFooter::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedMypage:", CCBScenePartsFooter::pressedMypage);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedQuest:", CCBScenePartsFooter::pressedQuest);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedMonster:", CCBScenePartsFooter::pressedMonster);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedShop:", CCBScenePartsFooter::pressedShop);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedFriends:", CCBScenePartsFooter::pressedPvp);
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedEtc:", CCBScenePartsFooter::pressedEtc);
    return CCBSceneHandler::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

SEL_CCControlHandler CCBScenePartsFooter::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    if (pTarget == this && std::strcmp(pSelectorName, "pressedMypage:") == 0) {
        return cccontrol_selector(CCBScenePartsFooter::pressedMypageControl);
    }
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBScenePartsFooter::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

int CCBScenePartsFooter::getSceneType() const
{
    const auto* scene = dynamic_cast<const CCBSceneLayer*>(getParent());
    return scene ? scene->getFooterTab() : -1;
}

void CCBScenePartsFooter::onEnter()
{
    CCNode::onEnter();
    m_sceneType = getSceneType();
    if (m_sceneType == -1) {
        setMenuItemEnabled(false);
    }
    createCount();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -1, true);
}

void CCBScenePartsFooter::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNode::onExit();
}

bool CCBScenePartsFooter::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    return isTouch(touch);
}

bool CCBScenePartsFooter::isTouch(CCTouch* touch) const
{
    const CCPoint p = touch->getLocation();
    const float width = static_cast<float>(static_cast<int>(CCEGLView::sharedOpenGLView()->getDesignResolutionSize().width));
    return p.x >= 0.f && p.x <= width && p.y >= 0.f && p.y <= kBandHeight;
}

void CCBScenePartsFooter::registerObserver(CCObject* observer, SEL_CallFuncO callback)
{
    if (m_observer || !observer) {
        return;
    }
    CCNotificationCenter::sharedNotificationCenter()->addObserver(observer, callback, kFooterNotification, nullptr);
    m_observer = observer;
}

void CCBScenePartsFooter::unregisterObserver(CCObject* observer)
{
    if (!m_observer || observer != m_observer) {
        return;
    }
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(m_observer, kFooterNotification);
    m_observer = nullptr;
}

void CCBScenePartsFooter::setMenuItemEnabled(bool enabled)
{
    if (_ccbMenu) {
        _ccbMenu->setTouchEnabled(enabled);
    }
    m_menuEnabled = enabled;
}

void CCBScenePartsFooter::setMenuItemEnabledForButton(bool enabled)
{
    setMenuItemEnabled(enabled);
    for (CCMenuItem* button : m_buttons) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void CCBScenePartsFooter::setEnabledTab(int tab, bool enabled)
{
    if (tab >= 0 && tab < kTabCount && m_buttons[tab]) {
        m_buttons[tab]->setEnabled(enabled);
    }
}

void CCBScenePartsFooter::setEnabledFooterAll(bool enabled)
{
    for (int tab = 0; tab < kTabCount; ++tab) {
        setEnabledTab(tab, enabled);
    }
}

void CCBScenePartsFooter::setEnabledFooterOnly(int tab)
{
    setMenuItemEnabled(true);
    for (int other = 0; other < kTabCount; ++other) {
        setEnabledTab(other, other == tab);
    }
}

bool CCBScenePartsFooter::isTabEnabled(int tab) const
{
    return tab >= 0 && tab < kTabCount && m_buttons[tab] && m_buttons[tab]->isEnabled();
}

void CCBScenePartsFooter::setMarqueeText(const char* key)
{
    ccColor3B white;
    white.r = white.g = white.b = 255;
    setMarqueeText(key, white);
}

void CCBScenePartsFooter::setMarqueeText(const char* key, const ccColor3B& color)
{
    m_marqueeKey = key ? key : "";
    playMarquee(_ccbNodeMarqueeNode, _ccbNodeMarqueeStart, _ccbNodeMarqueeEnd, key, color);
}

void CCBScenePartsFooter::playMarquee(CCNode* ticker, const CCNode* startNode, const CCNode* endNode,
                                      const char* key, const ccColor3B& color)
{
    if (!ticker) {
        return;
    }
    ticker->removeAllChildrenWithCleanup(true);
    ticker->stopAllActions();
    float width = 0.f;
    if (CCString* text = MessageManager().getValue(key)) {
        CCLabelBMFont* label = CCLabelBMFont::create(text->getCString(), CCLocalizedString("LANGUAGEFONT_M", nullptr));
        label->setColor(color);
        label->setAnchorPoint(CCPoint(0.f, 0.5f));
        label->setPosition(CCPoint(0.f, 2.f));
        ticker->addChild(label);
        width = label->getContentSize().width;
    }
    ticker->setContentSize(CCSize(width, 0.f));
    ticker->setAnchorPoint(CCPoint(0.f, 0.5f));
    const CCPoint start = startNode ? startNode->getPosition() : CCPoint();
    const CCPoint end = endNode ? endNode->getPosition() : CCPoint();
    const CCPoint out(end.x - width, end.y);
    ticker->setPosition(start);
    ticker->runAction(CCRepeatForever::create(CCSequence::create(
        CCEaseOut::create(CCMoveTo::create(kMarqueeEntrySeconds, end), kMarqueeEntryRate),
        CCDelayTime::create(kMarqueePauseSeconds), CCMoveTo::create(width / kMarqueePointsPerSecond, out),
        CCMoveTo::create(0.f, start), nullptr)));
}

void CCBScenePartsFooter::setAnimation(int tab)
{
    if (!_ccbAnimations) {
        return;
    }
    for (int i = 0; i < kTabCount; ++i) {
        if (CCNode* highlight = _ccbAnimations->getChildByTag(i + 1)) {
            highlight->setVisible(false);
        }
    }
    if (tab != -1) {
        if (CCNode* highlight = _ccbAnimations->getChildByTag(tab + 1)) {
            highlight->setVisible(true);
        }
    }
}

void CCBScenePartsFooter::createCount()
{
    for (int tab : {kMypage, kQuest, kPvp, kEtc}) {
        if (m_counts[tab]) {
            m_counts[tab]->setVisible(false);
        }
    }
    if (m_counts[kMonster]) {
        m_counts[kMonster]->setNumberString(std::to_string(BadgeData::getNewMonster()));
    }
    if (m_counts[kShop]) {
        m_counts[kShop]->setNumberString(std::to_string(BadgeData::getFriendGachaCount()));
    }
    if (m_counts[kPvp]) {
        m_counts[kPvp]->setNumberString(std::to_string(BadgeData::getNewFriendsCount()));
    }
}

void CCBScenePartsFooter::pressedMypage(CCObject*) { pressTab(kMypage); }
void CCBScenePartsFooter::pressedMypageControl(CCObject*, unsigned int) { pressTab(kMypage); }
void CCBScenePartsFooter::pressedQuest(CCObject*) { pressTab(kQuest); }
void CCBScenePartsFooter::pressedMonster(CCObject*) { pressTab(kMonster); }
void CCBScenePartsFooter::pressedShop(CCObject*) { pressTab(kShop); }
void CCBScenePartsFooter::pressedPvp(CCObject*) { pressTab(kPvp); }
void CCBScenePartsFooter::pressedEtc(CCObject*) { pressTab(kEtc); }

void CCBScenePartsFooter::pressTab(int tab)
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1 || CriManager::sharedCriManager()->playingME() ||
        !m_menuEnabled || m_sceneType == tab) {
        return;
    }
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    if (tab == kMonster) {
        dropMatchState();
        PvpActionInfoManager::deleteInstance();
        PvpCSLogManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpReplayInfoManager::deleteInstance();
    } else if (tab != kPvp) {
        dropMatchState();
    }
    SceneServices::playSE(kTabSound);
    if (tab == kPvp) {
        recreatePvpSetup();
    }
    setAnimation(tab);
    const TabTarget& target = kTargets[tab];
    CCNotificationCenter::sharedNotificationCenter()->postNotification(
        kFooterNotification, reinterpret_cast<CCObject*>(const_cast<char*>(target.file)));
    setMenuItemEnabled(false);
    if (m_observer) {
        return;
    }
    if (tab == kPvp) {
        recreatePvpSetup();
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(target.file, target.timeline, nullptr);
    setMenuItemEnabled(false);
}
