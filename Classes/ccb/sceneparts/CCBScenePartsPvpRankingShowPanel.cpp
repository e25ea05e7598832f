#include "ccb/sceneparts/CCBScenePartsPvpRankingShowPanel.h"

#include <algorithm>
#include <cmath>

#include "battle/pvp/PvpUtils.h"
#include "ccb/obj/BoundMembers.h"
#include "ccb/scene/pvp/CCBScenePvpLeagueShowRanking.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingInfoPanel.h"
#include "ccb/sceneparts/PvpPanelNodes.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/MonsterParameter.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

constexpr float kPanelWidth = 296.f;
constexpr int kTopPvpRank = 8;
constexpr int kDarkAttribute = 8;
constexpr IconStyle kRowIconStyle = 8;
constexpr IconStyle kDarkRowIconStyle = 14;

using namespace pvppanel;

void addDivider(CCNode* parent, float& y)
{
    addSeparator(parent, 147.f, y);
    y -= 8.f;
}

CCBScenePartsPvpRankingShowPanel::RankingUserInfo readPlayer(const picojson::object& o)
{
    CCBScenePartsPvpRankingShowPanel::RankingUserInfo p;
    p.leaderMonsterId = JsonRead::num(o, "serialid");
    p.leaderLevel = JsonRead::num(o, "leader_level");
    p.leaderStep = JsonRead::num(o, "step");
    p.name = JsonRead::str(o, "name");
    p.rankIconShown = JsonRead::truthy(o, "exist_icon");
    p.rankIconPath = JsonRead::str(o, "icon_path");
    p.pvpRank = JsonRead::num(o, "pvprank");
    p.userRank = JsonRead::num(o, "userrank");
    p.ranking = JsonRead::num(o, "ranking");
    p.wins = JsonRead::num(o, "win");
    p.losses = JsonRead::num(o, "lose");
    p.averageTurns = JsonRead::str(o, "average_turn");
    return p;
}

std::vector<CCBScenePartsPvpRankingShowPanel::RankingUserInfo> readPlayers(const picojson::object& ranking,
                                                                           const char* key)
{
    std::vector<CCBScenePartsPvpRankingShowPanel::RankingUserInfo> out;
    for (const picojson::value& v : JsonRead::array(ranking, key)) {
        if (v.is<picojson::object>()) {
            out.push_back(readPlayer(v.get<picojson::object>()));
        }
    }
    return out;
}

// The picture of a PvP rank: ranks above the top show the top one, rank 0 the first, a
// negative rank none.
std::string rankPicture(int pvpRank)
{
    return pvpRank < 0 ? std::string() : PvpUtils::getPvpIconRankPath(pvpRank, kTopPvpRank);
}

} // namespace

CCBScenePartsPvpRankingShowPanel::ScrollRankingPanelInfo
CCBScenePartsPvpRankingShowPanel::ScrollRankingPanelInfo::read(const picojson::object& ranking)
{
    ScrollRankingPanelInfo info;
    info.localRanking = readPlayers(ranking, "localrankinglist");
    info.topRanking = readPlayers(ranking, "toprankinglist");
    for (const picojson::value& v : JsonRead::array(ranking, "trophylist")) {
        if (v.is<picojson::object>()) {
            const picojson::object& o = v.get<picojson::object>();
            info.trophies.push_back({JsonRead::str(o, "title"), JsonRead::str(o, "icon_path"), JsonRead::str(o, "name")});
        }
    }
    return info;
}

void CCBScenePartsPvpRankingShowPanel::make(bool rankingExists, bool rankingValid, bool resultsCollected,
                                            int64_t startTime, int64_t endTime, int64_t calcCompleteTime,
                                            int limitRank, const ScrollRankingPanelInfo& total,
                                            const ScrollRankingPanelInfo& current,
                                            const ScrollRankingPanelInfo& previous, bool previousExists,
                                            CCBScenePvpLeagueShowRanking* owner)
{
    m_rankingExists = rankingExists;
    m_rankingValid = rankingValid;
    m_resultsCollected = resultsCollected;
    m_startTime = startTime;
    m_endTime = endTime;
    m_calcCompleteTime = calcCompleteTime;
    m_limitRank = limitRank;
    m_total = total;
    m_current = current;
    m_previous = previous;
    m_previousExists = previousExists;
    m_owner = owner;
    m_showingCurrent = true;
}

void CCBScenePartsPvpRankingShowPanel::changeList(RankingKind kind)
{
    m_kind = kind;
    changeList(kind, m_range, m_showingCurrent);
}

void CCBScenePartsPvpRankingShowPanel::changeList(RankingKind kind, RankingRange range, bool showingCurrent)
{
    m_kind = kind;
    m_range = range;
    m_showingCurrent = showingCurrent;
    // A control of the old build may be the one reporting: keep it alive to the frame's end.
    for (CCNode* reporting : {static_cast<CCNode*>(m_bar), static_cast<CCNode*>(m_prevButton)}) {
        if (reporting) {
            reporting->retain();
            reporting->autorelease();
        }
    }
    removeAllChildren();
    m_bar = nullptr;
    m_prevButton = nullptr;
    m_tierBackground = nullptr;
    m_notice = nullptr;
    m_rows.clear();
    m_tierNames.clear();

    m_background = addFrame(this, 0.f);
    if (CCSprite* title = addSprite(this, kind == kTotalRanking ? "images/layout/title_ranking.png"
                                                                 : "images/layout/title_ranking_2.png")) {
        title->setPosition(CCPoint(0.f, -5.f));
    }
    float y = 0.f;
    addHead(y);

    float backgroundHeight = 0.f;
    if (kind == kTotalRanking) {
        addBar(y);
        addRows(range == kTopEntries ? m_total.topRanking : m_total.localRanking, y);
        backgroundHeight = std::fabs(y) + 5.f;
        y -= 5.f;
    } else if (showingCurrent && !m_rankingExists) {
        addDivider(this, y);
        addNotice(localized("CCBSCENEPARTSPVPRANKINGSHOWPANEL_312_0_135"), y);
        backgroundHeight = std::fabs(y) + 8.f;
        y -= 8.f;
        addPrevButton(y);
    } else if (showingCurrent && m_resultsCollected) {
        addDivider(this, y);
        addNotice(DataTextFormat::format(localized("CCBSCENEPARTSPVPRANKINGSHOWPANEL_308_0_135"),
                                         {CCBScenePartsPvpRankingInfoPanel::dateText(m_calcCompleteTime)}),
                  y);
        backgroundHeight = std::fabs(y) + 8.f;
        y -= 8.f;
        addTiers(m_current.trophies, y);
        addPrevButton(y);
    } else {
        const ScrollRankingPanelInfo& shown = showingCurrent ? m_current : m_previous;
        addBar(y);
        addRows(range == kTopEntries ? shown.topRanking : shown.localRanking, y);
        backgroundHeight = std::fabs(y) + 5.f;
        y -= 5.f;
        addTiers(shown.trophies, y);
        addPrevButton(y);
    }
    m_background->setContentSize(CCSize(kPanelWidth, backgroundHeight));
    m_height = std::fabs(y) + 5.f;
}

void CCBScenePartsPvpRankingShowPanel::addHead(float& y)
{
    if (m_kind == kTotalRanking) {
        CCLabelBMFont* label = addLabel(this, localized("CCBSCENEPARTSPVPRANKINGSHOWPANEL_386_0_135"), "LANGUAGEFONT_S");
        if (label) {
            label->setColor(ccYELLOW);
            label->setPosition(CCPoint(0.f, -30.f));
        }
        y = -(25.f + heightOf(label) / 2.f);
        return;
    }
    const std::string period =
        m_rankingExists ? DataTextFormat::format(localized("CCBSCENEPARTSPVPRANKINGSHOWPANEL_152_0_135"),
                                                 {CCBScenePartsPvpRankingInfoPanel::dateText(m_startTime),
                                                  CCBScenePartsPvpRankingInfoPanel::dateText(m_endTime)})
                        : localized("CCBSCENEPARTSPVPRANKINGSHOWPANEL_166_0_135");
    CCLabelBMFont* periodLabel = makeLabel(period, "LANGUAGEFONT_SS");
    CCLabelBMFont* limit = addLabel(
        this, DataTextFormat::format(localized("CCBSCENEPARTSPVPRANKINGSHOWPANEL_111_0_135"), {int64_t{m_limitRank}}),
        "LANGUAGEFONT_S");
    if (limit) {
        limit->setWidth(widthOf(periodLabel));
        limit->setPosition(CCPoint(0.f, -30.f));
    }
    CCSprite* trophy = addSprite(this, "images/layout/icon_trophy_1.png");
    if (trophy) {
        trophy->setPosition(CCPoint(-widthOf(limit) / 2.f - widthOf(trophy) / 2.f, -30.f));
    }
    y = -30.f - std::max(heightOf(limit), heightOf(trophy)) / 2.f;
    if (m_rankingExists && periodLabel) {
        periodLabel->setColor(ccYELLOW);
        periodLabel->setPosition(CCPoint(0.f, y - heightOf(periodLabel) / 2.f));
        addChild(periodLabel);
        y -= heightOf(periodLabel) + 4.f;
    }
}

void CCBScenePartsPvpRankingShowPanel::addBar(float& y)
{
    m_bar = dynamic_cast<CCBScenePartsPvpBarButtons*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kBarFile));
    if (m_bar) {
        m_bar->setPosition(CCPoint(0.f, y - 20.f));
        // Added first: entering the tree gives the bar its left-selected look.
        addChild(m_bar);
        m_bar->setTextLeft(localized("CCBSCENEPARTSPVPRANKINGSHOWPANEL_687_0_135"));
        m_bar->setTextRight(localized("CCBSCENEPARTSPVPRANKINGSHOWPANEL_688_0_135"));
        m_bar->m_isSilent = true;
        if (m_range == kTopEntries) {
            m_bar->pressedRightButton(m_bar->getButtonRight(), CCControlEventTouchUpInside);
        } else {
            m_bar->pressedLeftButton(m_bar->getButtonLeft(), CCControlEventTouchUpInside);
        }
        m_bar->m_isSilent = false;
        m_bar->setDelegate(this);
        m_bar->sceneIdle();
    }
    y -= 40.f;
}

void CCBScenePartsPvpRankingShowPanel::addRows(const std::vector<RankingUserInfo>& entries, float& y)
{
    for (const RankingUserInfo& entry : entries) {
        addRow(entry, y);
    }
}

void CCBScenePartsPvpRankingShowPanel::addRow(const RankingUserInfo& entry, float& y)
{
    CCBScenePartsButtonFriend* row = CCBScenePartsButtonFriend::readFile();
    if (!row) {
        return;
    }
    row->runAnimationsForSequenceNamed("SceneIdle", 0.f);
    addChild(row);
    row->setPositionX(row->getPositionX() + 7.f);
    m_rows.push_back(row);
    using boundmembers::setShown;
    if (row->m_ccbUserRank) {
        row->m_ccbUserRank->setString(DataTextFormat::format("Lv:%d", {int64_t{entry.userRank}}).c_str());
    }
    if (row->m_ccbUserName) {
        row->m_ccbUserName->setString(entry.name.c_str());
    }

    float h = 0.f;
    MonsterParameter leader;
    leader.getMonsterParameterFromSerialId(entry.leaderMonsterId);
    CCSpriteMonsterIcon* icon = entry.leaderMonsterId > 0
                                    ? CCSpriteMonsterIcon::createWithMonsterParameter(&leader, nullptr, false)
                                    : nullptr;
    if (icon) {
        icon->setMaxLevel(KvCommon::getRealMaxLevel(leader.getMaxLevel(), entry.leaderStep));
        icon->setLevel(entry.leaderLevel);
        icon->setStep(entry.leaderStep);
        icon->setStyle(static_cast<int>(leader.getAttribute()) == kDarkAttribute ? kDarkRowIconStyle : kRowIconStyle);
        if (row->m_ccbThumbnail) {
            row->m_ccbThumbnail->removeChildByTag(CCBScenePartsButtonFriend::kThumbnailTag, true);
            row->m_ccbThumbnail->addChild(icon, 1, CCBScenePartsButtonFriend::kThumbnailTag);
        }
        h = heightOf(icon);
    }
    if (h <= 0.f) {
        h = heightOf(row);  // no leader picture: the row's own height keeps rows apart
    }

    for (CCNode* hidden : {static_cast<CCNode*>(row->m_ccbFivePoint), row->m_ccbTenPoint, row->m_ccbFriendPointNode,
                           row->m_ccbAdvPointNode, static_cast<CCNode*>(row->m_ccbFriendSprite),
                           static_cast<CCNode*>(row->m_ccbAdvSprite), static_cast<CCNode*>(row->m_ccbFriendSpriteRight),
                           static_cast<CCNode*>(row->_ccbMessage), static_cast<CCNode*>(row->_ccbFirstMatchIcon),
                           static_cast<CCNode*>(row->m_ccbLabelRemaining)}) {
        setShown(hidden, false);
    }
    setShown(row->m_ccbAdvSpriteRight, true);
    if (row->_ccbAveragePartyLevel) {
        row->_ccbAveragePartyLevel->setAnchorPoint(CCPoint(0.f, 0.5f));
        row->_ccbAveragePartyLevel->setPositionX(-91.f);
    }
    const std::string picture = rankPicture(entry.pvpRank);
    if (CCSprite* rank = picture.empty() ? nullptr : addSprite(row, picture.c_str())) {
        rank->setAnchorPoint(CCPoint(0.5f, 0.5f));
        rank->setPosition(CCPoint(59.f, 14.f));
    }
    if (row->m_ccbButton) {
        row->m_ccbButton->setEnabled(false);
        row->m_ccbButton->setZoomOnTouchDown(false);
    }
    if (row->_ccbButtonDetail) {
        row->_ccbButtonDetail->setEnabled(false);
    }
    if (m_kind == kTotalRanking) {
        row->setRankingLabelForTotalRankingPanel(entry.ranking, entry.wins, entry.losses, entry.rankIconShown,
                                                 entry.rankIconPath.c_str());
    } else {
        row->setRankingLabelForEventRankingPanel(entry.ranking, entry.wins, entry.losses, entry.averageTurns,
                                                 entry.rankIconShown, entry.rankIconPath.c_str());
    }
    row->setPositionY(y - h / 2.f);
    y -= h + 8.f;
}

void CCBScenePartsPvpRankingShowPanel::addTiers(const std::vector<TrophyInfo>& tiers, float& y)
{
    const float y0 = y;
    m_tierBackground = addFrame(this, -std::fabs(y0) - 10.f);
    y -= 10.f;
    if (CCLabelBMFont* title = addLabel(this, localized("CCBSCENEPARTSPVPRANKINGSHOWPANEL_665_0_135"), "LANGUAGEFONT_M")) {
        title->setColor(ccYELLOW);
        title->setPosition(CCPoint(0.f, y - heightOf(title) / 2.f - 5.f));
        y -= heightOf(title) + 10.f;
    } else {
        y -= 10.f;
    }
    addDivider(this, y);
    y += 3.f;
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (i > 0) {
            addSeparator(this, 130.f, y - 4.f);
            y -= 8.f;
        }
        CCLabelBMFont* title = addLabel(this, tiers[i].title, "LANGUAGEFONT_S");
        CCSprite* picture = tiers[i].iconPath.empty() ? nullptr : addSprite(this, tiers[i].iconPath.c_str());
        CCLabelBMFont* name = addLabel(this, tiers[i].name, "LANGUAGEFONT_S");
        const float line = std::max({heightOf(title), heightOf(picture), heightOf(name)});
        const float centre = y - line / 2.f;
        if (title) {
            title->setAnchorPoint(CCPoint(0.f, 0.5f));
            title->setPosition(CCPoint(-130.f, centre));
        }
        if (picture) {
            picture->setPosition(CCPoint(10.f, centre));
        }
        if (name) {
            name->setColor(ccYELLOW);
            name->setAnchorPoint(CCPoint(0.f, 0.5f));
            name->setPosition(CCPoint(10.f + widthOf(picture) / 2.f, centre));
            m_tierNames.push_back(name);
        }
        y -= line;
    }
    m_tierBackground->setContentSize(CCSize(kPanelWidth, std::fabs(y) - std::fabs(y0)));
}

void CCBScenePartsPvpRankingShowPanel::addNotice(const std::string& text, float& y)
{
    m_notice = addLabel(this, text, "LANGUAGEFONT_M");
    if (m_notice) {
        m_notice->setAlignment(kCCTextAlignmentCenter);
        m_notice->setPosition(CCPoint(0.f, y - heightOf(m_notice) / 2.f));
        y -= heightOf(m_notice);
    }
}

void CCBScenePartsPvpRankingShowPanel::addPrevButton(float& y)
{
    m_prevButton = CCBDialogBtnObj::readObjFile(kPrevButtonFile);
    if (m_prevButton) {
        m_prevButton->setName(kPrevButtonName);
        m_prevButton->setString(localized(m_showingCurrent ? "CCBSCENEPARTSPVPRANKINGSHOWPANEL_715_0_135"
                                                           : "CCBSCENEPARTSPVPRANKINGSHOWPANEL_718_0_135")
                                    .c_str());
        if (m_previousExists) {
            m_prevButton->setDelegate(this);
        } else {
            m_prevButton->setDisenable(true);
        }
        m_prevButton->setPosition(CCPoint(0.f, y - 40.f));
        addChild(m_prevButton);
    }
    y -= 60.f;
}

void CCBScenePartsPvpRankingShowPanel::rebuildAndRelayout()
{
    changeList(m_kind, m_range, m_showingCurrent);
    if (m_owner) {
        m_owner->resetPosition();
    }
}

void CCBScenePartsPvpRankingShowPanel::pressedLeftButton(CCObject*, CCControlEvent)
{
    m_range = kAroundPlayer;
    rebuildAndRelayout();
}

void CCBScenePartsPvpRankingShowPanel::pressedRightButton(CCObject*, CCControlEvent)
{
    m_range = kTopEntries;
    rebuildAndRelayout();
}

void CCBScenePartsPvpRankingShowPanel::pressedDialogButton(CCBDialogBtnObj*)
{
    SceneServices::playSE("se_00001");
    m_showingCurrent = !m_showingCurrent;
    rebuildAndRelayout();
}
