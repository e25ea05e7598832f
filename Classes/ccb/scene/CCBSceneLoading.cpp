#include "ccb/scene/CCBSceneLoading.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include <climits>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/CCBScenePopUpInformation.h"
#include "ccb/scene/CCBSceneQuestResult.h"
#include "ccb/scene/etc/CCBSceneEtc.h"
#include "ccb/scene/etc/CCBSceneEtcFaq.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/scene/top/CCBSceneSupportHistory.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/FileUtil.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/AreaStepAnime.h"
#include "data/BannerManager.h"
#include "data/BattleSettingInfo.h"
#include "data/CampaignDataList.h"
#include "data/DungeonSelect.h"
#include "data/FriendList.h"
#include "data/GachaLayoutDataManager.h"
#include "data/GuerrillaQuestList.h"
#include "data/GuerrillaTicketQuestList.h"
#include "data/JsonUtil.h"
#include "data/KvAssetsManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/QuestTicketDataList.h"
#include "data/StepUpAdjustData.h"
#include "data/TransmigrationSkillList.h"
#include "data/TutorialManager.h"
#include "engine/base/CCLog.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/platform/CCUserDefault.h"
#include "map/PlayingDungeonManager.h"
#include "platform/android/Achievement.h"
#include "platform/android/DebugToast.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

const char* const kMasterFile = "master.bin";
const char* const kLocalMailFile = "002.bin";
const int64_t kDefaultMasterSizeLimit = 64LL << 20;
const int kMailCountMax = 200;
const int kDialogAccident = 1;
const int kDialogRestart = 2;
const int kHelpTotalAchievement = 29;  // a total above it unlocks "no_91"
const int kFirstQuest = 10010101;
const int kFirstPowerUpQuest = 10010301;
const int kQuestCleared = 2;

// Set once a master request has been handed to the client, cleared when its completion runs.
bool s_masterRequestPending = false;

const char* const kLoadCommands[] = {"syn_zep_balance", "loginbonus",     "total_payment_reward", "gachalayout",
                                     "getnewcount",     "helpcount",      "attention",            "information",
                                     "guerrilladata",   "savedata",       "pvpdata",              "friendlist",
                                     "campaigndata",    "bannerdata",     "calledhistory",        "transskillgold",
                                     "faq",             "questticketlist", "corruptdata"};

int64_t masterSizeLimit()
{
    return KvSettings::has(KvSetting::MasterDataSizeLimit) ? KvSettings::getNumber(KvSetting::MasterDataSizeLimit)
                                                           : kDefaultMasterSizeLimit;
}

} // namespace

CCBSceneLoading::~CCBSceneLoading()
{
    if (m_sceneDialog) {
        m_sceneDialog->setDelegate(nullptr);
        CC_SAFE_RELEASE_NULL(m_sceneDialog);
    }
}

bool CCBSceneLoading::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    MessageManager messages;
    if (pTarget == this && std::strcmp(pMemberVariableName, "_text_Header") == 0) {
        return setLabel2NodeFromMessageLabel_("_text_Header", "MESSAGE_SCENE_LOADING_HEADER", &messages, pTarget,
                                              pMemberVariableName, pNode);
    }
    if (pTarget == this && std::strcmp(pMemberVariableName, "_text_Body") == 0) {
        return setLabel2NodeFromMessageLabel_("_text_Body", "MESSAGE_SCENE_LOADING_BODY", &messages, pTarget,
                                              pMemberVariableName, pNode);
    }
    return false;
}

void CCBSceneLoading::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
}

void CCBSceneLoading::onExit()
{
    CCBSceneLayer::onExit();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
}

void CCBSceneLoading::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        openConnectionDialog(0.f);
        schedule(schedule_selector(CCBSceneLoading::downloadMasterFile), 0.1f);
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(),
                                                            nullptr);
    }
}

// ---- Master data ----

void CCBSceneLoading::downloadMasterFile(float dt)
{
    (void)dt;
    if (!isConnectionDialogDisplay()) {
        return;
    }
    unschedule(schedule_selector(CCBSceneLoading::downloadMasterFile));
    sendMasterRequest();
}

void CCBSceneLoading::sendMasterRequest()
{
    picojson::object dl;
    dl["filename"] = picojson::value(std::string(kMasterFile));
    picojson::object body;
    body["dl"] = picojson::value(dl);
    body["device_id"] = picojson::value(KvCommon::getUUID());
    body["viewer_id"] = picojson::value(KvCommon::getUserId());
    body["unique_id"] = picojson::value(KvCommon::getDeviceId());
    httpRequest("tool/resource", &body, this, callfuncND_selector(CCBSceneLoading::onMasterDataDownloadCompleted));
    s_masterRequestPending = true;
}

bool CCBSceneLoading::inflateMasterFile(const std::vector<char>& body, std::string& text, int& place)
{
    if (body.empty()) {
        place = kPlaceEmpty;
        return false;
    }
    place = kPlaceSize;
    if (body.size() < 4) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    const uint32_t announced = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                               static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    // The announced length only sizes the buffer: one beyond the limit is not believed.
    if (static_cast<int64_t>(announced) > masterSizeLimit()) {
        return false;
    }
    text.assign(announced, '\0');
    uLongf inflated = announced;
    int status = uncompress(reinterpret_cast<Bytef*>(&text[0]), &inflated, bytes + 4,
                            static_cast<uLong>(body.size() - 4));
    if (status != Z_OK || inflated != announced) {
        text.clear();
        return false;
    }
    return true;
}

void CCBSceneLoading::onMasterDataDownloadCompleted(CCNode* sender, void* response)
{
    (void)sender;
    auto* http = static_cast<CCHttpResponse*>(response);
    KvHttpResponseData reply(http);
    if (!http || !http->isSucceed()) {
        openConnectionErrorDialog(reply.getResultCode(), kPlaceTransfer);
        return;
    }
    if (s_masterRequestPending) {
        const std::string word = KvHttpResponseData::getHeaderBykey(http, "result_code:");
        char* end = nullptr;
        long code = word.empty() ? -1 : std::strtol(word.c_str(), &end, 10);
        if (!word.empty() && (end == word.c_str() || *end != '\0')) {
            code = -1;
        }
        if (code > 1 && checkResponseError(&reply)) {
            return;
        }
    }
    s_masterRequestPending = false;
    std::string text;
    int place = 0;
    if (!inflateMasterFile(*http->getResponseData(), text, place)) {
        openConnectionErrorDialog(-1, place);
        return;
    }
    KvMasterDataManager::sharedMasterDataManager()->loadMasterDataFromJsonString(text.c_str());
    m_masterDataLoaded = true;
    downloadSaveMasterData(0.f);
}

// ---- The load request ----

void CCBSceneLoading::downloadSaveMasterData(float dt)
{
    (void)dt;
    unscheduleAllSelectors();
    startHttpRequest();
}

void CCBSceneLoading::startHttpRequest() { sendLoadRequest(); }

void CCBSceneLoading::sendLoadRequest()
{
    picojson::object body;
    createLoadPostData(body);
    httpRequest("load", &body, this, callfuncND_selector(CCBSceneLoading::onHttpRequestCompleted));
}

void CCBSceneLoading::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    parseResponseData(&reply);
    if (m_missingFile) {
        openFileCorruptedDialog(nullptr);
        return;
    }
    if (getTutorialStep() <= 99 || KvCommon::isDuringTransition()) {
        CCBSceneAssetsDownload::setPackId(0);
    }
    updateServerData(&reply);
    changeScene();
}

bool CCBSceneLoading::checkExpiration(int64_t now, int64_t start, int64_t length)
{
    return start <= now && now < start + length;
}

bool CCBSceneLoading::downResourceVersionByShortageFile(const std::string& path)
{
    return path.find('/') != std::string::npos;
}

bool CCBSceneLoading::readLocalMailFile(picojson::value& tree, std::string& text)
{
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data = FileUtil::openFile(kLocalMailFile, &size);
    if (!data) {
        return false;
    }
    std::string plain(size, '\0');
    for (unsigned long i = 0; i < size; ++i) {
        plain[i] = static_cast<char>(~data[i]);
    }
    picojson::value parsed;
    if (!JsonUtil::parse(plain.data(), plain.data() + plain.size(), parsed)) {
        return false;
    }
    tree = parsed;
    text = plain;
    return true;
}

bool CCBSceneLoading::readLocalMailData() { return readLocalMailFile(m_localMailTree, m_localMailText); }

int CCBSceneLoading::addLocalMailKeys(picojson::object& body, const picojson::value& tree)
{
    if (!tree.is<picojson::object>()) {
        return 0;
    }
    const int64_t now = KvCommon::getServerClock();
    const picojson::object& file = tree.get<picojson::object>();
    auto mailId = file.find("mail_id");
    if (mailId != file.end()) {
        body["mail_id"] = mailId->second;
    }
    auto receiveTime = file.find("receive_time");
    if (receiveTime != file.end()) {
        body["receive_time"] = receiveTime->second;
    }
    int newMails = 0;
    int kept = 0;
    for (const picojson::value& entry : JsonRead::array(file, "maillist")) {
        const picojson::object& mail = JsonRead::asObject(entry);
        if (JsonRead::num64(mail, "type") != 2 &&
            !checkExpiration(now, JsonRead::num64(mail, "time"), kMailKeepSeconds)) {
            continue;
        }
        ++kept;
        newMails += JsonRead::num64(mail, "newmail") != 0;
    }
    const int count = kMailCountMax - kept;
    body["count"] = picojson::value(static_cast<double>(count > 0 ? count : -1));
    return newMails;
}

void CCBSceneLoading::createLoadPostData(picojson::object& body)
{
    picojson::array commands;
    for (const char* command : kLoadCommands) {
        commands.push_back(picojson::value(std::string(command)));
    }
    if (!m_masterDataLoaded) {
        commands.push_back(picojson::value(std::string("masterdata")));
    }
    if (!KvCommon::isDuringTransition() && !KvCommon::isDuringTransitionB() && !KvAssetsManager::getFirstDownload()) {
        commands.push_back(picojson::value(std::string("temporarysavedata")));
    }
    body["cmd"] = picojson::value(commands);
    body["client_type"] = picojson::value(2.0);

    if (readLocalMailData()) {
        m_newLocalMailCount = addLocalMailKeys(body, m_localMailTree);
    }
    body["shortage_file"] = picojson::value(CCUserDefault::sharedUserDefault()->getStringForKey("SHORTAGE_FILE", ""));
}

// ---- Dialogs ----

void CCBSceneLoading::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        if (getLastRequestPath() == "load") {
            sendLoadRequest();
        } else if (getLastRequestPath() == "tool/resource") {
            sendMasterRequest();
        }
    } else if (name == "accidental_button_ok") {
        playSE("se_00001");
        changeScene();
    } else if (name == "restart_continue_ok" || name == "restart_ok") {
        playSE("se_00001");
        changeSceneForTemporarySave();
    }
}

void CCBSceneLoading::completeDialogOpen(CCObject* dialog)
{
    if (m_forwardDialogOpen) {
        CCBSceneLayer::completeDialogOpen(dialog);
    }
}

DialogObj* CCBSceneLoading::newSceneDialog(int tag)
{
    if (m_sceneDialog && m_sceneDialog->getTag() == tag) {
        return m_sceneDialog;
    }
    if (m_sceneDialog) {
        m_sceneDialog->setDelegate(nullptr);
        m_sceneDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_sceneDialog);
    }
    m_sceneDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_sceneDialog->retain();
    m_sceneDialog->setDelegate(this);
    m_sceneDialog->setPosition(CCPoint(160, 240));
    m_sceneDialog->setTag(tag);
    addChild(m_sceneDialog, INT_MAX);
    return nullptr;
}

void CCBSceneLoading::openAccidentalDialog()
{
    if (!newSceneDialog(kDialogAccident)) {
        m_sceneDialog->addItemString(CCLocalizedString("CCBSCENELOADING_1329_0", ""), "info_1");
        DialogCustomBtnSeting button[] = {{"OK", "accidental_button_ok", kStrongButton}};
        m_sceneDialog->addItemButtonGroupSetings(button, 1, "button");
    }
    m_sceneDialog->open();
}

// ---- Gacha layout delegate ----

void CCBSceneLoading::downloadAssetsAllCompleted() { changeScene(); }

void CCBSceneLoading::httpResponseError(CCHttpResponse* response)
{
    KvHttpResponseData reply(response);
    openConnectionErrorDialog(reply.getResultCode(), kPlaceTransfer);
}

void CCBSceneLoading::fileSystemError() { openAssetsErrorDialog(); }

// ---- Further requests ----

void CCBSceneLoading::createLoadPostDataAndRequest(picojson::object& body, const std::string& name)
{
    picojson::object dl;
    dl["filename"] = picojson::value(name + ".zip");
    body["dl"] = picojson::value(dl);
    body["device_id"] = picojson::value(KvCommon::getUUID());
    body["viewer_id"] = picojson::value(KvCommon::getUserId());
    body["unique_id"] = picojson::value(KvCommon::getDeviceId());
    httpRequest("tool/resource", &body, this, callfuncND_selector(CCBSceneLoading::onHttpRequestBinaryCompleted));
}

void CCBSceneLoading::onHttpRequestBinaryCompleted(CCNode* sender, void* response)
{
    (void)sender;
    auto* http = static_cast<CCHttpResponse*>(response);
    if (!http || !http->isSucceed() || http->getResponseData()->empty()) {
        httpResponseError(http);
        return;
    }
    const std::vector<char>& body = *http->getResponseData();
    if (!CCBSceneInformation::writeResourceFile(reinterpret_cast<const unsigned char*>(body.data()),
                                                static_cast<unsigned>(body.size()))) {
        fileSystemError();
        return;
    }
    CCBSceneInformation::m_bBootInformation = true;
    changeScene();
}

void CCBSceneLoading::onLoadSaveMasterDataCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    picojson::object master;
    if (!m_masterDataLoaded && reply.getObject(master, "masterdata")) {
        KvMasterDataManager::sharedMasterDataManager()->loadMasterDataFromJsonString(
            JsonUtil::serialize(picojson::value(master)).c_str());
    }
    parseResponseData(&reply);
    changeScene();
}

void CCBSceneLoading::onLoadFriendDataCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    picojson::object friends;
    reply.getObject(friends, "friendlist");
    CCBSceneFriendsList::m_GuestList.clear();
    KvCommon::parseGuestUserData(CCBSceneFriendsList::m_GuestList, friends);
    changeScene();
    updateServerData(&reply);
}

void CCBSceneLoading::loadTemporarySave(picojson::object& body)
{
    (void)body;
    DungeonSelect::clear();
}

// ---- Applying the reply ----

namespace {

// The object under key, or an empty one.
picojson::object objectOf(KvHttpResponseData* reply, const char* key)
{
    picojson::object out;
    reply->getObject(out, key);
    return out;
}

// Runs apply with the object (or array) under key, when the reply has one.
template <typename Apply>
void withObject(KvHttpResponseData* reply, const char* key, Apply apply)
{
    picojson::object out;
    if (reply->getObject(out, key)) {
        apply(out);
    }
}

template <typename Apply>
void withArray(KvHttpResponseData* reply, const char* key, Apply apply)
{
    picojson::array out;
    if (reply->getArrayObject(out, key)) {
        apply(out);
    }
}

} // namespace

void CCBSceneLoading::parseResponseData(KvHttpResponseData* reply)
{
    Achievement::clear();
    if (!m_masterDataLoaded) {
        withObject(reply, "masterdata", [](const picojson::object& master) {
            KvMasterDataManager::sharedMasterDataManager()->loadMasterDataFromJsonString(
                JsonUtil::serialize(picojson::value(master)).c_str());
        });
    }
    withObject(reply, "loginbonus", CCBSceneLoginBonus::parseLoginBonusData);
    withObject(reply, "gachalayout", [](const picojson::object& layout) {
        GachaLayoutDataManager::sharedGachaLayoutManager()->parseGachaLayoutData(layout);
    });
    withObject(reply, "getnewcount", [this](const picojson::object& counts) {
        CCBScenePopUpInformation::parseGetNewCount(counts, m_newLocalMailCount);
    });
    int helpTotal = 0;
    withObject(reply, "helpcount", [&helpTotal](const picojson::object& counts) {
        CCBScenePopUpInformation::parseHelpCount(counts);
        helpTotal = CCBScenePopUpInformation::m_nFriendCount + CCBScenePopUpInformation::m_nOtherCount;
    });

    CCBSceneEtc::parseCodeInputButton(reply->getIntegerObject("codeinput_button_off", 0));
    CCBSceneEtc::parseEventButton(reply->getIntegerObject("information_event_off", 0));
    CCBSceneEtc::parseFriendInviteButton(reply->getIntegerObject("invite_button_off", 0));
    CCBSceneEtc::m_inviteDisable = reply->getIntegerObject("android_invite_disable", 0);
    CCBSceneInformation::m_pvpUrl = reply->getStringObject("pvp_event_url");
    CCBSceneInformation::m_pvpCaption = reply->getStringObject("pvp_event_caption");
    KvCommon::setDynamicItemMax(reply->getIntegerObject("box_max_limit", 500));
    KvCommon::setAreaSixteenEnabled(reply->getIntegerObject("area_sixteen_enabled", 0));
    CCBSceneQuestResult::nAlwaysShowTipsStageMax = reply->getIntegerObject("always_show_tips_stage_max", 0);
    StepUpAdjustData::setStepUpMaxAdjustValue(
        static_cast<float>(reply->getDoubleObject("max_level_power_up_bonus_per", 0)));
    CCBSceneTransmigrationSkillBaseSelect::parseOpenRankAdjustValue(
        reply->getIntegerObject("transmigration_skill_open_rank", 0));
    CCBSceneTransmigrationSkillBaseSelect::parseSkillCampaignValue(reply->getIntegerObject("transskillcampaign", 0));
    picojson::array eggs;
    reply->getArrayObject(eggs, "transmigration_skill_special_eggs");
    CCBSceneTransmigrationSkillBaseSelect::parseTransSkillSpecialEggs(eggs);
    withObject(reply, "attention", CCBScenePopUpInformation::parseAttention);

    // A news or FAQ page: its text, its package, and whether its item is new.
    auto page = [this, reply](const char* key, const char* idKey, std::string& html, std::string& baseUrlKey,
                              int viewTag, void (*setNowId)(int), bool& boot) {
        const picojson::object o = objectOf(reply, key);
        if (o.empty()) {
            return;
        }
        html = JsonRead::str(o, "text");
        m_baseUrlKey = JsonRead::str(o, "dl");
        baseUrlKey = m_baseUrlKey;
        const int id = JsonUtil::getinstance()->getIntegerObject(picojson::value(o), idKey);
        if (id > viewTag && id > 0) {
            setNowId(id);
            boot = true;
        }
    };
    page("information", "announce_id", CCBSceneInformation::m_htmlString, CCBSceneInformation::m_baseUrlKey,
         CCBSceneInformation::getViewTag(), CCBSceneInformation::setNowInfomationId,
         CCBSceneInformation::m_bBootInformation);
    page("faq", "faq_category_id", CCBSceneEtcFaq::m_htmlString, CCBSceneEtcFaq::m_baseUrlKey,
         CCBSceneEtcFaq::getViewTag(), CCBSceneEtcFaq::setNowInfomationId, CCBSceneEtcFaq::m_bBootInformation);
    const picojson::object event = objectOf(reply, "event");
    if (!event.empty()) {
        CCBSceneInformation::m_htmlEventString = JsonRead::str(event, "text");
        m_baseUrlKey = JsonRead::str(event, "dl");
    }

    withArray(reply, "guerrilladata", GuerrillaQuestList::parseGuerrillaData);
    withArray(reply, "campaigndata", CampaignDataList::parseCampaignData);
    withArray(reply, "bannerdata",
              [](const picojson::array& banners) { BannerManager::sharedBannerManager()->init(banners); });
    withObject(reply, "savedata", [](const picojson::object& save) {
        KvSaveDataManager::sharedSaveDataManager()->loadSaveDataFromJsonString(
            JsonUtil::serialize(picojson::value(save)).c_str());
        TutorialManager::sharedTutorialManager()->initFirstTutorial();
    });
    withObject(reply, "pvpdata",
               [](const picojson::object& pvp) { PvpSetupManager::parsePvpData(pvp); });
    withObject(reply, "friendlist", [](const picojson::object& friends) {
        CCBSceneFriendsList::m_GuestList.clear();
        KvCommon::parseGuestUserData(CCBSceneFriendsList::m_GuestList, friends);
        FriendList::setFriendlist(CCBSceneFriendsList::m_GuestList);
    });
    withObject(reply, "called_history", CCBSceneSupportHistory::parseSupportHistoryData);
    withObject(reply, "transskillgold", TransmigrationSkillList::parseTransSkillGoldData);
    withArray(reply, "ticketdata", GuerrillaTicketQuestList::parseGuerrillaTicketData);
    withObject(reply, "questticketlist", QuestTicketDataList::parseQuestTicketData);

    CCUserDefault* settings = CCUserDefault::sharedUserDefault();
    const std::string shortage = settings->getStringForKey("SHORTAGE_FILE", "");
    if (!shortage.empty()) {
        m_missingFile = downResourceVersionByShortageFile(shortage);
    }
    settings->setStringForKey("SHORTAGE_FILE", "");
    settings->flush();

    picojson::object temporary = objectOf(reply, "temporarysavedata");
    if (!temporary.empty()) {
        PlayingDungeonManager::sharedPlayingDungeonManager()->deserialize(temporary);
    }
    BattleSettingInfo::m_viewResistance = reply->getIntegerObject("viewResistance", -1) == 1;

    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    SaveOptionData& option = data->getSaveOptionData();
    m_helpTotalText = DataTextFormat::format(CCLocalizedString("CCBSCENELOADING_710_0", ""),
                                             {int64_t{option.friendcount},
                                              int64_t{CCBScenePopUpInformation::m_nFriendCount},
                                              int64_t{CCBScenePopUpInformation::m_nOtherCount}});
    option.friendcount += helpTotal;
    if (option.friendcount > kHelpTotalAchievement) {
        Achievement::unlockAchievement("no_91");
    }
    DebugToast::popToast(m_helpTotalText.c_str());
    data->saveOptionData();
}

// ---- Routing ----

void CCBSceneLoading::route(const char* sceneFile)
{
    m_nextSceneName = sceneFile;
    runTimeline("SceneOut");
}

int CCBSceneLoading::TutorialCheck()
{
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    data->getPlayerData(&player);
    const int step = getTutorialStep();
    switch (step) {
    case 0:
        m_nextSceneName = "CCBSceneTutorialNameInput.ccbi";
        return 1;
    case 10:
        CCBSceneTutorialNameInput::m_userName = player.name;
        m_nextSceneName = "CCBSceneTutorialIntro.ccbi";
        return 1;
    case 11:
    case 30:
    case 31:
    case 45:
    case 70:
    case 75:
        m_nextSceneName = "CCBSceneTutorialMyPage.ccbi";
        return 1;
    case 20:
    case 40:
        if (PlayingDungeonManager::sharedPlayingDungeonManager()->isStartUpDungeon()) {
            m_nextSceneName = "CCBSceneTutorialQuestMap.ccbi";
        } else {
            SaveTeamData team;
            team.leader = 0;
            team.member1 = step == 40 ? 1 : -1;
            data->setTeamDataFromSlotId(player.teamSlot, &team);
            data->setPlayerData(&player);
            engine::Log::writef(engine::LogLevel::Info, "tutorial", "team of slot %d rewritten: leader 0, member1 %d",
                                player.teamSlot, team.member1);
            m_nextSceneName = "CCBSceneTutorialQuest.ccbi";
        }
        return 1;
    case 25: {
        m_step25RequestPending = true;
        picojson::object user;
        user["tutorial"] = picojson::value(30.0);
        picojson::object body;
        body["player"] = picojson::value(user);
        httpRequest("update/user_info", &body, this, callfuncND_selector(CCBSceneLoading::questResultEnd));
        return 1;
    }
    default:
        break;
    }
    SaveQuestData quest;
    if (data->getQuestData(kFirstQuest, &quest) && quest.state == kQuestCleared) {
        switch (data->getFirstTutorialState(FIRST_TUTORIAL_GACHA_STATE)) {
        case 0:
        case 10:
        case 20:
            m_nextSceneName = "CCBSceneTutorialGacha.ccbi";
            return 1;
        case 30:
            m_nextSceneName = "CCBSceneTutorialExtraMapList.ccbi";
            return 1;
        case 40:
            m_nextSceneName = "CCBSceneTutorialQuestMap.ccbi";
            return 1;
        default:
            break;
        }
    }
    const int powerUp = data->getFirstTutorialState(FIRST_TUTORIAL_POWERUP);
    if (data->getQuestData(kFirstPowerUpQuest, &quest) && quest.state == kQuestCleared && powerUp >= 0 &&
        powerUp <= 40 && powerUp % 10 == 0) {
        SaveQuestInfoData info;
        data->initQuestInfoData(&info);
        info.area = 1;
        info.quest = kFirstPowerUpQuest;
        info.isFirstAreaComplete = true;
        data->setQuestInfoData(&info);
        m_nextSceneName = "CCBSceneTutorialMonster.ccbi";
        return 1;
    }
    return 0;
}

void CCBSceneLoading::questResultEnd(CCNode* sender, void* response)
{
    (void)sender;
    (void)response;
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    data->getPlayerData(&player);
    if (player.tutorial == 25) {
        player.tutorial = 30;
    } else if (player.tutorial == 45) {
        player.tutorial = 70;
    }
    data->setPlayerData(&player);
    route("CCBSceneTutorialMyPage.ccbi");
}

void CCBSceneLoading::changeScene()
{
    AreaStepAnime::clear();
    CCUserDefault::sharedUserDefault()->setIntegerForKey("HANDLERS", 0);
    if (TutorialCheck()) {
        if (!m_step25RequestPending) {
            runTimeline("SceneOut");
        }
        return;
    }
    if (getTutorialStep() >= 100 && !KvCommon::isDuringTransition()) {
        if (CCBSceneLoginBonus::checkLoginBonusData()) {
            route("CCBSceneLoginBonus.ccbi");
            return;
        }
        CCBSceneAssetsDownload::setPackId(1);
    } else {
        CCBSceneAssetsDownload::setPackId(0);
    }
    if (CCBSceneAssetsDownload::checkAssetsVersion()) {
        openAssetsUpdateDialog();
        return;
    }
    if (m_missingFile) {
        route("CCBSceneAssetsDownload.ccbi");
        return;
    }
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    if (dungeon->isStartUpDungeon()) {
        if (KvSaveDataManager::sharedSaveDataManager()->getDungeonStartDataFromLocalStrage()) {
            sendDungeonEscape();
        } else if (dungeon->getLocalSaveDataStatus() == 2 || dungeon->getLocalSaveDataStatus() == 3) {
            closeConnectionDialog();
            openRestartSaveDialog(dungeon->isStartUpBattle());
        } else {
            const int gacha =
                KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(FIRST_TUTORIAL_GACHA_STATE);
            route(gacha == 40 ? "CCBSceneTutorialQuestMap.ccbi" : "CCBSceneQuestMap.ccbi");
        }
        return;
    }
    if (CCBSceneInformation::m_bBootInformation) {
        CCBSceneInformation::m_returnSceneFile =
            CCBScenePopUpInformation::checkUpdate() ? "CCBScenePopUpInformation.ccbi" : "CCBSceneMyPage.ccbi";
        route("CCBSceneInformation.ccbi");
    } else if (CCBScenePopUpInformation::checkHelpUpdate()) {
        route("CCBSceneSupportHistory.ccbi");
    } else if (CCBScenePopUpInformation::checkUpdate()) {
        route("CCBScenePopUpInformation.ccbi");
    } else {
        route("CCBSceneMyPage.ccbi");
    }
}

void CCBSceneLoading::sendDungeonEscape()
{
    ConnectStatus* status = getConnectStatus();
    status->setFlag(true);
    status->setError(false);
    status->setResultCode(0);
    picojson::object body;
    PlayingDungeonManager::sharedPlayingDungeonManager()->createDungeonRetirePostData(body);
    body["system_escape"] = picojson::value(true);
    httpRequest("dungeon/escape", &body, this, callfuncND_selector(CCBSceneLoading::onDungeonRetireCompleted));
}

void CCBSceneLoading::onDungeonRetireCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    getConnectStatus()->setResultCode(reply.getResultCode());
    getConnectStatus()->setFlag(false);
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    data->deleteDungeonStartDataFromLocalStrage();
    data->deleteDungeonDataFromLocalStrage();
    data->deleteMissionDataFromLocalStrage();
    data->deleteMiniMapDataFromLocalStrage();
    PlayingDungeonManager::sharedPlayingDungeonManager()->unset();
    changeScene();
}

void CCBSceneLoading::openRestartSaveDialog(bool inBattle)
{
    m_forwardDialogOpen = false;
    if (!newSceneDialog(kDialogRestart)) {
        m_sceneDialog->addItemTitleString(CCLocalizedString("CCBSCENELOADING_1357_0", ""), "title");
        m_sceneDialog->addItemString(
            CCLocalizedString(inBattle ? "CCBSCENELOADING_1363_0" : "CCBSCENELOADING_1365_0", ""), "info_1");
        DialogCustomBtnSeting button[] = {{"OK", inBattle ? "restart_continue_ok" : "restart_ok", kStrongButton}};
        m_sceneDialog->addItemButtonGroupSetings(button, 1, "button");
    }
    m_sceneDialog->open();
}

void CCBSceneLoading::changeSceneForTemporarySave()
{
    if (!TutorialCheck()) {
        route("CCBSceneQuestMap.ccbi");
    } else if (!m_step25RequestPending) {
        runTimeline("SceneOut");
    }
}
