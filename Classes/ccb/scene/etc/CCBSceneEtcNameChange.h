#pragma once
// Name change: a new player name of at most 10 characters is typed in an edit dialog and sent
// with "update/namechange"; a name with "=" never leaves the client. A word-filter refusal
// offers the server's checked name in the box; the saved name changes only after success.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;

class CCBSceneEtcNameChange : public CCBSceneLayer {
public:
    static constexpr int kNameLength = 10;

    CCBSceneEtcNameChange() = default;
    ~CCBSceneEtcNameChange() override;
    CREATE_FUNC(CCBSceneEtcNameChange);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { pressedBack(nullptr); }
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;

    void pressedBack(engine::CCObject* sender);
    void setSeneOut(const char* file);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // What tests read.
    DialogObj* getEditDialog() const { return m_editDialog; }
    const std::string& getTypedName() const { return m_name; }
    bool isOkEnabled() const;

private:
    void openEditDialog();
    void setBoxText(const std::string& text);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    DialogObj* m_editDialog = nullptr;             // retained, built once
    std::string m_name;
    std::string m_checkedName;
    std::string m_nextScene;
    bool m_changed = false;
    bool m_editsAccepted = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneEtcNameChangeLoader, CCBSceneEtcNameChange, engine::CCLayerLoader);
