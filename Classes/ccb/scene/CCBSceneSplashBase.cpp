#include "ccb/scene/CCBSceneSplashBase.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"

using namespace engine;

void CCBSceneSplashBase::onEnter()
{
    CCLayer::onEnter();
    setTouchMode(kCCTouchesOneByOne);
}

void CCBSceneSplashBase::onEnterTransitionDidFinish()
{
    CCLayer::onEnterTransitionDidFinish();
    runAction(CCSequence::create(CCDelayTime::create(kShowSeconds),
                                 CCCallFunc::create(this, callfunc_selector(CCBSceneSplashBase::showNext)), nullptr));
    setTouchEnabled(true);
}

bool CCBSceneSplashBase::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    setTouchEnabled(false);
    showNext();
    return true;
}

void CCBSceneSplashBase::showNext()
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    if (CCScene* next = nextScene()) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(fadeSeconds(), next));
    }
}

CCScene* CCBSceneSplashBase::createSplash(const char* file)
{
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    return manager->createScene(manager->getSceneFilePath(file), nullptr, nullptr);
}
