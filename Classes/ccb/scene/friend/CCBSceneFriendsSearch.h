#pragma once
// Friend search and request: the player types another player's id into an input dialog, the
// server looks it up, a request dialog shows the found player and sends the friend request,
// and one message dialog tells each outcome. The own id and text that is no number never
// reach the server.

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "common/GuestUserData.h"
#include "sprite/ThumbnailSpriteDelegate.h"

class CCBScenePartsCaption;
class DialogObj;
namespace engine {
class CCDictionary;
}

class CCBSceneFriendsSearch : public CCBSceneLayer, public ThumbnailSpriteDelegate {
public:
    static const char* const kFile;
    static constexpr int kInputDialogTag = 1000;

    // 0 idle, 1 search accepted, 2 request sent, 3 a message or the kept request dialog covers
    // the scene.
    enum SearchState { kIdle = 0, kSearching = 1, kRequesting = 2, kCovered = 3 };

    CCBSceneFriendsSearch() = default;
    ~CCBSceneFriendsSearch() override;
    CREATE_FUNC(CCBSceneFriendsSearch);

    // The id padded to nine digits in three groups ("000 012 345"); a longer id shows its
    // first nine digits.
    static std::string getUsrIdFormat(int userId);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;
    // Result code 35 of the search is this scene's own "no such player".
    bool isHandleResultCode35() const override { return true; }

    void thumbnailTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedReview(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedHintClose(engine::CCObject* sender, engine::CCControlEvent event);
    // Once; later calls are ignored.
    void setSeneOut(const char* sceneFile);

    void onHttpRequestSearchCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestRequestCompleted(engine::CCNode* sender, void* response);

    // ---- What tests read ----
    int getState() const { return m_state; }
    DialogObj* getInputDialog() const { return m_inputDialog; }
    DialogObj* getRequestDialog() const { return m_requestDialog; }
    DialogObj* getMessageDialog() const { return m_messageDialog; }
    int getMessageType() const { return m_messageType; }
    const std::vector<GuestUserData>& getFoundList() const { return m_found; }

private:
    void openInputDialog();
    void openRequestDialog();
    void openMessageDialog(int type);
    void closeDialog(DialogObj*& slot);
    void setInputShown(bool shown);
    void setFooterEnabled(bool enabled);
    void restoreAfterMessage();
    void pressedCaptionBack(engine::CCObject* sender);

    BoundMembers boundMembers();

    engine::CCNode* m_ccbReview = nullptr;  // bound, retained
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbSearchMessageWindow = nullptr;

    std::string m_text;
    std::vector<GuestUserData> m_found;
    DialogObj* m_inputDialog = nullptr;    // retained
    DialogObj* m_requestDialog = nullptr;  // retained
    DialogObj* m_messageDialog = nullptr;  // retained
    int m_messageType = -1;
    int m_state = kIdle;
    bool m_leaving = false;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneFriendsSearchLoader, CCBSceneFriendsSearch, engine::CCLayerLoader);
