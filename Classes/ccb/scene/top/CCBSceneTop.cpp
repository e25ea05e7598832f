#include "ccb/scene/top/CCBSceneTop.h"

#include "ccb/scene/CCBSceneBoot.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/KvCommon.h"
#include "data/KvHttpClient.h"

using namespace engine;

bool CCBSceneTop::m_initializeSound = false;

void CCBSceneTop::startEntryRequests()
{
    // Touches from entry on: the tap never waits for the server.
    setTouchEnabled(true);
    if (KvCommon::getUserId().empty()) {
        return;
    }
    picojson::object body;
    CCBSceneBoot::createBootPostData(body);
    KvHttpClient::sharedKvHttpClient()->request("tool/boot", &body, this,
                                                callfuncND_selector(CCBSceneTop::onLoadBootDataCompleted));
}

// The boot report's reply is not examined.
void CCBSceneTop::onLoadBootDataCompleted(CCNode* sender, void* response)
{
    (void)sender;
    (void)response;
}

void CCBSceneTop::pressedLoginButton(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
}

void CCBSceneTop::retryAfterError() { setMenuButtonsTouchEnabled(true); }

void CCBSceneTop::checkGoNextScene(float dt)
{
    (void)dt;
    const char* next = KvCommon::getUserId().empty() ? "CCBSceneBoot.ccbi" : "CCBSceneLoading.ccbi";
    CCBSceneManager::sharedCCBSceneManager()->openScene(next, nullptr, nullptr);
}
