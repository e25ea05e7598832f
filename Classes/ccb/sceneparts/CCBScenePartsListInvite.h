#pragma once
// The friend invite screen's content: one panel with the player's invite code and its copy
// button, the share buttons while invites remain, the invites used, the rewards for inviting
// with their thumbnails, a banner and the explanations. Presses reach the invite scene
// through the delegate; the invite code is kept until the list goes.

#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCLayerLoader.h"
#include "sprite/ThumbnailSpriteDelegate.h"

class DialogObj;
class KvHttpResponseData;
namespace engine {
class CCString;
}

class CCBScenePartsListInviteDelegate {
public:
    virtual ~CCBScenePartsListInviteDelegate() = default;
    virtual void pressedLineButton() = 0;
    virtual void pressedTwitterButton() = 0;
    virtual void pressedFacebookButton() = 0;
    virtual void pressedLumButton() = 0;
    virtual void pressedInviteButton(engine::CCObject* thumbnail) = 0;
    virtual void pressedCopyButton(engine::CCString* inviteCode) = 0;
};

class CCBScenePartsListInvite : public DialogObjDelegate,
                                public CCBScenePartslListContainer,
                                public ThumbnailSpriteDelegate {
public:
    CCBScenePartsListInvite() = default;
    ~CCBScenePartsListInvite() override;
    CREATE_FUNC(CCBScenePartsListInvite);

    // Replaces the panel with one built from the invite information reply and opens it.
    void makeContent(const KvHttpResponseData& reply);

    // Not retained.
    void setDelegate(CCBScenePartsListInviteDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListInviteDelegate* getDelegate() const { return m_delegate; }
    DialogObj* getPanel() const { return m_panel; }
    engine::CCString* getInviteCode() const { return m_inviteCode; }

    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject*) override {}
    void thumbnailTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(ThumbnailSprite*, engine::CCTouch*) override {}

private:
    CCBScenePartsListInviteDelegate* m_delegate = nullptr;
    DialogObj* m_panel = nullptr;             // child
    engine::CCString* m_inviteCode = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBScenePartsListInviteLoader, CCBScenePartsListInvite, engine::CCLayerLoader);
