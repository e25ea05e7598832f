#pragma once
// The quest selection dial: the container of the quest scenes' scroll view, a column of quest
// menu rows (one per area of a world or per quest of an area) 30 points apart and bent along a
// circle. The row on the focus line shows its large face and alone takes taps; the owning
// scene reads the focus index every frame and snaps the column when its scroll view stops.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "sprite/SpriteQuestDialDelegate.h"

namespace engine {
class CCArray;
class CCScrollView;
class CCScrollViewDelegate;
}
class CCBScenePartsQuestMenu;

class CCBScenePartsQuestMenuDial : public CCBSceneLayer, public SpriteQuestDialDelegate {
public:
    static constexpr float kRowSpacing = 30.f;
    static constexpr float kBaseHeight = 220.f;

    CCBScenePartsQuestMenuDial() = default;
    ~CCBScenePartsQuestMenuDial() override;
    CREATE_FUNC(CCBScenePartsQuestMenuDial);

    void onEnter() override;

    // Focus 0, rows and children gone, content height for no rows.
    void reloadContainer();
    void resetContent();
    void reloadContentSize();
    void initAreaMenu(int worldId);
    void initQuestMenu(int areaId);
    CCBScenePartsQuestMenu* getFocusMenuIndex(int index) const;
    int getFocusIndex() const { return m_focusIndex; }
    int getRowCount() const { return m_rowCount; }
    engine::CCArray* getRows() const { return m_rows; }

    // The dial's scroll view: the delegate, its gliding, touch on at priority 1.
    static void setUpScrollView(engine::CCScrollView* view, engine::CCScrollViewDelegate* delegate);
    void fitScrollView(engine::CCScrollView* view, float y, bool immediate);
    void fitScrollView(engine::CCScrollView* view, CCBScenePartsQuestMenu* row, bool immediate);
    void fitScrollView(engine::CCScrollView* view);
    void update(float dt) override;
    void updateScrollView(engine::CCScrollView* view);
    void checkCursor(engine::CCScrollView* view);
    void updateOffset(engine::CCScrollView* view, const engine::CCPoint& centre, float radius);
    void setFocusButtonEnable();

    void runAnimationMenuIn();
    void runAnimationMenuIn(int index);
    void runAnimationMenuOut();
    bool isAnimation(int index) const;
    bool isShown() const { return m_shown; }
    // The dial sprite delegate of every loaded row.
    void setDelegate(SpriteQuestDialDelegate* delegate);

    // After the request that opened the ticket area: its open text on the focused row, unlocked.
    void setMenuTextTicketQuestOpen(const std::string& areaKey);
    static std::string getTicketQuestText(const std::string& areaKey);
    // Empty before the ticket's start.
    static std::string getTicketQuestTextOpen(const std::string& areaKey);

protected:
    CCBScenePartsQuestMenu* readRow();
    void placeRow(CCBScenePartsQuestMenu* row, int index);

    int m_rowCount = 0;

private:
    engine::CCArray* m_rows = nullptr;  // retained
    int m_focusIndex = 0;
    bool m_shown = false;
    engine::CCPoint m_centre{320.f, -90.f};
    float m_radius = 125.f;
};

CCB_DECLARE_LOADER(CCBScenePartsQuestMenuDialLoader, CCBScenePartsQuestMenuDial, engine::CCLayerLoader);
