#pragma once
// Announcement: one localised text in a scrolling label, never lower than the view.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBScrollbarObj;
namespace engine {
class CCLabelTTF;
}

class CCBSceneEtcAnnounce : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    static constexpr const char* kFile = "CCBSceneEtcAnnounce.ccbi";

    CCBSceneEtcAnnounce() = default;
    ~CCBSceneEtcAnnounce() override;
    CREATE_FUNC(CCBSceneEtcAnnounce);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void scrollViewDidScroll(engine::CCScrollView* view) override;

    // The height of a label of that many bytes in a view of that height.
    static float labelHeight(size_t bytes, float viewHeight);
    engine::CCLabelTTF* getLabel() const { return m_label; }

private:
    void onEnterAddLabel();
    void changeScene(const char* file);

    BoundMembers boundMembers();

    engine::CCScrollView* m_ccbScrollView = nullptr;  // bound, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCLabelTTF* m_label = nullptr;  // a child of the scroll container
    bool m_scrollBarReady = false;
    std::string m_nextSceneName;
};

CCB_DECLARE_LOADER(CCBSceneEtcAnnounceLoader, CCBSceneEtcAnnounce, engine::CCLayerLoader);
