#pragma once
// The monster menu: a scrollable column of eight buttons (box, sale, skill rebirth, rebirth,
// power-up with maps, step-up, power-up, party), each leading away by the out timeline. The
// column's position is kept across a trip to a menu target, not across a footer jump.
//
// Monster menus and teams: `CCBSceneMonster` (the eight-button menu; its static content offset
// returns after a menu trip, not a footer jump) and `CCBSceneWarrior` (the older menu with the
// tutorial stops 20, 25 and 34) only leave for other scenes. `CCBSceneTeam` edits a static working
// copy of the five "team" slots (read back by `getLocalTeamData`, reloaded on an entry with Int 1)
// and saves it with "box/changeparty" on any exit but the picker and the status page.
// `CCBSceneQuestStartCheck` shows the teams as pages, saves the page as "teamSlot" on every exit
// and reports `AreaStepAnime`'s list with "dungeon/stepanime" before the area story.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonMonster;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;

class CCBSceneMonster : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    static constexpr int kButtonCount = 8;

    CCBSceneMonster() = default;
    ~CCBSceneMonster() override;
    int getFooterTab() const override;
    CREATE_FUNC(CCBSceneMonster);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    // The buttons act whenever the list allows.
    void setTouchEnabled(bool enabled) override { (void)enabled; }

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    void pressedButton(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender);
    void setNextScene(const char* file);

    // Quest 10010301 is cleared.
    static bool getOpenedMonsterFunction();

    static engine::CCPoint m_ContentOffset;
    static bool m_bScrollSaveFlag;
    static bool m_bViewBox;

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBObjButtonMonster* getMenuButton(int tag) const;

    // The menu list sized for the design height, scrolled to its top, its delegate and scroll
    // bar set (the tutorial menu shares it).
    static void layoutMenuList(CCBScenePartsCommonListView* list, engine::CCScrollViewDelegate* delegate,
                               CCBScrollbarObj* bar);
    static CCBObjButtonMonster* menuButtonOf(CCBScenePartsCommonListView* list, int tag);

private:
    void createMenuList();
    void resetPosition();

    BoundMembers boundMembers();

    CCBScenePartsCommonListView* _ccbScrollView = nullptr;  // bound members, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbNodeTutorialArrow1 = nullptr;
    engine::CCNode* _ccbNodeTutorialArrow2 = nullptr;
    engine::CCNode* _ccbNodeTutorialArrow3 = nullptr;
    engine::CCNode* _caption = nullptr;
    bool m_scrollBarReady = false;
};

CCB_DECLARE_LOADER(CCBSceneMonsterLoader, CCBSceneMonster, engine::CCLayerLoader);
