#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueInfoPanel.h"

#include <algorithm>
#include <cstring>

#include "ccb/dialog/DialogObjDelegate.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

constexpr float kGaugeScale = 19.8f;
constexpr int kEmblemCount = 8;
const ccColor3B kCompleteGrey = {166, 166, 166};

void setText(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

} // namespace

CCBScenePartsPvpRankLeagueInfoPanel::~CCBScenePartsPvpRankLeagueInfoPanel()
{
    if (_PanelButton && _PanelButton->getDelegate() == this) {
        _PanelButton->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsPvpRankLeagueInfoPanel::boundMembers()
{
    return {
        boundMember("_UserLeaguePoint", _UserLeaguePoint),
        boundMember("_NextLeagueLabel", _NextLeagueLabel),
        boundMember("_NextLeaguePoint", _NextLeaguePoint),
        boundMember("_ccbSpriteLeaguePointGauge", _ccbSpriteLeaguePointGauge),
        boundMember("_RankSprite", _RankSprite),
        boundMember("_TicketCount", _TicketCount),
        boundMember("_RewardLabel01", _RewardLabel01),
        boundMember("_RewardLabel02", _RewardLabel02),
        boundMember("_RewardSprite01", _RewardSprite01),
        boundMember("_RewardSprite02", _RewardSprite02),
        boundMember("_PanelButton", _PanelButton),
    };
}

bool CCBScenePartsPvpRankLeagueInfoPanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                    CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsPvpRankLeagueInfoPanel::initialize(const PvpRankLeagueInfoManager* league)
{
    if (!league) {
        return;
    }
    const int rank = std::min(league->pvpRank, league->maxPvpRank);
    setText(_UserLeaguePoint, DataTextFormat::format("%d", {int64_t{league->leaguePoint}}));
    const int needed = league->getNextRankLeaguePoint();
    const bool atTop = league->pvpRank >= league->maxPvpRank;
    if (needed != 0 && !atTop) {
        setText(_NextLeagueLabel, localized("CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_28_0_135"));
        setText(_NextLeaguePoint, DataTextFormat::format("%d", {int64_t{needed}}));
        show(_NextLeaguePoint, true);
    } else if (atTop) {
        setText(_NextLeagueLabel,
                DataTextFormat::format(localized("CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_30_0_135"), {int64_t{rank}}));
        show(_NextLeaguePoint, false);
    } else {
        setText(_NextLeagueLabel, localized("CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_29_0_135"));
        show(_NextLeaguePoint, false);
    }
    if (_ccbSpriteLeaguePointGauge) {
        _ccbSpriteLeaguePointGauge->setScaleX(league->getLeaguePointProgressRate() * kGaugeScale);
    }
    setText(_TicketCount, DataTextFormat::format("%02d/%02d", {int64_t{league->ticketCount},
                                                               int64_t{league->maxTicketCount}}));
    setRankSprite(rank);
    setCampaignUI(league);
}

void CCBScenePartsPvpRankLeagueInfoPanel::setDialogButtonDelegate(DialogObjDelegate* receiver, const std::string& name)
{
    m_receiver = receiver;
    if (!_PanelButton) {
        return;
    }
    _PanelButton->setString(localized("CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_222_0_135").c_str());
    _PanelButton->setName(name);
    _PanelButton->setDelegate(this);
    if (CCScale9Sprite* icon = CCScale9Sprite::create("images/menu/icon_menu_52.png")) {
        icon->setPosition(CCPoint(-85.f, 0.f));
        icon->setScale(0.75f);
        _PanelButton->addChild(icon);
    }
}

void CCBScenePartsPvpRankLeagueInfoPanel::pressedDialogButton(CCBDialogBtnObj* button)
{
    if (button && button == _PanelButton && m_receiver) {
        m_receiver->pressedDialogButtonName(button->getName());
    }
}

void CCBScenePartsPvpRankLeagueInfoPanel::setRankSprite(int rank)
{
    if (!_RankSprite || rank < 1 || rank > kEmblemCount) {
        return;
    }
    const std::string file = DataTextFormat::format("images/layout/icon_arenarank_%02d.png", {int64_t{rank}});
    if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file.c_str())) {
        _RankSprite->setTexture(texture);
        _RankSprite->setTextureRect(
            CCRect(0.f, 0.f, texture->getContentSize().width, texture->getContentSize().height));
    }
}

void CCBScenePartsPvpRankLeagueInfoPanel::setCampaignUI(const PvpRankLeagueInfoManager* league)
{
    if (!league) {
        return;
    }
    if (league->attendCount >= 2) {
        setCampaignUI_(_RewardLabel01, _RewardSprite01, league->campaignData[0]);
        setCampaignUI_(_RewardLabel02, _RewardSprite02, league->campaignData[1]);
    } else if (league->attendCount == 1) {
        setCampaignUI_(_RewardLabel01, _RewardSprite01, league->campaignData[0]);
        show(_RewardSprite02, false);
        show(_RewardLabel02, false);
    } else {
        show(_RewardSprite01, false);
        show(_RewardSprite02, false);
        setText(_RewardLabel01, localized("CCBSCENEPARTSPVPRANKLEAGUEINFOPANEL_167_0_135"));
        show(_RewardLabel01, true);
        show(_RewardLabel02, false);
    }
}

void CCBScenePartsPvpRankLeagueInfoPanel::setCampaignUI_(CCLabelBMFont* label, CCSprite* sprite,
                                                         const PvpRankLeagueInfoManager::pvprankleaguecampaigndata& campaign)
{
    setText(label, DataTextFormat::format("%s %d/%d", {campaign.name, int64_t{campaign.getCount},
                                                       int64_t{campaign.count}}));
    const bool complete = campaign.getCount == campaign.count;
    if (label && complete) {
        label->setColor(kCompleteGrey);
    }
    show(sprite, complete);
}
