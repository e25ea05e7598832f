#include "shell/driver/NamedPress.h"

#include <algorithm>
#include <vector>

#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCEditBox.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/menu/CCMenuItem.h"

namespace shell {

namespace {

using engine::CCNode;

// An enabled control or menu item that covers some of the screen (a dialog that has just
// begun to open is still scaled to nothing).
bool isPressable(CCNode* node)
{
    auto* control = dynamic_cast<engine::CCControl*>(node);
    auto* item = dynamic_cast<engine::CCMenuItem*>(node);
    if (!(control && control->isEnabled()) && !(item && item->isEnabled())) {
        return false;
    }
    const engine::CCSize& size = node->CCNode::getContentSize();
    engine::CCRect onScreen = engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                                                 node->nodeToWorldTransform());
    return onScreen.size.width > 0 && onScreen.size.height > 0;
}

// The shown children in drawing order: by z, then by arrival.
std::vector<CCNode*> shownChildren(CCNode* node)
{
    std::vector<CCNode*> out;
    if (engine::CCArray* children = node->getChildren()) {
        for (engine::CCObject* o : children->data()) {
            auto* child = static_cast<CCNode*>(o);
            if (child->isVisible()) {
                out.push_back(child);
            }
        }
    }
    std::stable_sort(out.begin(), out.end(), [](CCNode* a, CCNode* b) {
        return a->getZOrder() != b->getZOrder() ? a->getZOrder() < b->getZOrder()
                                                : a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return out;
}

CCNode* firstPressableInside(CCNode* node)
{
    for (CCNode* child : shownChildren(node)) {
        if (isPressable(child)) {
            return child;
        }
        if (CCNode* found = firstPressableInside(child)) {
            return found;
        }
    }
    return nullptr;
}

// Walks the shown tree in drawing order; the last match is the one drawn on top.
void search(CCNode* node, const std::string& name, CCNode*& top)
{
    if (node->getLookupName() == name) {
        if (CCNode* target = isPressable(node) ? node : firstPressableInside(node)) {
            top = target;
        }
    }
    for (CCNode* child : shownChildren(node)) {
        search(child, name, top);
    }
}

// With a name, only boxes inside (or being) a node of that lookup name count.
void searchEditBox(CCNode* node, const std::string& name, bool named, engine::CCEditBox*& top)
{
    named = named || node->getLookupName() == name;
    if (auto* box = dynamic_cast<engine::CCEditBox*>(node); box && named && isPressable(node)) {
        top = box;
    }
    for (CCNode* child : shownChildren(node)) {
        searchEditBox(child, name, named, top);
    }
}

template <class Keep>
void collect(CCNode* node, Keep keep, std::vector<CCNode*>& out)
{
    if (keep(node)) {
        out.push_back(node);
    }
    for (CCNode* child : shownChildren(node)) {
        collect(child, keep, out);
    }
}

template <class Keep>
std::vector<CCNode*> collectShown(Keep keep)
{
    std::vector<CCNode*> out;
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    if (scene && scene->isVisible()) {
        collect(scene, keep, out);
    }
    return out;
}

} // namespace

std::vector<CCNode*> pressableNodes() { return collectShown(isPressable); }

std::vector<CCNode*> shownScrollViews()
{
    return collectShown([](CCNode* n) { return dynamic_cast<engine::CCScrollView*>(n) != nullptr; });
}

engine::CCEditBox* findEditBox(const std::string& name)
{
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    engine::CCEditBox* top = nullptr;
    if (scene && scene->isVisible()) {
        searchEditBox(scene, name, name.empty(), top);
    }
    return top;
}

CCNode* findNamedControl(const std::string& name)
{
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    CCNode* top = nullptr;
    if (scene && scene->isVisible() && !name.empty()) {
        search(scene, name, top);
    }
    return top;
}

void pressNode(CCNode* node)
{
    const engine::CCSize& size = node->CCNode::getContentSize();
    engine::CCPoint centre = node->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
    engine::TouchInput::began(1, centre);
    engine::TouchInput::ended(1, centre);
}

} // namespace shell
