#pragma once
// What the two rival list scenes do alike with their scroll view and its list part: the kept
// scroll position, touches of the view and the rows, and a row's leader record.

class CCBScenePartsListPvpFriendList;
class CCBScenePartsListScrollView;
namespace engine {
class CCDictionary;
class CCObject;
}

namespace pvprivallist {

// The list part the view holds, or null.
CCBScenePartsListPvpFriendList* listOf(CCBScenePartsListScrollView* view);
// The saved offset applied once, else the start offset.
void restoreScroll(CCBScenePartsListScrollView* view);
void saveScroll(CCBScenePartsListScrollView* view);
// The view (at touch priority 1) and the rows' buttons on or off.
void setTouch(CCBScenePartsListScrollView* view, bool enabled);
// The "leader" dictionary of the row whose thumbnail was touched; null without one.
engine::CCDictionary* touchedLeader(CCBScenePartsListScrollView* view, engine::CCObject* sender);

} // namespace pvprivallist
