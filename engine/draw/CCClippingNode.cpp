#include "engine/draw/CCClippingNode.h"

#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCClippingNode::~CCClippingNode() { CC_SAFE_RELEASE(m_pStencil); }

CCClippingNode* CCClippingNode::create()
{
    return initAndAutorelease<CCClippingNode>([](CCClippingNode* n) { return n->init(); });
}

CCClippingNode* CCClippingNode::create(CCNode* stencil)
{
    return initAndAutorelease<CCClippingNode>([&](CCClippingNode* n) { return n->init(stencil); });
}

bool CCClippingNode::init() { return init(nullptr); }

bool CCClippingNode::init(CCNode* stencil)
{
    setStencil(stencil);
    m_fAlphaThreshold = 1.f;
    m_bInverted = false;
    return true;
}

void CCClippingNode::setStencil(CCNode* stencil)
{
    if (stencil == m_pStencil) {
        return;
    }
    CC_SAFE_RETAIN(stencil);
    if (m_pStencil && isRunning()) {
        m_pStencil->onExitTransitionDidStart();
        m_pStencil->onExit();
    }
    CC_SAFE_RELEASE(m_pStencil);
    m_pStencil = stencil;
    if (m_pStencil && isRunning()) {
        m_pStencil->onEnter();
        m_pStencil->onEnterTransitionDidFinish();
    }
}

void CCClippingNode::onEnter()
{
    CCNode::onEnter();
    if (m_pStencil) {
        m_pStencil->onEnter();
    }
}

void CCClippingNode::onEnterTransitionDidFinish()
{
    CCNode::onEnterTransitionDidFinish();
    if (m_pStencil) {
        m_pStencil->onEnterTransitionDidFinish();
    }
}

void CCClippingNode::onExitTransitionDidStart()
{
    if (m_pStencil) {
        m_pStencil->onExitTransitionDidStart();
    }
    CCNode::onExitTransitionDidStart();
}

void CCClippingNode::onExit()
{
    if (m_pStencil) {
        m_pStencil->onExit();
    }
    CCNode::onExit();
}

void CCClippingNode::cleanup()
{
    if (m_pStencil) {
        m_pStencil->cleanup();
    }
    CCNode::cleanup();
}

} // namespace engine
