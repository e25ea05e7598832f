#include "ccb/scene/top/CCBSceneAttention.h"

#include <cstdio>
#include <cstring>

#include "ccb/scenebase/CCBSceneManager.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

CCBSceneAttention::~CCBSceneAttention()
{
    for (CCLabelBMFont* line : m_lines) {
        CC_SAFE_RELEASE(line);
    }
}

bool CCBSceneAttention::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    for (int i = 0; i < kLineCount && pTarget == this; ++i) {
        char member[32];
        std::snprintf(member, sizeof member, "_text_Attention%02d", i);
        if (std::strcmp(pMemberVariableName, member) != 0) {
            continue;
        }
        auto* label = dynamic_cast<CCLabelBMFont*>(pNode);
        if (!label) {
            CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
            return false;
        }
        label->retain();
        CC_SAFE_RELEASE(m_lines[i]);
        m_lines[i] = label;
        char key[40];
        std::snprintf(key, sizeof key, "MESSAGE_SCENE_ATTENTION_%02d", i);
        MessageManager messages;
        if (CCString* text = messages.getMessageLabelValue(key)) {
            label->setString(text->getCString());
        }
        return true;
    }
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneAttention::onEnter()
{
    CCLayer::onEnter();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    setTouchMode(kCCTouchesOneByOne);
    CCTextureCache::sharedTextureCache()->addImageAsync("images/layout/ccbMenu_Title.png", this,
                                                        callfuncO_selector(CCBSceneAttention::onTitleImageLoaded));
}

void CCBSceneAttention::onEnterTransitionDidFinish()
{
    CCLayer::onEnterTransitionDidFinish();
    setTouchEnabled(true);
}

bool CCBSceneAttention::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    setTouchEnabled(false);
    showTopPage();
    return true;
}

void CCBSceneAttention::showTopPage()
{
    if (m_leaving) {
        return;
    }
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (CCScene* title = manager->createScene(manager->getSceneFilePath("CCBSceneTopLogin.ccbi"), nullptr, nullptr)) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(0.5f, title));
    }
    m_leaving = true;
}
