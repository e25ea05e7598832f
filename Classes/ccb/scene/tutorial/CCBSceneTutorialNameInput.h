#pragma once
// Name input and invite code: the first tutorial scene. Everything happens in dialogs; the skip
// button instead walks the tutorial step to its end, one "update/tutorial" per step.
//
// The tutorial's start: Below step 100 the loading scene's `TutorialCheck` opens the scene of the
// stored step; `CCBSceneTutorialNameInput::getNextTutorial` is the chain of steps.
// `CCBSceneTutorialNameInput` sends the name and the invite code (its skip button walks the step to
// 100 with one "update/tutorial" each), `CCBSceneTutorialIntro` pages through "MS_INTRO1_%02d" and
// stores step 11. `CCBSceneTutorialMyPage` is the hub between lessons (steps 11, 30, 31, 70, 75,
// 100): navigator pages over the party, then a footer button unlocked and framed, or the next step
// sent. The tutorial header and footer (`CCBScenePartsTutorialHeader`,
// `CCBScenePartsTutorialFooter`) are the lessons' copies of the bars; the header shares its gauges,
// live record and heal time with the main header through `header_strip` (`HeaderStrip.h`). Tutorial
// requests log the step they carry under "tutorial", which the host's transcript shows;
// `resources/scripts/first-run.txt` plays a new account from launch through both tutorial quests,
// the party lesson and the home-page lessons to the normal home page (about 310 s of game time).
// The local server keeps each user's step as the requests carry it, answers without one, and
// reports them on its stdin command "tutorialsteps"; "tutorialmonsters" lists the monsters a
// tutorial clear added to each user's box, which later saves carry; "tutorialstep" puts a player at
// a step of the chain as if it had played up to it (from 30 on with the first quest's joined
// monster), and a new account's save holds its starter alone in party 0000.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class DialogObj;

namespace engine {
class CCControlButton;
}

class CCBSceneTutorialNameInput : public CCBSceneLayer {
public:
    static constexpr int kNameLength = 10;
    static constexpr int kInviteCodeLength = 8;
    static constexpr int kDefaultNameCount = 26;

    CCBSceneTutorialNameInput() = default;
    ~CCBSceneTutorialNameInput() override;
    CREATE_FUNC(CCBSceneTutorialNameInput);

    // The step after the given one in the tutorial chain; -1 for 100 and every value outside it.
    static int getNextTutorial(int step);
    // One of the 26 default names, drawn with the game's generator.
    static std::string defaultName();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                              const char* pSelectorName) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onHttpRequestInviteCompleted(engine::CCNode* sender, void* response);
    void onHttpClientCallback(engine::CCNode* sender, void* response);
    void pressedSkip(engine::CCObject* sender, engine::CCControlEvent event);

    DialogObj* getEditDialog() const { return m_editDialog; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    DialogObj* getInviteDialog() const { return m_inviteDialog; }
    bool isOkEnabled() const;

    inline static std::string m_userName;    // the name in the box; the intro and home page show it
    inline static std::string m_inviteCode;  // the invite code in the box
    inline static bool m_inviteFinished = false;  // an invite code was redeemed in this run

private:
    void createEditDialog();
    void openConfirmDialog(const std::string& line, bool invite);
    void openInviteResultDialog(bool redeemed);
    void setOkEnabled(bool enabled);
    void sendNameChange(bool tutorialFlag);
    void sendInviteCode();
    // The name was accepted: the player's name and step 10 (from 0 only) in the save data.
    void acceptName();
    void goOn();
    void skipWalk();

    DialogObj* m_editDialog = nullptr;     // retained
    DialogObj* m_confirmDialog = nullptr;  // retained; the name and the invite confirmation
    DialogObj* m_inviteDialog = nullptr;   // retained; invite redeemed or refused
    bool m_namePending = true;
    bool m_inviteEntered = false;
    bool m_boxesActive = true;
    bool m_skip = false;
    std::string m_checkedName;  // the server's proposal after a refused name
    BoundMembers boundMembers();

    engine::CCControlButton* _ccbShortCutButton = nullptr;  // bound, retained
};

CCB_DECLARE_LOADER(CCBSceneTutorialNameInputLoader, CCBSceneTutorialNameInput, engine::CCLayerLoader);
