#include "ccb/sceneparts/CCBScenePartsTutorialListFriendList.h"

#include "ccb/obj/BoundMembers.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "common/CCLocalizedString.h"
#include "common/KvMacro.h"
#include "data/FriendList.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using boundmembers::setShown;
using friendrows::intValue;

namespace {

constexpr float kRowX = 160.f;
constexpr float kTopGap = 50.f;

// The icon style after sorting by each friend key.
const friendrows::FriendListForm kForm = {
    {"", "", ""}, 0.f, false, true, {6, 0, 0, 0, 8},
};

} // namespace

void CCBScenePartsTutorialListFriendList::setButtonsTouchEnabled(bool enabled)
{
    for (CCBScenePartsButtonFriend* row : friendrows::rowsOf(this)) {
        if (row->m_ccbButton) {
            row->m_ccbButton->setTouchEnabled(enabled);
        }
    }
}

void CCBScenePartsTutorialListFriendList::contentMakeData()
{
    friendrows::appendGuests(m_contentData, FriendList::tutorialHelpers);
}

void CCBScenePartsTutorialListFriendList::reloadContentSize()
{
    setContentSize(CCSize(getContentSize().width, getContentCount() * kRowGap + kExtraHeight));
}

void CCBScenePartsTutorialListFriendList::createAllCell()
{
    m_orders.clear();
    const int n = getContentCount();
    friendrows::removeRowsFrom(this, n);
    const float height = getContentSize().height;
    for (int i = 0; i < n; ++i) {
        auto* row = getButtonTag(i);
        const bool fresh = !row;
        if (fresh) {
            row = CCBScenePartsButtonFriend::readFile();
            if (!row) {
                continue;
            }
            row->setVisible(false);
        }
        auto* dict = static_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        row->setTag(i);
        row->setPosition(CCPoint(kRowX, height - kTopGap - kRowGap * static_cast<float>(i)));
        row->setDelegate(this);
        row->setUserInfo(dict);
        if (row->m_ccbButton) {
            row->m_ccbButton->setZoomOnTouchDown(true);
        }
        if (row->m_ccbUserRank) {
            row->m_ccbUserRank->setString(
                KvMacro::countStr("CCBSCENEPARTSTUTORIALLISTFRIENDLIST_158_0", intValue(dict, "rank")).c_str());
        }
        setShown(row->m_ccbNewNode, false);
        if (row->m_ccbUserName) {
            row->m_ccbUserName->setString(friendrows::textValue(dict, "name").c_str());
        }
        if (row->m_ccbLabelMail) {
            row->m_ccbLabelMail->setString("Good Luck!");
            row->m_ccbLabelMail->setVisible(true);
        }
        for (CCNode* node : {static_cast<CCNode*>(row->m_ccbLastPlayTime), static_cast<CCNode*>(row->m_ccbAdvSpriteRight),
                             static_cast<CCNode*>(row->m_ccbAdvSprite), row->m_ccbAdvPointNode, row->m_ccbTenPoint,
                             row->m_ccbFriendPointNode, static_cast<CCNode*>(row->m_ccbFriendSprite),
                             static_cast<CCNode*>(row->m_ccbLabelRemaining)}) {
            setShown(node, false);
        }
        auto* leaderData = dynamic_cast<CCDictionary*>(dict->objectForKey("leader"));
        MonsterParameter leader;
        leader.getMonsterParameterFromSerialId(intValue(leaderData, "serialid"), intValue(leaderData, "lv"));
        m_orders.push_back(CCBScenePartslListContainer::calcSortOrder(dict, &leader, i));
        if (CCSpriteMonsterIcon* icon = friendrows::placeIcon(row, dict, &leader, i, this)) {
            icon->setFavoriteEnabled(false);
        }
        if (fresh) {
            addChild(row, 1);
        }
    }
}

void CCBScenePartsTutorialListFriendList::sortList(int target)
{
    friendrows::sortFriendRows(this, m_orders, target, kTopGap, kForm);
}

void CCBScenePartsTutorialListFriendList::addNavigateCursor()
{
    CCBScenePartsButtonFriend* first = getButtonTag(0);
    CCBTutorialNavigateCursor* cursor = first ? CCBTutorialNavigateCursor::readObjFile() : nullptr;
    if (!cursor) {
        return;
    }
    first->removeChildByTag(kCursorTag, true);
    first->addChild(cursor, 0, kCursorTag);
    cursor->setCursolFrameSize(CCSize(286, 56));
    cursor->setArrowRotation(180.f);
    if (CCSprite* arrow = cursor->getArrow()) {
        arrow->setPosition(CCPoint(-7, 0));
    }
}

void CCBScenePartsTutorialListFriendList::removeNavigateCursor()
{
    if (CCBScenePartsButtonFriend* first = getButtonTag(0)) {
        first->removeChildByTag(kCursorTag, true);
    }
}

void CCBScenePartsTutorialListFriendList::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    runRowTimeline(data, "SceneIn", true, nullptr, 0.f);
}

void CCBScenePartsTutorialListFriendList::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    runRowTimeline(data, "SceneOut", false, nullptr, 0.f);
}
