#include "ccb/sceneparts/CCBScenePartsListFriendHelp.h"

#include <algorithm>

#include "ccb/obj/BoundMembers.h"
#include "common/CCLocalizedString.h"
#include "common/KvMacro.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/FriendHelpList.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using friendrows::intValue;

int _SortHelpTarget = 0;

namespace {

constexpr int kHelperTargets = 12;
constexpr int kRowX = 160;
// The icon style after sorting by each helper target.
const int kHelperStyles[kHelperTargets] = {6, 8, 8, 12, 9, 10, 0, 1, 2, 3, 4, 5};

int keyValue(const FriendHelpOrderValueButtonList& order, int key)
{
    const int values[kHelperTargets] = {order.favorite, order.active,  order.level,   order.monsterType,
                                        order.rarity,   order.attribute, order.maxHP, order.maxMP,
                                        order.attack,   order.defense, order.speed,   order.intelli};
    return key >= 0 && key < kHelperTargets ? values[key] : 0;
}

using boundmembers::setShown;

void hide(CCNode* node) { setShown(node, false); }

bool inNoPointArea()
{
    SaveQuestInfoData info;
    KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&info);
    return info.area >= 900 && info.area <= 999;
}

} // namespace

void CCBScenePartsListFriendHelp::setButtonsTouchEnabled(bool enabled)
{
    for (CCBScenePartsButtonFriend* row : friendrows::rowsOf(this)) {
        if (row->m_ccbButton) {
            row->m_ccbButton->setTouchEnabled(enabled);
        }
    }
}

void CCBScenePartsListFriendHelp::contentMakeData()
{
    for (size_t i = 0; i < FriendHelpList::guestList.size(); ++i) {
        CCDictionary* dict = KvCommon::convertGuestUserData(&FriendHelpList::guestList[i]);
        dict->setObject(CCInteger::create(static_cast<int>(i)), "index");
        m_contentData->addObject(dict);
    }
}

void CCBScenePartsListFriendHelp::reloadContentSize()
{
    setContentSize(CCSize(getContentSize().width, getContentCount() * kRowGap + kExtraHeight));
}

const char* CCBScenePartsListFriendHelp::getLastPlayTimeStr(long long)
{
    const long long minutes = Random::lrand48() % 700 + 1;
    if (minutes <= 59) {
        m_lastPlayTime = KvMacro::countStr("CCBSCENEPARTSLISTFRIENDHELP_491_0", minutes);
    } else {
        m_lastPlayTime = KvMacro::countStr("CCBSCENEPARTSLISTFRIENDHELP_495_0", minutes / 60);
    }
    return m_lastPlayTime.c_str();
}

void CCBScenePartsListFriendHelp::createAllCell()
{
    m_orders.clear();
    const int n = getContentCount();
    friendrows::removeRowsFrom(this, n);
    const bool noPoints = inNoPointArea();
    for (int i = 0; i < n; ++i) {
        if (CCNode* old = getButtonTag(i)) {
            old->removeFromParentAndCleanup(true);
        }
        CCBScenePartsButtonFriend* row = CCBScenePartsButtonFriend::readFile();
        if (!row) {
            continue;
        }
        auto* dict = static_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        row->setVisible(false);
        row->setTag(i);
        row->setPosition(CCPoint(kRowX, (n - i) * kRowGap));
        row->setDelegate(this);
        row->setUserInfo(dict);
        if (row->m_ccbButton) {
            row->m_ccbButton->setZoomOnTouchDown(true);
        }
        friendrows::fillIdentity(row, dict);
        hide(row->m_ccbLastPlayTime);
        if (row->m_ccbLabelRemaining) {
            row->m_ccbLabelRemaining->setString(getLastPlayTimeStr(intValue(dict, "friend_active")));
            row->m_ccbLabelRemaining->setVisible(false);
        }
        const bool isFriend = intValue(dict, "friend_type") == 1;
        setShown(row->m_ccbFriendSprite, isFriend);
        setShown(row->m_ccbFriendPointNode, isFriend);
        setShown(row->m_ccbAdvPointNode, !isFriend);
        for (CCNode* node : {static_cast<CCNode*>(row->m_ccbFivePointImage), static_cast<CCNode*>(row->m_ccbAdvSprite),
                             row->m_ccbTenPoint}) {
            hide(node);
        }
        if (row->_ccbMessage) {
            row->_ccbMessage->setString(friendrows::textValue(dict, "message").c_str());
            row->_ccbMessage->setVisible(true);
        }
        if (intValue(dict, "point") == 0 || noPoints) {
            hide(row->m_ccbFriendPointNode);
            hide(row->m_ccbAdvPointNode);
        }
        auto* leaderData = dynamic_cast<CCDictionary*>(dict->objectForKey("leader"));
        MonsterParameter leader;
        leader.getMonsterParameterFromSerialId(intValue(leaderData, "serialid"), intValue(leaderData, "lv"));
        m_orders.push_back(calcHelpSortOrder(dict, &leader, i));
        friendrows::placeIcon(row, dict, &leader, i, this);
        addChild(row, 1);
    }
}

bool CCBScenePartsListFriendHelp::compare(const FriendHelpOrderValueButtonList& a,
                                          const FriendHelpOrderValueButtonList& b)
{
    for (int n = 0; n <= kHelperTargets; ++n) {
        const int key = KvCommon::getFriendHelperButtonListPriority(_SortHelpTarget, n);
        if (key < 0) {
            break;
        }
        if (keyValue(a, key) != keyValue(b, key)) {
            return keyValue(a, key) > keyValue(b, key);
        }
    }
    return a.index > b.index;
}

void CCBScenePartsListFriendHelp::sortList(int target)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->getSaveOptionData().sortTargetFriend = target;
    save->saveOptionData();
    _SortHelpTarget = target;
    std::stable_sort(m_orders.begin(), m_orders.end(), &CCBScenePartsListFriendHelp::compare);
    const int n = static_cast<int>(m_orders.size());
    for (int i = 0; i < n; ++i) {
        CCBScenePartsButtonFriend* row = getButtonTag(m_orders[i].index);
        if (!row) {
            continue;
        }
        row->setPosition(CCPoint(kRowX, (n - i) * kRowGap));
        if (CCSpriteMonsterIcon* icon = friendrows::iconOf(row); icon && target >= 0 && target < kHelperTargets) {
            icon->setStyle(kHelperStyles[target]);
        }
    }
}

namespace {

CCBScenePartsButtonFriend* rowFor(CCBScenePartsListFriendHelp* list, CCObject* data)
{
    return list->getButtonTag(intValue(dynamic_cast<CCDictionary*>(data), "index"));
}

} // namespace

void CCBScenePartsListFriendHelp::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    if (CCBScenePartsButtonFriend* row = rowFor(this, data)) {
        row->runAnimationsForSequenceNamed("SceneIn", 0.f);
        row->setVisible(true);
    }
}

void CCBScenePartsListFriendHelp::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    if (CCBScenePartsButtonFriend* row = rowFor(this, data)) {
        row->runAnimationsForSequenceNamed("SceneOut", 0.f);
    }
}

void CCBScenePartsListFriendHelp::menuSceneIdleAnimetion(CCNode*, CCObject* data)
{
    if (CCBScenePartsButtonFriend* row = rowFor(this, data)) {
        row->runAnimationsForSequenceNamed("SceneIdle", 0.f);
        row->setVisible(true);
    }
}
