#pragma once
// Area enemy viewer: the master quests, the areas of a quest, then the text of an area's enemy
// groups with their battle patterns and enemies.

#include <string>
#include <vector>

#include <picojson.h>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListViewAreaEnemy.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsListScrollView;
class CCBScrollbarObj;
namespace engine {
class CCControlButton;
class CCLabelBMFont;
}

class CCBSceneViewAreaEnemy : public CCBSceneLayer,
                              public engine::CCScrollViewDelegate,
                              public CCBScenePartsListViewAreaEnemyDelegate {
public:
    // The last id of the hierarchy while an area's enemy text is on show.
    static const char* const kHierarchyEnd;

    CCBSceneViewAreaEnemy() = default;
    ~CCBSceneViewAreaEnemy() override;
    CREATE_FUNC(CCBSceneViewAreaEnemy);

    // The entries of the level shown now, by key: "title" for a list item, "subtitle" alone
    // for a heading.
    static picojson::object m_viewAreaEnemy;

#ifdef GAME_DEBUG_TOOLS
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedListButton(CCBScenePartsListButton* row) override;

    void pressedReturn(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    // The tree of every quest, its areas and their enemy groups, from the master data.
    static picojson::object makeQuestParam();
    // An area record's groups "group_01" to "group_10" above 0, each to its battle patterns.
    static picojson::object getEnemyInfo(const picojson::object& area);
    // The text of an area's groups, patterns and enemies; lines counts its lines.
    static std::string getEnemyText(const picojson::object& enemyInfo, int* lines);

    const std::vector<std::string>& getHierarchy() const { return m_hierarchy; }
    const std::string& getSubtitle() const { return m_subtitle; }
    CCBScenePartsListScrollView* getList() const { return _ccbScrollView; }
    CCBScenePartsListScrollView* getTextView() const { return _ccbScrollViewText; }

private:
    // The level the hierarchy points at; sets the subtitle.
    picojson::object getAdviceList();
    void resetView();
    void addLabelScrollViewText(const std::string& text, int lines);
    bool isTextShown() const { return !m_hierarchy.empty() && m_hierarchy.back() == kHierarchyEnd; }

    std::vector<std::string> m_hierarchy;
    std::string m_subtitle;
    bool m_scrollReady = false;
    CCBScenePartsListViewAreaEnemy* m_list = nullptr;  // the row list's container

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* _ccbScrollView = nullptr;      // bound, retained
    CCBScenePartsListScrollView* _ccbScrollViewText = nullptr;  // bound, retained
    engine::CCLabelBMFont* _subtitle = nullptr;                 // bound, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;                  // bound, retained
    engine::CCControlButton* m_ccbBackButton = nullptr;         // bound, retained
#endif
};

CCB_DECLARE_LOADER(CCBSceneViewAreaEnemyLoader, CCBSceneViewAreaEnemy, engine::CCNodeLoader);
