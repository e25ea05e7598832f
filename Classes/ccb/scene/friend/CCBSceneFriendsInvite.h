#pragma once
// Invite codes and sharing: "campaign/publish_invite_code" at every entry brings the player's
// invite code, the rewards for inviting and the share texts; the code is shared through the
// publisher's share, Facebook, a tweet, LINE or the clipboard. The share buttons stay inert
// until the reply arrived.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListInvite.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScrollbarObj;

class CCBSceneFriendsInvite : public CCBSceneLayer,
                              public engine::CCScrollViewDelegate,
                              public CCBScenePartsListInviteDelegate {
public:
    static const char* const kShareTitle;
    static const char* const kShareCaption;
    static const char* const kSharePicture;
    static const char* const kTweetPrefix;
    static const char* const kLinePrefix;

    CCBSceneFriendsInvite() = default;
    ~CCBSceneFriendsInvite() override;
    CREATE_FUNC(CCBSceneFriendsInvite);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { pressedBack(nullptr); }
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    void pressedLineButton() override;
    void pressedTwitterButton() override;
    void pressedFacebookButton() override;
    void pressedLumButton() override;
    void pressedInviteButton(engine::CCObject* thumbnail) override;
    void pressedCopyButton(engine::CCString* text) override;

    void pressedBack(engine::CCObject* sender);
    void setSceneOut(const char* file);
    void onHttpRequestInviteCompleted(engine::CCNode* sender, void* response);

    // A share text: the format with the invite code and then the site address.
    std::string shareText(const std::string& format) const;

    // What tests read.
    CCBScenePartsListInvite* getList() const { return m_list; }
    DialogObj* getDialog() const { return m_dialog; }
    const std::string& getInviteCode() const { return m_inviteCode; }
    bool areButtonsEnabled() const { return m_buttonsEnabled; }
    bool isLeaving() const { return m_leaving; }

private:
    void setButtonsEnabled(bool enabled);
    DialogObj* newDialog();
    void openRewardDialog(class ThumbnailSprite* reward);

    BoundMembers boundMembers();

    engine::CCScrollView* _ccbScrollView = nullptr;  // bound members, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsListInvite* m_list = nullptr;  // the scroll view's container
    DialogObj* m_dialog = nullptr;              // the scene's one dialog, retained
    std::string m_inviteCode;
    std::string m_lineFormat;
    std::string m_facebookFormat;
    std::string m_lumFormat;
    std::string m_tweetFormat;  // nothing fills it
    std::string m_nextScene;
    bool m_buttonsEnabled = false;
    bool m_replied = false;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneFriendsInviteLoader, CCBSceneFriendsInvite, engine::CCLayerLoader);
