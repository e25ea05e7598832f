#include "ccb/scene/pvp/CCBScenePvpCampainReward.h"

#include <algorithm>

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectRannyu.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"
#include "sprite/IconPictures.h"

using namespace engine;
using pvprewarddata::pvprewarddatastruct;

namespace {

const char* const kTopMenu = "pvp/CCBScenePvpTrialMenu.ccbi";
const char* const kLeagueTop = "pvp/CCBScenePvpDailyBattleMenu.ccbi";
const char* const kEndlessMenu = "pvp/CCBScenePvpEndlessBattleMenu.ccbi";
const char* const kBattleStart = "pvp/CCBScenePvpBattleStart.ccbi";
const char* const kSupportMessageFile = "interface/sceneparts/CCBScenePartsSupportMessage.ccbi";
const char* const kRannyuFile = "interface/sceneparts/pvp/CCBScenePartsPvpEffectRannyu.ccbi";
const char* const kLine = "images/layout/dialog_line.png";
constexpr int kBattleStartParameter = 1234;
constexpr int kFooterAnimation = 4;
constexpr int kNaviChallenger = 71;
constexpr int kNaviEndless = 74;
constexpr int kDrawnZ = 10;
constexpr int kOverlayZ = 999;
constexpr int kCentre = 1;
constexpr float kFontS = 12.f;
constexpr float kFontM = 14.f;
constexpr float kPictureStep = 60.f;
constexpr float kPictureScale = 0.8f;
// 20 ideographic spaces.
const char* const kWideSpacer =
    "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
    "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000";

std::string formatted(const char* key, std::initializer_list<int64_t> values)
{
    return DataTextFormat::format(text(key), std::vector<DataTextFormat::Arg>(values.begin(), values.end()));
}

int battleKind()
{
    const PvpSetupManager* setup = PvpSetupManager::getInstance();
    return setup ? setup->battleKind : 0;
}

bool isFilled(const pvprewarddatastruct& reward) { return reward.kind != 0; }

int filledCount(const CCBScenePvpCampainReward::PvpRewardSet& set)
{
    int n = 0;
    while (n < CCBScenePvpCampainReward::kRewardsPerSet && isFilled(set.rewards[n])) {
        ++n;
    }
    return n;
}

void addSeparator(DialogObj* dialog, float y)
{
    CCSprite* line = CCSprite::create(kLine);
    if (!line) {
        return;
    }
    line->setScaleX(140.f);
    line->setPosition(CCPoint(0.f, y));
    dialog->addChild(line, kDrawnZ);
}

void addLabel(DialogObj* dialog, const std::string& value, const char* fontKey, float size, const ccColor3B& colour,
              const CCPoint& anchor, const CCPoint& at)
{
    CCLabelTTF* label = CCLabelTTF::create(value.c_str(), CCLocalizedString(fontKey, ""), size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    dialog->addChild(label, kDrawnZ);
}

} // namespace

CCBScenePvpCampainReward::~CCBScenePvpCampainReward()
{
    for (DialogObj* dialog : {m_rewardDialog, m_continueDialog, m_retireDialog}) {
        if (dialog && dialog->getDelegate() == this) {
            dialog->setDelegate(nullptr);
        }
        CC_SAFE_RELEASE(dialog);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpCampainReward::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScrollBar", _ccbScrollBar),
        boundMember("_backGround", _backGround),
    };
}

bool CCBScenePvpCampainReward::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

// ---- Entry ----

void CCBScenePvpCampainReward::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setTouchEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpCampainReward::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_BATTLE_REWARD");
        _ccbFooter->setAnimation(kFooterAnimation);
    }
    setCaptionAndBackground_();
    if (_ccbCaption) {
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpCampainReward::pressedBack), nullptr, nullptr);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->setBackVisible(false);
    }
    m_groups = groupRewards(PvpRewardManager::getInstance());
    m_groupCount = static_cast<int>(m_groups.size());
    m_nextGroup = 0;
    Achievement::sendAchievementSkill();
    Achievement::sendAchievement();
}

void CCBScenePvpCampainReward::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    registerTouches_(false);
    CCBSceneLayer::onExit();
}

void CCBScenePvpCampainReward::setCaptionAndBackground_()
{
    const char* caption = nullptr;
    int icon = 88;
    const char* background = nullptr;
    switch (battleKind()) {
    case 1:
    case 10:
    case 11:
        caption = "CCBSCENEPARTSCAPTION_164_0_135";
        break;
    case 2:
    case 3:
    case 4:
        caption = "CCBSCENEPARTSCAPTION_161_0_135";
        break;
    case 5:
        caption = "CCBSCENEPARTSCAPTION_166_0_135";
        break;
    case 6:
    case 8:
        caption = "CCBSCENEPARTSCAPTION_167_0_135";
        icon = 89;
        background = "images/layout/bg_arena.png";
        break;
    case 7:
        caption = "CCBSCENEPARTSCAPTION_168_0_135";
        icon = 89;
        background = "images/layout/bg_arena_2.png";
        break;
    case 9: {
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
        const pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
        if (_ccbCaption) {
            _ccbCaption->setCaptionText(event ? event->info.name.c_str() : "");
            _ccbCaption->setCaptionIcon(95);
            _ccbCaption->setCaptionBoard(1);
        }
        return;
    }
    default:
        return;
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString(caption, ""));
        _ccbCaption->setCaptionIcon(icon);
    }
    if (background && _backGround) {
        iconpictures::setWholePicture(_backGround, background);
    }
}

std::vector<CCBScenePvpCampainReward::PvpRewardSet> CCBScenePvpCampainReward::groupRewards(PvpRewardManager* manager)
{
    std::vector<PvpRewardSet> groups;
    if (!manager) {
        return groups;
    }
    manager->sortRewardList();
    int slot = kRewardsPerSet;
    for (const pvprewarddatastruct& reward : manager->rewardList) {
        if (slot == kRewardsPerSet) {
            groups.emplace_back();
            slot = 0;
        }
        groups.back().rewards[slot++] = reward;
    }
    return groups;
}

// ---- Timelines ----

void CCBScenePvpCampainReward::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(true);
        }
    } else if (timeline == "SceneIdle") {
        pressedDialogButtonName("");
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (m_nextScene == kBattleStart) {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), "SceneIn",
                                                                CCInteger::create(kBattleStartParameter));
        } else {
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
        }
        dropDialog(m_rewardDialog);
    }
}

// ---- The reward dialogs ----

int CCBScenePvpCampainReward::shrinkRewardSet_(PvpRewardSet& out, const PvpRewardSet& in)
{
    out = PvpRewardSet();
    out.messageKind = in.messageKind;
    const int n = filledCount(in);
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        bool seen = false;
        for (int j = 0; j < k && !seen; ++j) {
            seen = in.rewards[j].itemPath == in.rewards[k].itemPath;
        }
        if (!seen) {
            out.rewards[kept++] = in.rewards[k];
        }
    }
    return kept;
}

void CCBScenePvpCampainReward::openJoinDialog(int group)
{
    if (group < 0 || group >= m_groupCount) {
        return;
    }
    dropDialog(m_rewardDialog);
    m_rewardDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_rewardDialog->retain();
    m_rewardDialog->setDelegate(this);
    DialogObj* dialog = m_rewardDialog;
    CCNode* container = _ccbScrollView ? _ccbScrollView->getContainer() : nullptr;
    if (container) {
        container->addChild(dialog);
        _ccbScrollView->setVisible(true);
    } else {
        addChild(dialog, 1);
    }
    dialog->setAnchorPoint(CCPoint(0.f, 0.f));
    dialog->addItemTitleString(text("DIALOGITEMTEXT_45_0"), ccYELLOW, "title");
    dialog->addItemString(kWideSpacer, kCentre, kCentre, ccWHITE, "info_1");
    const PvpRewardSet& set = m_groups[group];
    editDialog(dialog, set);
    std::string shown;
    for (int k = 0; k < filledCount(set); ++k) {
        shown += (k ? ", " : "") + set.rewards[k].name + ": " + getRewardMessage(set.rewards[k]);
    }
    Log::writef(LogLevel::Info, "pvp", "reward dialog %d of %d: %s", group + 1, m_groupCount, shown.c_str());
    dialog->addItemString("\u3000", kCentre, kCentre, ccWHITE, "end_2");
    DialogCustomBtnSeting ok[] = {{"OK", "join_close_button", DIALOG_BUTTON_STANDARD_FILE}};
    if (DialogItemButtonGroupObj* row = dialog->addItemButtonGroupSetings(ok, 1, "button", 100.f)) {
        row->setInsetSpade(-3.f, 0.f, 0.f, 0.f);
    }
    dialog->formationUpdate();
    const int n = filledCount(set);
    const CCSize size = dialog->getFrameSize();
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    if (_ccbScrollView) {
        _ccbScrollView->setViewSize(size);
        _ccbScrollView->setScrollLock(n <= 2);
    }
    dialog->open();
    if (_ccbScrollView && container) {
        _ccbScrollView->setAnchorPoint(CCPoint(0.f, 0.5f));
        const float height = size.height > 0.f ? size.height : 1.f;
        container->setContentSize(CCSize(size.width, height + 40000.f / height));
        dialog->setPosition(CCPoint(window.width / 2, window.height / 2 + 10.f));
        _ccbScrollView->setContentOffset(_ccbScrollView->minContainerOffset());
    } else {
        dialog->setPosition(CCPoint(window.width / 2, window.height / 2 + 10.f));
    }
}

void CCBScenePvpCampainReward::editDialog(DialogObj* dialog, const PvpRewardSet& set)
{
    const int n = filledCount(set);
    for (int i = 0; i < 2; ++i) {
        dialog->addItemString(DIALOG_SPACER_MARKER, kCentre, kCentre, ccWHITE, "icon" + std::to_string(i));
    }
    addSeparator(dialog, 10.f * n - 12.f);
    float cursor = 10.f * n - 25.f;
    for (int k = 0; k < n; ++k) {
        const pvprewarddatastruct& reward = set.rewards[k];
        const bool newCampaign = k > 0 && reward.campaignId != set.rewards[k - 1].campaignId;
        if (newCampaign) {
            addSeparator(dialog, cursor + 8.f);
            cursor -= 5.f;
        }
        if (k == 0 || newCampaign || reward.name != set.rewards[k - 1].name) {
            addLabel(dialog, DataTextFormat::format(text("CCBSCENEPVPCAMPAINREWARD_1069_0_135"), {reward.name}), "LANGUAGEFONT_S", kFontS,
                     ccWHITE, CCPoint(0.f, 0.5f), CCPoint(-140.f, cursor));
        }
        addLabel(dialog, getRewardMessage(reward), "LANGUAGEFONT_S", kFontS, ccYELLOW, CCPoint(1.f, 0.5f),
                 CCPoint(140.f, cursor));
        dialog->addItemString(DIALOG_SPACER_MARKER, kCentre, kCentre, ccWHITE, "join");
        cursor -= 20.f;
    }
    PvpRewardSet kept;
    const int pictures = shrinkRewardSet_(kept, set);
    setRewardIcons(kept, pictures, n, dialog);
    addSeparator(dialog, cursor + 8.f);
    addLabel(dialog, text("CCBSCENEPVPCAMPAINREWARD_1435_0_135"), "LANGUAGEFONT_M", kFontM, ccWHITE,
             CCPoint(0.5f, 0.5f), CCPoint(0.f, cursor - 5.f));
    dialog->addItemString(DIALOG_SPACER_MARKER, kCentre, kCentre, ccWHITE, "end");
}

void CCBScenePvpCampainReward::setRewardIcons(const PvpRewardSet& set, int pictures, int lines, DialogObj* dialog)
{
    const float y = 25.f + 10.f * lines;
    const float first = -kPictureStep * (pictures - 1) / 2.f;
    for (int i = 0; i < pictures; ++i) {
        // An empty path gets no picture.
        if (!set.rewards[i].itemPath.empty()) {
            dialog->addIconSpriteWithPoint(set.rewards[i].itemPath.c_str(), CCPoint(first + kPictureStep * i, y),
                                           kPictureScale);
        }
    }
}

void CCBScenePvpCampainReward::dispResultInfo(float)
{
    openJoinDialog(m_nextGroup);
    ++m_nextGroup;
}

void CCBScenePvpCampainReward::closeDialog_(DialogObj* dialog)
{
    if (dialog && dialog->isOpen()) {
        dialog->close();
    }
}

// ---- Buttons ----

void CCBScenePvpCampainReward::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    playSE("se_00001");
    if (name == "endless_continue_no") {
        closeDialog_(m_continueDialog);
        openQuestion_(m_retireDialog, false);
    } else if (name == "endless_retire_no") {
        closeDialog_(m_retireDialog);
        openQuestion_(m_continueDialog, true);
    } else if (name == "endless_retire_yes") {
        closeDialog_(m_retireDialog);
        PvpSetupManager::deleteInstance();
        PvpRetryManager::createInstance()->deleteBattleDataFromLocalStrage();
        setSceneOut(kEndlessMenu);
    } else if (name == "endless_continue_yes") {
        closeDialog_(m_continueDialog);
        sendEndlessStart_();
    } else if (name == "http_pvp_errdig_ok" || name == "http_errdig_ok") {
        closeConnectionErrorDialog();
        openQuestion_(m_continueDialog, true);
    } else if (m_nextGroup >= m_groupCount) {
        backToMenu_();
    } else {
        closeDialog_(m_rewardDialog);
        scheduleOnce(schedule_selector(CCBScenePvpCampainReward::dispResultInfo), 0.1f);
    }
}

void CCBScenePvpCampainReward::backToMenu_()
{
    closeDialog_(m_rewardDialog);
    switch (battleKind()) {
    case 6: {
        const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
        if (league && league->newChallengerFlag != 0) {
            scheduleOnce(schedule_selector(CCBScenePvpCampainReward::displayFraxelForChallengerBattle_), 1.0f);
            return;
        }
        PvpSetupManager::deleteInstance();
        setSceneOut(kLeagueTop);
        return;
    }
    case 7:
    case 8:
        PvpSetupManager::deleteInstance();
        setSceneOut(kLeagueTop);
        return;
    case 9: {
        const PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
        if (!endless || endless->messageList.empty()) {
            goNextEndlessBattle_();
        } else {
            scheduleOnce(schedule_selector(CCBScenePvpCampainReward::displayFraxelForEndlessCongraturation_), 1.0f);
        }
        return;
    }
    default:
        PvpSetupManager::deleteInstance();
        setSceneOut(kTopMenu);
        return;
    }
}

// ---- The navigator ----

void CCBScenePvpCampainReward::registerTouches_(bool on)
{
    if (on == m_touchRegistered) {
        return;
    }
    if (on) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    } else {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
    m_touchRegistered = on;
}

void CCBScenePvpCampainReward::displayFraxelForChallengerBattle_(float)
{
    CriManager::sharedCriManager()->stopADXBGM(1.0f);
    registerTouches_(true);
    createSupportMessage_(kNaviChallenger);
    m_naviState = kNaviShown;
}

void CCBScenePvpCampainReward::displayFraxelForEndlessCongraturation_(float)
{
    registerTouches_(true);
    createSupportMessage_(kNaviEndless);
}

void CCBScenePvpCampainReward::createSupportMessage_(int message)
{
    if (!m_navigator) {
        m_navigator =
            dynamic_cast<CCBScenePartsSupportMessage*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
                kSupportMessageFile));
        if (!m_navigator) {
            return;
        }
        const CCSize window = CCDirector::sharedDirector()->getWinSize();
        m_navigator->setPosition(CCPoint(1.5f * window.width, 123.f));
        m_navigator->setAnchorPoint(CCPoint(0.f, 0.f));
        addChild(m_navigator, kOverlayZ);
        const float design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize().width;
        m_navigator->runAction(CCMoveBy::create(0.3f, CCPoint(-design, 0.f)));
    }
    m_navigator->setVisible(true);
    m_navigator->showMessage(message);
}

bool CCBScenePvpCampainReward::isFinishFraxelMessage_() { return !m_navigator || !m_navigator->nextMessage(); }

bool CCBScenePvpCampainReward::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!m_navigator || !m_navigator->isVisible()) {
        return false;
    }
    if (m_naviState == kNaviShown) {
        m_naviState = kNaviTouched;
        if (!m_rannyu) {
            m_rannyu = dynamic_cast<CCBScenePartsPvpEffectRannyu*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kRannyuFile));
            if (m_rannyu) {
                m_rannyu->setPosition(CCPoint(160.f, 320.f));
                addChild(m_rannyu, kOverlayZ);
                m_rannyu->sceneIn();
            }
            playSE("se_00185");
        }
    }
    if (!isFinishFraxelMessage_()) {
        return false;
    }
    m_navigator->setVisible(false);
    registerTouches_(false);
    scheduleOnce(schedule_selector(CCBScenePvpCampainReward::afterFraxel_), 0.5f);
    return false;
}

void CCBScenePvpCampainReward::afterFraxel_(float)
{
    const int kind = battleKind();
    if (kind == 6) {
        goChallengerBattle_();
    } else if (kind == 9) {
        goNextEndlessBattle_();
    }
}

void CCBScenePvpCampainReward::goChallengerBattle_()
{
    PvpRetryManager* retry = PvpRetryManager::createInstance();
    retry->deleteBattleDataFromLocalStrage();
    PvpRewardManager* reward = PvpRewardManager::getInstance();
    if (reward) {
        reward->clearRewardList();
    }
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (setup) {
        setup->battleKind = 8;
    }
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    if (league) {
        league->newChallengerFlag = 0;
    }
    retry->writeStartBattleDataPvp(setup, PvpEndlessBattleInfoManager::getInstance(), league, reward);
    CriManager::sharedCriManager()->stopADXBGM(0.2f);
    setSceneOut(kBattleStart);
}

// ---- The endless run ----

int CCBScenePvpCampainReward::endlessStep_()
{
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    const pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
    return event && !event->rewards.empty() ? event->rewards.begin()->first : 0;
}

void CCBScenePvpCampainReward::goNextEndlessBattle_()
{
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    const pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
    const int step = endlessStep_();
    // Without an attend reward there is no next run to offer.
    if (event && step > 0 && event->info.maxBattleCount >= endless->startBattleNum + step) {
        openQuestion_(m_continueDialog, true);
        return;
    }
    PvpSetupManager::deleteInstance();
    PvpRetryManager::createInstance()->deleteBattleDataFromLocalStrage();
    setSceneOut(kEndlessMenu);
}

void CCBScenePvpCampainReward::createFirstConfirmDialog() { openQuestion_(m_continueDialog, true); }

void CCBScenePvpCampainReward::createSecondConfirmDialog() { openQuestion_(m_retireDialog, false); }

void CCBScenePvpCampainReward::openQuestion_(DialogObj*& slot, bool first)
{
    if (slot && slot->isOpen()) {
        setTouchEnabled(false);
        return;
    }
    dropDialog(slot);
    slot = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    slot->retain();
    slot->setPosition(CCPoint(160.f, 240.f));
    addChild(slot, 1);
    slot->setDelegate(this);
    const PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    const int counter = endless ? endless->startBattleNum : 0;
    const int step = endlessStep_();
    if (first) {
        slot->addItemTitleString(
            formatted("CCBSCENEPVPCAMPAINREWARD_1701_0_135", {counter + step, counter + 2 * step - 1}), kCentre,
            kCentre, ccYELLOW, "title");
        slot->addItemString(text("CCBSCENEPVPCAMPAINREWARD_1704_0_135"), kCentre, kCentre, ccYELLOW, "info_1");
        slot->addItemString(text("CCBSCENEPVPCAMPAINREWARD_1706_0_135"), kCentre, kCentre, ccWHITE, "info_2");
    } else {
        PvpEndlessBattleInfoManager* manager = PvpEndlessBattleInfoManager::getInstance();
        const pvpendlessbattledata::endlesseventdata* event = manager ? manager->getSelectedEventData() : nullptr;
        slot->addItemTitleString(text("CCBSCENEPVPCAMPAINREWARD_1740_00_135"), kCentre, kCentre, ccYELLOW, "title");
        slot->addItemString(text("CCBSCENEPVPCAMPAINREWARD_1742_0_135"), kCentre, kCentre, ccWHITE, "info_1");
        slot->addItemString(formatted("CCBSCENEPVPCAMPAINREWARD_1746_0_135", {event ? event->useGold : 0}), kCentre,
                            kCentre, ccWHITE, "info_2");
        slot->addItemString(text("CCBSCENEPVPCAMPAINREWARD_1750_0_135"), kCentre, kCentre, ccWHITE, "info_3");
    }
    const char* no = first ? "endless_continue_no" : "endless_retire_no";
    const char* yes = first ? "endless_continue_yes" : "endless_retire_yes";
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), no, kBlueButton},
                                       {text("DIALOGITEMTEXT_131_0"), yes, kStrongButton}};
    slot->addItemButtonGroupSetings(buttons, 2, "button");
    slot->open();
    setTouchEnabled(false);
}

void CCBScenePvpCampainReward::sendEndlessStart_()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (!setup || !endless) {
        return;
    }
    picojson::object body;
    setup->createBattleDataForStartBattle(body, setup->getSelectedSlot());
    endless->isNextBattle = true;
    endless->isContinued = true;
    endless->chkAlreadyClearFlag();
    endless->startBattleNum += endlessStep_();
    endless->createStartEndlessEventReq(body, false);
    httpRequest("pvp/battle/startBattleEndless", &body, this,
                callfuncND_selector(CCBScenePvpCampainReward::onHttpRequestCompletedEndlessBattle));
}

void CCBScenePvpCampainReward::onHttpRequestCompletedEndlessBattle(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (checkResponsePvpError(&reply)) {
        setTouchEnabled(false);
        if (endless) {
            endless->startBattleNum -= endlessStep_();
        }
        return;
    }
    updateServerData(&reply);
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (setup) {
        setup->setStartBattleInfo(reply);
    }
    PvpRewardManager* reward = PvpRewardManager::getInstance();
    if (reward) {
        reward->setRewardListFromResponse(reply, true);
    }
    PvpRetryManager::createInstance()->writeStartBattleDataPvp(setup, endless, PvpRankLeagueInfoManager::getInstance(),
                                                                reward);
    CriManager::sharedCriManager()->stopADXBGM(0.2f);
    setSceneOut(kBattleStart);
}

// ---- Back and leaving ----

void CCBScenePvpCampainReward::pressedBack(CCObject*)
{
    playSE("se_00003");
    PvpSetupManager::deleteInstance();
    setSceneOut(kTopMenu);
}

void CCBScenePvpCampainReward::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (m_rewardDialog && m_rewardDialog->isOpen()) {
        pressedDialogButtonName("join_close_button");
    } else {
        pressedBack(nullptr);
    }
}

void CCBScenePvpCampainReward::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setSceneOut(file ? file : "");
}

void CCBScenePvpCampainReward::setSceneOut(const std::string& file)
{
    leaveSceneOnce(m_leaving, m_nextScene, file, _ccbCaption);
}
