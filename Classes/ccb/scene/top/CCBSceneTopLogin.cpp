#include "ccb/scene/top/CCBSceneTopLogin.h"

#include "engine/base/CCLog.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCUserDefault.h"

namespace {
const char* const kTag = "CCBSceneTopLogin";
}

CCBSceneTopLogin* CCBSceneTopLogin::sharedInstance()
{
    static CCBSceneTopLogin instance;
    return &instance;
}

void CCBSceneTopLogin::GoNextScene()
{
    engine::Log::write(engine::LogLevel::Debug, kTag, "GoNextScene");
    auto* reader = new engine::CCBReader(engine::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    engine::CCScene* scene = engine::CCScene::create();
    if (engine::CCNode* node = reader->readNodeGraphFromFile("interface/scene/CCBSceneBoot.ccbi")) {
        scene->addChild(node);
    }
    reader->release();
    engine::CCDirector::sharedDirector()->replaceScene(scene);
}

void CCBSceneTopLogin::androidLoginFailed() { engine::Log::write(engine::LogLevel::Debug, kTag, "androidLoginFailed"); }

void CCBSceneTopLogin::saveLoginData(const char* token, int platform)
{
    engine::CCUserDefault* settings = engine::CCUserDefault::sharedUserDefault();
    settings->setStringForKey("aToken", token ? token : "");
    settings->setIntegerForKey("aPlatformENum", platform);
    settings->flush();
}
