#include "engine/core/CCLayer.h"

#include "engine/core/CCDirector.h"

namespace engine {

template <class T>
static T* createAndInit()
{
    auto* o = new T();
    if (o->init()) {
        o->autorelease();
        return o;
    }
    delete o;
    return nullptr;
}

template class RGBAImpl<CCNode>;
template class RGBAImpl<CCLayer>;

CCNodeRGBA* CCNodeRGBA::create() { return createAndInit<CCNodeRGBA>(); }

// A layer made without init() has touch and keypad off and no children.
CCLayer::CCLayer()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCLayer::~CCLayer() = default;

CCLayer* CCLayer::create() { return createAndInit<CCLayer>(); }

bool CCLayer::init()
{
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

void CCLayer::registerWithTouchDispatcher()
{
    CCTouchDispatcher* d = CCDirector::sharedDirector()->getTouchDispatcher();
    if (m_eTouchMode == kCCTouchesAllAtOnce) {
        d->addStandardDelegate(this, m_nTouchPriority);
    } else {
        d->addTargetedDelegate(this, m_nTouchPriority, true);
    }
    m_bTouchRegistered = true;
}

void CCLayer::setTouchEnabled(bool enabled)
{
    if (m_bTouchEnabled == enabled) {
        return;
    }
    m_bTouchEnabled = enabled;
    if (m_bRunning) {
        if (enabled) {
            registerWithTouchDispatcher();
        } else {
            CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
            m_bTouchRegistered = false;
        }
    }
}

void CCLayer::setTouchMode(ccTouchesMode mode)
{
    if (m_eTouchMode == mode) {
        return;
    }
    m_eTouchMode = mode;
    if (m_bTouchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CCLayer::setTouchPriority(int priority)
{
    if (m_nTouchPriority == priority) {
        return;
    }
    m_nTouchPriority = priority;
    if (m_bTouchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CCLayer::setKeypadEnabled(bool enabled)
{
    if (m_bKeypadEnabled == enabled) {
        return;
    }
    m_bKeypadEnabled = enabled;
    if (m_bRunning) {
        CCKeypadDispatcher* d = CCDirector::sharedDirector()->getKeypadDispatcher();
        if (enabled) {
            d->addDelegate(this);
        } else {
            d->removeDelegate(this);
        }
    }
}

void CCLayer::onEnter()
{
    if (m_bTouchEnabled) {
        registerWithTouchDispatcher();
    }
    CCNode::onEnter();
    if (m_bKeypadEnabled) {
        CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(this);
    }
}

void CCLayer::onExit()
{
    CCDirector* director = CCDirector::sharedDirector();
    if (m_bTouchEnabled) {
        director->getTouchDispatcher()->removeDelegate(this);
        m_bTouchRegistered = false;
    }
    if (m_bKeypadEnabled) {
        director->getKeypadDispatcher()->removeDelegate(this);
    }
    CCNode::onExit();
}

void CCLayer::onEnterTransitionDidFinish() { CCNode::onEnterTransitionDidFinish(); }

bool CCLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

CCLayerRGBA* CCLayerRGBA::create() { return createAndInit<CCLayerRGBA>(); }

CCLayerColor* CCLayerColor::create() { return createAndInit<CCLayerColor>(); }

CCLayerColor* CCLayerColor::create(const ccColor4B& color)
{
    auto* l = new CCLayerColor();
    if (l->initWithColor(color)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, float width, float height)
{
    auto* l = new CCLayerColor();
    if (l->initWithColor(color, width, height)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool CCLayerColor::init()
{
    CCSize s = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(ccc4(0, 0, 0, 0), s.width, s.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color)
{
    CCSize s = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, float width, float height)
{
    if (!CCLayer::init()) {
        return false;
    }
    m_realColor = m_displayedColor = ccc3(color.r, color.g, color.b);
    m_realOpacity = m_displayedOpacity = color.a;
    setContentSize(CCSize(width, height));
    return true;
}

void CCLayerColor::changeWidth(float w) { setContentSize(CCSize(w, m_obContentSize.height)); }
void CCLayerColor::changeHeight(float h) { setContentSize(CCSize(m_obContentSize.width, h)); }
void CCLayerColor::changeWidthAndHeight(float w, float h) { setContentSize(CCSize(w, h)); }

CCLayerGradient* CCLayerGradient::create() { return createAndInit<CCLayerGradient>(); }

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end)
{
    return create(start, end, CCPoint(0, -1));
}

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
{
    auto* l = new CCLayerGradient();
    if (l->initWithColor(start, end, vector)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool CCLayerGradient::init() { return initWithColor(ccc4(0, 0, 0, 255), ccc4(0, 0, 0, 255), CCPoint(0, -1)); }

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
{
    m_endColor = ccc3(end.r, end.g, end.b);
    m_cEndOpacity = end.a;
    m_cStartOpacity = start.a;
    m_AlongVector = vector;
    return CCLayerColor::initWithColor(ccc4(start.r, start.g, start.b, 255));
}

} // namespace engine
