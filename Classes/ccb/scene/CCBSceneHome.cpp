#include "ccb/scene/CCBSceneHome.h"

#include <cstdio>

#include "ccb/scene/CCBSceneConnection.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "ccb/scene/CCBScenePopUpInformation.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/JsonRead.h"
#include "data/GachaLayoutDataManager.h"
#include "data/GuerrillaQuestList.h"
#include "data/JsonUtil.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

const char* const kHomeCommands[] = {"loginbonus", "gachalayout", "getnewcount",   "helpcount",
                                     "attention",  "information", "guerrilladata", "savedata"};
const char* const kQuestTop = "CCBSceneQuest.ccbi";
const char* const kLoginBonus = "CCBSceneLoginBonus.ccbi";
const char* const kPopUpInformation = "CCBScenePopUpInformation.ccbi";

picojson::array inventoryIds(const int* ids, int count)
{
    picojson::array out;
    for (int i = 0; i < count; ++i) {
        char id[16];
        std::snprintf(id, sizeof id, "%04d", ids[i]);
        out.push_back(picojson::value(std::string(id)));
    }
    return out;
}

} // namespace

CCBSceneHome::~CCBSceneHome()
{
    leaveLayoutManager();
    CC_SAFE_RELEASE_NULL(m_nextParameter);
}

void CCBSceneHome::leaveLayoutManager()
{
    GachaLayoutDataManager* layout = GachaLayoutDataManager::sharedGachaLayoutManager();
    if (layout->getDelegate() == this) {
        layout->setDelegate(nullptr);
    }
}

void CCBSceneHome::cleanup()
{
    leaveLayoutManager();
    CCBSceneLayer::cleanup();
}

void CCBSceneHome::onEnter()
{
    CCBSceneLayer::onEnter();
    GachaLayoutDataManager::sharedGachaLayoutManager()->clear();
    setAnimationManager(getUserObject(), this);
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
}

void CCBSceneHome::setNext(const char* file, const char* timeline, CCObject* parameter)
{
    m_nextSceneName = file;
    m_nextTimelineName = timeline;
    CC_SAFE_RETAIN(parameter);
    CC_SAFE_RELEASE(m_nextParameter);
    m_nextParameter = parameter;
}

void CCBSceneHome::onEnterTransitionDidFinish()
{
    CCBSceneLayer::onEnterTransitionDidFinish();
    const int step = getTutorialStep();
    if (step > 99) {
        startHttpRequest();
        return;
    }
    switch (step) {
    case 10:
    case 50:
        setNext("CCBScenePuzzle.ccbi");
        break;
    case 20:
    case 25:
        setNext("CCBSceneWarrior.ccbi");
        break;
    case 30:
        setNext("CCBScenePowerUpResult.ccbi");
        break;
    case 40:
        setNext("CCBSceneEvolutionBaseSelect.ccbi");
        break;
    case 70:
        setNext("CCBSceneConnection.ccbi", "", CCBSceneConnection::createParameterFromType(1, "SceneInQuest"));
        break;
    case 80:
        setNext("CCBSceneConnection.ccbi", "", CCBSceneConnection::createParameterFromType(2, nullptr));
        break;
    default:
        break;  // no next scene: "SceneOut" ends where it is
    }
    runTimeline("SceneOut");
}

void CCBSceneHome::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (!name || std::string(name) != "SceneOut" || m_nextSceneName.empty()) {
        return;
    }
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (m_nextSceneName == kLoginBonus) {
        manager->openSceneByFullPath(kLoginBonus, nullptr, nullptr);
    } else {
        manager->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(), m_nextParameter);
    }
}

// ---- The load request ----

void CCBSceneHome::startHttpRequest()
{
    picojson::object body;
    createPostData(body);
    httpRequest("load", &body, this, callfuncND_selector(CCBSceneHome::onHttpRequestCompleted));
}

bool CCBSceneHome::readLocalMailData() { return CCBSceneLoading::readLocalMailFile(m_localMailTree, m_localMailText); }

bool CCBSceneHome::checkExpiration(int64_t now, int64_t start, int64_t length)
{
    return CCBSceneLoading::checkExpiration(now, start, length);
}

void CCBSceneHome::createPostData(picojson::object& body)
{
    picojson::array commands;
    for (const char* command : kHomeCommands) {
        commands.push_back(picojson::value(std::string(command)));
    }
    body["cmd"] = picojson::value(commands);

    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    int characters[kFreeIds] = {};
    int items[kFreeIds] = {};
    data->getEmptyCharacterInventoryIds(characters, kFreeIds);
    data->getEmptyItemInventoryIds(items, kFreeIds);
    picojson::object ids;
    ids["character"] = picojson::value(inventoryIds(characters, kFreeIds));
    ids["item"] = picojson::value(inventoryIds(items, kFreeIds));
    body["inventoryid"] = picojson::value(ids);

    if (readLocalMailData()) {
        m_newLocalMailCount = CCBSceneLoading::addLocalMailKeys(body, m_localMailTree);
    }
}

void CCBSceneHome::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    if (CCBSceneAssetsDownload::checkAssetsVersion()) {
        openAssetsUpdateDialog();
        return;
    }
    updateServerData(&reply);
    parseResponseData(&reply);
    changeScene();
}

void CCBSceneHome::parseResponseData(KvHttpResponseData* reply)
{
    picojson::object section;
    if (reply->getObject(section, "loginbonus")) {
        CCBSceneLoginBonus::parseLoginBonusData(section);
    }
    section.clear();
    if (reply->getObject(section, "gachalayout")) {
        GachaLayoutDataManager* layout = GachaLayoutDataManager::sharedGachaLayoutManager();
        layout->parseGachaLayoutData(section);
        if (layout->checkVersion()) {
            m_layoutDownloadNeeded = true;
        }
    }
    // "getnewcount", "helpcount" and "attention" are asked for but not applied here.
    section.clear();
    if (reply->getObject(section, "information") && !section.empty()) {
        CCBSceneInformation::m_htmlString = JsonRead::str(section, "text");
        m_newsKey = JsonRead::str(section, "dl");
        CCBSceneInformation::m_baseUrlKey = m_newsKey;
        const int id = JsonUtil::getinstance()->getIntegerObject(picojson::value(section), "announce_id");
        if (CCBSceneInformation::checkVersion(m_newsKey.c_str())) {
            CCBSceneInformation::setViewTag(id);
            m_newsPackageNeeded = true;
        } else if (CCBSceneInformation::getViewTag() < id) {
            CCBSceneInformation::setViewTag(id);
            CCBSceneInformation::m_bBootInformation = true;
        }
    }
    picojson::array guerrilla;
    if (reply->getArrayObject(guerrilla, "guerrilladata")) {
        GuerrillaQuestList::parseGuerrillaData(guerrilla);
    }
    section.clear();
    if (reply->getObject(section, "savedata")) {
        KvSaveDataManager::sharedSaveDataManager()->loadSaveDataFromJsonString(
            JsonUtil::serialize(picojson::value(section)).c_str());
    }
}

// ---- Routing ----

void CCBSceneHome::changeScene()
{
    setNext(kQuestTop);
    if (m_layoutDownloadNeeded) {
        GachaLayoutDataManager* layout = GachaLayoutDataManager::sharedGachaLayoutManager();
        layout->setDelegate(this);
        layout->startDownload();
        openConnectionDialog(1.0f);
        return;
    }
    if (m_newsPackageNeeded) {
        sendNewsRequest();
        return;
    }
    const char* returnFile = CCBScenePopUpInformation::checkUpdate() ? kPopUpInformation : kQuestTop;
    if (CCBSceneLoginBonus::checkLoginBonusData()) {
        setNext(kLoginBonus);
        CCBSceneInformation::m_returnSceneFile = returnFile;
    } else if (CCBSceneInformation::m_bBootInformation) {
        setNext("CCBSceneInformation.ccbi", "SceneIdle");
        CCBSceneInformation::m_returnSceneFile = returnFile;
    } else if (CCBScenePopUpInformation::checkUpdate()) {
        setNext(kPopUpInformation);
    } else {
        setNext(kQuestTop, "SceneInLoad");
    }
    runTimeline("SceneOut");
}

void CCBSceneHome::sendNewsRequest()
{
    picojson::object body;
    createPostDataAndRequest(body, m_newsKey);
}

void CCBSceneHome::createPostDataAndRequest(picojson::object& body, const std::string& name)
{
    picojson::object dl;
    dl["filename"] = picojson::value(name + ".zip");
    body["dl"] = picojson::value(dl);
    KvHttpClient::sharedKvHttpClient()->request("tool/resource", &body, this,
                                                callfuncND_selector(CCBSceneHome::onHttpRequestBinaryCompleted));
}

void CCBSceneHome::onHttpRequestBinaryCompleted(CCNode* sender, void* response)
{
    (void)sender;
    auto* http = static_cast<CCHttpResponse*>(response);
    if (!http || !http->isSucceed() || http->getResponseData()->empty()) {
        httpResponseError(http);
        return;
    }
    const std::vector<char>& bytes = *http->getResponseData();
    if (!CCBSceneInformation::writeResourceFile(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<unsigned>(bytes.size()))) {
        fileSystemError();
        return;
    }
    m_newsPackageNeeded = false;
    CCBSceneInformation::m_bBootInformation = true;
    changeScene();
}

// ---- Gacha layout delegate and dialogs ----

void CCBSceneHome::downloadAssetsAllCompleted()
{
    closeConnectionDialog();
    m_layoutDownloadNeeded = false;
    changeScene();
}

void CCBSceneHome::httpResponseError(CCHttpResponse* response)
{
    KvHttpResponseData reply(response);
    openConnectionErrorDialog(reply.getResultCode(), kPlaceDownload);
}

void CCBSceneHome::fileSystemError()
{
    closeConnectionDialog();
    openAssetsErrorDialog();
    m_dialogCycle = 0;
}

void CCBSceneHome::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    if (m_dialogCycle == 0 || m_dialogCycle == 2) {
        openAssetsErrorDialog();
    } else if (m_dialogCycle == 1) {
        openPrivacyCheckDialog();
    }
}

void CCBSceneHome::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        if (m_layoutDownloadNeeded) {
            GachaLayoutDataManager::sharedGachaLayoutManager()->download();
        } else if (!m_newsPackageNeeded) {
            startHttpRequest();
        } else {
            sendNewsRequest();
        }
    } else if (name == "suport_ok") {
        closeAssetsErrorDialog();
        m_dialogCycle = 1;
    } else if (name == "privacy_ok") {
        launchSupportURL1();
    } else if (name == "privacy_return") {
        closePrivacyCheckDialog();
        m_dialogCycle = 2;
        completeDialogClose(nullptr);  // the pop-up is no dialog object: nothing else reports its close
    }
}
