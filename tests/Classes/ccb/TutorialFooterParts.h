#pragma once
// The tutorial footer's parts that its scene file would bind: the menu with the six tab
// buttons, and the highlights tagged 1 to 6, each placed as the footer's tab of that number.

#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"

namespace ccb_test {

inline void bindTutorialFooterParts(CCBScenePartsTutorialFooter* footer)
{
    using namespace engine;
    const char* const buttons[] = {"_ccbButtonMypage", "_ccbButtonQuest",   "_ccbButtonMonster",
                                   "_ccbButtonShop",   "_ccbButtonFriends", "_ccbButtonEtc"};
    CCMenu* menu = CCMenu::create();
    footer->onAssignCCBMemberVariable(footer, "_ccbMenu", menu);
    footer->addChild(menu);
    for (const char* name : buttons) {
        CCMenuItem* item = CCMenuItem::create();
        footer->onAssignCCBMemberVariable(footer, name, item);
        menu->addChild(item);
    }
    CCNode* highlights = CCNode::create();
    footer->onAssignCCBMemberVariable(footer, "_ccbAnimations", highlights);
    footer->addChild(highlights);
    for (int tab = 1; tab <= CCBScenePartsTutorialFooter::kTabCount; ++tab) {
        CCNode* highlight = CCNode::create();
        highlight->setPosition(CCPoint(53.f * tab, 30.f));
        highlight->setContentSize(CCSize(52.f, 56.f));
        highlights->addChild(highlight, 0, tab);
    }
}

} // namespace ccb_test
