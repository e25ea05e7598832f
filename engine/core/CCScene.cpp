#include "engine/core/CCScene.h"

#include "engine/core/CCDirector.h"

namespace engine {

CCScene* CCScene::create()
{
    auto* s = new CCScene();
    if (s->init()) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool CCScene::init()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

CCTransitionScene::~CCTransitionScene()
{
    CC_SAFE_RELEASE(m_pInScene);
    CC_SAFE_RELEASE(m_pOutScene);
}

CCTransitionScene* CCTransitionScene::create(float duration, CCScene* scene)
{
    auto* t = new CCTransitionScene();
    if (t->initWithDuration(duration, scene)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool CCTransitionScene::initWithDuration(float duration, CCScene* scene)
{
    if (!scene || !CCScene::init()) {
        return false;
    }
    m_fDuration = duration;
    m_pInScene = scene;
    m_pInScene->retain();
    m_pOutScene = CCDirector::sharedDirector()->getRunningScene();
    if (!m_pOutScene) {
        m_pOutScene = CCScene::create();
    }
    m_pOutScene->retain();
    return m_pInScene != m_pOutScene;
}

void CCTransitionScene::setOutScene(CCScene* scene)
{
    if (scene && scene != m_pOutScene) {
        scene->retain();
        CC_SAFE_RELEASE(m_pOutScene);
        m_pOutScene = scene;
    }
}

void CCTransitionScene::onEnter()
{
    CCScene::onEnter();
    m_pOutScene->onExitTransitionDidStart();
    m_pInScene->onEnter();
    scheduleOnce(schedule_selector(CCTransitionScene::finishTimer), m_fDuration);
}

void CCTransitionScene::finishTimer(float) { finish(); }

void CCTransitionScene::finish()
{
    m_pInScene->setVisible(true);
    m_pOutScene->setVisible(false);
    m_bDone = true;
}

void CCTransitionScene::onExit()
{
    CCScene::onExit();
    m_pOutScene->onExit();
    m_pOutScene->setVisible(true);  // shown again should it come back (a pop after a push)
    m_pInScene->onEnterTransitionDidFinish();
}

void CCTransitionScene::cutShort()
{
    CCScene::onExit();
    CCScene::cleanup();
    m_pOutScene->onExit();
    m_pOutScene->setVisible(true);
    m_pInScene->setVisible(true);
}

CCTransitionFade* CCTransitionFade::create(float duration, CCScene* scene)
{
    return create(duration, scene, ccBLACK);
}

CCTransitionFade* CCTransitionFade::create(float duration, CCScene* scene, const ccColor3B& color)
{
    auto* t = new CCTransitionFade();
    if (t->initWithDuration(duration, scene)) {
        t->m_tColor = color;
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

} // namespace engine
