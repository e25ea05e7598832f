#pragma once
// Language choice: English, Thai, Vietnamese or Chinese; the choice goes to the server, then the
// search paths follow it and the asset download of the first pack opens.

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCSprite;
} // namespace engine

class CCBSceneChooseLanguage : public CCBSceneLayer {
public:
    CCBSceneChooseLanguage() = default;
    ~CCBSceneChooseLanguage() override;
    CREATE_FUNC(CCBSceneChooseLanguage);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // The sender's tag is the language number (0 English, 1 Thai, 2 Vietnamese, 3 Chinese).
    void pressedChoose(engine::CCObject* sender, engine::CCControlEvent event);
    void completedSelectLanguage();
    static void createBootPostData(picojson::object& body);
    void onLoadBootDataCompleted(engine::CCNode* sender, void* response);
    static void changeResourcePath();
    void setSelectLanguageButtonEnable(bool enabled) { (void)enabled; }

    // The process-wide choice, English until a button is pressed.
    static int getChosenLanguage();
    static void setChosenLanguage(int language);

private:
    BoundMembers boundMembers();

    engine::CCControlButton* _taiwenbutton = nullptr;
    engine::CCSprite* _thLanguage = nullptr;
    engine::CCSprite* _thBlack = nullptr;
    engine::CCSprite* _thPNGBlack = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneChooseLanguageLoader, CCBSceneChooseLanguage, engine::CCLayerLoader);
