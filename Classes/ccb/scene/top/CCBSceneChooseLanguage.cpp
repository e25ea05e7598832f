#include "ccb/scene/top/CCBSceneChooseLanguage.h"

#include "ccb/obj/BoundMembers.h"
#include "ccb/scene/CCBSceneBoot.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;
using boundmembers::setShown;

namespace {

const char* const kSetLanguagePath = "multi_languages/set_cur_language";
const char* const kAssetsScene = "CCBSceneAssetsDownload.ccbi";
int g_chosenLanguage = 0;

} // namespace

int CCBSceneChooseLanguage::getChosenLanguage() { return g_chosenLanguage; }
void CCBSceneChooseLanguage::setChosenLanguage(int language) { g_chosenLanguage = language; }

CCBSceneChooseLanguage::~CCBSceneChooseLanguage() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneChooseLanguage::boundMembers()
{
    return {
        boundMember("_taiwenbutton", _taiwenbutton),
        boundMember("_thLanguage", _thLanguage),
        boundMember("_thBlack", _thBlack),
        boundMember("_thPNGBlack", _thPNGBlack),
    };
}

bool CCBSceneChooseLanguage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneChooseLanguage::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                          const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedChoose:", CCBSceneChooseLanguage::pressedChoose);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneChooseLanguage::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    const bool thai = DungeonClearInfo::getDownloadLanguage()[1] != 0;
    setShown(_thLanguage, thai);
    setShown(_thBlack, !thai);
    setShown(_thPNGBlack, false);
    if (_taiwenbutton) {
        _taiwenbutton->setEnabled(thai);
    }
}

void CCBSceneChooseLanguage::onExit() { CCBSceneLayer::onExit(); }

void CCBSceneChooseLanguage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (std::string(name ? name : "") != "SceneOut" || m_nextSceneName.empty()) {
        return;
    }
    CCObject* parameter = m_nextSceneName == kAssetsScene ? CCBool::create(true) : nullptr;
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), "SceneIn", parameter);
}

void CCBSceneChooseLanguage::pressedChoose(CCObject* sender, CCControlEvent event)
{
    (void)event;
    static const char* const kLogs[] = {"choose english", "choose taiwen", "choose yuenan", "choose chinese"};
    auto* node = dynamic_cast<CCNode*>(sender);
    const int tag = node ? node->getTag() : -1;
    if (tag >= 0 && tag <= 3) {
        Log::writef(LogLevel::Debug, "language", "%s", kLogs[tag]);
        g_chosenLanguage = tag;
        completedSelectLanguage();
    }
    // Every press: the next text look-up reloads the table and both data trees start anew.
    setClearFlag(true);
    delete KvSaveDataManager::m_SharedSaveDataManager;
    KvSaveDataManager::m_SharedSaveDataManager = nullptr;
    delete KvMasterDataManager::m_SharedMasterDataManager;
    KvMasterDataManager::m_SharedMasterDataManager = nullptr;
    KvSaveDataManager::sharedSaveDataManager()->loadOptionData();
    DungeonClearInfo::setCurrentLanguage(g_chosenLanguage);
}

void CCBSceneChooseLanguage::completedSelectLanguage()
{
    picojson::object body;
    createBootPostData(body);
    body["current_language"] = picojson::value(static_cast<double>(g_chosenLanguage));
    httpRequest(kSetLanguagePath, &body, this, callfuncND_selector(CCBSceneChooseLanguage::onLoadBootDataCompleted));
}

void CCBSceneChooseLanguage::createBootPostData(picojson::object& body) { CCBSceneBoot::createBootPostData(body); }

void CCBSceneChooseLanguage::onLoadBootDataCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    changeResourcePath();
    CCBSceneAssetsDownload::setPackId(0);
    m_nextSceneName = kAssetsScene;
    runTimeline("SceneOut");
}

void CCBSceneChooseLanguage::changeResourcePath() { CCBSceneBoot::changeResourcePath(g_chosenLanguage); }
