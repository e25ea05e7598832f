#include "ccb/sceneparts/FriendRowList.h"

#include <algorithm>

#include "ccb/obj/BoundMembers.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "engine/labels/CCLabelTTF.h"
#include "common/CCTime_t.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/DungeonClearInfo.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace friendrows {

namespace {

constexpr int kListIconStyle = 8;
constexpr float kRowX = 160.f;
constexpr float kRowGap = 60.f;
constexpr float kTopGap = 50.f;

using boundmembers::setShown;

} // namespace

int intValue(CCDictionary* dict, const char* key) { return static_cast<int>(longValue(dict, key)); }

long long longValue(CCDictionary* dict, const char* key)
{
    CCObject* object = dict ? dict->objectForKey(key) : nullptr;
    if (auto* time = dynamic_cast<CCTime_t*>(object)) {
        return time->getTime();
    }
    auto* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : 0;
}

std::string textValue(CCDictionary* dict, const char* key)
{
    auto* value = dict ? dynamic_cast<CCString*>(dict->objectForKey(key)) : nullptr;
    return value ? value->getCString() : "";
}

savemonsterdata leaderRecord(CCDictionary* leader)
{
    savemonsterdata record;
    record.serialid = intValue(leader, "serialid");
    record.lv = intValue(leader, "lv");
    record.skill_lv = intValue(leader, "skill_lv");
    record.exp = intValue(leader, "exp");
    record.hpPlus = intValue(leader, "hpPlus");
    record.atkPlus = intValue(leader, "atkPlus");
    record.healPlus = intValue(leader, "healPlus");
    record.favorite = intValue(leader, "favorite") != 0;
    return record;
}

void fillIdentity(CCBScenePartsButtonFriend* row, CCDictionary* dict)
{
    if (row->m_ccbUserRank) {
        row->m_ccbUserRank->setString(("Lv:" + std::to_string(intValue(dict, "rank"))).c_str());
    }
    if (row->m_ccbNewNode) {
        row->m_ccbNewNode->setVisible(intValue(dict, "newfriend") != 0);
    }
    if (row->m_ccbUserName) {
        row->m_ccbUserName->setString(textValue(dict, "name").c_str());
    }
}

CCSpriteMonsterIcon* placeIcon(CCBScenePartsButtonFriend* row, CCDictionary* dict, MonsterParameter* leader,
                               int index, SpriteButtonDelegate* delegate)
{
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(leader, nullptr, false);
    if (icon) {
        icon->setNewEnabled(false);
        icon->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
        icon->setDelegate(delegate);
        icon->setTag(CCBScenePartsButtonFriend::kThumbnailTag);
        icon->setStyle(kListIconStyle);
        icon->setFavoriteEnabled(intValue(dict, "favorite") == 1);
        if (CCNode* holder = row->m_ccbThumbnail) {
            holder->removeChildByTag(CCBScenePartsButtonFriend::kThumbnailTag, true);
            holder->addChild(icon, 1, CCBScenePartsButtonFriend::kThumbnailTag);
        }
    }
    if (row->m_ccbButton) {
        row->m_ccbButton->setTouchPriority(row->m_ccbButton->getTouchPriority() + 1);
    }
    return icon;
}

void placePvpLeaderIcon(CCNode* holder, CCControlButton* button, int monsterId, int level, int step,
                        SpriteButtonDelegate* delegate)
{
    constexpr int kLeaderOnlyType = 8;
    constexpr int kIconTag = 1000;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithId(master->getMonsterDataNo(monsterId))) {
        icon->setMonsterID(monsterId);
        icon->setLevel(level);
        icon->setNewEnabled(false);
        icon->setDelegate(delegate);
        icon->setTag(kIconTag);
        icon->setStep(step);
        MasterMonsterData data;
        const bool special = master->getMonsterData(monsterId, &data) && data.type == kLeaderOnlyType;
        icon->setStyle(special ? 28 : 8);
        if (holder) {
            holder->removeChildByTag(kIconTag, true);
            holder->addChild(icon, 1, kIconTag);
        }
    }
    if (button) {
        button->setTouchPriority(button->getTouchPriority() + 1);
    }
}

std::vector<CCBScenePartsButtonFriend*> rowsOf(CCNode* list)
{
    std::vector<CCBScenePartsButtonFriend*> rows;
    if (CCArray* children = list->getChildren()) {
        for (CCObject* child : *children) {
            if (auto* row = dynamic_cast<CCBScenePartsButtonFriend*>(child)) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

void removeRowsFrom(CCNode* list, int n)
{
    for (CCBScenePartsButtonFriend* row : rowsOf(list)) {
        if (row->getTag() >= n) {
            row->removeFromParentAndCleanup(true);
        }
    }
}

CCSpriteMonsterIcon* iconOf(CCNode* row)
{
    auto* friendRow = dynamic_cast<CCBScenePartsButtonFriend*>(row);
    CCNode* holder = friendRow ? friendRow->m_ccbThumbnail : nullptr;
    return holder ? dynamic_cast<CCSpriteMonsterIcon*>(holder->getChildByTag(CCBScenePartsButtonFriend::kThumbnailTag))
                  : nullptr;
}

void slideFooterOnLast(CCArray* content, CCObject* data, CCNode* footer, CCBScenePartsListButton* row,
                       const char* timeline, float x)
{
    if (!footer || !content || content->count() == 0 || content->objectAtIndex(content->count() - 1) != data) {
        return;
    }
    auto* manager = row ? dynamic_cast<CCBAnimationManager*>(row->getUserObject()) : nullptr;
    const float duration = manager ? manager->getSequenceDuration(timeline) : 0.f;
    footer->runAction(CCMoveTo::create(duration, CCPoint(x, footer->getPositionY())));
}

void appendGuests(CCArray* content, std::vector<GuestUserData>& guests)
{
    for (size_t i = 0; i < guests.size(); ++i) {
        CCDictionary* dict = KvCommon::convertGuestUserData(&guests[i]);
        dict->setObject(CCInteger::create(static_cast<int>(i)), "index");
        content->addObject(dict);
    }
}

std::string lastPlayText(const FriendListForm& form, long long time)
{
    const long long minutes = (KvCommon::getServerClock() - time) / 60;
    if (minutes <= 59) {
        return KvMacro::countStr(form.activityKeys[0], minutes < 0 ? 0 : minutes);
    }
    if (minutes < 1440) {
        return KvMacro::countStr(form.activityKeys[1], minutes / 60);
    }
    return KvMacro::countStr(form.activityKeys[2], minutes / 1440);
}

float buildFriendRows(CCBScenePartslListContainer* list, CCBScenePartsListButtonDelegate* rowDelegate,
                      SpriteButtonDelegate* iconDelegate, std::vector<FriendOrderValueButtonList>& orders,
                      const FriendListForm& form, const std::function<std::string(long long)>& activity)
{
    orders.clear();
    const int n = list->getContentCount();
    removeRowsFrom(list, n);
    const float height = list->getContentSize().height;
    float lastY = height - kTopGap;
    for (int i = 0; i < n; ++i) {
        const float y = height - (kTopGap + kRowGap * i);
        lastY = y;
        auto* row = dynamic_cast<CCBScenePartsButtonFriend*>(list->getChildByTag(i));
        const bool fresh = !row;
        if (fresh) {
            row = CCBScenePartsButtonFriend::readFile();
            if (!row) {
                continue;
            }
            row->setVisible(false);
        }
        auto* dict = static_cast<CCDictionary*>(list->getContentData()->objectAtIndex(i));
        row->setTag(i);
        row->setPosition(CCPoint(kRowX, y));
        row->setDelegate(rowDelegate);
        row->setUserInfo(dict);
        if (row->m_ccbButton) {
            row->m_ccbButton->setZoomOnTouchDown(false);
        }
        fillIdentity(row, dict);
        if (CCLabelBMFont* last = row->m_ccbLastPlayTime) {
            last->setString(activity(intValue(dict, "friend_active")).c_str());
            last->setVisible(true);
        }
        if (CCLabelTTF* message = row->_ccbMessage) {
            message->setString(textValue(dict, "message").c_str());
            if (row->m_ccbLastPlayTime) {
                message->setPositionX(row->m_ccbLastPlayTime->getPositionX() + form.messageShift);
            }
            message->setAnchorPoint(CCPoint(0.f, 0.5f));
            message->setVisible(false);
        }
        row->alternateMessage();
        for (CCNode* node : {static_cast<CCNode*>(row->m_ccbFriendSprite), row->m_ccbTenPoint,
                             row->m_ccbFriendPointNode, row->m_ccbAdvPointNode}) {
            setShown(node, false);
        }
        setShown(row->_ccbButtonDetail, form.detailShown);
        setShown(row->_ccbButtonText, form.detailShown);
        if (!form.detailShown) {
            setShown(row->m_ccbLabelRemaining, false);
        }
        MonsterParameter leader;
        if (form.leaderBySerial) {
            auto* leaderData = dynamic_cast<CCDictionary*>(dict->objectForKey("leader"));
            leader.getMonsterParameterFromSerialId(intValue(leaderData, "serialid"), intValue(leaderData, "lv"));
        } else {
            leader.getMonsterParameterFromFriendId(intValue(dict, "userId"));
        }
        orders.push_back(CCBScenePartslListContainer::calcSortOrder(dict, &leader, i));
        placeIcon(row, dict, &leader, i, iconDelegate);
        if (fresh) {
            list->addChild(row, 1);
        }
    }
    return lastY;
}

bool compareFriends(const FriendOrderValueButtonList& a, const FriendOrderValueButtonList& b)
{
    const int target = CCBScenePartslListContainer::g_FriendTargetButtonList;
    const auto value = [target](const FriendOrderValueButtonList& order) {
        const int values[] = {order.favorite, order.active, order.registered, order.rank, order.level};
        return target >= 0 && target < 5 ? values[target] : 0;
    };
    if (value(a) != value(b)) {
        return value(a) > value(b);
    }
    return a.index > b.index;
}

void sortFriendRows(CCNode* list, std::vector<FriendOrderValueButtonList>& orders, int target, float top,
                    const FriendListForm& form)
{
    CCBScenePartslListContainer::g_FriendTargetButtonList = target;
    std::stable_sort(orders.begin(), orders.end(), &compareFriends);
    const float height = list->getContentSize().height;
    for (size_t i = 0; i < orders.size(); ++i) {
        auto* row = dynamic_cast<CCBScenePartsButtonFriend*>(list->getChildByTag(orders[i].index));
        if (!row) {
            continue;
        }
        row->setPosition(CCPoint(kRowX, height - top - kRowGap * static_cast<float>(i)));
        if (CCSpriteMonsterIcon* icon = iconOf(row); icon && target >= 0 && target < 5) {
            icon->setStyle(form.sortedStyles[target]);
        }
    }
}

} // namespace friendrows
