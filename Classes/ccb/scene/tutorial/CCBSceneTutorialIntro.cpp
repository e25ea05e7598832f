#include "ccb/scene/tutorial/CCBSceneTutorialIntro.h"

#include <cstdio>

#include "ccb/obj/CCBIconTap.h"
#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"
#include "ccb/scene/tutorial/TutorialRequestLog.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "data/KvHttpResponseData.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "platform/android/ActivityIndicator.h"

using namespace engine;

namespace {

const int kIntroStep = 10;
const int kIntroDoneStep = 11;

// The intro page text of a page number (from 1); "" when there is none.
std::string pageText(int number)
{
    char key[32];
    std::snprintf(key, sizeof key, "MS_INTRO1_%02d", number);
    MessageManager messages;
    CCString* text = messages.getTutorialValue(key);
    return text ? std::string(text->getCString()) : std::string();
}

} // namespace

CCBSceneTutorialIntro::~CCBSceneTutorialIntro() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTutorialIntro::boundMembers()
{
    return {
        boundMember("_ccbLabel", _ccbLabel),
        boundMember("_ccbNaviName", _ccbNaviName),
        boundMember("_ccbIconTap", _ccbIconTap),
    };
}

bool CCBSceneTutorialIntro::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneTutorialIntro::onEnter()
{
    CCBSceneLayer::onEnter();
    if (_ccbLabel) {
        _ccbLabel->setWidth(CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize().width * 280.f /
                            320.f);
    }
    setAnimationManager(getUserObject(), this);
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_touchRegistered = true;
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 0.2f);
    if (_ccbNaviName) {
        _ccbNaviName->setVisible(false);
    }
    showNextPage();
}

void CCBSceneTutorialIntro::onExit()
{
    CCBSceneLayer::onExit();
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    ActivityIndicator::stopAnimating();
}

void CCBSceneTutorialIntro::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        m_tapEnabled = true;
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        ActivityIndicator::startAnimating();
    }
}

bool CCBSceneTutorialIntro::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (m_tapEnabled) {
        showNextPage();
    }
    return false;
}

void CCBSceneTutorialIntro::showNextPage()
{
    if (getTutorialStep() > kIntroStep) {
        return;
    }
    const std::string text = pageText(m_page + 1);
    if (m_page >= 1) {
        if (_ccbNaviName) {
            _ccbNaviName->setVisible(true);
        }
        playSE("se_00001");
    }
    if (!text.empty()) {
        const std::string shown = text.find("%s") != std::string::npos
                                      ? DataTextFormat::format(text, {CCBSceneTutorialNameInput::m_userName})
                                      : text;
        if (_ccbLabel) {
            _ccbLabel->setString(shown.c_str());
        }
        if (pageText(m_page + 2).empty() && _ccbIconTap) {
            _ccbIconTap->setVisible(false);
        }
        ++m_page;
        return;
    }
    if (m_tapEnabled) {
        m_tapEnabled = false;
        sendStep();
    }
}

void CCBSceneTutorialIntro::sendStep()
{
    if (m_connectStatus->getFlag()) {
        return;
    }
    m_connectStatus->setFlag(true);
    picojson::object player;
    player["tutorial"] = picojson::value(static_cast<double>(kIntroDoneStep));
    picojson::object body;
    body["player"] = picojson::value(player);
    tutorial_log::logRequest("update/tutorial", body);
    httpRequest("update/tutorial", &body, this, callfuncND_selector(CCBSceneTutorialIntro::onHttpRequestCompleted));
}

void CCBSceneTutorialIntro::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_connectStatus->setFlag(false);
    if (checkResponseError(&reply)) {
        m_connectStatus->setError(true);
        m_tapEnabled = true;
        return;
    }
    updateServerData(&reply);
    setTutorialStep(kIntroDoneStep);
    m_connectStatus->setError(false);
    m_nextSceneName = "CCBSceneTutorialMyPage.ccbi";
    runTimeline("SceneOut");
}

void CCBSceneTutorialIntro::pressedDialogButtonName(const std::string& name)
{
    const bool errorOpen = isConnectionErrorDialogOpen();
    CCBSceneLayer::pressedDialogButtonName(name);
    if (errorOpen) {
        closeConnectionErrorDialog();
        m_tapEnabled = false;
        sendStep();
    }
}
