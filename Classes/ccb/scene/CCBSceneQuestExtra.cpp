#include "ccb/scene/CCBSceneQuestExtra.h"

#include "ccb/obj/CCBMapSelecterObj.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "common/CCLocalizedString.h"
#include "data/KvSaveDataManager.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "engine/actions/CCActionInstant.h"

using namespace engine;

const char* const CCBSceneQuestExtra::kFile = "CCBSceneQuestExtra.ccbi";

CCBSceneQuestExtra::~CCBSceneQuestExtra() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneQuestExtra::boundMembers()
{
    return {
        boundMember("_ccbDialCursor", _ccbDialCursor),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbSwordCursor", _ccbSwordCursor),
        boundMember("_ccbScrollView", _ccbScrollView),
    };
}

bool CCBSceneQuestExtra::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_MenuHandler CCBSceneQuestExtra::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBSceneQuestExtra::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedFocusButton:", CCBSceneQuestExtra::pressedFocusButton);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneQuestExtra::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIn");
    scheduleUpdate();
    if (_ccbScrollView) {
        CCBScenePartsQuestMenuDial::setUpScrollView(_ccbScrollView, this);
        m_dial = dynamic_cast<CCBScenePartsQuestMenuDial*>(_ccbScrollView->getContainer());
        if (m_dial) {
            m_dial->reloadContainer();
            m_dial->reloadContentSize();
        }
    }
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
        _ccbCaption->setWorldButtonType(1);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_19_0", ""));
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneQuestExtra::pressedBack), nullptr, nullptr);
        _ccbCaption->setWorldChangeCallback(this, menu_selector(CCBSceneQuestExtra::pressedWorldChange));
    }
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_QUEST_AREA");
        _ccbFooter->setAnimation(1);
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneQuestExtra::update(float dt)
{
    if (!m_dial) {
        return;
    }
    if (m_dial->getFocusIndex() != m_lastFocusIndex) {
        m_lastFocusIndex = m_dial->getFocusIndex();
    }
    m_dial->update(dt);
    if (!m_cursorStopping) {
        CCBSceneQuest::followDialCursor(_ccbDialCursor, m_dial, _ccbScrollView, m_lastDialY);
    }
}

void CCBSceneQuestExtra::scrollViewDidTouchMode(CCScrollView*)
{
    if (m_cursorSpinning) {
        return;
    }
    m_cursorSpinning = true;
    if (m_dial) {
        m_lastDialY = m_dial->getPositionY();
        m_lastFocusIndex = m_dial->getFocusIndex();
    }
}

void CCBSceneQuestExtra::scrollViewDidStopScroll(CCScrollView* view)
{
    if (m_dial) {
        m_dial->fitScrollView(view);
    }
    if (!m_cursorSpinning || !_ccbDialCursor) {
        return;
    }
    m_cursorSpinning = false;
    m_cursorStopping = true;
    CCBSceneQuest::swingBackCursor(_ccbDialCursor,
                                   CCCallFuncN::create(this, callfuncN_selector(CCBSceneQuestExtra::cursorStopDone)));
}

void CCBSceneQuestExtra::cursorStopDone(CCNode*) { m_cursorStopping = false; }

void CCBSceneQuestExtra::pressedFocusButton(CCObject*, CCControlEvent)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData info;
    save->initQuestInfoData(&info);
    save->getQuestInfoData(&info);
    info.area = kDepartArea;
    info.quest = kDepartQuest;
    info.selectFriend = 0;
    save->setQuestInfoData(&info);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOut");
}

void CCBSceneQuestExtra::pressedBack(CCObject*)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBSceneQuest::kFile, nullptr, nullptr);
    playSE("se_00001");
}

void CCBSceneQuestExtra::pressedWorldChange(CCObject* sender) { pressedBack(sender); }

void CCBSceneQuestExtra::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (name && std::string(name) == "SceneOut") {
        QuestFriendsHelpSubInfo::setBackScene(kFile);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuestFriendsHelp.ccbi", nullptr, nullptr);
    }
}
