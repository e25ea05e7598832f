#pragma once
// The tab bar of the main screens: six tabs (My page, Quest, Monster, Shop, PvP, Etc), a
// highlight on the current one, badges, and a one-line news ticker. A tab press frees the
// cached pictures, drops the PvP state, posts "pressedFooterMenu" with the target scene file
// as a plain character string, and opens that file unless an observer (the scene, one at a
// time) takes the change over. While on stage the footer swallows touches on its band.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCTouch.h"

namespace engine {
class CCMenu;
class CCMenuItem;
}
class CCBObjIconBadge;

class CCBScenePartsFooter : public engine::CCNode, public CCBSceneHandler, public engine::CCTouchDelegate {
public:
    // Tab indexes, also the scene types of the six top screens.
    enum Tab { kMypage = 0, kQuest, kMonster, kShop, kPvp, kEtc, kTabCount };
    static constexpr float kBandHeight = 80.f;

    CCBScenePartsFooter() = default;
    ~CCBScenePartsFooter() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsFooter)

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // Only one observer at a time: a second registration is ignored until it unregisters.
    void registerObserver(engine::CCObject* observer, engine::SEL_CallFuncO callback);
    // Nothing unless that observer is the registered one.
    void unregisterObserver(engine::CCObject* observer);
    bool isObserverRegistered() const { return m_observer != nullptr; }
    void setMenuItemEnabled(bool enabled);
    // The same, and each tab button too.
    void setMenuItemEnabledForButton(bool enabled);
    bool isMenuItemEnabled() const { return m_menuEnabled; }
    // One tab button, or all six, switched on or off (the menu's touch stays as it is).
    void setEnabledTab(int tab, bool enabled);
    void setEnabledMypage(bool enabled) { setEnabledTab(kMypage, enabled); }
    void setEnabledQuest(bool enabled) { setEnabledTab(kQuest, enabled); }
    void setEnabledMonster(bool enabled) { setEnabledTab(kMonster, enabled); }
    void setEnabledShop(bool enabled) { setEnabledTab(kShop, enabled); }
    void setEnabledFriend(bool enabled) { setEnabledTab(kPvp, enabled); }
    void setEnabledEtc(bool enabled) { setEnabledTab(kEtc, enabled); }
    void setEnabledFooterAll(bool enabled);
    // Only that tab usable: the menu takes touches, every other tab is off.
    void setEnabledFooterOnly(int tab);
    bool isTabEnabled(int tab) const;

    // The ticker shows the message table's text of the key (white by default).
    void setMarqueeText(const char* key);
    void setMarqueeText(const char* key, const engine::ccColor3B& color);
    // Fills the ticker node with the key's text and loops it from start in to end, then out
    // to the left by the text's width (shared with the tutorial footer).
    static void playMarquee(engine::CCNode* ticker, const engine::CCNode* start, const engine::CCNode* end,
                            const char* key, const engine::ccColor3B& color);
    // The key of the ticker's text, "" before any.
    const std::string& getMarqueeKey() const { return m_marqueeKey; }
    // Highlights the tab (-1: none).
    void setAnimation(int tab);
    void createCount();
    // Whether the touch lies in the footer band.
    bool isTouch(engine::CCTouch* touch) const;
    // The tab of the parent screen, -1 for any other screen.
    int getSceneType() const;

    void pressedMypage(engine::CCObject* sender);
    void pressedQuest(engine::CCObject* sender);
    void pressedMonster(engine::CCObject* sender);
    void pressedShop(engine::CCObject* sender);
    void pressedPvp(engine::CCObject* sender);
    void pressedEtc(engine::CCObject* sender);

private:
    void pressedMypageControl(engine::CCObject* sender, unsigned int controlEvent);
    void pressTab(int tab);
    BoundMembers boundMembers();

    engine::CCMenu* _ccbMenu = nullptr;
    engine::CCMenuItem* m_buttons[kTabCount] = {};
    engine::CCNode* _ccbNodeMarqueeNode = nullptr;
    engine::CCNode* _ccbNodeMarqueeStart = nullptr;
    engine::CCNode* _ccbNodeMarqueeEnd = nullptr;
    engine::CCNode* _ccbAnimations = nullptr;
    CCBObjIconBadge* m_counts[kTabCount] = {};

    int m_sceneType = -1;
    engine::CCObject* m_observer = nullptr;  // not retained
    bool m_menuEnabled = true;
    std::string m_marqueeKey;
};

CCB_DECLARE_LOADER(CCBScenePartsFooterLoader, CCBScenePartsFooter, engine::CCNodeLoader);
