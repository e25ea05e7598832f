#include "shell/driver/ScreenPictureWatch.h"

#include <cstdio>

#include "engine/base/CCClock.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/core/CCScene.h"
#include "engine/menu/CCMenu.h"
#include "shell/driver/ScreenPicture.h"

namespace shell {

using namespace engine;

namespace {

const double kDialogSettleSeconds = 1.0;

std::vector<CCNode*> childrenOf(CCNode* node)
{
    std::vector<CCNode*> out;
    if (CCArray* children = node->getChildren()) {
        for (CCObject* o : children->data()) {
            if (auto* c = dynamic_cast<CCNode*>(o)) out.push_back(c);
        }
    }
    return out;
}

bool isOpenDialogLayer(CCNode* node, const CCSize& window)
{
    auto* layer = dynamic_cast<CCLayer*>(node);
    return layer && layer->isTouchEnabled() && layer->getTouchPriority() < kCCMenuHandlerPriority &&
           layer->getContentSize().width >= window.width && layer->getContentSize().height >= window.height;
}

// The open dialogs' layers: those under shown nodes.
void findOpenDialogs(CCNode* node, const CCSize& window, std::vector<CCNode*>& out)
{
    if (isOpenDialogLayer(node, window)) {
        out.push_back(node);
    }
    if (!node->isVisible()) {
        return;
    }
    for (CCNode* child : childrenOf(node)) {
        findOpenDialogs(child, window, out);
    }
}

bool moving(CCNode* node)
{
    if (node->numberOfRunningActions() > 0) {
        return true;
    }
    for (CCNode* child : childrenOf(node)) {
        if (moving(child)) return true;
    }
    return false;
}

} // namespace

ScreenPictureWatch::ScreenPictureWatch(std::string folder) : m_folder(std::move(folder))
{
    if (!m_folder.empty() && m_folder.back() != '/') {
        m_folder += '/';
    }
}

std::string ScreenPictureWatch::take(const char* kind)
{
    char name[32];
    std::snprintf(name, sizeof name, "%03d-%s.png", ++m_count, kind);
    std::string path = m_folder + name;
    std::string error;
    return ScreenPicture::write(path, error) ? "wrote " + path : error;
}

std::vector<std::string> ScreenPictureWatch::afterFrame()
{
    CCDirector* director = CCDirector::sharedDirector();
    CCScene* scene = director->getRunningScene();
    if (!scene || dynamic_cast<CCTransitionScene*>(scene)) {
        return {};
    }
    std::vector<CCNode*> open;
    findOpenDialogs(scene, director->getWinSize(), open);
    std::set<const void*> now(open.begin(), open.end());
    if (scene != m_scene) {
        m_scene = scene;
        m_open = now;
        m_waiting.clear();
        return {take("scene")};
    }
    for (const void* layer : now) {
        if (!m_open.count(layer)) {
            if (m_waiting.empty()) m_deadline = Clock::now() + kDialogSettleSeconds;
            m_waiting.insert(layer);
        }
    }
    m_open = now;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        it = now.count(*it) ? std::next(it) : m_waiting.erase(it);
    }
    if (m_waiting.empty()) {
        return {};
    }
    // A layer that holds nodes is the dialog; a bare one is the background of its parent's.
    bool settling = false;
    for (CCNode* layer : open) {
        if (m_waiting.count(layer)) {
            CCNode* dialog = layer->getChildrenCount() == 0 && layer->getParent() ? layer->getParent() : layer;
            settling = settling || moving(dialog);
        }
    }
    if (settling && Clock::now() < m_deadline) {
        return {};
    }
    m_waiting.clear();
    return {take("dialog")};
}

} // namespace shell
