#include "ccb/scene/top/CCBSceneLoginBonus.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "ccb/obj/CCBIconTap.h"
#include "ccb/obj/CCBLoginBonusCont.h"
#include "ccb/obj/CCBLoginBonusTitle.h"
#include "ccb/obj/CCBLoginBonusTotal.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsLoginReaward.h"
#include "ccb/sceneparts/CCBScenePartsLoginReawardNext.h"
#include "ccb/sceneparts/CCBScenePartsStampPanel.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/QuorvathCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MessageManager.h"
#include "data/TutorialManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/ActivityIndicator.h"

using namespace engine;

LoginBonusData CCBSceneLoginBonus::m_loginBonusData;
int CCBSceneLoginBonus::m_LogicalDayOfWeek = 0;

void LoginBonusData::clear()
{
    rush.reset();
    total.reset();
    nextRush.reset();
    nextTotal.reset();
    campaign.reset();
    dayOfWeek.reset();
}

namespace {

const unsigned kMapKeyType = 8;

// The reward fields every form shares; amounts above 0 are pending rewards.
struct Rewards {
    int friendPoint = 0;
    int coin = 0;
    int gold = 0;
    std::vector<int> monsterIds;
    std::vector<LoginBonusKeyValue> mapKeys;

    Rewards(const picojson::object& o, const char* friendKey)
        : friendPoint(JsonRead::num(o, friendKey)), coin(JsonRead::num(o, "coin")), gold(JsonRead::num(o, "gold"))
    {
        for (const char* key : {"monster1_id", "monster2_id", "monster3_id"}) {
            if (int id = JsonRead::num(o, key); id > 0) {
                monsterIds.push_back(id);
            }
        }
        const picojson::value* keys = JsonRead::get(o, "map_key");
        if (keys && keys->is<picojson::array>()) {
            for (const picojson::value& k : keys->get<picojson::array>()) {
                const picojson::object& key = JsonRead::asObject(k);
                mapKeys.push_back({kMapKeyType, JsonRead::num(key, "map_key_id"), JsonRead::num(key, "map_key_count"),
                                   JsonRead::str(key, "map_key_name"), "", true});
            }
        }
    }
    bool any() const { return friendPoint > 0 || coin > 0 || gold > 0 || !monsterIds.empty() || !mapKeys.empty(); }
    int pendingCount() const
    {
        return (friendPoint > 0) + (coin > 0) + (gold > 0) + static_cast<int>(monsterIds.size() + mapKeys.size());
    }
    // Fills an element of the rush, total or campaign forms.
    template <class E>
    void into(E& e) const
    {
        e.friendPoint = friendPoint;
        e.friendPointPending = friendPoint > 0;
        e.coin = coin;
        e.coinPending = coin > 0;
        e.gold = gold;
        e.goldPending = gold > 0;
        e.monsterIds = monsterIds;
        e.monsterPending.assign(monsterIds.size(), true);
        e.mapKeys = mapKeys;
        e.pendingCount = pendingCount();
    }
};

template <class E>
std::shared_ptr<E> reward(const picojson::object& o)
{
    Rewards r(o, "friendPt");
    if (!r.any()) {
        return nullptr;
    }
    auto e = std::make_shared<E>();
    r.into(*e);
    e->day = JsonRead::num(o, "day");
    e->text = JsonRead::str(o, "text");
    return e;
}

std::shared_ptr<LoginNextBonusElement> preview(const picojson::object& o, bool withDay)
{
    Rewards r(o, "friend_point");
    if (!r.any()) {
        return nullptr;
    }
    auto e = std::make_shared<LoginNextBonusElement>();
    e->day = withDay ? JsonRead::num(o, "day") : 0;
    e->friendPoint = r.friendPoint;
    e->coin = r.coin;
    e->gold = r.gold;
    e->monsterIds = r.monsterIds;
    e->mapKeys = r.mapKeys;
    e->pendingCount = r.pendingCount();
    return e;
}

const picojson::object* object(const picojson::object& o, const char* key)
{
    const picojson::value* v = JsonRead::get(o, key);
    return v && v->is<picojson::object>() ? &v->get<picojson::object>() : nullptr;
}

const picojson::array* array(const picojson::object& o, const char* key)
{
    const picojson::value* v = JsonRead::get(o, key);
    return v && v->is<picojson::array>() ? &v->get<picojson::array>() : nullptr;
}

template <class E>
std::shared_ptr<std::vector<std::shared_ptr<E>>> rewardList(const picojson::array& entries)
{
    auto list = std::make_shared<std::vector<std::shared_ptr<E>>>();
    for (const picojson::value& entry : entries) {
        if (entry.is<picojson::object>()) {
            if (auto e = reward<E>(entry.get<picojson::object>())) {
                list->push_back(e);
            }
        }
    }
    return list;
}

} // namespace

void CCBSceneLoginBonus::parseLoginBonusData(const picojson::object& bonus)
{
    LoginBonusData& data = m_loginBonusData;
    data.clear();
    if (JsonRead::get(bonus, "rush_count")) {
        data.rushCount = JsonRead::num(bonus, "rush_count");
    }
    if (JsonRead::get(bonus, "total_count")) {
        data.totalCount = JsonRead::num(bonus, "total_count");
    }
    if (const picojson::array* items = array(bonus, "day_of_week")) {
        m_LogicalDayOfWeek = JsonRead::num(bonus, "logical_day_of_week");
        if (!items->empty()) {
            data.dayOfWeek = std::make_shared<LoginBonusElement>();
            for (const picojson::value& item : *items) {
                const picojson::object& o = JsonRead::asObject(item);
                data.dayOfWeek->mapKeys.push_back({static_cast<unsigned>(JsonRead::num(o, "type")),
                                                   JsonRead::num(o, "id"), JsonRead::num(o, "count"),
                                                   JsonRead::str(o, "name"), JsonRead::str(o, "message"), true});
            }
        }
    }
    if (const picojson::object* rush = object(bonus, "rush")) {
        data.rush = reward<LoginBonusElement>(*rush);
    }
    if (const picojson::array* total = array(bonus, "total")) {
        data.total = std::make_shared<std::vector<std::shared_ptr<LoginTotalBonusElement>>>();
        for (const picojson::value& entry : *total) {
            if (!entry.is<picojson::object>()) {
                continue;
            }
            const picojson::object& o = entry.get<picojson::object>();
            if (auto e = reward<LoginTotalBonusElement>(o)) {
                e->goldMsg = JsonRead::str(o, "gold_msg");
                e->friendPointMsg = JsonRead::str(o, "friend_point_msg");
                e->coinMsg = JsonRead::str(o, "coin_msg");
                e->monster1Msg = JsonRead::str(o, "monster1_msg");
                e->monster2Msg = JsonRead::str(o, "monster2_msg");
                e->monster3Msg = JsonRead::str(o, "monster3_msg");
                e->mapKeyMsg = JsonRead::str(o, "map_key_msg");
                data.total->push_back(e);
            }
        }
    }
    if (const picojson::object* next = object(bonus, "next_rush")) {
        data.nextRush = preview(*next, false);
    }
    if (const picojson::object* next = object(bonus, "next_total")) {
        data.nextTotal = preview(*next, true);
    }
    if (const picojson::array* campaign = array(bonus, "campaign")) {
        data.campaign = rewardList<LoginCampaignBonusElement>(*campaign);
    }
}

bool CCBSceneLoginBonus::checkLoginBonusData()
{
    const LoginBonusData& data = m_loginBonusData;
    return data.rush || data.total || data.campaign || data.dayOfWeek;
}

// ---- The scene ----

namespace {

const char* const kGuideFlagPath = "firsttutorial/update_first_get_map_key_flg";
const char* const kGoldPicture = "images/layout/icon_login_gold.png";
const char* const kFriendPicture = "images/layout/icon_login_friend.png";
const char* const kGemPicture = "images/layout/icon_login_gem.png";
const char* const kRewardLayerNames[] = {"_ccbRewardLayer11",           "_ccbRewardLayer21",
                                         "_ccbRewardLayer22",           "_ccbRewardLayer11_next_icon",
                                         "_ccbRewardLayer21_next_icon", "_ccbRewardLayer22_next_icon"};
const char* const kDayNames[] = {"CCBSCENELOGINBONUS_1714_0", "CCBSCENELOGINBONUS_1717_0", "CCBSCENELOGINBONUS_1720_0",
                                 "CCBSCENELOGINBONUS_1723_0", "CCBSCENELOGINBONUS_1726_0", "CCBSCENELOGINBONUS_1729_0",
                                 "CCBSCENELOGINBONUS_1732_0"};
constexpr int kCardDays = 8;
constexpr int kTotalDone = 999;

std::string format(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return KvMacro::formatCounted(CCLocalizedString(key, ""), args);
}

std::string goldText(int amount) { return DataTextFormat::format("%dG", {int64_t{amount}}); }

std::string keyPicture(int id)
{
    char path[64];
    std::snprintf(path, sizeof path, "images/layout/icon_login_key_%d.png", id);
    return path;
}

MasterMonsterData monsterOf(int id)
{
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(id, &master);
    return master;
}

// What a reward shows: a picture, or a monster icon of that id.
struct Shown {
    std::string picture;
    int monster = 0;

    void on(LoginRewardPop* pop) const
    {
        if (!pop) {
            return;
        }
        if (monster > 0) {
            pop->show(monster);
        } else if (!picture.empty()) {
            pop->show(picture.c_str());
        }
    }
};

enum class Reward { None, Key, FriendPoint, Coin, Gold, Monster };

// One reward taken from an element: its first pending map key (an element with keys shows
// nothing else), or else the first pending of friend points, gems, gold and the monsters.
struct Pick {
    Reward kind = Reward::None;
    int amount = 0;
    int monster = 0;
    int position = 0;  // of the monster in the element's list
    LoginBonusKeyValue key;

    template <class E>
    static Pick from(E* e)
    {
        Pick p;
        if (!e) {
            return p;
        }
        if (!e->mapKeys.empty()) {
            for (LoginBonusKeyValue& k : e->mapKeys) {
                if (k.pending) {
                    k.pending = false;
                    p.kind = Reward::Key;
                    p.key = k;
                    break;
                }
            }
            return p;
        }
        auto take = [&p](bool& pending, int amount, Reward kind) {
            if (p.kind == Reward::None && pending) {
                pending = false;
                p.kind = kind;
                p.amount = amount;
            }
        };
        take(e->friendPointPending, e->friendPoint, Reward::FriendPoint);
        take(e->coinPending, e->coin, Reward::Coin);
        take(e->goldPending, e->gold, Reward::Gold);
        for (size_t i = 0; p.kind == Reward::None && i < e->monsterIds.size(); ++i) {
            if (i < e->monsterPending.size() && e->monsterPending[i]) {
                e->monsterPending[i] = false;
                p.kind = Reward::Monster;
                p.monster = e->monsterIds[i];
                p.position = static_cast<int>(i);
            }
        }
        return p;
    }

    // The reward text from the text keys of a kind of element; the key line takes count and
    // name, or name and count.
    std::string text(const char* keyFormat, bool nameFirst, const char* friendFormat, const char* coinFormat) const
    {
        switch (kind) {
        case Reward::Key:
            return nameFirst ? format(keyFormat, {key.name, int64_t{key.count}})
                             : format(keyFormat, {int64_t{key.count}, key.name});
        case Reward::FriendPoint:
            return format(friendFormat, {int64_t{amount}});
        case Reward::Coin:
            return format(coinFormat, {int64_t{amount}});
        case Reward::Gold:
            return goldText(amount);
        case Reward::Monster:
            return monsterOf(monster).name;
        case Reward::None:
            break;
        }
        return "";
    }

    // Today's picture: a monster by its master picture id.
    Shown today() const
    {
        switch (kind) {
        case Reward::Key:
            return {keyPicture(key.id), 0};
        case Reward::FriendPoint:
            return {kFriendPicture, 0};
        case Reward::Coin:
            return {kGemPicture, 0};
        case Reward::Gold:
            return {kGoldPicture, 0};
        case Reward::Monster:
            return {"", monsterOf(monster).image_id};
        case Reward::None:
            break;
        }
        return {};
    }
};

bool english() { return DungeonClearInfo::getCurrentLanguage() == 0; }

} // namespace

CCBSceneLoginBonus::~CCBSceneLoginBonus()
{
    releaseBoundMembers(boundMembers());
    m_loginBonusData.clear();
}

SEL_MenuHandler CCBSceneLoginBonus::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "tappedButtonSkip", CCBSceneLoginBonus::tappedButtonSkip);
    return CCBSceneLayer::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneLoginBonus::boundMembers()
{
    BoundMembers table = {
        // The tutorial header and footer take the base's member names; other kinds go to the base.
        boundMemberOfKind("_ccbHeader", _ccbHeaderTutorial),
        boundMemberOfKind("_ccbFooter", _ccbFooterTutorial),
        boundMember("_ccbLabel", _ccbLabel),
        boundMember("_windowBase", _windowBase),
        boundMember("_ccbMessageWindow", _ccbMessageWindow),
        boundMember("_ccbNaviWindow", _ccbNaviWindow),
        boundMember("_ccbRewardLayer", _ccbRewardLayer),
        boundMember("_ccbIconTap", _ccbIconTap),
        boundMember("_ccbStampPanel", _ccbStampPanel),
        boundMember("_ccbTitleLoginBonusTitle", _ccbTitleLoginBonusTitle),
        boundMember("_ccbTitleLoginBonusCont", _ccbTitleLoginBonusCont),
        boundMember("_ccbTitleLoginBonusTotal", _ccbTitleLoginBonusTotal),
        boundMember("_ccbTodayReward", _ccbTodayReward),
        boundMember("_ccbNextReward", _ccbNextReward),
    };
    addBoundMembers(table, kRewardLayerNames, _ccbRewardLayers);
    return table;
}

bool CCBSceneLoginBonus::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneLoginBonus::onEnter()
{
    CCBSceneLayer::onEnter();
    if (_ccbLabel) {
        _ccbLabel->setWidth(CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize().width * 220.f /
                            320.f);
    }
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_touchRegistered = true;
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setTouchEnabled(false);
    if (m_loginBonusData.dayOfWeek && !m_loginBonusData.dayOfWeek->mapKeys.empty()) {
        runTimeline("SceneDialogIn2");
    } else {
        runTimeline("SceneIn");
        if (_ccbStampPanel) {
            _ccbStampPanel->init(m_loginBonusData.rushCount);
        }
    }
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(false);
    }
    if (_ccbHeaderTutorial) {
        _ccbHeaderTutorial->setdispCoinFlag(true);
    }
}

void CCBSceneLoginBonus::onExit()
{
    CCBSceneLayer::onExit();
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    ActivityIndicator::stopAnimating();
}

bool CCBSceneLoginBonus::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_guideRequestPending || m_leaving) {
        return true;  // touch is off while the guide flag is on its way
    }
    if (m_displayState > kStateNewCard) {
        display_update();
    } else if (getAnimationManager() && !getAnimationManager()->getRunningSequenceName()) {
        runTimeline("ScenePanelOut");
    }
    return true;
}

void CCBSceneLoginBonus::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        m_displayState = kStateCard;
        m_messageStep = 1;
        if (_ccbStampPanel) {
            _ccbStampPanel->stampCurrentDay();
        }
    } else if (timeline == "SceneDialogIn2") {
        m_displayState = kStateDayOfWeek;
        display_update();
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        ActivityIndicator::startAnimating();
    } else if (timeline == "ScenePanelOut") {
        if (m_loginBonusData.rushCount % kCardDays != 0 || m_displayState != kStateCard) {
            m_displayState = kStateRush;
            display_update();
            runTimeline("SceneDialogIn");
        } else {
            m_displayState = kStateNewCard;
            if (_ccbStampPanel) {
                _ccbStampPanel->init2nd(m_loginBonusData.rushCount);
            }
            runTimeline("ScenePanelIn");
        }
    }
}

void CCBSceneLoginBonus::hideTapPrompt()
{
    if (_ccbIconTap) {
        _ccbIconTap->setVisible(false);
    }
}

void CCBSceneLoginBonus::showCard()
{
    runTimeline("SceneIn");
    if (_ccbStampPanel) {
        _ccbStampPanel->init(m_loginBonusData.rushCount);
        _ccbStampPanel->setVisible(true);
    }
}

int CCBSceneLoginBonus::afterRush() const
{
    if (m_loginBonusData.nextRush && m_loginBonusData.nextRush->pendingCount >= 1) {
        return kStateNextRush;
    }
    return m_loginBonusData.nextTotal ? kStateNextTotal : kStateNoPreview;
}

void CCBSceneLoginBonus::display_update()
{
    for (CCNode* layer : _ccbRewardLayers) {
        if (layer) {
            layer->setVisible(false);
        }
    }
    std::string message;
    bool completes = true;
    switch (m_displayState) {
    case kStateDayOfWeek:
        completes = dayOfWeekStep(message);
        break;
    case kStateGuide:
        completes = guideStep();
        break;
    case kStateRush:
        completes = rushStep(message);
        break;
    case kStateNextRush:
        completes = nextRushStep(message);
        break;
    case kStateTotalStart:
    case kStateTotal:
        completes = totalStep(message);
        break;
    case kStateNextTotal:
        completes = nextTotalStep(message);
        break;
    case kStateCampaignStart:
    case kStateCampaign:
        completes = campaignStep(message);
        break;
    default:
        break;  // no reward: an empty message
    }
    if (!completes) {
        return;
    }
    if (_ccbLabel) {
        _ccbLabel->setString(message.c_str());
    }
    playSE("se_00012");
    setTouchEnabled(true);
}

bool CCBSceneLoginBonus::dayOfWeekStep(std::string& message)
{
    LoginBonusKeyValue* item = nullptr;
    if (LoginBonusElement* days = m_loginBonusData.dayOfWeek.get()) {
        for (LoginBonusKeyValue& k : days->mapKeys) {
            if (k.pending) {
                item = &k;
                break;
            }
        }
    }
    if (!item) {
        showCard();
        return false;
    }
    item->pending = false;
    Shown shown;
    std::string reward;
    switch (item->type) {
    case 1:
        shown.picture = kGoldPicture;
        reward = goldText(item->count);
        break;
    case 2:
        shown.picture = kFriendPicture;
        reward = format("CCBSCENELOGINBONUS_1675_0", {int64_t{item->count}});
        break;
    case 3:
    case 6:
        shown.picture = kGemPicture;
        reward = format("CCBSCENELOGINBONUS_1670_0", {int64_t{item->count}});
        break;
    case 4: {
        const MasterMonsterData monster = monsterOf(item->id);
        shown.monster = monster.image_id;
        reward = monster.name;
        break;
    }
    case 7:
        break;
    case 8:
        shown.picture = keyPicture(item->id);
        reward = format("CCBSCENELOGINBONUS_1700_0", {int64_t{item->count}, item->name});
        break;
    default:
        m_displayState = kStateRush;
        m_messageStep = 1;
        runTimeline("ScenePanelOut");
        break;
    }
    const int day = m_LogicalDayOfWeek;
    const std::string dayName = day >= 0 && day < 7 ? CCLocalizedString(kDayNames[day], "") : "";
    message = item->message.empty() ? format("CCBSCENELOGINBONUS_1745_0", {dayName, reward}) : item->message;
    playSE("se_00124");
    shown.on(_ccbTodayReward);
    bool stillPending = false;
    for (const LoginBonusKeyValue& k : m_loginBonusData.dayOfWeek->mapKeys) {
        stillPending = stillPending || k.pending;
    }
    if (stillPending) {
        ++m_messageStep;
    } else if (TutorialManager::sharedTutorialManager()->getFirstGetMapKeyStep() == 0) {
        m_displayState = kStateGuide;
        m_messageStep = 1;
    } else {
        hideTapPrompt();
    }
    return true;
}

bool CCBSceneLoginBonus::guideStep()
{
    MessageManager messages;
    auto guideText = [&messages](int step) {
        char key[40];
        std::snprintf(key, sizeof key, "MS_FIRST_GET_MAP_KEY_%d", step);
        CCString* text = messages.getTutorialValue(key);
        return text ? std::string(text->getCString()) : std::string();
    };
    const std::string text = guideText(m_messageStep);
    if (text.empty()) {
        showCard();
        return false;
    }
    if (_ccbLabel) {
        _ccbLabel->setString(text.c_str());
    }
    if (guideText(m_messageStep + 1).empty()) {
        hideTapPrompt();
    }
    ++m_messageStep;
    if (m_messageStep == 2 && QuorvathCommon::isReleaseExQuestCleared()) {
        ++m_messageStep;
    }
    return false;
}

bool CCBSceneLoginBonus::rushStep(std::string& message)
{
    LoginBonusElement* rush = m_loginBonusData.rush.get();
    const Pick pick = Pick::from(rush);
    const std::string reward = pick.text("CCBSCENELOGINBONUS_1799_0", false, "CCBSCENELOGINBONUS_1808_0",
                                         "CCBSCENELOGINBONUS_1814_0");
    if (pick.kind == Reward::None || reward.empty()) {
        m_displayState = afterRush();
        m_messageStep = 1;
        return false;
    }
    const std::string article = english() ? KvMacro::getArticleStr(reward.c_str(), 1) : "";
    if (m_messageStep == 1) {
        message = format("CCBSCENELOGINBONUS_1865_0", {int64_t{rush->day}, reward});
        playSE("se_00124");
    } else if (m_messageStep == 2) {
        message = format("CCBSCENELOGINBONUS_1870_0", {article + reward});
    } else if (m_messageStep == 3) {
        message = format("CCBSCENELOGINBONUS_1873_0", {article + reward});
    }
    pick.today().on(_ccbTodayReward);
    ++m_messageStep;
    if (--rush->pendingCount <= 0) {
        m_displayState = afterRush();
        m_messageStep = 1;
    }
    return true;
}

bool CCBSceneLoginBonus::nextRushStep(std::string& message)
{
    if (m_messageStep != 1) {
        sceneOut();
        return false;
    }
    const LoginNextBonusElement& next = *m_loginBonusData.nextRush;
    Shown shown;
    std::string reward;
    if (next.coin > 0) {
        shown.picture = next.coin == 300   ? "images/layout/icon_login_300gem.png"
                        : next.coin == 100 ? "images/layout/icon_login_100gem.png"
                                           : kGemPicture;
        reward = format("CCBSCENELOGINBONUS_2173_0", {int64_t{next.coin}});
    } else if (next.gold > 0) {
        shown.picture = kGoldPicture;
        reward = format("CCBSCENELOGINBONUS_2181_0", {int64_t{next.gold}});
    } else if (next.friendPoint > 0) {
        shown.picture = kFriendPicture;
        reward = format("CCBSCENELOGINBONUS_2189_0", {int64_t{next.friendPoint}});
    } else if (!next.mapKeys.empty()) {
        shown.picture = keyPicture(next.mapKeys.front().id);
        reward = next.mapKeys.front().name;
    } else if (!next.monsterIds.empty()) {
        shown.monster = next.monsterIds.front();
        reward = monsterOf(shown.monster).name;
    }
    message = format("CCBSCENELOGINBONUS_2152_0", {reward});
    const auto& total = m_loginBonusData.total;
    const bool totalPending = total && m_totalIndex < static_cast<int>(total->size()) &&
                              (*total)[static_cast<size_t>(m_totalIndex)]->pendingCount > 0;
    if (totalPending) {
        m_displayState = kStateTotalStart;
        m_messageStep = 1;
    } else if (m_loginBonusData.campaign) {
        m_displayState = kStateCampaignStart;
        m_messageStep = 1;
    } else {
        hideTapPrompt();
        m_messageStep = 2;
    }
    if (_ccbTodayReward) {
        _ccbTodayReward->hide();
    }
    shown.on(_ccbNextReward);
    return true;
}

void CCBSceneLoginBonus::beginSection(const char* timeline, TimelineHandlerNode* title, int state)
{
    if (_ccbTodayReward) {
        _ccbTodayReward->hide();
    }
    if (_ccbNextReward) {
        _ccbNextReward->hide();
    }
    runTimeline(timeline);
    if (title) {
        title->runTimeline("start");
    }
    m_displayState = state;
}

bool CCBSceneLoginBonus::totalStep(std::string& message)
{
    if (m_displayState == kStateTotalStart) {
        beginSection("SceneTotalIdle", _ccbTitleLoginBonusTotal, kStateTotal);
    }
    if (m_messageStep == kTotalDone) {
        sceneOut();
        return false;
    }
    const auto& total = m_loginBonusData.total;
    const size_t count = total ? total->size() : 0;
    LoginTotalBonusElement* element =
        m_totalIndex >= 0 && static_cast<size_t>(m_totalIndex) < count ? (*total)[static_cast<size_t>(m_totalIndex)].get()
                                                                        : nullptr;
    const Pick pick = Pick::from(element);
    const std::string reward = pick.text("CCBSCENELOGINBONUS_1932_0", true, "CCBSCENELOGINBONUS_1942_0",
                                         "CCBSCENELOGINBONUS_1949_0");
    // After the totals: the next-total preview, else the campaigns, else nothing more.
    auto onwards = [this] {
        if (m_loginBonusData.nextTotal) {
            m_displayState = kStateNextTotal;
            m_messageStep = 1;
        } else if (m_loginBonusData.campaign) {
            m_displayState = kStateCampaignStart;
            m_messageStep = 1;
        } else {
            hideTapPrompt();
            m_messageStep = kTotalDone;
        }
    };
    if (pick.kind == Reward::None || reward.empty()) {
        onwards();
        return false;
    }
    const std::string* const monsterMessages[] = {&element->monster1Msg, &element->monster2Msg,
                                                  &element->monster3Msg};
    std::string text;
    switch (pick.kind) {
    case Reward::Key:
        text = element->mapKeyMsg;
        break;
    case Reward::FriendPoint:
        text = element->friendPointMsg;
        break;
    case Reward::Coin:
        text = element->coinMsg;
        break;
    case Reward::Gold:
        text = element->goldMsg;
        break;
    default:
        text = pick.position < 3 ? *monsterMessages[pick.position] : "";
        break;
    }
    message = KvCommon::convertBreakLine(text);
    pick.today().on(_ccbTodayReward);
    ++m_messageStep;
    if (--element->pendingCount <= 0) {
        m_messageStep = 1;
        ++m_totalIndex;
        if (static_cast<size_t>(m_totalIndex) >= count) {
            onwards();
        }
    }
    return true;
}

bool CCBSceneLoginBonus::nextTotalStep(std::string& message)
{
    if (m_messageStep > 2) {
        sceneOut();
        return false;
    }
    LoginNextBonusElement& next = *m_loginBonusData.nextTotal;
    int counted = 0;
    Shown shown;
    std::string reward;
    bool anyShown = false;
    auto showAs = [&](std::string picture, int monster, std::string text) {
        if (!anyShown) {
            shown = {std::move(picture), monster};
            reward = std::move(text);
            anyShown = true;
            return true;
        }
        return false;
    };
    if (next.coin > 0) {
        showAs(kGemPicture, 0, format("CCBSCENELOGINBONUS_2276_0", {int64_t{next.coin}}));
        next.coin = 0;
        counted = 1;
    }
    if (next.gold > 0) {
        ++counted;
        if (showAs(kGoldPicture, 0, format("CCBSCENELOGINBONUS_2288_0", {int64_t{next.gold}}))) {
            next.gold = 0;
        }
    } else if (next.friendPoint > 0) {
        ++counted;
        if (showAs(kFriendPicture, 0, format("CCBSCENELOGINBONUS_2300_0", {int64_t{next.friendPoint}}))) {
            next.friendPoint = 0;
        }
    } else if (!next.mapKeys.empty()) {
        ++counted;
        showAs(keyPicture(next.mapKeys.front().id), 0, next.mapKeys.front().name);
    } else {
        for (int& id : next.monsterIds) {
            if (id > 0) {
                ++counted;
                if (showAs("", id, monsterOf(id).name)) {
                    id = 0;
                }
            }
        }
    }
    if (m_messageStep == 2) {
        message = format("CCBSCENELOGINBONUS_2350_0", {reward});
    } else {
        message = format(counted > 1 ? "CCBSCENELOGINBONUS_2345_0" : "CCBSCENELOGINBONUS_2255_0",
                         {reward, int64_t{next.day}});
    }
    if (counted == 1) {
        if (m_loginBonusData.campaign) {
            m_displayState = kStateCampaignStart;
            m_messageStep = 1;
        } else {
            hideTapPrompt();
            m_messageStep = 3;
        }
    } else {
        ++m_messageStep;
    }
    if (_ccbTodayReward) {
        _ccbTodayReward->hide();
    }
    shown.on(_ccbNextReward);
    return true;
}

bool CCBSceneLoginBonus::campaignStep(std::string& message)
{
    const auto& campaign = m_loginBonusData.campaign;
    const size_t count = campaign ? campaign->size() : 0;
    if (count == 0) {
        return true;  // an empty message: the player leaves with the skip button
    }
    if (m_displayState == kStateCampaignStart) {
        beginSection("SceneCampaignIdle", _ccbTitleLoginBonusTitle, kStateCampaign);
    }
    if (m_messageStep == 2) {
        sceneOut();
        return false;
    }
    LoginCampaignBonusElement* element = m_campaignIndex >= 0 && static_cast<size_t>(m_campaignIndex) < count
                                             ? (*campaign)[static_cast<size_t>(m_campaignIndex)].get()
                                             : nullptr;
    const Pick pick = Pick::from(element);
    const std::string reward = pick.text("CCBSCENELOGINBONUS_2067_0", false, "CCBSCENELOGINBONUS_2076_0",
                                         "CCBSCENELOGINBONUS_2082_0");
    if (pick.kind == Reward::None || reward.empty()) {
        sceneOut();
        return false;
    }
    if (pick.kind == Reward::Monster && _ccbRewardLayers[0]) {
        _ccbRewardLayers[0]->setScale(1.3f);
        _ccbRewardLayers[0]->removeAllChildren();
    }
    pick.today().on(_ccbTodayReward);
    message = KvCommon::convertBreakLine(element->text);
    if (--element->pendingCount <= 0) {
        m_messageStep = 1;
        ++m_campaignIndex;
        if (static_cast<size_t>(m_campaignIndex) >= count) {
            hideTapPrompt();
            m_messageStep = 2;
        }
    }
    return true;
}

void CCBSceneLoginBonus::sceneOut()
{
    if (m_leaving || m_guideRequestPending) {
        return;
    }
    if (TutorialManager::sharedTutorialManager()->getFirstGetMapKeyStep() != 0) {
        m_leaving = true;
        setAnimationManager(getUserObject(), this);
        runTimeline("SceneOut");
        m_nextSceneName = "CCBSceneLoading.ccbi";
        return;
    }
    sendGuideFlag();
}

void CCBSceneLoginBonus::sendGuideFlag()
{
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_guideRequestPending = true;
    const picojson::object body;
    httpRequest(kGuideFlagPath, &body, this, callfuncND_selector(CCBSceneLoginBonus::onGuideFlagCompleted));
}

void CCBSceneLoginBonus::onGuideFlagCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;  // the base's dialog; its "http_errdig_ok" sends again
    }
    updateServerData(&reply);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    player.first_get_map_key = 1;
    save->setPlayerData(&player);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    TutorialManager::sharedTutorialManager()->setFirstGetMapKeyStep(1);
    m_guideRequestPending = false;
    sceneOut();
}

void CCBSceneLoginBonus::tappedButtonSkip(CCObject*)
{
    if (m_skipPressed) {
        return;
    }
    playSE("se_00001");
    m_skipPressed = true;
    sceneOut();
}

void CCBSceneLoginBonus::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    playSE("se_00001");
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        sendGuideFlag();
    }
}
