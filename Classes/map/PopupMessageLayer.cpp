#include "map/PopupMessageLayer.h"

#include <string>

#include "ccb/scene/CCBSceneQuestMap.h"
#include "common/CCLocalizedString.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

int PopupMessageLayer::POPUPMESSAGELAYER_STORYTELLER = 0;

namespace {

const char* const kNavigatorWindow = "images/layout/base_navi_02.png";
const char* const kPlainWindow = "images/window/battle_window_01.png";
const char* const kTapMarker = "interface/obj/CCBIconTap.ccbi";

float designHeight()
{
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    return view != nullptr ? view->getDesignResolutionSize().height : 0.f;
}

std::string font() { return CCLocalizedString("LANGUAGEFONT_M", nullptr); }

} // namespace

PopupMessageLayer::~PopupMessageLayer() = default;

const char* PopupMessageLayer::windowFile(int storyteller) { return storyteller == 1 ? kNavigatorWindow : kPlainWindow; }

CCScene* PopupMessageLayer::sceneWith(PopupMessageLayer* layer)
{
    CCScene* scene = CCScene::create();
    scene->addChild(layer, 1, kLayerTag);
    return scene;
}

CCScene* PopupMessageLayer::scene(const char* text, int storyteller)
{
    POPUPMESSAGELAYER_STORYTELLER = storyteller;
    PopupMessageLayer* layer = create();
    layer->m_storyteller = storyteller;
    layer->addMessage(text);
    CCTexture2D* window = CCTextureCache::sharedTextureCache()->addImage(windowFile(storyteller));
    float x = window != nullptr ? window->getContentSize().width * 0.5f : 0.f;
    float height = designHeight();
    float y = height == 480.f ? 196.f : height == 512.f ? 229.f : 287.f;
    if (storyteller == 1) {
        y += 15.f;
    }
    layer->m_point = CCPoint(x, y);
    return sceneWith(layer);
}

CCScene* PopupMessageLayer::scene(const char* text, const CCPoint& point)
{
    POPUPMESSAGELAYER_STORYTELLER = 0;
    PopupMessageLayer* layer = create();
    layer->addMessage(text);
    layer->m_point = point;
    return sceneWith(layer);
}

CCScene* PopupMessageLayer::scene()
{
    POPUPMESSAGELAYER_STORYTELLER = 0;
    return sceneWith(create());
}

void PopupMessageLayer::addMessage(const char* text) { m_messages.push_back(text != nullptr ? text : ""); }

CCRect PopupMessageLayer::getWinRect()
{
    if (m_window == nullptr) {
        return CCRect();
    }
    CCSize size = m_window->getContentSize();
    return CCRect(0.f, m_window->getPositionY() - size.height / 2.f, size.width, size.height);
}

void PopupMessageLayer::onEnter()
{
    CCLayer::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_window = CCSprite::create(windowFile(m_storyteller));
    if (m_window == nullptr) {
        m_window = CCSprite::create();
    }
    m_window->setPosition(m_point);
    m_window->setScale(1.f);
    addChild(m_window, 1);
    m_index = 0;
    m_status = MESSAGE_STATUS_SHOWING;
    CCSize size = m_window->getContentSize();
    if (m_storyteller == 1) {
        const std::string plateText = CCLocalizedString("POPUPMESSAGELAYER_128_0", nullptr);
        CCLabelBMFont* plate = CCLabelBMFont::create(plateText.c_str(), font().c_str());
        plate->setAnchorPoint(CCPoint(0.f, 0.5f));
        plate->setPosition(CCPoint(10.f, 70.f));
        m_window->addChild(plate);
    }
    m_label = CCLabelBMFont::create(m_messages.empty() ? "" : m_messages[0].c_str(), font().c_str());
    m_label->setScale(1.f);
    m_label->setAnchorPoint(CCPoint(0.f, 1.f));
    m_label->setPosition(CCPoint(size.width * 0.25f - 67.f, size.height * 0.5f + 20.f));
    m_window->addChild(m_label);
    if (m_messages.size() >= 2) {
        CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
        CCNode* marker = reader->readNodeGraphFromFile(kTapMarker);
        reader->release();
        if (marker == nullptr) {
            marker = CCNode::create();
        }
        marker->setPosition(m_storyteller == 1 ? CCPoint(size.width * 0.5f + 58.f, size.height * 0.5f - 24.f)
                                               : CCPoint(size.width - 15.f, size.height * 0.5f - 10.f));
        m_window->addChild(marker, 1, kTapMarkerTag);
    }
}

void PopupMessageLayer::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_messages.clear();
    CCLayer::onExit();
}

bool PopupMessageLayer::ccTouchBegan(CCTouch*, CCEvent*)
{
    // Unsigned on purpose: with one message neither step fires and the touch finishes.
    unsigned int count = static_cast<unsigned int>(m_messages.size());
    if (count == 0) {
        finish();
        return true;
    }
    if (m_index >= count - 2 && m_window != nullptr) {
        m_window->removeChildByTag(kTapMarkerTag, true);
    }
    if (m_index < count - 1) {
        ++m_index;
        if (m_label != nullptr) {
            m_label->setString(m_messages[m_index].c_str());
        }
    } else {
        finish();
    }
    return true;
}

void PopupMessageLayer::finish()
{
    m_status = MESSAGE_STATUS_FINISHED;
    CCNode* scene = getParent();
    if (auto* owner = dynamic_cast<CCBSceneQuestMap*>(scene != nullptr ? scene->getParent() : nullptr)) {
        owner->removePopupMessage();
    }
}
