#pragma once
// Rival search by player id: an input dialog with the own id, the server's look-up, a card of
// the found player to confirm, and a message for the own id, text that is no number and an
// unknown player. A confirmed player goes to the free battle settings.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "sprite/ThumbnailSpriteDelegate.h"

class CCBScenePartsCaption;
class DialogObj;

class CCBScenePvpFriendsSearch : public CCBSceneLayer, public ThumbnailSpriteDelegate {
public:
    static const char* const kFile;
    static constexpr int kInputDialogTag = 1000;

    // 0 idle, 1 a search is under way, 3 a message is shown.
    enum SearchState { kIdle = 0, kSearching = 1, kMessage = 3 };

    CCBScenePvpFriendsSearch() = default;
    ~CCBScenePvpFriendsSearch() override;
    CREATE_FUNC(CCBScenePvpFriendsSearch);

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
    void setTouchEnabled(bool enabled) override;
    void editBoxItemEditingDidBegin(const std::string& text, const std::string& itemId) override;
    void editBoxItemEditingDidEnd(const std::string& text, const std::string& itemId) override;
    void editBoxItemReturn(const std::string& text, const std::string& itemId) override;

    void thumbnailTapEvent(ThumbnailSprite*, engine::CCTouch*) override {}
    void thumbnailLongTapEvent(ThumbnailSprite*, engine::CCTouch*) override {}

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedReview(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedHintClose(engine::CCObject* sender, engine::CCControlEvent event);
    // Once; later calls are ignored.
    void setSeneOut(const char* sceneFile);

    void onHttpRequestSearchCompleted(engine::CCNode* sender, void* response);

    // ---- What tests read ----
    int getSearchState() const { return m_searchState; }
    DialogObj* getInputDialog() const { return m_inputDialog; }
    DialogObj* getMessageDialog() const { return m_messageDialog; }
    DialogObj* getFoundDialog() const { return m_foundDialog; }
    int getMessageType() const { return m_messageType; }

private:
    void createEditDialog();
    void createMessageDialog(int type);
    void openDialogSearch(const picojson::object& found);
    void searchPressed();
    void restartInput();
    void closeDialog(DialogObj* dialog);
    void clearEditBox();
    void pressedCaptionBack(engine::CCObject* sender);
    std::string storedComment() const;

    BoundMembers boundMembers();

    engine::CCNode* m_ccbReview = nullptr;  // bound, retained
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbSearchMessageWindow = nullptr;

    DialogObj* m_inputDialog = nullptr;    // retained
    DialogObj* m_messageDialog = nullptr;  // retained
    DialogObj* m_foundDialog = nullptr;    // retained
    int m_messageType = -1;
    int m_searchState = kIdle;
    bool m_leaving = false;
    bool m_editing = false;
    std::string m_typedId;
    std::string m_foundComment;
    int m_foundPartySlot = 0;
};

CCB_DECLARE_LOADER(CCBScenePvpFriendsSearchLoader, CCBScenePvpFriendsSearch, engine::CCLayerLoader);
