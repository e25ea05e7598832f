#include "ccb/sceneparts/CCBScenePartsListPvpHistoryList.h"

#include <string>

#include "battle/pvp/PvpSetupManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;
using friendrows::intValue;
using friendrows::longValue;
using friendrows::textValue;

void CCBScenePartsListPvpHistoryList::runRow(CCObject* data, const char* timeline, bool shown)
{
    auto* dict = dynamic_cast<CCDictionary*>(data);
    if (CCBScenePartsButtonPvpHistory* row = getButtonTag(intValue(dict, "index"))) {
        row->runAnimationsForSequenceNamed(timeline, 0.f);
        if (shown) {
            row->setVisible(true);
        }
    }
}

void CCBScenePartsListPvpHistoryList::menuSceneIdleAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneIdle", true);
}

void CCBScenePartsListPvpHistoryList::menuSceneInAnimetion(CCNode*, CCObject* data) { runRow(data, "SceneIn", true); }

void CCBScenePartsListPvpHistoryList::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneOut", false);
}

void CCBScenePartsListPvpHistoryList::contentMakeData()
{
    if (const PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        pvp->convertToDictionaryFromHistory(m_contentData);
    }
}

void CCBScenePartsListPvpHistoryList::reloadContentSize()
{
    m_buttonNum = getContentCount();
    setContentSize(CCSize(getContentSize().width, static_cast<float>(m_buttonNum) * kRowGap + kTopGap));
}

void CCBScenePartsListPvpHistoryList::createAllCell()
{
    for (int tag = static_cast<int>(getChildrenCount()) - 1; tag >= m_buttonNum; --tag) {
        removeChildByTag(tag, true);
    }
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    const int self = player.usrId;
    // A row in which the player is neither side keeps these from the row before.
    int monsterId = 0;
    int pvpRank = 0;
    for (int i = 0; i < m_buttonNum; ++i) {
        auto* dict = static_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        CCBScenePartsButtonPvpHistory* row = getButtonTag(i);
        const bool fresh = !row;
        if (fresh) {
            row = CCBScenePartsButtonPvpHistory::readFile();
            if (!row) {
                continue;
            }
            row->setVisible(false);
        }
        row->setTag(i);
        row->setPosition(CCPoint(kRowX, static_cast<float>(m_buttonNum - i) * kRowGap));
        row->setDelegate(this);
        row->setUserInfo(dict);
        if (row->m_ccbButton) {
            row->m_ccbButton->setZoomOnTouchDown(false);
        }
        row->setAnimationActive();

        const int attackerId = intValue(dict, "attacker_id");
        const int defenderId = intValue(dict, "defender_id");
        const char* opponent = attackerId == self ? "defender" : defenderId == self ? "attacker" : nullptr;
        int level = 1;
        if (opponent) {
            const std::string side = opponent;
            if (row->m_ccbUserRank) {
                row->m_ccbUserRank->setString(("Lv:" + std::to_string(intValue(dict, (side + "_rank").c_str()))).c_str());
            }
            if (row->m_ccbUserName) {
                row->m_ccbUserName->setString(textValue(dict, (side + "_name").c_str()).c_str());
            }
            monsterId = intValue(dict, (side + "_serialid").c_str());
            level = intValue(dict, (side + "_mon_level").c_str());
            pvpRank = intValue(dict, (side + "_pvprank").c_str());
        }
        if (row->m_ccbFriendSprite) {
            row->m_ccbFriendSprite->setVisible(false);
        }
        row->setHistoryLabels(attackerId, defenderId, intValue(dict, "winner_id"), longValue(dict, "create_time"),
                              pvpRank, attackerId == self);
        friendrows::placePvpLeaderIcon(row->m_ccbThumbnail, row->m_ccbButton, monsterId, level, 0, this);
        if (fresh) {
            addChild(row, 1);
        }
    }
}

void CCBScenePartsListPvpHistoryList::setButtonsTouchEnabled(bool enabled)
{
    for (int i = 0; i < m_buttonNum; ++i) {
        CCBScenePartsButtonPvpHistory* row = getButtonTag(i);
        if (row && row->m_ccbButton) {
            row->m_ccbButton->setTouchEnabled(enabled);
        }
    }
}
