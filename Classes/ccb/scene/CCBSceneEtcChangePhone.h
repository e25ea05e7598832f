#pragma once
// Account transfer setup: the transfer code issued by the server, the player's id, and a
// transfer password of 4 to 8 characters typed twice in masked boxes and stored on the
// server. Neither the code nor the password is ever logged.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;
class DialogItemEditBoxObj;
class DialogObj;

class CCBSceneEtcChangePhone : public CCBSceneLayer {
public:
    static constexpr const char* kFile = "CCBSceneEtcChangePhone.ccbi";
    static constexpr int kEditDialogTag = 1000;
    static constexpr int kMaxInput = 10;

    CCBSceneEtcChangePhone() = default;
    ~CCBSceneEtcChangePhone() override;
    CREATE_FUNC(CCBSceneEtcChangePhone);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;
    void pressedBack(engine::CCObject* sender);

    // True for a password of 4 to 8 UTF-8 characters (a leading byte-order mark not counted).
    static bool isPasswordLength(const std::string& text);
    static std::string getUsrIdFormat(long long id);
    void setSeneOut(const char* file);

    DialogObj* getEditDialog() const { return m_editDialog; }
    DialogObj* getMessageDialog() const { return m_messageDialog; }
    DialogItemEditBoxObj* getPasswordBox(int index) const;
    const std::string& getNextSceneName() const { return m_nextSceneName; }

private:
    // The assets-update dialog when the reply announced new assets.
    bool openNewAssetsDialog();
    void onPublishCompleted(engine::CCNode* sender, void* response);
    void onSaveCompleted(engine::CCNode* sender, void* response);
    void openInformationDialog();
    void openEditDialog();
    // The second dialog slot: title, text and buttons.
    void openMessage(const char* title, const char* text, const char* const (*buttons)[3], int count);
    void openErrorDialog(const char* title, const char* text);
    void backToEditing(const char* placeHolderSet, const char* placeHolderNone);
    void requestLeave(const char* file);
    void closeMessage();
    void setBoxesUsable(bool usable);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    DialogObj* m_editDialog = nullptr;            // retained
    DialogObj* m_messageDialog = nullptr;         // retained
    std::string m_serialCode;
    std::string m_fetchedPassword[2];
    std::string m_password[2];
    std::string m_nextSceneName;
    bool m_mayLeave = true;
    bool m_leaving = false;
    bool m_saving = false;
    bool m_codeMissing = true;
    bool m_boxesUsable = false;
};

CCB_DECLARE_LOADER(CCBSceneEtcChangePhoneLoader, CCBSceneEtcChangePhone, engine::CCLayerLoader);
