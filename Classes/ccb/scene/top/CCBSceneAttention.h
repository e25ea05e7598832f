#pragma once
// Notice page before the title: eight lines of notice text; the first touch fades to the title.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCLabelBMFont;
}

class CCBSceneAttention : public engine::CCLayer, public CCBSceneHandler {
public:
    static const int kLineCount = 8;

    CCBSceneAttention() = default;
    ~CCBSceneAttention() override;
    CREATE_FUNC(CCBSceneAttention);

    // "_text_Attention0N" takes the message label of the same digit,
    // "MESSAGE_SCENE_ATTENTION_%02d", when bound.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    // Once: the title scene replaces this one through a 0.5 s fade.
    void showTopPage();
    bool isLeaving() const { return m_leaving; }

private:
    void onTitleImageLoaded(engine::CCObject* texture) { (void)texture; }

    engine::CCLabelBMFont* m_lines[kLineCount] = {};
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneAttentionLoader, CCBSceneAttention, engine::CCLayerLoader);
