#include "ccb/scene/tutorial/CCBSceneTutorialGachaRareResult.h"

#include <cstdio>
#include <initializer_list>

#include "ccb/obj/CCBIconTap.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "data/GachaResultData.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterQuestData.h"
#include "data/MessageManager.h"
#include "data/SaveQuestInfoData.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kHelperScene = "CCBSceneTutorialQuestFriendsHelp.ccbi";
const char* const kMapListScene = "CCBSceneTutorialExtraMapList.ccbi";
const char* const kMonsterPicture = "images/layout/magicmap_monster/magicmap_monster_%d.png";
const char* const kMapIcon = "images/icon/mm/mm_%d.png";
const char* const kMapIconFallback = "images/icon/mm/mm_000000.png";
constexpr int kTutorialGachaRareResultCaptionIcon = 28;

const char* framePicture(int rarity)
{
    if (rarity == 1 || rarity == 2) {
        return "images/layout/magicmap_3.png";
    }
    if (rarity >= 3 && rarity <= 6) {
        return "images/layout/magicmap_2.png";
    }
    return "images/layout/magicmap_1.png";
}

const char* jingleOf(int rarity)
{
    if (rarity >= 8) {
        return "me_0008";
    }
    return rarity >= 6 ? "me_0005" : "me_0004";
}

// The navigator text of a page; "" when the table has none.
std::string pageText(int page)
{
    char key[32];
    std::snprintf(key, sizeof key, "MS_GACHA1_%02d", page);
    MessageManager messages;
    CCString* text = messages.getTutorialValue(key);
    return text ? std::string(text->getCString()) : std::string();
}

} // namespace

CCBSceneTutorialGachaRareResult::~CCBSceneTutorialGachaRareResult()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    CC_SAFE_RELEASE(_ccbFooterTutorial);
}

BoundMembers CCBSceneTutorialGachaRareResult::boundMembers()
{
    return {
        boundMember("_ccbResultText", _ccbResultText),
        boundMember("_ccbCount", _ccbResultText),
        boundMember("_mapName", _mapName),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbFrame", _ccbFrame),
        boundMember("_ccbMonster", _ccbMonster),
        boundMember("_ccbRarityIcon", _ccbRarityIcon),
        boundMember("_ccbLabel", _ccbLabel),
        boundMember("_windowBase", _windowBase),
        boundMember("_ccbNaviWindow", _ccbNaviWindow),
        boundMember("_ccbIconTap", _ccbIconTap),
        boundMember("_buttonGoMyself", _buttonGoMyself),
        boundMember("_buttonSendMonster", _buttonSendMonster),
        boundMember("_popupWindow", _popupWindow),
        boundMember("_mapIcon", _mapIcon),
        boundMember("_ccbBackLayer", _ccbBackLayer),
    };
}

bool CCBSceneTutorialGachaRareResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    // Both names bind the one count label; the later binding wins.
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneTutorialGachaRareResult::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                   const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRight:", CCBSceneTutorialGachaRareResult::pressedRight);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBSceneTutorialGachaRareResult::pressedNext);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedGoMyself:", CCBSceneTutorialGachaRareResult::pressedGoMyself);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry ----

void CCBSceneTutorialGachaRareResult::onEnter()
{
    if (_ccbLabel) {
        _ccbLabel->setWidth(CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize().width * 220.f /
                            320.f);
    }
    if (!m_listening) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_listening = true;
    }
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIdle");
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->registerObserver(this, callfuncO_selector(CCBSceneTutorialGachaRareResult::pressedFooterMenu));
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_68_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kTutorialGachaRareResultCaptionIcon);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
    }
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(false);
    }
    for (const GachaMapData& map : GachaResultData::mapDataList) {
        showMap(map);
    }
    if (GachaResultData::mapDataList.empty()) {
        // No jingle to wait for; the pages still start, so the scene is never stuck.
        waitForSound(0);
    }
    for (CCNode* hidden : {_popupWindow, _ccbNaviWindow}) {
        if (hidden) {
            hidden->setVisible(false);
        }
    }
}

void CCBSceneTutorialGachaRareResult::showMap(const GachaMapData& map)
{
    MasterExtraQuestData record;
    KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(map.serialid, &record);
    m_serialId = map.serialid;
    m_mapKey = map.inventoryId;
    if (_mapName) {
        _mapName->setString(record.name.c_str());
    }
    if (_ccbFrame) {
        iconpictures::setWholePicture(_ccbFrame, framePicture(record.rarity));
        _ccbFrame->setVisible(true);
    }
    if (_ccbMonster) {
        iconpictures::setWholePicture(_ccbMonster, iconpictures::format(kMonsterPicture, record.monster_id));
        _ccbMonster->setVisible(true);
    }
    if (_mapIcon && !iconpictures::setWholePicture(_mapIcon, iconpictures::format(kMapIcon, record.monster_id))) {
        iconpictures::setWholePicture(_mapIcon, kMapIconFallback);
    }
    if (_ccbResultText) {
        const int owned = KvSaveDataManager::sharedSaveDataManager()->getExtraQuestDataNumBySerialId(map.serialid);
        _ccbResultText->setString(
            DataTextFormat::format(CCLocalizedString("CCBSCENETUTORIALGACHARARERESULT_212_0", ""),
                                   {DataTextFormat::Arg{int64_t{owned}}})
                .c_str());
    }
    CriManager* sound = CriManager::sharedCriManager();
    const char* jingle = jingleOf(record.rarity);
    sound->playADXME(jingle, true, 0.2f);
    waitForSound(sound->getMELength(jingle));
}

void CCBSceneTutorialGachaRareResult::waitForSound(int jingleMilliseconds)
{
    m_soundState = kSoundJingle;
    m_waitTime = static_cast<float>(jingleMilliseconds + 300) / 1000.f;
    unschedule(schedule_selector(CCBSceneTutorialGachaRareResult::onCheckSound));
    scheduleOnce(schedule_selector(CCBSceneTutorialGachaRareResult::onCheckSound), m_waitTime);
}

void CCBSceneTutorialGachaRareResult::onEnterTransitionDidFinish()
{
    CCLayer::onEnterTransitionDidFinish();
    scheduleUpdate();
}

// The per-frame update only settles its state once.
void CCBSceneTutorialGachaRareResult::update(float)
{
    if (m_updateState == 0) {
        m_updateState = 1;
    }
}

void CCBSceneTutorialGachaRareResult::onCheckSound(float)
{
    CriManager* sound = CriManager::sharedCriManager();
    sound->forceStopADXME();
    m_soundState = kSoundReady;
    sound->playADXBGM("bg_0023", true, 1.f);
    m_page = 1;
    if (_ccbLabel) {
        _ccbLabel->setString(pageText(m_page).c_str());
    }
    if (_ccbNaviWindow) {
        _ccbNaviWindow->setVisible(true);
    }
    if (_ccbBackLayer) {
        _ccbBackLayer->setOpacity(0);
    }
}

void CCBSceneTutorialGachaRareResult::onExit()
{
    if (m_listening) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_listening = false;
    }
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- Taps ----

bool CCBSceneTutorialGachaRareResult::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void CCBSceneTutorialGachaRareResult::ccTouchEnded(CCTouch*, CCEvent*)
{
    if (m_soundState != kSoundReady || m_page >= kLastPage || m_sceneOut) {
        return;
    }
    ++m_page;
    const std::string text = pageText(m_page);
    if (!text.empty() && _ccbLabel) {
        _ccbLabel->setString(text.c_str());
    }
    if (m_page == kLastPage) {
        pressedGoMyself();
    } else {
        playSE("se_00001");
    }
}

void CCBSceneTutorialGachaRareResult::pressedGoMyself(CCObject*, CCControlEvent)
{
    if (m_page != kLastPage || m_sceneOut) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    SaveQuestInfoData questInfo;
    save->getQuestInfoData(&questInfo);
    MasterExtraQuestData map;
    MasterQuestData quest;
    const bool known = master->getExtraQuestData(m_serialId, &map) && master->getQuestData(map.quest_id, &quest);
    if (!known) {
        Log::writef(LogLevel::Error, "tutorial", "no quest for the drawn map %d", m_serialId);
        CCMessageBox(CCLocalizedString("CCBSCENETUTORIALGACHARARERESULT_867_0", ""), "MasterData Error");
        return;
    }
    questInfo.area = quest.area_id;
    questInfo.quest = map.quest_id;
    questInfo.selectFriend = 0;
    questInfo.extraInventryId = m_mapKey;
    save->setQuestInfoData(&questInfo);
    playSE("se_00001");
    if (_popupWindow && _popupWindow->getScale() == 1.f) {
        setSeneOut(kHelperScene);
        _popupWindow->runAction(CCScaleTo::create(0.2f, 0.f));
    }
}

void CCBSceneTutorialGachaRareResult::pressedRight(CCObject*, CCControlEvent)
{
    if (m_soundState != kSoundReady || m_connectStatus->getFlag()) {
        return;
    }
    playSE("se_00003");
    m_connectStatus->setFlag(true);
    picojson::object body;
    body["player"] = picojson::value(picojson::object());
    httpRequest("update/tutorial", &body, this,
                callfuncND_selector(CCBSceneTutorialGachaRareResult::onHttpRequestCompleted));
}

void CCBSceneTutorialGachaRareResult::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_connectStatus->setFlag(false);
    if (checkResponseError(&reply)) {
        m_connectStatus->setError(true);
        setTouchEnabled(true);
        return;
    }
    m_connectStatus->setError(false);
    setTouchEnabled(false);
    setSeneOut(kMapListScene);
}

void CCBSceneTutorialGachaRareResult::pressedBack()
{
    playSE("se_00003");
    setSeneOut("CCBSceneGachaRareWarrior.ccbi");
}

void CCBSceneTutorialGachaRareResult::pressedFooterMenu(CCObject* target)
{
    if (m_soundState == kSoundReady && target) {
        // The footer posts the file name as a plain character string.
        setSeneOut(reinterpret_cast<const char*>(target));
    }
}

// ---- Leaving ----

void CCBSceneTutorialGachaRareResult::setSeneOut(const char* file)
{
    if (m_sceneOut || !file) {
        return;
    }
    m_sceneOut = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(false);
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneTutorialGachaRareResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        setAnimationManager(getUserObject(), this);
        runTimeline("SceneIdle");
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
