#include "ccb/scene/tutorial/CCBSceneTutorialQuestFriendsHelp.h"

#include <climits>
#include <cstdio>

#include "battle/BattleManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/tutorial/TutorialAreaMap.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHint.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "common/CriManager.h"
#include "data/DataManagers.h"
#include "data/FriendList.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "engine/core/CCEGLView.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

const char* const CCBSceneTutorialQuestFriendsHelp::kFile = "CCBSceneTutorialQuestFriendsHelp.ccbi";
std::vector<GuestUserData>& CCBSceneTutorialQuestFriendsHelp::m_GuestList = FriendList::tutorialHelpers;
int CCBSceneTutorialQuestFriendsHelp::keepSortTarget = 0;

namespace {

const char* const kDepartureFile = "CCBSceneTutorialQuestStart.ccbi";
constexpr int kNavigatedStep = 20;
constexpr int kTutorialQuestFriendsHelpCaptionIcon = 46;
constexpr int kSortListKind = 1;
constexpr int kPickedIconStyle = 2;

SavePlayerData player()
{
    SavePlayerData data;
    save()->getPlayerData(&data);
    return data;
}

int tutorialStep() { return player().tutorial; }

std::string tutorialText(const char* key)
{
    MessageManager messages;
    CCString* text = messages.getTutorialValue(key);
    return text ? std::string(text->getCString()) : std::string();
}

int dictInt(CCDictionary* dict, const char* key) { return friendrows::intValue(dict, key); }

void runPopTimeline(CCNode* pop, const char* name)
{
    if (auto* manager = pop ? dynamic_cast<CCBAnimationManager*>(pop->getUserObject()) : nullptr) {
        manager->runAnimationsForSequenceNamed(name);
    }
}

} // namespace

CCBSceneTutorialQuestFriendsHelp::~CCBSceneTutorialQuestFriendsHelp()
{
    dropDialog(m_noFriendsDialog);
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbFooterTutorial);
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
}

BoundMembers CCBSceneTutorialQuestFriendsHelp::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
        boundMember("_ccbScenePartsPopHelp", _ccbScenePartsPopHelp),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbPopHint", _ccbPopHint),
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_ccbLabel", _ccbLabel),
        boundMember("_ccbIconTap", _ccbIconTap),
    };
}

bool CCBSceneTutorialQuestFriendsHelp::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                 CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneButtonList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneTutorialQuestFriendsHelp::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                   const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneTutorialQuestFriendsHelp::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBSceneTutorialQuestFriendsHelp::pressedSort);
    return CCBSceneButtonList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCBScenePartsTutorialListFriendList* CCBSceneTutorialQuestFriendsHelp::getList() const
{
    return m_ccbScrollView ? dynamic_cast<CCBScenePartsTutorialListFriendList*>(m_ccbScrollView->getContainer())
                           : nullptr;
}

CCNode* CCBSceneTutorialQuestFriendsHelp::getScrollViewContainer() { return getList(); }

CCNode* CCBSceneTutorialQuestFriendsHelp::getNavigatorWindow() const
{
    return _ccbLabel ? _ccbLabel->getParent() : nullptr;
}

// ---- Entry and exit ----

void CCBSceneTutorialQuestFriendsHelp::onEnter()
{
    CCBSceneButtonList::onEnter();
    if (_ccbLabel) {
        _ccbLabel->setWidth(CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize().width * 220.f /
                            320.f);
    }
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    m_ready = false;
    m_leaving = false;
    SaveQuestInfoData quest;
    save()->getQuestInfoData(&quest);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->registerObserver(this,
                                             callfuncO_selector(CCBSceneTutorialQuestFriendsHelp::pressedFooterMenu));
        _ccbFooterTutorial->setMenuItemEnabled(false);
        _ccbFooterTutorial->setMarqueeText(quest.extraInventryId != -1 ? "MS_F_MAGICMAP_NOTICE"
                                                                       : "MS_F_TUTORIAL_QUEST_AREA");
    }
    if (CCBScenePartsTutorialListFriendList* list = getList()) {
        list->setDelegate(this);
    }
    if (_ccbScenePartsPopHelp) {
        _ccbScenePartsPopHelp->setDelegate(this);
        _ccbScenePartsPopHelp->setEnabled(false);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    m_nextTimelineName = "SceneIn";
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTutorialQuestFriendsHelp::pressedCaptionBack),
                                     menu_selector(CCBSceneTutorialQuestFriendsHelp::pressedCaptionSort), nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_63_0", ""));
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
        _ccbCaption->setSortEnabled(false);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setCaptionIcon(kTutorialQuestFriendsHelpCaptionIcon);
        _ccbCaption->sceneIn();
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setDelegate(this);
        CCSize view = m_ccbScrollView->getViewSize();
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (height == 480.f) {
            view.height = 275.f;
        } else if (height == 512.f) {
            view.height = 305.f;
        }
        m_ccbScrollView->setViewSize(view);
    }
    setListTouchEnabled(false);
    m_sortTarget = keepSortTarget;
    m_GuestList.clear();
    picojson::object helpers;
    if (save()->getTutorialFriendList(helpers)) {
        KvCommon::parseGuestUserData(m_GuestList, helpers);
    }
    sceneInFirst();
    createAreaMap();
    if (tutorialStep() == kNavigatedStep) {
        if (_ccbLabel) {
            _ccbLabel->setString(tutorialText("MS_HELPER1_01").c_str());
        }
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, INT_MAX, false);
        m_touchRegistered = true;
        m_navStage = 1;
    } else {
        showNavigator(false);
        m_navStage = 0;
    }
}

void CCBSceneTutorialQuestFriendsHelp::onExit()
{
    m_GuestList.clear();
    if (CCBScenePartsTutorialListFriendList* list = getList()) {
        list->setDelegate(nullptr);
    }
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    CCBSceneButtonList::onExit();
}

void CCBSceneTutorialQuestFriendsHelp::sceneInFirst()
{
    if (m_GuestList.empty()) {
        resetHaveCnt();
        if (!m_noFriendsDialog) {
            m_noFriendsDialog = DialogObj::dialogWithFrameNode(this, 1);
            m_noFriendsDialog->retain();
            m_noFriendsDialog->setDelegate(this);
            m_noFriendsDialog->setPosition(CCPoint(160.f, 240.f));
            m_noFriendsDialog->addItemTitleString(CCLocalizedString("CCBSCENETUTORIALQUESTFRIENDSHELP_884_0", ""),
                                                  "title");
            m_noFriendsDialog->addItemString(CCLocalizedString("CCBSCENETUTORIALQUESTFRIENDSHELP_886_0", ""), ccWHITE,
                                             "info_1");
            DialogBtnSeting ok[] = {{"OK", "_message_dialog_none_friends_ok"}};
            m_noFriendsDialog->addItemButtonGroupSetings(ok, 1, "button");
            addChild(m_noFriendsDialog, 100);
        }
        m_noFriendsDialog->open();
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kSortListKind, m_sortTarget);
        }
        setTouchEnabled(true);
        m_ready = true;
        return;
    }
    CCBScenePartsTutorialListFriendList* list = getList();
    if (list) {
        list->reloadContainer();
    }
    sortList();
    if (m_ccbScrollBar && m_ccbScrollView) {
        m_ccbScrollBar->init(m_ccbScrollView);
        m_scrollBarAttached = true;
    }
    resetHaveCnt();
    runTimeline("SceneIn");
    if (list) {
        list->callMenuSceneIn(0);
    }
    m_ready = true;
}

void CCBSceneTutorialQuestFriendsHelp::sortList()
{
    CCBScenePartsTutorialListFriendList* list = getList();
    if (list && !m_GuestList.empty()) {
        list->sortList(0);
    }
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kSortListKind, m_sortTarget);
    }
}

void CCBSceneTutorialQuestFriendsHelp::resetHaveCnt()
{
    if (!_ccbLabelHaveCnt) {
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(m_GuestList.size()), player().friendMax);
    _ccbLabelHaveCnt->setString(text);
}

void CCBSceneTutorialQuestFriendsHelp::createAreaMap()
{
    if (m_areaMap) {
        m_areaMap->removeFromParentAndCleanup(true);
        m_areaMap = nullptr;
    }
    m_areaMap = tutorialmap::addAreaMap(_ccbWorldViewNode, tutorialStep());
}

// ---- Switches ----

void CCBSceneTutorialQuestFriendsHelp::setFooterEnabled(bool enabled)
{
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(enabled);
    }
}

void CCBSceneTutorialQuestFriendsHelp::setTouchEnabled(bool enabled)
{
    CCBSceneButtonList::setTouchEnabled(enabled);
    m_touch = enabled;
    setFooterEnabled(enabled);
}

void CCBSceneTutorialQuestFriendsHelp::setListTouchEnabled(bool enabled)
{
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchEnabled(enabled);
        m_ccbScrollView->setBounceable(true);
    }
    if (CCBScenePartsTutorialListFriendList* list = getList()) {
        list->setButtonsTouchEnabled(enabled);
    }
    m_scrollTouch = enabled;
}

void CCBSceneTutorialQuestFriendsHelp::setScrollViewTouchEnabled(bool enabled)
{
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchEnabled(enabled);
    }
    if (CCBScenePartsTutorialListFriendList* list = getList()) {
        list->setButtonsTouchEnabled(enabled);
    }
    m_scrollTouch = enabled;
}

void CCBSceneTutorialQuestFriendsHelp::showNavigator(bool shown)
{
    if (CCNode* window = getNavigatorWindow()) {
        window->setVisible(shown);
    }
}

void CCBSceneTutorialQuestFriendsHelp::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarAttached && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneTutorialQuestFriendsHelp::scrollViewDidZoom(CCScrollView*) {}

// ---- Navigator ----

bool CCBSceneTutorialQuestFriendsHelp::ccTouchBegan(CCTouch*, CCEvent*)
{
    return tutorialStep() == kNavigatedStep;
}

void CCBSceneTutorialQuestFriendsHelp::ccTouchEnded(CCTouch*, CCEvent*)
{
    if (m_navStage == 1) {
        playSE("se_00001");
        if (_ccbLabel) {
            _ccbLabel->setString(tutorialText("MS_HELPER1_02").c_str());
        }
        if (_ccbIconTap) {
            _ccbIconTap->setVisible(false);
        }
        m_navStage = 2;
    } else if (m_navStage == 2) {
        playSE("se_00001");
        m_navStage = 3;
        setListTouchEnabled(true);
        if (CCBScenePartsTutorialListFriendList* list = getList()) {
            list->addNavigateCursor();
        }
    }
}

// ---- Timelines ----

void CCBSceneTutorialQuestFriendsHelp::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneButtonList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (!m_ready) {
            return;
        }
        setTouchEnabled(true);
        if (tutorialStep() != kNavigatedStep) {
            setListTouchEnabled(true);
            if (CCBScenePartsTutorialListFriendList* list = getList()) {
                list->addNavigateCursor();
            }
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

// ---- Leaving ----

void CCBSceneTutorialQuestFriendsHelp::pressedFooterMenu(CCObject* target)
{
    if (m_ready) {
        // The footer posts the file name as a plain character string.
        setSeneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneTutorialQuestFriendsHelp::setSeneOut(const char* sceneFile)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    const std::string file = sceneFile ? sceneFile : "";
    CCBSceneButtonList::setSeneOut(file.c_str());
    runTimeline(sceneOutTimeline(file));
    setFooterEnabled(false);
}

void CCBSceneTutorialQuestFriendsHelp::pressedBack(CCObject*, CCControlEvent) {}

void CCBSceneTutorialQuestFriendsHelp::pressedSort(CCObject*, CCControlEvent) {}

void CCBSceneTutorialQuestFriendsHelp::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneTutorialQuestFriendsHelp::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBSceneTutorialQuestFriendsHelp::pressedDialogButtonName(const std::string& name)
{
    CCBSceneButtonList::pressedDialogButtonName(name);
    if (name == "_message_dialog_none_friends_ok") {
        if (m_noFriendsDialog && m_noFriendsDialog->isOpen()) {
            m_noFriendsDialog->close();
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", "SceneIn", nullptr);
    }
}

// ---- Rows ----

void CCBSceneTutorialQuestFriendsHelp::selectFriendList(CCBScenePartsListButton* row)
{
    if (!row || !m_ccbScrollView || !m_ccbScrollView->isTouchEnabled() || m_ccbScrollView->getMoveFlag()) {
        return;
    }
    rowChosen(row);
}

void CCBSceneTutorialQuestFriendsHelp::eventTouchEnd(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    CCBScenePartsTutorialListFriendList* list = getList();
    if (!icon || !list || !m_touch || !m_ccbScrollView || !m_ccbScrollView->isTouchEnabled()) {
        return;
    }
    if (m_ccbScrollView->getMoveFlag() || m_ccbScrollView->isDragging() ||
        static_cast<int>(icon->getStyle()) == kPickedIconStyle) {
        return;
    }
    rowChosen(list->getButtonTag(static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData()))));
}

void CCBSceneTutorialQuestFriendsHelp::rowChosen(CCBScenePartsListButton* row)
{
    if (!row) {
        return;
    }
    m_selectedTag = row->getTag();
    playSE("se_00001");
    popinPopStatusByUserData(row->getUserInfo());
    if (tutorialStep() == kNavigatedStep) {
        showNavigator(false);
    }
    if (CCBScenePartsTutorialListFriendList* list = getList()) {
        list->removeNavigateCursor();
    }
}

void CCBSceneTutorialQuestFriendsHelp::popinPopStatusByUserData(CCDictionary* row)
{
    if (!_ccbScenePartsPopHelp || !row) {
        return;
    }
    auto* leaderData = dynamic_cast<CCDictionary*>(row->objectForKey("leader"));
    MonsterParameter leader;
    leader.getMonsterParameterFromSerialId(dictInt(leaderData, "serialid"), dictInt(leaderData, "lv"));
    _ccbScenePartsPopHelp->setEnabled(true);
    row->setObject(CCInteger::create(0), "favorite");
    _ccbScenePartsPopHelp->setParameter(&leader, row);
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (height == 480.f || height == 512.f) {
        _ccbScenePartsPopHelp->setPositionY(-30.f);
    }
    _ccbScenePartsPopHelp->setSwitchButtonEnable(false);
    runPopTimeline(_ccbScenePartsPopHelp, "ScenePopIn");
    setScrollViewTouchEnabled(false);
    m_popTouch = true;
    setFooterEnabled(false);
}

void CCBSceneTutorialQuestFriendsHelp::thumbnailTapEvent(CCObject*, CCTouch*) {}

void CCBSceneTutorialQuestFriendsHelp::thumbnailLongTapEvent(CCObject*, CCTouch*) {}

void CCBSceneTutorialQuestFriendsHelp::eventTouchBegan(CCObject*) {}

void CCBSceneTutorialQuestFriendsHelp::eventTouchMoved(CCObject*) {}

void CCBSceneTutorialQuestFriendsHelp::eventLongTimeTouch(CCObject*) {}

// ---- The helper pop-up ----

void CCBSceneTutorialQuestFriendsHelp::pressedButtonTop(CCObject*, CCControlEvent)
{
    if (!m_popTouch) {
        return;
    }
    m_popTouch = false;
    CCBScenePartsTutorialListFriendList* list = getList();
    CCBScenePartsButtonFriend* row = list ? list->getButtonTag(m_selectedTag) : nullptr;
    const int userId = row ? dictInt(row->getUserInfo(), "userId") : 0;
    BattleManager::sharedBattleManager()->setSupportFriendID(userId);
    SaveQuestInfoData quest;
    save()->getQuestInfoData(&quest);
    quest.selectFriend = userId;
    save()->setQuestInfoData(&quest);
    CCBSceneManager::sharedCCBSceneManager()->openScene(kDepartureFile, nullptr, nullptr);
    playSE("se_00001");
}

void CCBSceneTutorialQuestFriendsHelp::pressedButtonBottom(CCObject*, CCControlEvent)
{
    if (!m_popTouch) {
        return;
    }
    runPopTimeline(_ccbScenePartsPopHelp, "ScenePopOut");
    playSE("se_00001");
}

void CCBSceneTutorialQuestFriendsHelp::pressedButtonMiddle(CCObject*, CCControlEvent) {}

void CCBSceneTutorialQuestFriendsHelp::pressedButtonThird(CCObject*, CCControlEvent) {}

void CCBSceneTutorialQuestFriendsHelp::pressedButtonMonster(CCObject*, CCControlEvent) {}

void CCBSceneTutorialQuestFriendsHelp::completedPopStatusAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setFooterEnabled(true);
    } else if (timeline == "ScenePopIn") {
        if (_ccbScenePartsPopHelp) {
            _ccbScenePartsPopHelp->setEnabled(true);
        }
    } else if (timeline == "ScenePopOut") {
        if (_ccbScenePartsPopHelp) {
            _ccbScenePartsPopHelp->setEnabled(false);
        }
        setScrollViewTouchEnabled(true);
        if (tutorialStep() == kNavigatedStep) {
            showNavigator(true);
        }
    }
}
