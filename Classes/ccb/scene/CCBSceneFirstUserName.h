#pragma once
// First-launch name entry: a dialog with an edit box of ten characters; a changed name goes to
// the server ("update/namechange") before the recommendation opens.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class DialogObj;

class CCBSceneFirstUserName : public CCBSceneLayer {
public:
    static constexpr int kNameLength = 10;

    CCBSceneFirstUserName() = default;
    ~CCBSceneFirstUserName() override;
    CREATE_FUNC(CCBSceneFirstUserName);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    void createEditDialog();
    void changeScene();
    DialogObj* getDialog() const { return m_dialog; }
    bool isOkEnabled() const;

    // The entered player name, empty at start.
    static std::string m_userName;

private:
    void setOkEnabled(bool enabled);

    DialogObj* m_dialog = nullptr;  // retained, made once
    bool m_changed = false;
    bool m_editable = true;
    std::string m_checkedName;  // the server's suggestion after a refused name
};

CCB_DECLARE_LOADER(CCBSceneFirstUserNameLoader, CCBSceneFirstUserName, engine::CCLayerLoader);
