#pragma once
// Tutorial header and footer: tutorial footer.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTutorialFooter : public engine::CCNode {
public:
    CCBScenePartsTutorialFooter() = default;
    ~CCBScenePartsTutorialFooter() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialFooter)

    // False switches the footer's menus (and so their buttons) off, true back on.
    void setMenuItemEnabled(bool enabled);
    bool isMenuItemEnabled() const { return m_menuEnabled; }

private:
    bool m_menuEnabled = true;
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialFooterLoader, CCBScenePartsTutorialFooter, engine::CCNodeLoader);
