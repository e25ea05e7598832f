#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"

#include "engine/base/CCArray.h"
#include "engine/menu/CCMenu.h"

using namespace engine;

namespace {

void enableMenus(CCNode* node, bool enabled)
{
    for (unsigned i = 0; i < node->getChildrenCount(); ++i) {
        auto* child = static_cast<CCNode*>(node->getChildren()->objectAtIndex(i));
        if (auto* menu = dynamic_cast<CCMenu*>(child)) {
            menu->setEnabled(enabled);
        }
        enableMenus(child, enabled);
    }
}

} // namespace

void CCBScenePartsTutorialFooter::setMenuItemEnabled(bool enabled)
{
    m_menuEnabled = enabled;
    enableMenus(this, enabled);
}
