#include "ccb/scene/tutorial/CCBSceneTutorialGachaConfirm.h"

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGacha.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/LocalizedText.h"
#include "data/GachaResultData.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCDictionary.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kDrawButton = "gacha_button_ok";
const char* const kStagingScene = "CCBSceneTutorialGachaRareStage.ccbi";
const char* const kOwnScene = "CCBSceneTutorialGachaConfirm.ccbi";
constexpr int kTutorialDraw = 9;
constexpr int kFooterHighlight = 4;
constexpr int kTutorialGachaConfirmCaptionIcon = 28;
constexpr int kFrameType = 1;
constexpr int kDialogAnimation = 2;
constexpr int kTutorialPack = 1;
const ccColor3B kGold{255, 240, 0};

} // namespace

CCBSceneTutorialGachaConfirm::~CCBSceneTutorialGachaConfirm()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    CC_SAFE_RELEASE(_ccbFooterTutorial);
    CC_SAFE_RELEASE(m_dialog);
}

BoundMembers CCBSceneTutorialGachaConfirm::boundMembers()
{
    return {
        boundMember("m_ccbBackButton", m_ccbBackButton),
        boundMember("m_ccbDialogNode", m_ccbDialogNode),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneTutorialGachaConfirm::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneTutorialGachaConfirm::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneTutorialGachaConfirm::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneTutorialGachaConfirm::onEnter()
{
    CCBSceneLayer::onEnter();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_67_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
        _ccbCaption->setCaptionIcon(kTutorialGachaConfirmCaptionIcon);
    }
    openRareGachaDialog();
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(false);
        _ccbFooterTutorial->setAnimation(kFooterHighlight);
    }
}

void CCBSceneTutorialGachaConfirm::onExit()
{
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- The dialog ----

void CCBSceneTutorialGachaConfirm::openRareGachaDialog()
{
    if (!m_dialog && m_ccbDialogNode) {
        m_dialog = DialogObj::dialogWithFrameNode(m_ccbDialogNode, kFrameType, kDialogAnimation);
        m_dialog->retain();
        m_dialog->setDelegate(this);
        m_dialog->setPosition(CCPoint(160.f, 240.f));
        CCDictionary* layout = CCBSceneTutorialGacha::selectedGachaLayout;
        m_dialog->addItemTitleString(layout ? layout->stringForKey("buttonName") : std::string(), 1, 1, kGold, "title");
        m_dialog->addItemString(text("CCBSCENETUTORIALGACHACONFIRM_243_0"), "info_1");
        m_dialog->addItemString(text("CCBSCENETUTORIALGACHACONFIRM_244_0"), "info_3");
        const DialogCustomBtnSeting button[] = {
            {text("DIALOGITEMTEXT_138_0"), kDrawButton, "interface/dialog/CCBDialogBtnSmallStrongObj.ccbi"}};
        CCBDialogBtnObj* made = nullptr;
        DialogItemButtonGroupObj* row = m_dialog->addItemButtonGroupSetings(button, 1, "button", &made);
        if (made) {
            made->setStringColor(kGold);
        }
        addNavigationCursol(row);
        m_ccbDialogNode->addChild(m_dialog);
    }
    if (m_dialog) {
        m_dialog->open();
    }
}

void CCBSceneTutorialGachaConfirm::addNavigationCursol(CCNode* node)
{
    CCBTutorialNavigateCursor* cursor = node ? CCBTutorialNavigateCursor::readObjFile() : nullptr;
    if (!cursor) {
        return;
    }
    const CCSize size = node->getContentSize();
    cursor->setCursolFrameSize(size);
    cursor->setArrowRotation(180.f);
    cursor->setPosition(CCPoint(size.width / 2, size.height / 2));
    node->addChild(cursor);
}

void CCBSceneTutorialGachaConfirm::pressedDialogButtonName(const std::string& name)
{
    if (name == kDrawButton) {
        setTouchEnabled(false);
        if (!m_drawStarted) {
            m_drawStarted = true;
            drawingGacha();
        }
    } else if (name == "http_errdig_ok") {
        setSeneOut(kOwnScene);
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

// ---- The draw ----

void CCBSceneTutorialGachaConfirm::drawingGacha()
{
    if (m_requestRunning) {
        return;
    }
    playSE("se_00134");
    setTouchEnabled(false);
    m_requestRunning = true;
    picojson::object body;
    createCheckAlivePostData(body);
    httpRequest("tool/checkalive", &body, this,
                callfuncND_selector(CCBSceneTutorialGachaConfirm::checkAliveDataCompleted));
}

bool CCBSceneTutorialGachaConfirm::stopsDraw(KvHttpResponseData* reply)
{
    if (checkResponseError(reply)) {
        m_requestRunning = false;
        return true;
    }
    CCBSceneAssetsDownload::setPackId(kTutorialPack);
    if (CCBSceneAssetsDownload::checkAssetsVersion()) {
        openAssetsUpdateDialog();
        return true;
    }
    updateServerData(reply);
    return false;
}

void CCBSceneTutorialGachaConfirm::checkAliveDataCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (stopsDraw(&reply)) {
        return;
    }
    picojson::object body;
    createPostData(body);
    httpRequest("gacha/exec", &body, this, callfuncND_selector(CCBSceneTutorialGachaConfirm::onHttpRequestCompleted));
}

void CCBSceneTutorialGachaConfirm::createPostData(picojson::object& body) const
{
    body["gacha"] = picojson::value("tutorial");
    body["gachaid"] = picojson::value("");
    body["player"] = picojson::value(picojson::object());
    body["count"] = picojson::value(1.0);
}

void CCBSceneTutorialGachaConfirm::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (stopsDraw(&reply)) {
        return;
    }
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    GachaResultData::initGachaState(kTutorialDraw, 1, JsonRead::num(JsonRead::object(root, "info"), "stage"));
    if (const picojson::value* maps = JsonRead::get(root, "magicmap"); maps && maps->is<picojson::object>()) {
        GachaResultData::parseMapData(GachaResultData::mapDataList, maps->get<picojson::object>());
    }
    setSeneOut(kStagingScene);
}

// ---- Leaving ----

void CCBSceneTutorialGachaConfirm::pressedBack(CCObject*, CCControlEvent)
{
    if (m_requestRunning || m_drawStarted) {
        return;
    }
    playSE("se_00003");
    setSeneOut("CCBSceneTutorialGacha.ccbi");
}

void CCBSceneTutorialGachaConfirm::setSeneOut(const char* file)
{
    setTouchEnabled(false);
    m_nextSceneName = file ? file : "";
    runTimeline("SceneOut");
    if (m_dialog) {
        m_dialog->close();
    }
}

void CCBSceneTutorialGachaConfirm::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
