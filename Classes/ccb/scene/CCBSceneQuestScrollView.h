#pragma once
// A plain scroll view for quest lists: touches go to the engine scroll view unchanged; it only
// remembers whether a touch has begun on it while it was at rest.

#include "engine/extensions/CCScrollView.h"

class CCBSceneQuestScrollView : public engine::CCScrollView {
public:
    CCBSceneQuestScrollView() = default;
    ~CCBSceneQuestScrollView() override = default;
    CREATE_FUNC(CCBSceneQuestScrollView);

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // True until a touch begins while the view is not scrolling.
    bool isUntouched() const { return m_untouched; }

private:
    bool m_untouched = true;
};
