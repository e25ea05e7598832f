#pragma once
// The older monster menu of five fixed buttons (team, power-up, evolution, sale, box). The
// first-run tutorial passes through it at steps 20, 25 and 34, each time with one button open
// and a finger on it.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCLabelTTF;
}

class CCBSceneWarrior : public CCBSceneLayer {
public:
    static const char* const kFingerFile;

    CCBSceneWarrior() = default;
    ~CCBSceneWarrior() override;
    CREATE_FUNC(CCBSceneWarrior);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void setTouchEnabled(bool enabled) override;

    void pressedTeam(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedPowerUp(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedEvolution(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSell(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBox(engine::CCObject* sender, engine::CCControlEvent event);
    void setNextScene(const char* file);

    static bool m_bViewBox;

    engine::CCNode* getItemBox() const { return _warriorItemBox; }
    engine::CCNode* getTutorialArrow(int index) const;
    engine::CCControlButton* getButton(int index) const { return m_buttons[index]; }
    engine::CCLabelTTF* getLabel(int index) const { return m_labels[index]; }

private:
    static constexpr int kButtonCount = 5;
    void initTutorial();
    void setFooterMenuEnabled(bool enabled);
    // The press of a button: the tutorial step it advances, then the scene it leads to.
    void press(int index);
    BoundMembers boundMembers();

    engine::CCControlButton* m_buttons[kButtonCount] = {};  // bound members, retained
    engine::CCLabelTTF* m_labels[kButtonCount] = {};
    engine::CCNode* _ccbNodeTutorialArrow1 = nullptr;
    engine::CCNode* _ccbNodeTutorialArrow2 = nullptr;
    engine::CCNode* _ccbNodeTutorialArrow3 = nullptr;
    engine::CCNode* _warriorItemBox = nullptr;
    int m_tutorialStep = -1;
    int m_newCount = 0;
};

CCB_DECLARE_LOADER(CCBSceneWarriorLoader, CCBSceneWarrior, engine::CCLayerLoader);
