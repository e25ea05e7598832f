#pragma once
// The list of the mailbox scene: one mail row per mail, 70 apart from the top, with a footer
// label under the last row. Rows that still exist are filled again on a reload.

#include <string>

#include "ccb/sceneparts/CCBScenePartsButtonMail.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCLayerLoader.h"
#include "sprite/SpriteButtonDelegate.h"
#include "sprite/ThumbnailSpriteDelegate.h"

namespace engine {
class CCLabelBMFont;
class CCTouch;
}
class CCSpriteMonsterIcon;
class ThumbnailSprite;

class CCBScenePartsListFriendsMailboxDelegate {
public:
    virtual ~CCBScenePartsListFriendsMailboxDelegate() = default;
    virtual void pressedListButton(CCBScenePartsListButton* row) = 0;
    virtual void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch) = 0;
    virtual void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch) = 0;
    virtual void eventTouchBegan(engine::CCObject* sender) = 0;
    virtual void eventTouchEnd(engine::CCObject* sender) = 0;
    virtual void eventTouchMoved(engine::CCObject* sender) = 0;
    virtual void eventLongTimeTouch(engine::CCObject* sender) = 0;
};

class CCBScenePartsListFriendsMailbox : public CCBScenePartslListContainer,
                                        public CCBScenePartsListButtonDelegate,
                                        public ThumbnailSpriteDelegate,
                                        public SpriteButtonDelegate {
public:
    static constexpr float kRowGap = 70.f;
    static constexpr float kExtraHeight = 250.f;
    static constexpr int kFooterTag = 2000;
    static constexpr int kOfficialMonsterId = 210009999;

    CCBScenePartsListFriendsMailbox() = default;
    ~CCBScenePartsListFriendsMailbox() override = default;
    CREATE_FUNC(CCBScenePartsListFriendsMailbox);

    void onEnter() override;

    void setDelegate(CCBScenePartsListFriendsMailboxDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListFriendsMailboxDelegate* getDelegate() const { return m_delegate; }
    CCBScenePartsButtonMail* getButtonTag(int index) const;
    void setButtonsTouchEnabled(bool enabled);
    // The closed letter and NEW mark, or the opened letter.
    static void changeLetterPanel(CCBScenePartsButtonMail* row, bool opened);
    // Marks the row read: opened look, "newmail" 0, the sender's thumbnail greyed.
    void readMail(int index);
    // The age of the mail against the server clock; the number and unit texts go to the
    // buffers when both are given.
    const char* getLastSendTimeStr(long long time, std::string* number, std::string* unit);
    // The first count characters from start, up to the first line break, cut before the last
    // space (or by 3 bytes, never inside a character), with "...".
    static std::string substringTitle(const char* text, int start, int count);
    static std::string replaceText(const std::string& text, const std::string& from, const std::string& to);
    // Whether the user is in the cached friend list.
    static bool friendCheck(int userId);
    static CCSpriteMonsterIcon* getMonsterIconFromLeader(engine::CCDictionary* leader);
    ThumbnailSprite* getThumbnailFromLeader(engine::CCDictionary* leader);

    void contentMakeData() override;
    void reloadContentSize() override;
    // Fills the content and sizes the list, shows its top, then builds the rows.
    void reloadContainer() override;
    void createAllCell() override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuControleEnable(bool) override {}

    // The row reaches the delegate, then takes the opened look unless it is a friend request.
    using CCBScenePartsListButtonDelegate::pressedListButton;
    void pressedListButton(CCBScenePartsListButton* row) override;
    void thumbnailTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) override;
    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch*) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch*) override;
    void eventTouchMoved(engine::CCObject* sender, engine::CCTouch*) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    engine::CCLabelBMFont* getFooterLabel() const { return m_footer; }

private:
    CCBScenePartsListFriendsMailboxDelegate* m_delegate = nullptr;  // not owned
    engine::CCLabelBMFont* m_footer = nullptr;                       // child
    std::string m_ageText;
};

CCB_DECLARE_LOADER(CCBScenePartsListFriendsMailboxLoader, CCBScenePartsListFriendsMailbox, engine::CCLayerLoader);
