#pragma once
// What the lists of friend rows share: the delegate the rows' presses and the icons' touches
// go on to (dropped without one), the filling of a row's labels and the leader's icon.

#include <functional>
#include <string>
#include <vector>

#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "common/GuestUserData.h"
#include "engine/base/CCDictionary.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCArray;
class CCControlButton;
class CCTouch;
}
class CCSpriteMonsterIcon;

// The operations the scene showing a list of friend rows hears, in slot order.
class FriendRowListDelegate {
public:
    virtual ~FriendRowListDelegate() = default;
    virtual void selectFriendList(CCBScenePartsListButton* row) = 0;
    virtual void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch) = 0;
    virtual void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch) = 0;
    virtual void eventTouchBegan(engine::CCObject* sender) = 0;
    virtual void eventTouchEnd(engine::CCObject* sender) = 0;
    virtual void eventTouchMoved(engine::CCObject* sender) = 0;
    virtual void eventLongTimeTouch(engine::CCObject* sender) = 0;
};

namespace friendrows {

int intValue(engine::CCDictionary* dict, const char* key);
// The full value of a time (or an integer) of the dictionary; 0 without one.
long long longValue(engine::CCDictionary* dict, const char* key);
std::string textValue(engine::CCDictionary* dict, const char* key);
// A monster record from a row's "leader" dictionary (its "favorite" the favourite flag).
savemonsterdata leaderRecord(engine::CCDictionary* leader);
// Rank "Lv:%d", the NEW mark for a new friend, the name.
void fillIdentity(CCBScenePartsButtonFriend* row, engine::CCDictionary* dict);
// The leader's icon (no NEW mark, style 8, the favourite mark only for "favorite" 1) in place
// of child 1000 of the row's thumbnail holder; the row's button then takes touches one
// priority value later.
CCSpriteMonsterIcon* placeIcon(CCBScenePartsButtonFriend* row, engine::CCDictionary* dict,
                               MonsterParameter* leader, int index, SpriteButtonDelegate* delegate);
// A PvP row's leader icon (no NEW mark, style 28 for a leader-only monster kind, else 8) in
// place of child 1000 of the holder; the row's button then takes touches one priority value later.
void placePvpLeaderIcon(engine::CCNode* holder, engine::CCControlButton* button, int monsterId, int level, int step,
                        SpriteButtonDelegate* delegate);
// The friend rows among the list's children, in child order.
std::vector<CCBScenePartsButtonFriend*> rowsOf(engine::CCNode* list);
// Removes the rows tagged n or more.
void removeRowsFrom(engine::CCNode* list, int n);
// The icon in the row's thumbnail holder, or null.
CCSpriteMonsterIcon* iconOf(engine::CCNode* row);
// When data is the last element of the content, the footer slides to x, keeping its y, over
// the row's timeline.
void slideFooterOnLast(engine::CCArray* content, engine::CCObject* data, engine::CCNode* footer,
                       CCBScenePartsListButton* row, const char* timeline, float x);
// How a list of friends fills and orders its rows.
struct FriendListForm {
    const char* activityKeys[3];  // minutes, hours ("Hr(s)"), days ("Day(s)")
    float messageShift;           // the message's x from the last-activity label's
    bool detailShown;             // the detail button and caption (else hidden, with the remaining label)
    bool leaderBySerial;          // the leader from its own record (else by the user id)
    int sortedStyles[5];          // icon style after sorting by each friend target
};

// One dictionary per guest with "index" its position.
void appendGuests(engine::CCArray* content, std::vector<GuestUserData>& guests);
// How long ago the time was against the server clock, in minutes, hours or days.
std::string lastPlayText(const FriendListForm& form, long long time);
// Fills the rows of the list's content (reusing rows by tag, 60 apart from 50 below the top)
// and their sort records; returns the y of the last row.
float buildFriendRows(CCBScenePartslListContainer* list, CCBScenePartsListButtonDelegate* rowDelegate,
                      SpriteButtonDelegate* iconDelegate, std::vector<FriendOrderValueButtonList>& orders,
                      const FriendListForm& form, const std::function<std::string(long long)>& activity);
// Under g_FriendTargetButtonList the larger value first, then the larger index.
bool compareFriends(const FriendOrderValueButtonList& a, const FriendOrderValueButtonList& b);
// Makes the target current, sorts and places the rows top below the list's top, restyles.
void sortFriendRows(engine::CCNode* list, std::vector<FriendOrderValueButtonList>& orders, int target, float top,
                    const FriendListForm& form);

} // namespace friendrows

template <class Delegate>
class FriendRowList : public CCBScenePartslListContainer,
                      public CCBScenePartsListButtonDelegate,
                      public SpriteButtonDelegate {
public:
    void setDelegate(Delegate* delegate) { m_delegate = delegate; }
    Delegate* getDelegate() const { return m_delegate; }
    // The row tagged with that index, or null.
    CCBScenePartsButtonFriend* getButtonTag(int index) const
    {
        return dynamic_cast<CCBScenePartsButtonFriend*>(getChildByTag(index));
    }

    void menuControleEnable(bool) override {}

    using CCBScenePartsListButtonDelegate::pressedListButton;
    void pressedListButton(CCBScenePartsListButton* row) override
    {
        if (m_delegate) {
            m_delegate->selectFriendList(row);
        }
    }
    void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch)
    {
        if (m_delegate) {
            m_delegate->thumbnailTapEvent(sender, touch);
        }
    }
    void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch)
    {
        if (m_delegate) {
            m_delegate->thumbnailLongTapEvent(sender, touch);
        }
    }
    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch*) override { forward(&Delegate::eventTouchBegan, sender); }
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch*) override { forward(&Delegate::eventTouchEnd, sender); }
    void eventTouchMoved(engine::CCObject* sender, engine::CCTouch*) override { forward(&Delegate::eventTouchMoved, sender); }
    void eventLongTimeTouch(engine::CCObject* sender) override { forward(&Delegate::eventLongTimeTouch, sender); }

protected:
    // The row of the content element runs the timeline (and shows, when asked); after the last
    // row the footer slides to footerX.
    void runRowTimeline(engine::CCObject* data, const char* timeline, bool shown, engine::CCNode* footer,
                        float footerX)
    {
        auto* dict = dynamic_cast<engine::CCDictionary*>(data);
        CCBScenePartsButtonFriend* row = getButtonTag(friendrows::intValue(dict, "index"));
        if (row) {
            row->runAnimationsForSequenceNamed(timeline, 0.f);
            if (shown) {
                row->setVisible(true);
            }
        }
        friendrows::slideFooterOnLast(m_contentData, data, footer, row, timeline, footerX);
    }

    Delegate* m_delegate = nullptr;  // not owned

private:
    void forward(void (FriendRowListDelegate::*operation)(engine::CCObject*), engine::CCObject* sender)
    {
        if (m_delegate) {
            (m_delegate->*operation)(sender);
        }
    }
};
