#include "ccb/scene/gacha/CCBSceneGachaFriendResult.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemBaseObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneExtraMapMonsterSelect.h"
#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/GachaDrawParts.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvMacro.h"
#include "common/QuorvathCommon.h"
#include "data/DataManagers.h"
#include "data/GachaResultData.h"
#include "data/GachaResultDispInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterQuestData.h"
#include "data/MessageManager.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/SaveLibraryData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kSelf = "CCBSceneGachaFriendResult.ccbi";
const char* const kNewMark = "interface/obj/CCBTextGetNewObj.ccbi";
const char* const kMonsterPicture = "images/layout/magicmap_monster/magicmap_monster_%d.png";
constexpr int kGachaFriendResultFooterTab = 3;
constexpr int kGachaFriendResultCaptionIcon = 28;
constexpr int kTypeGem = 1;
constexpr int kTypeBox = 3;
constexpr int kLibraryObtained = 2;
constexpr int kDialogZ = 1073741823;
constexpr float kIconPause = 0.5f;
constexpr int kTextLeft = 0;

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

// The jingle of a single map's rarity; null for none.
const char* jingleOf(int rarity)
{
    if (rarity >= 1 && rarity <= 5) {
        return "me_0004";
    }
    if (rarity == 6 || rarity == 7) {
        return "me_0005";
    }
    return rarity == 8 ? "me_0008" : nullptr;
}

struct RarityView {
    const char* timeline;  // null for none
    const char* picture;
};

RarityView viewOf(int rarity)
{
    if (rarity >= 6 && rarity <= 8) {
        return {"SceneInSS", "images/layout/magicmap_1.png"};
    }
    if (rarity >= 3 && rarity <= 5) {
        return {"SceneInB", "images/layout/magicmap_2.png"};
    }
    if (rarity == 1 || rarity == 2) {
        return {"SceneInE", "images/layout/magicmap_3.png"};
    }
    return {nullptr, "images/layout/magicmap_3.png"};
}

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void moveUp(CCNode* node, float by)
{
    if (node) {
        node->setPositionY(node->getPositionY() + by);
    }
}

} // namespace

CCBSceneGachaFriendResult::~CCBSceneGachaFriendResult()
{
    for (CCBMapIconObj* icon : m_icons) {
        icon->setDelegate(nullptr);
        icon->release();
    }
    CC_SAFE_RELEASE(m_omakeDialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneGachaFriendResult::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbMapName", _ccbMapName),
        boundMember("_ccbFrame", _ccbFrame),
        boundMember("_ccbMonster", _ccbMonster),
        boundMember("_ccbRarityIcon", _ccbRarityIcon),
        boundMember("_ccbMapImageNode", _ccbMapImageNode),
        boundMember("_ccbMapListNode", _ccbMapListNode),
        boundMember("_ccbButtonLeftNode", _ccbButtonLeftNode),
        boundMember("_ccbButtonRightNode", _ccbButtonRightNode),
        boundMember("_ccbButtonAllNode", _ccbButtonAllNode),
        boundMember("_ccbButtonLeft", _ccbButtonLeft),
        boundMember("_ccbButtonRight", _ccbButtonRight),
        boundMember("_ccbButtonAll", _ccbButtonAll),
        boundMember("_ccbBackLayer", _ccbBackLayer),
        boundMember("_ccbBackEffectNode", _ccbBackEffectNode),
        boundMember("_text_All", _text_All),
    };
}

bool CCBSceneGachaFriendResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    if (pTarget == this && std::strcmp(pMemberVariableName, "_text_All") == 0) {
        MessageManager messages;
        setLabel2NodeFromMessageLabel_("_text_All", "MESSAGE_GACHARESULT_ALL", &messages, pTarget,
                                       pMemberVariableName, pNode);
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return bindAnswerLabels(this, pTarget, pMemberVariableName, pNode);
}

bool CCBSceneGachaFriendResult::bindAnswerLabels(CCBSceneLayer* scene, CCObject* pTarget,
                                                 const char* pMemberVariableName, CCNode* pNode)
{
    static const std::pair<const char*, const char*> kLabels[] = {{"_text_No", "MESSAGE_GACHARESULT_NO"},
                                                                  {"_text_Yes", "MESSAGE_GACHARESULT_YES"}};
    if (pTarget != scene) {
        return false;
    }
    for (const auto& label : kLabels) {
        if (std::strcmp(pMemberVariableName, label.first) == 0) {
            MessageManager messages;
            return scene->setLabel2NodeFromMessageLabel_(label.first, label.second, &messages, pTarget,
                                                         pMemberVariableName, pNode);
        }
    }
    return false;
}

SEL_CCControlHandler CCBSceneGachaFriendResult::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLeft:", CCBSceneGachaFriendResult::pressedLeft);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRight:", CCBSceneGachaFriendResult::pressedRight);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAll:", CCBSceneGachaFriendResult::pressedAll);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBSceneGachaFriendResult::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry ----

void CCBSceneGachaFriendResult::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    CriManager* sound = CriManager::sharedCriManager();
    sound->playADXBGM("bg_0023", true, 1.f);
    setAnimationManager(getUserObject(), this);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString(
            GachaResultData::type == kTypeBox ? "CCBSCENEPARTSCAPTION_68_1" : "CCBSCENEPARTSCAPTION_68_0", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneGachaFriendResult::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionIcon(kGachaFriendResultCaptionIcon);
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneGachaFriendResult::pressedFooterMenu));
        _ccbFooter->setAnimation(kGachaFriendResultFooterTab);
    }

    std::vector<GachaMapData>& maps = GachaResultData::mapDataList;
    if (maps.size() == 1) {
        MasterExtraQuestData record;
        master()->getExtraQuestData(maps[0].serialid, &record);
        Log::writef(LogLevel::Info, "gacha", "result %s, rarity %d%s", record.name.c_str(), record.rarity,
                    maps[0].getnew != 0 ? ", new" : "");
        showSingleMap(record.monster_id, record.name, record.rarity);
        if (maps[0].getnew != 0) {
            addNewMark();
        }
        const char* jingle = jingleOf(record.rarity);
        if (jingle) {
            sound->playADXME(jingle, true, 0.2f);
        }
        setButtonEnable(false);
        markObtained(record.monster_id);
        m_phase = kPhaseJingle;
        m_inputState = kInputJingle;
        m_jingleWait = static_cast<float>((jingle ? sound->getMELength(jingle) : 0) + 200 + 100) / 1000.f;
        scheduleOnce(schedule_selector(CCBSceneGachaFriendResult::soundCheck), m_jingleWait);
    } else {
        std::sort(maps.begin(), maps.end(),
                  [](const GachaMapData& a, const GachaMapData& b) { return a.inventoryId < b.inventoryId; });
        for (const GachaMapData& map : maps) {
            MasterExtraQuestData record;
            master()->getExtraQuestData(map.serialid, &record);
            Log::writef(LogLevel::Info, "gacha", "result %s, rarity %d%s", record.name.c_str(), record.rarity,
                        map.getnew != 0 ? ", new" : "");
            markObtained(record.monster_id);
        }
        setFullScreenView(false);
        setButtonEnable(false);
        setCountLine("CCBSCENEGACHAFRIENDRESULT_313_0");
    }
    if (_text_All) {
        _text_All->setString(CCLocalizedString("CCBSCENEGACHAFRIENDRESULT_318_0", ""));
    }
    const float height = designHeight();
    if (height == 480.f) {
        moveUp(_ccbFrame, 70.f);
        moveUp(_ccbMonster, 70.f);
        moveUp(_ccbMapListNode, 35.f);
    } else if (height == 512.f) {
        moveUp(_ccbFrame, 50.f);
        moveUp(_ccbMonster, 50.f);
    }
    scheduleUpdate();
}

void CCBSceneGachaFriendResult::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    stopListening();
    unscheduleUpdate();
    CCBSceneLayer::onExit();
}

void CCBSceneGachaFriendResult::markObtained(int monsterId)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    const std::string id = std::to_string(monsterId);
    SaveMonsterLibraryData entry;
    save->getMonsterLibraryData(id, &entry);
    entry.state = kLibraryObtained;
    save->setMonsterLibraryData(id, &entry);
}

void CCBSceneGachaFriendResult::setCountLine(const char* key)
{
    if (_ccbMapName) {
        _ccbMapName->setString(KvMacro::countStr(key, GachaResultData::count).c_str());
    }
}

void CCBSceneGachaFriendResult::soundCheck(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_inputState = kInputReady;
}

// ---- The views ----

void CCBSceneGachaFriendResult::showSingleMap(int monsterId, const std::string& name, int rarity)
{
    if (_ccbMapName) {
        _ccbMapName->setString(name.c_str());
    }
    show(_ccbMapImageNode, true);
    show(_ccbBackEffectNode, true);
    const RarityView view = viewOf(rarity);
    if (view.timeline) {
        runTimeline(view.timeline);
    }
    if (_ccbFrame) {
        iconpictures::setWholePicture(_ccbFrame, view.picture);
        _ccbFrame->setVisible(true);
    }
    if (_ccbMonster) {
        iconpictures::setWholePicture(_ccbMonster, iconpictures::format(kMonsterPicture, monsterId));
        _ccbMonster->setVisible(true);
    }
    if (_ccbRarityIcon) {
        const float nameX = _ccbMapName ? _ccbMapName->getPositionX() : 0.f;
        const float nameWidth = _ccbMapName ? _ccbMapName->getContentSize().width : 0.f;
        _ccbRarityIcon->setPositionX(nameX - nameWidth * 0.5f - 5.f);
        iconpictures::setWholePicture(_ccbRarityIcon, QuorvathCommon::getRarityIconFileName(rarity));
        _ccbRarityIcon->setVisible(true);
    }
}

void CCBSceneGachaFriendResult::addNewMark()
{
    if (m_newMark || !_ccbMapImageNode) {
        return;
    }
    m_newMark = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kNewMark);
    if (m_newMark) {
        m_newMark->setPosition(CCPoint(159.6f, 411.6f));
        _ccbMapImageNode->addChild(m_newMark);
    }
}

void CCBSceneGachaFriendResult::setFullScreenView(bool on)
{
    for (CCNode* node : {_ccbButtonLeftNode, _ccbButtonRightNode, _ccbButtonAllNode, _ccbMapListNode}) {
        show(node, !on);
    }
    for (CCNode* node : {_ccbMapImageNode, static_cast<CCNode*>(_ccbMapName), static_cast<CCNode*>(_ccbRarityIcon),
                         _ccbBackEffectNode}) {
        show(node, on);
    }
    if (!on) {
        if (m_newMark) {
            m_newMark->removeFromParentAndCleanup(true);
            m_newMark = nullptr;
        }
        return;
    }
    if (m_iconIndex < 0 || m_iconIndex >= static_cast<int>(m_icons.size())) {
        return;
    }
    CCBMapIconObj* icon = m_icons[m_iconIndex];
    // Runs the rarity timeline once more.
    showSingleMap(icon->getMonsterId(), icon->getName(), icon->getRarity());
    if (icon->getNewFlag()) {
        addNewMark();
    }
}

// ---- The phases ----

void CCBSceneGachaFriendResult::update(float dt)
{
    const int maps = static_cast<int>(GachaResultData::mapDataList.size());
    switch (m_phase) {
    case kPhaseBuildIcons:
        if (maps >= 2) {
            int index = 0;
            for (const GachaMapData& map : GachaResultData::mapDataList) {
                CCBMapIconObj* icon = CCBMapIconObj::readObjFile();
                if (!icon) {
                    continue;
                }
                MasterExtraQuestData record;
                master()->getExtraQuestData(map.serialid, &record);
                icon->initMapData(record, _ccbMapListNode, map.serialid, index++, map.getnew != 0);
                icon->setDelegate(this);
                icon->retain();
                m_icons.push_back(icon);
            }
            m_phase = kPhaseOpenIcon;
        } else if (maps == 0) {
            // Nothing was drawn: straight to the bonus message and the buttons.
            m_phase = kPhaseButtons;
            m_inputState = kInputReady;
        }
        break;
    case kPhaseJingle:
        if (m_inputState == kInputReady) {
            CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
            m_phase = kPhaseButtons;
        }
        break;
    case kPhaseOpenIcon:
        if (maps < 2) {
            break;
        }
        setCountLine("CCBSCENEGACHAFRIENDRESULT_916_0");
        if (m_iconIndex < static_cast<int>(m_icons.size())) {
            m_icons[m_iconIndex]->openAction();
            float longest = 0.f;
            for (CCBMapIconObj* icon : m_icons) {
                longest = std::max(longest, icon->startInAction());
            }
            m_iconWait = kIconPause + longest;
            show(_ccbMapImageNode, false);
            show(_ccbRarityIcon, false);
            for (CCNode* node : {_ccbButtonLeftNode, _ccbButtonRightNode, _ccbButtonAllNode}) {
                show(node, true);
            }
            playSE("se_00016");
            m_phase = kPhaseIconWait;
        } else {
            m_phase = kPhaseButtons;
            CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
            m_inputState = kInputReady;
        }
        break;
    case kPhaseIconWait:
        m_iconWait -= dt;
        if (m_iconWait <= 0.f) {
            m_phase = kPhaseIconOpened;
        }
        break;
    case kPhaseIconOpened:
        if (m_icons[m_iconIndex]->getNewFlag()) {
            m_phase = kPhaseShowNew;
        } else {
            ++m_iconIndex;
            m_phase = kPhaseNextIcon;
        }
        break;
    case kPhaseNextIcon:
        m_phase = kPhaseOpenIcon;
        break;
    case kPhaseShowNew:
        startListening();
        setFullScreenView(true);
        ++m_iconIndex;
        playSE("se_00160");
        m_phase = kPhaseNewShown;
        break;
    case kPhaseNewClosed:
        stopListening();
        m_phase = kPhaseNextIcon;
        break;
    case kPhaseButtons:
        if (!GachaResultData::getOmakeResultMessage().empty()) {
            const std::string message = GachaResultData::getOmakeResultMessage();
            GachaResultData::resetOmakeResultMessage();
            openOmakeDialog(message);
        } else {
            setButtonEnable(true);
        }
        break;
    default:
        break;
    }
}

void CCBSceneGachaFriendResult::startListening()
{
    if (!m_listening) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_listening = true;
    }
}

void CCBSceneGachaFriendResult::stopListening()
{
    if (m_listening) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_listening = false;
    }
}

bool CCBSceneGachaFriendResult::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_phase == kPhaseNewShown) {
        setFullScreenView(false);
        m_phase = kPhaseNewClosed;
    }
    return true;
}

void CCBSceneGachaFriendResult::keyBackClicked()
{
    if (m_phase == kPhaseNewShown) {
        ccTouchBegan(nullptr, nullptr);
        return;
    }
    pressedBack();
}

void CCBSceneGachaFriendResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        m_phase = GachaResultData::mapDataList.size() == 1 ? kPhaseJingle : kPhaseBuildIcons;
        if (GachaResultDispInfo::getShowed()) {
            setButtonEnable(true);
        }
    } else if (timeline == "SceneIdle") {
        if (GachaResultDispInfo::getShowed()) {
            m_inputState = kInputReady;
            setButtonEnable(true);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

// ---- The bonus dialog ----

void CCBSceneGachaFriendResult::openOmakeDialog(const std::string& message)
{
    dropDialog(m_omakeDialog);
    m_omakeDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_omakeDialog->retain();
    m_omakeDialog->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_omakeDialog->setPosition(CCPoint(win.width / 2, win.height / 2 - (designHeight() == 480.f ? 20.f : 0.f)));
    m_omakeDialog->addItemTitleString(CCLocalizedString("CCBSCENEGACHAFRIENDRESULT_1051_0", ""), ccYELLOW, "title");
    m_omakeDialog->addItemString(message, kTextLeft, kDialogItemAlignLeft, ccWHITE, "text_1");
    m_omakeDialog->addItemString(CCLocalizedString("CCBSCENEGACHAFRIENDRESULT_1054_0", ""),
                                 kTextLeft, kDialogItemAlignCenter, ccYELLOW, "text_2");
    DialogCustomBtnSeting buttons[] = {{"OK", "pressedOmakeConfirm", kStrongButton}};
    m_omakeDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_omakeDialog, kDialogZ);
    m_omakeDialog->open();
}

bool CCBSceneGachaFriendResult::isOmakeVisible() const { return m_omakeDialog && m_omakeDialog->isOpen(); }

void CCBSceneGachaFriendResult::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "pressedOmakeConfirm") {
        playSE("se_00002");
        if (isOmakeVisible()) {
            m_omakeDialog->close();
        }
    }
}

// ---- The buttons ----

void CCBSceneGachaFriendResult::setButtonEnable(bool enabled)
{
    for (CCControlButton* button : {_ccbButtonLeft, _ccbButtonRight, _ccbButtonAll}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
        _ccbFooter->setAnimation(enabled ? kGachaFriendResultFooterTab : -1);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
    }
    if (enabled && _ccbBackLayer) {
        _ccbBackLayer->setOpacity(0);
    }
}

void CCBSceneGachaFriendResult::setTouchEnabled(bool enabled)
{
    CCLayer::setTouchEnabled(enabled);
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

bool CCBSceneGachaFriendResult::drawAgain()
{
    if (GachaResultData::type == kTypeGem) {
        if (GachaResultData::sDrowLimitedGacha) {
            return sendLayoutRefresh();
        }
        setSceneOut("CCBSceneGachaRareWarrior.ccbi");
    } else if (GachaResultData::type == kTypeBox) {
        return sendLayoutRefresh();
    } else {
        setSceneOut("CCBSceneGachaFriend.ccbi");
    }
    return true;
}

void CCBSceneGachaFriendResult::pressedLeft(CCObject*, CCControlEvent)
{
    if (m_inputState != kInputReady || isOmakeVisible()) {
        return;
    }
    if (drawAgain()) {
        playSE("se_00003");
    }
}

void CCBSceneGachaFriendResult::pressedBack(CCObject*)
{
    if (m_inputState != kInputReady) {
        return;
    }
    if (drawAgain()) {
        playSE("se_00003");
    }
}

void CCBSceneGachaFriendResult::pressedRight(CCObject*, CCControlEvent)
{
    if (m_inputState != kInputReady || isOmakeVisible()) {
        return;
    }
    setTouchEnabled(false);
    playSE("se_00002");
    if (GachaResultData::count > 1) {
        setSceneOut("CCBSceneExtraMapList.ccbi");
        return;
    }
    preparePlayNow(kSelf);
    setSceneOut("CCBSceneQuestFriendsHelp.ccbi");
}

void CCBSceneGachaFriendResult::preparePlayNow(const char* returnScene)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData info;
    save->getQuestInfoData(&info);
    for (const GachaMapData& map : GachaResultData::mapDataList) {
        MasterExtraQuestData record;
        master()->getExtraQuestData(map.serialid, &record);
        CCBSceneExtraMapMonsterSelect::g_mapId = map.serialid;
        MasterQuestData quest;
        master()->getQuestData(record.quest_id, &quest);
        info.area = quest.area_id;
        info.quest = record.quest_id;
        info.selectFriend = 0;
        info.extraInventryId = map.inventoryId;
    }
    save->setQuestInfoData(&info);
    QuestFriendsHelpSubInfo::setBackScene(returnScene);
    GachaResultDispInfo::setShowed(true);
}

void CCBSceneGachaFriendResult::pressedAll(CCObject*, CCControlEvent)
{
    if (m_inputState != kInputReady || isOmakeVisible()) {
        return;
    }
    CCBSceneExtraMapSkip::m_SkipSelectList.clear();
    if (CCBSceneExtraMapSkip::getCharacterData) {
        CCBSceneExtraMapSkip::getCharacterData->removeAllObjects();
    }
    setTouchEnabled(false);
    playSE("se_00002");
    setSceneOut("CCBSceneExtraMapSkip.ccbi");
}

void CCBSceneGachaFriendResult::pressedFooterMenu(CCObject* target)
{
    if (m_inputState == kInputReady && target) {
        // The footer posts the file name as a plain character string.
        setSceneOut(reinterpret_cast<const char*>(target));
    }
}

// ---- The layout refresh ----

bool CCBSceneGachaFriendResult::sendLayoutRefresh()
{
    setButtonEnable(false);
    picojson::array cmd{picojson::value("gachalayout"), picojson::value("savedata")};
    picojson::object body{{"cmd", picojson::value(cmd)}};
    if (m_connectStatus->getFlag()) {
        return false;
    }
    m_connectStatus->setFlag(true);
    m_connectStatus->setError(false);
    m_connectStatus->setResultCode(0);
    httpRequest("gacha/getgachalayout", &body, this,
                callfuncND_selector(CCBSceneGachaFriendResult::onLayoutRefreshCompleted));
    return true;
}

void CCBSceneGachaFriendResult::onLayoutRefreshCompleted(CCNode*, void* response)
{
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(false);
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        setButtonEnable(true);
        return;
    }
    if (!gacha_draw::storeLayoutReply(reply.getRoot())) {
        setButtonEnable(true);
        return;
    }
    setButtonEnable(false);
    // With every package present the scene leaves as well (the menu fetches what is missing).
    const bool box = GachaResultData::type == kTypeBox;
    if (box) {
        gacha_draw::takeBoxPrize();
    }
    setSceneOut(box ? "CCBSceneGachaBox.ccbi" : "CCBSceneGacha.ccbi");
}

// ---- Leaving ----

void CCBSceneGachaFriendResult::setSceneOut(const char* file)
{
    if (m_sceneOut || !file) {
        return;
    }
    m_sceneOut = true;
    setKeypadEnabled(false);
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runTimeline("SceneOut");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}
