#include "ccb/scene/pvp/PvpRivalListView.h"

#include <cstdint>

#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "ccb/sceneparts/CCBScenePartsListPvpFriendList.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "data/StateManager.h"

using namespace engine;

namespace pvprivallist {

CCBScenePartsListPvpFriendList* listOf(CCBScenePartsListScrollView* view)
{
    return view ? dynamic_cast<CCBScenePartsListPvpFriendList*>(view->getContainer()) : nullptr;
}

void restoreScroll(CCBScenePartsListScrollView* view)
{
    if (!view) {
        return;
    }
    const float content = view->getContentSize().height;
    if (StateManager::scroll_stateSaveFlag) {
        StateManager::adjustScrollPosition(content);
        view->setContentOffset(StateManager::scroll_stateContentOffset);
        StateManager::scroll_stateSaveFlag = false;
    } else {
        view->setContentOffset(StateManager::init_StateContenOffset(content, view->getViewSize().height));
    }
}

void saveScroll(CCBScenePartsListScrollView* view)
{
    if (view) {
        StateManager::scroll_stateSaveFlag = true;
        StateManager::scroll_stateContentOffset = view->getContentOffset();
        StateManager::pre_scroll_stateContentSize = view->getContentSize().height;
    }
}

void setTouch(CCBScenePartsListScrollView* view, bool enabled)
{
    if (view) {
        view->setTouchEnabled(enabled);
        view->setTouchPriority(1);
    }
    if (CCBScenePartsListPvpFriendList* list = listOf(view)) {
        list->setButtonsTouchEnabled(enabled);
    }
}

CCDictionary* touchedLeader(CCBScenePartsListScrollView* view, CCObject* sender)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    CCBScenePartsListPvpFriendList* list = listOf(view);
    auto* row = node && list ? dynamic_cast<CCBScenePartsButtonPvpRival*>(list->getButtonTag(
                                   static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()))))
                             : nullptr;
    return row && row->getUserInfo() ? dynamic_cast<CCDictionary*>(row->getUserInfo()->objectForKey("leader"))
                                     : nullptr;
}

} // namespace pvprivallist
