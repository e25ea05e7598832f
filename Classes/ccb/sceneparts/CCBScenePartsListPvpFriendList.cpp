#include "ccb/sceneparts/CCBScenePartsListPvpFriendList.h"

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using friendrows::intValue;
using friendrows::textValue;

namespace {

constexpr int kRealTimeKind = 1;
constexpr int kLeagueKind = 6;

int battleStyle()
{
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    return pvp ? pvp->getBattleStyle() : 0;
}

} // namespace

void CCBScenePartsListPvpFriendList::runRow(CCObject* data, const char* timeline, bool shown, bool onlyExisting)
{
    auto* dict = dynamic_cast<CCDictionary*>(data);
    auto* row = dynamic_cast<CCBScenePartsButtonPvpRival*>(getButtonTag(intValue(dict, "index")));
    if (!row && onlyExisting) {
        return;
    }
    if (row) {
        row->runAnimationsForSequenceNamed(timeline, 0.f);
        if (shown) {
            row->setVisible(true);
        }
    }
}

void CCBScenePartsListPvpFriendList::menuSceneIdleAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneIdle", true, false);
}

void CCBScenePartsListPvpFriendList::menuSceneInAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneIn", true, true);
}

void CCBScenePartsListPvpFriendList::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    runRow(data, "SceneOut", false, false);
}

void CCBScenePartsListPvpFriendList::contentMakeData()
{
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (!pvp) {
        return;
    }
    if (pvp->getBattleStyle() == kConditionStyle) {
        pvp->convertToDictionaryFromEnemyList(m_contentData);
    } else {
        pvp->convertToDictionaryFromFriendList(m_contentData);
    }
}

void CCBScenePartsListPvpFriendList::reloadContentSize()
{
    m_buttonNum = getContentCount();
    setContentSize(CCSize(getContentSize().width, static_cast<float>(m_buttonNum) * kRowGap + kTopGap));
}

bool CCBScenePartsListPvpFriendList::isRankingOpenNow_()
{
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    return league && league->getEventStatus() == 1 && league->isValidateRanking();
}

void CCBScenePartsListPvpFriendList::setButtonsTouchEnabled(bool enabled)
{
    CCArray* children = getChildren();
    if (!children) {
        return;
    }
    for (CCObject* child : *children) {
        auto* row = dynamic_cast<CCBScenePartsButtonPvpRival*>(child);
        if (row && row->m_ccbButton) {
            row->m_ccbButton->setTouchEnabled(enabled);
        }
    }
}

bool CCBScenePartsListPvpFriendList::isRivalButtonTouching() const
{
    for (int i = 0; i < m_buttonNum; ++i) {
        auto* row = dynamic_cast<CCBScenePartsButtonPvpRival*>(getButtonTag(i));
        if (row && row->m_ccbButton && row->m_ccbButton->isHighlighted()) {
            return true;
        }
    }
    return false;
}

void CCBScenePartsListPvpFriendList::placeLeaderIcon(CCBScenePartsButtonPvpRival* row, CCDictionary* dict)
{
    friendrows::placePvpLeaderIcon(row->m_ccbThumbnail, row->m_ccbButton, intValue(dict, "leader_sid"),
                                   intValue(dict, "leader_level"), intValue(dict, "Step"), this);
}

CCBScenePartsButtonPvpRival* CCBScenePartsListPvpFriendList::prepareRow(int i, CCDictionary* dict, bool& fresh)
{
    auto* row = dynamic_cast<CCBScenePartsButtonPvpRival*>(getButtonTag(i));
    fresh = !row;
    if (fresh) {
        row = CCBScenePartsButtonPvpRival::readFile();
        if (!row) {
            return nullptr;
        }
        row->setVisible(false);
    }
    row->setTag(i);
    row->setPosition(CCPoint(kRowX, static_cast<float>(m_buttonNum - i) * kRowGap));
    row->setDelegate(this);
    row->setUserInfo(dict);
    if (row->m_ccbButton) {
        row->m_ccbButton->setZoomOnTouchDown(true);
    }
    row->setRivalInfo(textValue(dict, "name"), intValue(dict, "pvp_rank"), intValue(dict, "rating"),
                      intValue(dict, "leader_level"));
    return row;
}

void CCBScenePartsListPvpFriendList::removeSurplusRows()
{
    for (int tag = static_cast<int>(getChildrenCount()) - 1; tag >= m_buttonNum; --tag) {
        removeChildByTag(tag, true);
    }
}

void CCBScenePartsListPvpFriendList::createAllCell()
{
    if (battleStyle() == kConditionStyle) {
        createAllCellForOptionMatch();
        return;
    }
    removeSurplusRows();
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    for (int i = 0; i < m_buttonNum; ++i) {
        auto* dict = static_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        bool fresh = false;
        CCBScenePartsButtonPvpRival* row = prepareRow(i, dict, fresh);
        if (!row) {
            continue;
        }
        if (pvp) {
            if (pvp->battleKind == kRealTimeKind) {
                row->setCommentString(textValue(dict, "comment"));
            } else {
                row->setAverageMonLevel(intValue(dict, "average_mon_level"));
                if (pvp->battleKind == kLeagueKind && isRankingOpenNow_()) {
                    row->setRankingLabel(intValue(dict, "ranking_number"), intValue(dict, "win"),
                                         intValue(dict, "lose"));
                }
            }
        }
        row->setUserRank(intValue(dict, "rank"));
        placeLeaderIcon(row, dict);
        if (fresh) {
            addChild(row, 1);
        }
    }
}

void CCBScenePartsListPvpFriendList::createAllCellForOptionMatch()
{
    removeSurplusRows();
    for (int i = 0; i < m_buttonNum; ++i) {
        auto* dict = static_cast<CCDictionary*>(m_contentData->objectAtIndex(i));
        bool fresh = false;
        CCBScenePartsButtonPvpRival* row = prepareRow(i, dict, fresh);
        if (!row) {
            continue;
        }
        row->setUserRank(intValue(dict, "rank"));
        placeLeaderIcon(row, dict);
        row->setAverageMonLevel(intValue(dict, "average_mon_level"));
        if (fresh) {
            addChild(row, 1);
        }
    }
}
