#include "ccb/dialog/DialogItemUserInfoBarObj.h"

#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCLog.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

DialogItemUserInfoBarObj::~DialogItemUserInfoBarObj()
{
    CC_SAFE_RELEASE(m_leader);
}

DialogItemUserInfoBarObj* DialogItemUserInfoBarObj::build(MonsterParameter* leader, ThumbnailSpriteDelegate* delegate)
{
    auto* item = new DialogItemUserInfoBarObj();
    item->autorelease();
    item->m_row = dynamic_cast<CCBScenePartsButtonFriend*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(DIALOG_USER_INFO_BAR_FILE));
    if (!item->m_row) {
        Log::writef(LogLevel::Error, "dialog", "no friend row in %s", DIALOG_USER_INFO_BAR_FILE);
        item->m_row = CCBScenePartsButtonFriend::create();
    }
    item->addChild(item->m_row);
    // The row lays its children out around its origin, as the item does; the item spans its
    // button.
    const CCSize size = item->m_row->m_ccbButton ? item->m_row->m_ccbButton->getContentSize()
                                                 : item->m_row->getContentSize();
    item->setContentSize(size);
    item->m_row->setPosition(CCPointZero);

    item->m_leader = leader;
    CC_SAFE_RETAIN(leader);
    item->m_thumbnail = leader ? ThumbnailSprite::createWithSerialId(leader->getSerialID()) : ThumbnailSprite::create();
    if (leader) {
        item->m_thumbnail->setLv(leader->getLevel());
    }
    item->m_thumbnail->setDelegate(delegate);
    CCNode* holder = item->m_row->m_ccbThumbnail ? item->m_row->m_ccbThumbnail : item->m_row;
    holder->addChild(item->m_thumbnail, 0, kThumbnailTag);
    return item;
}

void DialogItemUserInfoBarObj::showFields()
{
    if (m_row->m_ccbUserRank) {
        m_row->m_ccbUserRank->setString(getRankText().c_str());
    }
    if (m_row->m_ccbUserName) {
        m_row->m_ccbUserName->setString(m_user.name.c_str());
    }
    if (m_row->_ccbMessage) {
        m_row->_ccbMessage->setString(m_message.c_str());
    }
}

DialogItemUserInfoBarObj* DialogItemUserInfoBarObj::create(CCNode* dialog, int rank, int friendType,
                                                           long long friendActive, const std::string& name,
                                                           MonsterParameter* leader, ThumbnailSpriteDelegate* delegate,
                                                           const std::string& itemId)
{
    DialogItemUserInfoBarObj* item = build(leader, delegate);
    item->m_user.rank = rank;
    item->m_user.name = name;
    item->m_friendType = friendType;
    item->m_friendActive = friendActive;
    item->showFields();
    item->m_row->alternateMessage();
    item->initWithNode(dialog, itemId);
    return item;
}

DialogItemUserInfoBarObj* DialogItemUserInfoBarObj::createWithFriendCount(
    CCNode* dialog, int rank, int friendFlag, int point, const std::string& name, const std::string& message,
    MonsterParameter* leader, ThumbnailSpriteDelegate* delegate, const std::string& itemId, int friendCount,
    int friendMax)
{
    DialogItemUserInfoBarObj* item = build(leader, delegate);
    item->m_user.rank = rank;
    item->m_user.name = name;
    item->m_friendType = friendFlag;
    item->m_point = point;
    item->m_message = message;
    item->m_hasFriendCount = true;
    item->m_friendCount = friendCount;
    item->m_friendMax = friendMax;
    item->showFields();
    item->m_row->alternateMessageForSearch();
    item->initWithNode(dialog, itemId);
    return item;
}

DialogItemUserInfoBarObj* DialogItemUserInfoBarObj::createPvp(CCNode* dialog,
                                                              const pvpbattledata::pvpbattleuserinfo& user,
                                                              int leaderLevel, int value1, int value2,
                                                              MonsterParameter* leader,
                                                              ThumbnailSpriteDelegate* delegate,
                                                              const std::string& itemId, bool levelSync,
                                                              bool firstMatch)
{
    DialogItemUserInfoBarObj* item = build(leader, delegate);
    item->m_user = user;
    item->m_user.leaderLevel = leaderLevel;
    item->m_message = user.comment;
    item->m_value1 = value1;
    item->m_value2 = value2;
    item->m_levelSync = levelSync;
    item->m_firstMatch = firstMatch;
    item->showFields();
    item->initWithNode(dialog, itemId);
    return item;
}

std::string DialogItemUserInfoBarObj::getRankText() const
{
    return "Lv:" + std::to_string(m_user.rank);
}
