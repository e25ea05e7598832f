#include "ccb/scene/top/CCBSceneAssetsDownload.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "ccb/scene/CCBSceneBoot.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsAssetsDownload.h"
#include "ccb/sceneparts/CCBScenePartsPopSupport.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/FileUtil.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/KvAssetsManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/android/pdkt.h"

using namespace engine;

namespace {

KvAssetsManager* s_assetsManager = nullptr;

const char* const kPanelFile = "interface/sceneparts/CCBScenePartsAssetsDownload.ccbi";
const char* const kSoundBank = "download_000.acb";
const char* const kSoundBankWaves = "download_000.awb";
const float kCreepPercent = 0.89f;
const float kCreepSeconds = 10.f;

struct CharacterEntry {
    int monsterId;
    const char* name;
    const char* flavor;
    bool loaded;
};

const CharacterEntry kFirstRun[CCBSceneAssetsDownload::kCharacters] = {
    {110000001, "CCBSCENEASSETSDOWNLOAD_39_0", "CCBSCENEASSETSDOWNLOAD_39_1", true},
    {140000062, "CCBSCENEASSETSDOWNLOAD_40_0", "CCBSCENEASSETSDOWNLOAD_40_1", true},
    {140000067, "CCBSCENEASSETSDOWNLOAD_41_0", "CCBSCENEASSETSDOWNLOAD_41_1", true},
    {150000109, "CCBSCENEASSETSDOWNLOAD_42_0", "CCBSCENEASSETSDOWNLOAD_42_1", false},
    {130000061, "CCBSCENEASSETSDOWNLOAD_43_0", "CCBSCENEASSETSDOWNLOAD_43_1", false},
    {170000133, "CCBSCENEASSETSDOWNLOAD_44_0", "CCBSCENEASSETSDOWNLOAD_44_1", false},
    {120000164, "CCBSCENEASSETSDOWNLOAD_45_0", "CCBSCENEASSETSDOWNLOAD_45_1", true},
    {200000139, "CCBSCENEASSETSDOWNLOAD_46_0", "CCBSCENEASSETSDOWNLOAD_46_1", true},
};

const CharacterEntry kLater[CCBSceneAssetsDownload::kCharacters] = {
    {110000163, "CCBSCENEASSETSDOWNLOAD_50_0", "CCBSCENEASSETSDOWNLOAD_50_1", true},
    {140000064, "CCBSCENEASSETSDOWNLOAD_51_0", "CCBSCENEASSETSDOWNLOAD_51_1", true},
    {160000111, "CCBSCENEASSETSDOWNLOAD_52_0", "CCBSCENEASSETSDOWNLOAD_52_1", true},
    {140000082, "CCBSCENEASSETSDOWNLOAD_53_0", "CCBSCENEASSETSDOWNLOAD_53_1", false},
    {110000015, "CCBSCENEASSETSDOWNLOAD_54_0", "CCBSCENEASSETSDOWNLOAD_54_1", false},
    {130000058, "CCBSCENEASSETSDOWNLOAD_55_0", "CCBSCENEASSETSDOWNLOAD_55_1", false},
    {150000106, "CCBSCENEASSETSDOWNLOAD_56_0", "CCBSCENEASSETSDOWNLOAD_56_1", true},
    {140000092, "CCBSCENEASSETSDOWNLOAD_57_0", "CCBSCENEASSETSDOWNLOAD_57_1", true},
};

void setShown(CCNode* node, bool shown)
{
    if (node) {
        node->setVisible(shown);
    }
}

void setLabel(CCNode* node, const std::string& text, const char* fontKey)
{
    if (auto* bitmap = dynamic_cast<CCLabelBMFont*>(node)) {
        bitmap->setFntFile(CCLocalizedString(fontKey, ""));
    }
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(text.c_str());
    }
}

int tutorialStep(bool* readable = nullptr)
{
    SavePlayerData player;
    const bool read = KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    if (readable) {
        *readable = read;
    }
    return read ? player.tutorial : 0;
}

} // namespace

// ---- The shared asset manager ----

KvAssetsManager* CCBSceneAssetsDownload::sharedKvAssetsManager()
{
    if (!s_assetsManager) {
        s_assetsManager = new KvAssetsManager();
    }
    return s_assetsManager;
}

void CCBSceneAssetsDownload::purgeSharedKvAssetsManager()
{
    if (s_assetsManager) {
        s_assetsManager->release();
        s_assetsManager = nullptr;
    }
}

void CCBSceneAssetsDownload::setPackId(int id) { KvAssetsManager::setPackId(id); }

void CCBSceneAssetsDownload::loadAssetsList(const picojson::object& list)
{
    sharedKvAssetsManager()->loadAssetsList(list);
}

bool CCBSceneAssetsDownload::checkAssetsVersion() { return sharedKvAssetsManager()->checkVersion(); }

// ---- Construction and scene file ----

CCBSceneAssetsDownload::CCBSceneAssetsDownload()
{
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    sharedKvAssetsManager();
    m_unpackFirst = KvAssetsManager::getPackId() == 0;
}

CCBSceneAssetsDownload::~CCBSceneAssetsDownload()
{
    if (m_pages) {
        for (unsigned i = 0; i < m_pages->count(); ++i) {
            CCNode* page = static_cast<CCNode*>(m_pages->objectAtIndex(i));
            if (CCNode* panel = page->getChildByTag(kPanelTag)) {
                page->removeChild(panel, true);
                panel->release();
            }
        }
        m_pages->release();
    }
    releaseBoundMembers(boundMembers());
    if (s_assetsManager && s_assetsManager->getDelegate() == this) {
        s_assetsManager->setDelegate(nullptr);
    }
}

BoundMembers CCBSceneAssetsDownload::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbNodeCharacterPos", _ccbNodeCharacterPos),
        boundMember("_ccbNodeUnitL", _ccbNodeUnitL),
        boundMember("_ccbNodeUnitR", _ccbNodeUnitR),
        boundMember("_ccbNodeIndicatorPos", _ccbNodeIndicatorPos),
        boundMember("_ccbLabelName", _ccbLabelName),
        boundMember("_ccbLabelFlavorText", _ccbLabelFlavorText),
        boundMember("_text_Download", _text_Download),
        boundMember("_text_Attention", _text_Attention),
        boundMember("_ccbGaugeBar", _ccbGaugeBar),
        boundMember("_ccbLabelDownloadPercent", _ccbLabelDownloadPercent),
        boundMember("_ccbLayerNGBack", _ccbLayerNGBack),
        boundMember("m_ccbDeckNode", m_ccbDeckNode),
        boundMember("_ccbRightArrow", _ccbRightArrow),
        boundMember("_ccbLeftArrow", _ccbLeftArrow),
    };
    addNumberedMembers(table, "_ccbSpritePageOn%02d", _ccbSpritePageOn);
    return table;
}

bool CCBSceneAssetsDownload::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneAssetsDownload::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                          const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNextCharacter:", CCBSceneAssetsDownload::pressedNextCharacter);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedPrevCharacter:", CCBSceneAssetsDownload::pressedPrevCharacter);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry and exit ----

void CCBSceneAssetsDownload::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    bool readable = false;
    const int step = tutorialStep(&readable);
    const bool later = readable && step >= 70 && !KvCommon::isDuringTransition() &&
                       !KvCommon::isExistingMonsterDownLoadScene();
    const CharacterEntry* table = later ? kLater : kFirstRun;
    for (int i = 0; i < kCharacters; ++i) {
        m_characters[i] = {table[i].monsterId, CCLocalizedString(table[i].name, ""),
                           CCLocalizedString(table[i].flavor, ""), table[i].loaded};
    }
    if (auto* attention = dynamic_cast<CCLabelBMFont*>(_text_Attention)) {
        attention->setFntFile(CCLocalizedString("LANGUAGEFONT_M", ""));
    }
    if (auto* heading = dynamic_cast<CCLabelBMFont*>(_text_Download)) {
        heading->setFntFile(CCLocalizedString("LANGUAGEFONT_L", ""));
    }
    setAnimationManager(getUserObject(), this);
    m_currentPage = kFirstPage;
    setCharacter(0);
    m_targetPercent = 0.f;
    sharedKvAssetsManager()->setDelegate(this);
    setShown(m_ccbDeckNode, false);
    if (_ccbGaugeBar) {
        _ccbGaugeBar->setActionPercent(0.f, false);
        _ccbGaugeBar->setDelegate(this);
        _ccbGaugeBar->setMaxX(198.f);
        _ccbGaugeBar->setHeight(15.f);
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0004", true, 1.0f);
    startArchiveUnpack();
}

void CCBSceneAssetsDownload::startArchiveUnpack()
{
    CCUserDefault* settings = CCUserDefault::sharedUserDefault();
    if (KvCommon::getConfigValue() == 2000) {
        const std::string marker = "local/" + CCBSceneBoot::languageFolder(DungeonClearInfo::getCurrentLanguage()) +
                                   "/data/DungeonMessage.plist";
        KvCommon::setLoadPartZeroResourceSuccess(CCFileUtils::sharedFileUtils()->isFileExist(
            CCFileUtils::sharedFileUtils()->fullPathForFilename(marker.c_str())));
        return;
    }
    if (settings->getBoolForKey("obb_uncompress_success", false)) {
        return;
    }
    KvCommon::setLoadPartZeroResourceSuccess(false);
    const std::string package = APP_PACKAGE_NAME;
    const std::string archive = pdkt::getSharedStoragePath() + "Android/obb/" + package + "/main." +
                                std::to_string(pdkt::getVersionCode()) + "." + package + ".obb";
    const std::string folder = KvCommon::getCachePath() + "pack0";
    if (KvCommon::createDirectoryByFullPath(folder.c_str())) {
        KvCommon::uncompressObbThread(folder.c_str(), archive.c_str());
    } else {
        settings->setBoolForKey("obb_uncompress_success", false);
        settings->flush();
    }
}

void CCBSceneAssetsDownload::onExit()
{
    if (s_assetsManager && s_assetsManager->getDelegate() == this) {
        s_assetsManager->setDelegate(nullptr);
    }
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCBSceneLayer::onExit();
}

void CCBSceneAssetsDownload::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        sendAssetsRequest();
    } else if (timeline == "SceneOut") {
        CriManager::sharedCriManager()->stopADXBGM(0.6f);
        scheduleOnce(schedule_selector(CCBSceneAssetsDownload::goTitle), 1.6f);
    } else if (timeline == "SceneCharacterChangeIn") {
        setTouchEnabled(true);
    } else if (timeline == "SceneCharacterChangeOut") {
        // The next character on its own page, as if the player had paged to it.
        const int next = (characterOfPage(m_currentPage) + 1) % kCharacters;
        scrollLayerScrolledToPageNumber(m_scrollLayer, static_cast<unsigned>(kFirstPage + next));
    }
}

void CCBSceneAssetsDownload::setTouchEnabled(bool enabled)
{
    setShown(_ccbLeftArrow, enabled);
    setShown(_ccbRightArrow, enabled);
    if (m_scrollLayer) {
        m_scrollLayer->setTouchEnabled(enabled);
    }
}

void CCBSceneAssetsDownload::onApplicationResume()
{
    CCBSceneLayer::onApplicationResume();
    CCScrollLayer::m_bApplicationResume = true;
}

// ---- The asset list ----

void CCBSceneAssetsDownload::sendAssetsRequest()
{
    picojson::object body;
    body["device_id"] = picojson::value(KvCommon::getUUID());
    body["viewer_id"] = picojson::value(KvCommon::getUserId());
    body["unique_id"] = picojson::value(KvCommon::getDeviceId());
    httpRequest("assets", &body, this,
                callfuncND_selector(CCBSceneAssetsDownload::onHttpAssetsDownloadRequestCompleted));
}

void CCBSceneAssetsDownload::onHttpAssetsDownloadRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    auto* http = static_cast<CCHttpResponse*>(response);
    closeConnectionDialog();
    KvHttpResponseData reply(http);
    if (checkResponseError(&reply)) {
        httpResponseError(http);
        return;
    }
    picojson::object list;
    reply.getObject(list, "assetsList");
    loadAssetsList(list);
    m_assetsListReceived = true;
    loadLocalResourcesIfNeeded(&reply);
    if (!sharedKvAssetsManager()->checkFileVersion()) {
        if (tutorialStep() > 74) {
            KvCommon::flushResourceVersion();
        }
        goTitle(0.f);
        return;
    }
    updateServerData(&reply);
    scheduleUpdate();
    m_scrollLayer = createScrollPanel(kFirstPage);
    if (m_ccbDeckNode && m_scrollLayer) {
        m_ccbDeckNode->addChild(m_scrollLayer, 0, -1);
    }
    setShown(_ccbSpritePageOn[0], true);
    setShown(m_ccbDeckNode, true);
    setShown(_ccbLeftArrow, true);
    setShown(_ccbRightArrow, true);
    if (m_unpackFirst) {
        m_pseudoStep = 0;
        m_pseudoDone = 0.f;
        m_pseudoTotal = 90.f;
        if (KvCommon::isUncompressObbThreadDone()) {
            schedule(schedule_selector(CCBSceneAssetsDownload::pseudoUncompressProgress), 1.0f);
        } else {
            schedule(schedule_selector(CCBSceneAssetsDownload::retryUntilUncompressDone), 1.0f);
        }
    } else {
        sharedKvAssetsManager()->startDownload();
    }
    setTouchEnabled(true);
    auto* restart = dynamic_cast<CCBool*>(getSceneParameter());
    if (restart && restart->getValue()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0004", true, 1.0f);
    }
}

void CCBSceneAssetsDownload::loadLocalResourcesIfNeeded(KvHttpResponseData* reply)
{
    const std::string name = DungeonClearInfo::getCurrentListFolder();
    const std::string cached = KvCommon::getCachePath() + name;
    const std::string resource = CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str());
    if (KvCommon::isFileExistByFullPath(cached.c_str()) || resource == name ||
        !KvCommon::isFileExistByFullPath(resource.c_str())) {
        return;
    }
    std::ifstream in(resource, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(cached, std::ios::binary) << bytes;
    updateServerData(reply);
}

// ---- Archive pseudo progress ----

void CCBSceneAssetsDownload::pseudoUncompressProgress(float dt)
{
    (void)dt;
    downloadProgress(3.0, m_pseudoStep);
    if (m_pseudoStep == 3) {
        unschedule(schedule_selector(CCBSceneAssetsDownload::pseudoUncompressProgress));
        scheduleOnce(schedule_selector(CCBSceneAssetsDownload::delayedStartDownload), 3.0f);
    }
    ++m_pseudoStep;
}

void CCBSceneAssetsDownload::retryUntilUncompressDone(float dt)
{
    (void)dt;
    if (!KvCommon::isUncompressObbThreadDone()) {
        m_pseudoDone += 1.f;
        m_pseudoTotal += 1.f;
        downloadProgress(m_pseudoTotal, m_pseudoDone);
        return;
    }
    unschedule(schedule_selector(CCBSceneAssetsDownload::retryUntilUncompressDone));
    downloadProgress(m_pseudoTotal, m_pseudoTotal);
    scheduleOnce(schedule_selector(CCBSceneAssetsDownload::delayedStartDownload), 3.0f);
}

void CCBSceneAssetsDownload::delayedStartDownload(float dt)
{
    (void)dt;
    if (!KvCommon::isLoadPartZeroResourceSuccess()) {
        m_unpackFirst = false;
        setCharacter(characterOfPage(m_currentPage));
    }
    sharedKvAssetsManager()->startDownload();
}

// ---- Progress ----

void CCBSceneAssetsDownload::downloadProgress(double total, double done)
{
    m_segmentStart = m_targetPercent == 0.f ? kCreepPercent : m_targetPercent;
    m_segmentStartTime = m_reportTime;
    m_reportTime = m_elapsed;
    // Nothing to fetch counts as done.
    m_targetPercent = total > 0 ? static_cast<float>(done / total * 100.0) : 100.f;
    if (_ccbGaugeBar) {
        _ccbGaugeBar->setActionToPercent(static_cast<float>(static_cast<int>(m_targetPercent)), 0.3f);
    }
}

void CCBSceneAssetsDownload::update(float dt)
{
    m_elapsed += dt;
    showProgress();
    if (m_scrollLayer && !m_scrollLayer->isMoveScroll()) {
        m_scrollLayer->selectPage(m_currentPage);
    }
    if (KvCommon::isThreadAlive() && KvCommon::getThreadState() == 3) {
        fileSystemError();
        sharedKvAssetsManager()->setStopDownload(true);
    }
    if (m_supportDialogState == 2) {
        auto* timelines = getPopSupport() ? dynamic_cast<CCBAnimationManager*>(getPopSupport()->getUserObject())
                                          : nullptr;
        if (timelines && timelines->getLastCompletedSequenceName() == "ScenePopOut") {
            m_supportDialogState = 3;
            openAssetsErrorDialog();
        }
    }
}

void CCBSceneAssetsDownload::showProgress()
{
    if (m_targetPercent == 0.f) {
        m_shownPercent = KvCommon::getPosToPosMoveFirst(0.f, m_elapsed, kCreepSeconds, 0.f, 0.f, kCreepPercent);
    } else if (m_reportTime == m_segmentStartTime) {
        // Two reports at one time: the new target at once.
        m_shownPercent = m_targetPercent;
    } else {
        m_shownPercent = KvCommon::getPosToPosMoveFirst(m_segmentStartTime, m_elapsed, m_reportTime, m_segmentStart,
                                                        m_targetPercent, 0.f);
    }
    m_shownPercent = std::min(m_shownPercent, 100.f);
    char text[32];
    std::snprintf(text, sizeof text, "%3.2f/100%%", m_shownPercent);
    showPercentText(text);
}

void CCBSceneAssetsDownload::showPercentText(const char* text)
{
    m_percentText = text;
    if (auto* label = dynamic_cast<CCLabelProtocol*>(_ccbLabelDownloadPercent)) {
        label->setString(text);
    }
}

void CCBSceneAssetsDownload::downloadAssetsAllCompleted(double total, double done)
{
    (void)total;
    (void)done;
    setShown(_ccbLeftArrow, false);
    setShown(_ccbRightArrow, false);
    m_downloadComplete = true;
    showPercentText("100/100%");
    unscheduleUpdate();
    if (_ccbGaugeBar) {
        _ccbGaugeBar->setActionToPercent(100.f, 0.3f);
    } else {
        CCBGaugeBarObjCountUpEnd(nullptr);
    }
}

void CCBSceneAssetsDownload::CCBGaugeBarObjCountUpEnd(CCBGaugeBarObj* gauge)
{
    (void)gauge;
    if (m_downloadComplete) {
        runTimeline("SceneOut");
        setTouchEnabled(false);
    }
}

// ---- Leaving ----

void CCBSceneAssetsDownload::goTitle(float dt)
{
    (void)dt;
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    const std::string folder = KvCommon::getCachePath();
    CriManager* sound = CriManager::sharedCriManager();
    switch (KvAssetsManager::getPackId()) {
    case 0:
        if (KvCommon::isDuringTransition()) {
            KvCommon::removeFile("009.bin");
            if (KvCommon::isDuringTransitionB()) {
                KvCommon::removeFile("009b.bin");
            } else {
                std::ofstream(folder + "009b.bin", std::ios::binary);
            }
        }
        if (m_downloadComplete) {
            KvAssetsManager::setFirstDownload(true);
            pdkt::recordEvent("1st extra download completion", "yes");
        }
        sound->addAcb(kSoundBank, kSoundBankWaves);
        break;
    case 1:
        if (KvCommon::isDuringTransitionB()) {
            KvCommon::removeFile("009b.bin");
        }
        if (m_downloadComplete) {
            pdkt::recordEvent("2nd extra download completion", "yes");
        }
        sound->addAcb(kSoundBank, kSoundBankWaves);
        KvAssetsManager::setFirstDownload(false);
        break;
    default:
        sound->addAcb(kSoundBank, kSoundBankWaves);
        KvAssetsManager::setFirstDownload(false);
        break;
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoading.ccbi", nullptr, nullptr);
}

// ---- Errors and the support dialogs ----

void CCBSceneAssetsDownload::httpResponseError(CCHttpResponse* response)
{
    KvHttpResponseData reply(response);
    openConnectionErrorDialog(reply.getResultCode(), kErrorDialogKind);
    setShown(_ccbLayerNGBack, true);
}

void CCBSceneAssetsDownload::fileSystemError() { fileSystemError(-1); }

void CCBSceneAssetsDownload::fileSystemError(int code)
{
    if (code < 0) {
        openAssetsErrorDialog();
    } else {
        openAssetsErrorDialog(code);
    }
    setTouchEnabled(false);
    if (CCString* downloading = sharedKvAssetsManager()->getDownloadingElem()) {
        KvCommon::deleteTmpFile(downloading->getCString());
    }
}

void CCBSceneAssetsDownload::pressedDialogButtonName(const std::string& name)
{
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        closeConnectionErrorDialog();
        if (m_assetsListReceived) {
            sharedKvAssetsManager()->resumeDownload();
            setTouchEnabled(true);
        } else {
            sendAssetsRequest();
        }
        setShown(_ccbLayerNGBack, false);
        m_supportDialogState = -1;
    } else if (name == "suport_ok") {
        openPrivacyCheckDialog();
        m_supportDialogState = 0;
        setTouchEnabled(false);
    } else if (name == "privacy_ok") {
        launchSupportURL1();
        m_supportDialogState = 0;
        setTouchEnabled(false);
    } else if (name == "privacy_return") {
        closePrivacyCheckDialog();
        m_supportDialogState = 1;
        setTouchEnabled(false);
    } else {
        CCBSceneLayer::pressedDialogButtonName(name);
    }
}

void CCBSceneAssetsDownload::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    if (m_supportDialogState == 1) {
        openAssetsErrorDialog();
    }
}

void CCBSceneAssetsDownload::pressedOk(CCObject* sender, CCControlEvent event)
{
    CCBSceneLayer::pressedOk(sender, event);
    m_supportDialogState = 0;
    setTouchEnabled(false);
}

void CCBSceneAssetsDownload::pressedCancel(CCObject* sender, CCControlEvent event)
{
    CCBSceneLayer::pressedCancel(sender, event);
    m_supportDialogState = 2;
    setTouchEnabled(false);
}

// ---- Slideshow ----

int CCBSceneAssetsDownload::characterOfPage(int page)
{
    if (page <= 1) {
        return kCharacters - 1;
    }
    if (page >= kPages - 1) {
        return 0;
    }
    return page - kFirstPage;
}

void CCBSceneAssetsDownload::setCharacter(int index)
{
    if (index < 0 || index >= kCharacters) {
        return;
    }
    const CharacterInfoData& character = m_characters[index];
    setLabel(_ccbLabelName, character.name, "LANGUAGEFONT_M");
    std::string flavor = character.flavor;
    KvCommon::strReplace(flavor, "|", "\n");
    setLabel(_ccbLabelFlavorText, flavor, "LANGUAGEFONT_M");
    MessageManager messages;
    auto label = [&messages](const char* key) {
        CCString* text = messages.getMessageLabelValue(key);
        return text ? std::string(text->getCString()) : std::string();
    };
    const std::string heading = m_unpackFirst ? CCLocalizedString("CCBSCENEASSETSDOWNLOAD_525_0", "")
                                              : label("MESSAGE_SCENE_ASSETDOWNLOAD_DOWNLOAD");
    const std::string notice = m_unpackFirst ? CCLocalizedString("CCBSCENEASSETSDOWNLOAD_526_0", "")
                                             : label("MESSAGE_SCENE_ASSETDOWNLOAD_ATTENTION");
    setLabel(_text_Download, heading, "LANGUAGEFONT_L");
    setLabel(_text_Attention, notice, "LANGUAGEFONT_M");
}

CCBScenePartsAssetsDownload* CCBSceneAssetsDownload::createTopPanel(int index)
{
    if (!m_characters[index].loaded) {
        return nullptr;
    }
    CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    auto* panel = dynamic_cast<CCBScenePartsAssetsDownload*>(reader->readNodeGraphFromFile(kPanelFile));
    reader->release();
    if (!panel) {
        return nullptr;
    }
    panel->init(0, m_characters[index].monsterId);
    panel->setIsLoaded(true);
    panel->setIndex(index);
    panel->retain();
    return panel;
}

CCScrollLayer* CCBSceneAssetsDownload::createScrollPanel(int firstPage)
{
    CC_SAFE_RELEASE_NULL(m_pages);
    m_pages = CCArray::createWithCapacity(kPages);
    m_pages->retain();
    const CCPoint at = _ccbNodeCharacterPos ? _ccbNodeCharacterPos->getPosition() : CCPointZero;
    for (int page = 0; page < kPages; ++page) {
        CCLayer* layer = CCLayer::create();
        layer->setUserObject(CCInteger::create(characterOfPage(page)));
        if (CCBScenePartsAssetsDownload* panel = createTopPanel(characterOfPage(page))) {
            panel->setPosition(at);
            layer->addChild(panel, 0, kPanelTag);
        }
        m_pages->addObject(layer);
    }
    CCScrollLayer* scroll = CCScrollLayer::nodeWithLayers(m_pages, 0);
    const CCSize size = scroll->getContentSize();
    scroll->setCollisonRect(CCRect(0, 0, size.width, size.height));
    scroll->setDelegate(this);
    scroll->selectPage(firstPage);
    scroll->setMinimumTouchLengthToChangePage(20.f);
    return scroll;
}

void CCBSceneAssetsDownload::scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page)
{
    for (CCNode* indicator : _ccbSpritePageOn) {
        setShown(indicator, false);
    }
    m_currentPage = static_cast<int>(page);
    if (m_currentPage == 1) {
        m_currentPage = kPages - 2;
    } else if (m_currentPage == kPages - 1) {
        m_currentPage = kFirstPage;
    }
    if (m_currentPage != static_cast<int>(page) && layer) {
        layer->selectPage(m_currentPage);
    }
    const int character = m_currentPage - kFirstPage;
    setShown(_ccbSpritePageOn[character], true);
    setCharacter(character);
    for (int i = 0; i < kCharacters; ++i) {
        const int distance = (i - character + kCharacters) % kCharacters;
        m_characters[i].loaded = distance <= 2 || distance >= kCharacters - 2;
    }
    replaceScrollPanel();
}

void CCBSceneAssetsDownload::replaceScrollPanel()
{
    if (!m_pages) {
        return;
    }
    const CCPoint at = _ccbNodeCharacterPos ? _ccbNodeCharacterPos->getPosition() : CCPointZero;
    for (unsigned i = 0; i < m_pages->count(); ++i) {
        CCNode* page = static_cast<CCNode*>(m_pages->objectAtIndex(i));
        const int character = characterOfPage(static_cast<int>(i));
        auto* panel = dynamic_cast<CCBScenePartsAssetsDownload*>(page->getChildByTag(kPanelTag));
        if (panel && m_characters[character].loaded && panel->getIsLoaded()) {
            continue;
        }
        if (panel) {
            page->removeChild(panel, true);
            panel->release();
            CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
            CCTextureCache::sharedTextureCache()->removeUnusedTextures();
        }
        if (CCBScenePartsAssetsDownload* fresh = createTopPanel(character)) {
            fresh->setPosition(at);
            page->addChild(fresh, 0, kPanelTag);
        }
    }
}

bool CCBSceneAssetsDownload::hasPanel(int page) const
{
    if (!m_pages || page < 0 || page >= static_cast<int>(m_pages->count())) {
        return false;
    }
    return static_cast<CCNode*>(m_pages->objectAtIndex(static_cast<unsigned>(page)))->getChildByTag(kPanelTag);
}

void CCBSceneAssetsDownload::pressedPrevCharacter(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_scrollLayer && !m_scrollLayer->isMoveScroll() && _ccbLeftArrow && _ccbLeftArrow->isVisible()) {
        --m_currentPage;
        m_scrollLayer->moveToPageWithPreviousPageAction(static_cast<unsigned>(m_currentPage));
    }
}

void CCBSceneAssetsDownload::pressedNextCharacter(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_scrollLayer && !m_scrollLayer->isMoveScroll() && _ccbRightArrow && _ccbRightArrow->isVisible()) {
        ++m_currentPage;
        m_scrollLayer->moveToPageWithNextPageAction(static_cast<unsigned>(m_currentPage));
    }
}
