#pragma once
// Options page: the shared options panel inside a scroll view, kept running every frame. The
// panel writes each change to the option record itself; the page stores nothing.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"
#include "sprite/OptionNode.h"

class CCBScenePartsCaption;
class CCBScenePartsOptionNode;
class CCBScrollbarObj;

class CCBSceneEtcOption : public CCBSceneLayer, public OptionNodeDelegate, public engine::CCScrollViewDelegate {
public:
    CCBSceneEtcOption() = default;
    ~CCBSceneEtcOption() override;
    CREATE_FUNC(CCBSceneEtcOption);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override { pressedBack(nullptr); }
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void closeOption(OptionNode*) override {}
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    void pressedBack(engine::CCObject* sender);
    void pressedBackButton(engine::CCObject* sender, engine::CCControlEvent event);
    void setSeneOut(const char* file);

    // What tests read.
    CCBScenePartsOptionNode* getOptionNode() const { return m_optionNode; }
    engine::CCScrollView* getScrollView() const { return m_ccbScrollView; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void createOptionNode();

    BoundMembers boundMembers();

    engine::CCScrollView* m_ccbScrollView = nullptr;  // bound members, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbOptionNode = nullptr;
    CCBScenePartsOptionNode* m_optionNode = nullptr;  // the panel in use, a child of the container
    std::string m_nextScene;
    bool m_scrollBarReady = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneEtcOptionLoader, CCBSceneEtcOption, engine::CCLayerLoader);
