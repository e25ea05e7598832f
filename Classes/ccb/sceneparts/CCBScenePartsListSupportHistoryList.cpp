#include "ccb/sceneparts/CCBScenePartsListSupportHistoryList.h"

#include "ccb/obj/BoundMembers.h"
#include "ccb/scene/top/CCBSceneSupportHistory.h"
#include "common/CCTime_t.h"
#include "common/KvCommon.h"
#include "data/CCSaveMonsterData.h"
#include "data/MonsterParameter.h"
#include "engine/actions/CCActions.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using boundmembers::setShown;

namespace {

constexpr float kRowX = 160.f;
constexpr float kMessageX = -88.f;
constexpr float kTurn = 2.f;
constexpr float kFadeOut = 0.2f;
constexpr float kFadeIn = 0.4f;

const friendrows::FriendListForm kForm = {
    {"CCBSCENEPARTSLISTSUPPORTHISTORYLIST_508_0", "CCBSCENEPARTSLISTSUPPORTHISTORYLIST_512_0",
     "CCBSCENEPARTSLISTSUPPORTHISTORYLIST_516_0"},
    0.f,
    false,
    true,
    {8, 8, 8, 8, 8}};

const char* const kCopiedKeys[] = {"name", "userId", "userLv", "friendFlag", "lastLoginTime", "message", "leader"};

long long timeValue(CCDictionary* dict, const char* key)
{
    CCObject* object = dict ? dict->objectForKey(key) : nullptr;
    if (auto* time = dynamic_cast<CCTime_t*>(object)) {
        return time->getTime();
    }
    return friendrows::intValue(dict, key);
}

// One label fades out and hides, then the other shows and fades in.
void swapLabels(CCNode* from, CCNode* to)
{
    if (from) {
        from->runAction(CCSequence::create(CCFadeOut::create(kFadeOut), CCHide::create(), nullptr));
    }
    if (to) {
        to->runAction(CCSequence::create(CCDelayTime::create(kFadeOut), CCShow::create(), CCFadeIn::create(kFadeIn),
                                         nullptr));
    }
}

} // namespace

void CCBScenePartsListSupportHistoryList::contentMakeData()
{
    CCArray* supporters = CCBSceneSupportHistory::getSupportUserList();
    if (!supporters) {
        return;
    }
    for (unsigned int i = 0; i < supporters->count(); ++i) {
        auto* supporter = dynamic_cast<CCDictionary*>(supporters->objectAtIndex(i));
        CCDictionary* entry = CCDictionary::create();
        for (const char* key : kCopiedKeys) {
            if (CCObject* value = supporter ? supporter->objectForKey(key) : nullptr) {
                entry->setObject(value, key);
            }
        }
        entry->setObject(CCInteger::create(static_cast<int>(i)), "index");
        m_contentData->addObject(entry);
    }
}

void CCBScenePartsListSupportHistoryList::reloadContentSize()
{
    const int count = getContentCount();
    setContentSize(CCSize(getContentSize().width, static_cast<float>(count) * kRowGap + kTopGap));
}

const char* CCBScenePartsListSupportHistoryList::getLastPlayTimeStr(long long time)
{
    m_lastPlayTime = friendrows::lastPlayText(kForm, time);
    return m_lastPlayTime.c_str();
}

void CCBScenePartsListSupportHistoryList::showMessage(CCObject* row)
{
    auto* friendRow = static_cast<CCBScenePartsButtonFriend*>(row);
    swapLabels(friendRow->m_ccbLastPlayTime, friendRow->_ccbMessage);
}

void CCBScenePartsListSupportHistoryList::showLastLogin(CCObject* row)
{
    auto* friendRow = static_cast<CCBScenePartsButtonFriend*>(row);
    swapLabels(friendRow->_ccbMessage, friendRow->m_ccbLastPlayTime);
}

void CCBScenePartsListSupportHistoryList::createAllCell()
{
    const int n = getContentCount();
    friendrows::removeRowsFrom(this, n);
    stopAllActions();
    const float height = getContentSize().height;
    for (int i = 0; i < n; ++i) {
        auto* row = getButtonTag(i);
        const bool fresh = !row;
        if (fresh && !(row = CCBScenePartsButtonFriend::readFile())) {
            continue;
        }
        auto* dict = static_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        row->setTag(i);
        row->setPosition(CCPoint(kRowX, height - (kTopGap + kRowGap * static_cast<float>(i))));
        row->setDelegate(this);
        row->setUserInfo(dict);
        if (row->m_ccbButton) {
            row->m_ccbButton->setZoomOnTouchDown(false);
        }
        if (row->m_ccbUserRank) {
            row->m_ccbUserRank->setString(("Lv:" + std::to_string(friendrows::intValue(dict, "userLv"))).c_str());
        }
        if (row->m_ccbUserName) {
            row->m_ccbUserName->setString(friendrows::textValue(dict, "name").c_str());
        }
        if (row->m_ccbLastPlayTime) {
            row->m_ccbLastPlayTime->setString(getLastPlayTimeStr(timeValue(dict, "lastLoginTime")));
            row->m_ccbLastPlayTime->setVisible(true);
        }
        if (CCLabelTTF* message = row->_ccbMessage) {
            message->setString(friendrows::textValue(dict, "message").c_str());
            message->setPositionX(kMessageX);
            message->setAnchorPoint(CCPoint(0.f, 0.5f));
            message->setVisible(false);
        }
        runAction(CCRepeatForever::create(CCSequence::create(
            CCDelayTime::create(kTurn),
            CCCallFuncO::create(this, callfuncO_selector(CCBScenePartsListSupportHistoryList::showMessage), row),
            CCDelayTime::create(kFadeOut + kFadeIn + kTurn),
            CCCallFuncO::create(this, callfuncO_selector(CCBScenePartsListSupportHistoryList::showLastLogin), row),
            CCDelayTime::create(kFadeOut + kFadeIn), nullptr)));
        for (CCNode* node : {static_cast<CCNode*>(row->m_ccbAdvSprite), row->m_ccbAdvPointNode,
                             row->m_ccbFriendPointNode, static_cast<CCNode*>(row->m_ccbFriendSprite),
                             static_cast<CCNode*>(row->m_ccbLabelRemaining)}) {
            setShown(node, false);
        }
        auto* boxed = dynamic_cast<CCSaveMonsterData*>(dict->objectForKey("leader"));
        const savemonsterdata record = boxed ? boxed->getData() : savemonsterdata();
        MonsterParameter leader;
        leader.getMonsterParameterFromSerialId(record.serialid, record.lv, record.step);
        if (CCSpriteMonsterIcon* icon = friendrows::placeIcon(row, dict, &leader, i, this)) {
            icon->setLevel(record.lv);
            icon->setMaxLevel(KvCommon::getRealMaxLevel(record));
            icon->setStep(record.step);
            icon->setStyle(8);
        }
        if (fresh) {
            addChild(row, 1);
        }
    }
}
