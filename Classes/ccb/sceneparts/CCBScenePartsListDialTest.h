#pragma once
// A trial of a curved dial list: ten dummy rows 32 apart whose inner part is pushed sideways
// along a circle as the list scrolls; the row nearest the top is the selected one. The rows
// are the list's children and its row cache, hidden until their "SceneIn".

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCLayerLoader.h"

namespace engine {
class CCArray;
class CCScrollView;
}
class CCBScenePartsButtonDial;

class CCBScenePartsListDialTest : public CCBScenePartslListContainer, public CCBScenePartsListButtonDelegate {
public:
    static constexpr int kEntryCount = 10;
    static constexpr float kRowPitch = 32.f;

    CCBScenePartsListDialTest() = default;
    ~CCBScenePartsListDialTest() override;
    CREATE_FUNC(CCBScenePartsListDialTest);

    void onEnter() override;
    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuControleEnable(bool) override {}

    // Scrolls to the row under the pressed one, unless the list still moves or it is selected.
    void pressedListButton(CCBScenePartsListButton* button) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;
    // Scrolls to y rounded down to a whole row, at 100 points a second and within 0.3 s.
    void fitScrollView(engine::CCScrollView* view, float y);
    void fitScrollView(engine::CCScrollView* view);
    // Selects the row at the list's offset and lifts the rows above it, lowers those below.
    void checkCursor(engine::CCScrollView* view);
    // Where the line through p1 and p2 meets the circle: two points, one where it touches, none.
    static std::vector<engine::CCPoint> checkCrclCls(const engine::CCPoint& p1, const engine::CCPoint& p2,
                                                     const engine::CCPoint& centre, float radius);
    // Pushes each row's inner part to where its line meets the circle, leftmost.
    void updateOffset(const engine::CCPoint& centre, float radius);
    void updateScrollview(engine::CCScrollView* view);
    void myUpdate();
    void test();

    engine::CCArray* getRows() const { return m_rows; }
    const engine::CCPoint& getCentre() const { return m_centre; }
    float getRadius() const { return m_radius; }

private:
    CCBScenePartsButtonDial* rowAt(unsigned int k) const;

    engine::CCArray* m_rows = nullptr;  // retained
    engine::CCPoint m_centre;
    float m_radius = 0.f;
};

CCB_DECLARE_LOADER(CCBScenePartsListDialTestLoader, CCBScenePartsListDialTest, engine::CCLayerLoader);
