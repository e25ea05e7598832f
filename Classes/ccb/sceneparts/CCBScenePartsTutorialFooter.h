#pragma once
// Tutorial footer: the tab bar of the tutorial scenes. Its buttons start as the scene file sets
// them and the lessons switch them on one by one. A press posts "pressedFooterMenu" with the
// target scene file and opens that file itself, except the shop. While on stage the footer
// swallows touches on its band.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCTouch.h"

namespace engine {
class CCMenu;
class CCMenuItem;
}

class CCBScenePartsTutorialFooter : public engine::CCNode, public CCBSceneHandler, public engine::CCTouchDelegate {
public:
    // Tab numbers of the highlights and the buttons: 1 home to 6 other menu.
    enum Tab { kMypage = 1, kQuest, kMonster, kShop, kFriends, kEtc };
    static constexpr int kTabCount = 6;

    CCBScenePartsTutorialFooter() = default;
    ~CCBScenePartsTutorialFooter() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialFooter)

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // True enables touch on the menu only (each button keeps its state); false switches the
    // menu and all six buttons off.
    void setMenuItemEnabled(bool enabled);
    bool isMenuItemEnabled() const { return m_menuEnabled; }
    // The button of a tab (1 to 6); null when unbound.
    engine::CCMenuItem* getButton(int tab) const;
    // Shows the highlight of the tab and hides the others.
    void setAnimation(int tab);
    // Adds a guide cursor framing the tab's highlight; the footer never removes it.
    void setNavigationCursol(int tab);
    // The ticker loops the message table's text of the key.
    void setMarqueeText(const char* key);
    engine::CCNode* getMarqueeNode() const { return _ccbNodeMarqueeNode; }
    // Adds the target as observer of "pressedFooterMenu", once.
    void registerObserver(engine::CCObject* target, engine::SEL_CallFuncO handler);
    void unregisterObserver(engine::CCObject* target);
    bool isObserverRegistered() const { return m_observer != nullptr; }

    void pressedMypage(engine::CCObject* sender);
    void pressedMypageControl(engine::CCObject* sender, unsigned int event);
    void pressedQuest(engine::CCObject* sender);
    void pressedMonster(engine::CCObject* sender);
    void pressedGacha(engine::CCObject* sender);
    void pressedShop(engine::CCObject* sender);
    void pressedFriends(engine::CCObject* sender);
    void pressedEtc(engine::CCObject* sender);

private:
    void press(const char* file, const char* timeline, bool open);
    BoundMembers boundMembers();

    bool m_menuEnabled = true;
    engine::CCObject* m_observer = nullptr;  // not retained
    engine::CCMenu* _ccbMenu = nullptr;      // bound, retained
    engine::CCNode* _ccbAnimations = nullptr;  // bound, retained; children tagged 1 to 6
    engine::CCNode* _ccbNodeMarqueeNode = nullptr;  // bound, retained
    engine::CCNode* _ccbNodeMarqueeStart = nullptr;
    engine::CCNode* _ccbNodeMarqueeEnd = nullptr;
    engine::CCMenuItem* m_buttons[kTabCount] = {};  // bound, retained
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialFooterLoader, CCBScenePartsTutorialFooter, engine::CCNodeLoader);
