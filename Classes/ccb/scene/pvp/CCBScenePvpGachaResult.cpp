#include "ccb/scene/pvp/CCBScenePvpGachaResult.h"

#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBPvpGetCardIconObj.h"
#include "ccb/scene/pvp/CCBScenePvpGachaMenu.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvMacro.h"
#include "common/QuorvathCommon.h"
#include "common/ServerNumbers.h"
#include "data/GachaResultDispInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/SaveLibraryData.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

constexpr int kFooterAnimation = 4;
constexpr int kPvpGachaResultCaptionIcon = 91;
constexpr int kRewardGold = 1;
constexpr int kRewardFriendPoint = 2;
constexpr int kRewardGem = 3;
constexpr int kRewardGemPaid = 6;
constexpr int kRewardMap = 7;
constexpr int kLibraryRegistered = 2;
const char* const kNewText = "interface/obj/CCBTextGetNewObj.ccbi";

const char* mapFrame(int rarity)
{
    return rarity >= 6 && rarity <= 8   ? "images/layout/magicmap_1.png"
           : rarity >= 3 && rarity <= 5 ? "images/layout/magicmap_2.png"
                                        : "images/layout/magicmap_3.png";
}

// The large picture of a prize that is not a map; null for a kind without one.
const char* prizePicture(int type)
{
    switch (type) {
    case kRewardGold:
        return "images/layout/icon_open_900504.png";
    case kRewardFriendPoint:
        return "images/layout/icon_open_803001.png";
    case kRewardGem:
    case kRewardGemPaid:
        return "images/layout/icon_login_gem.png";
    default:
        return nullptr;
    }
}

void show(CCNode* node, bool shown)
{
    if (node) {
        node->setVisible(shown);
    }
}

void setPicture(CCSprite* sprite, const std::string& file)
{
    if (sprite && !file.empty()) {
        iconpictures::setWholePicture(sprite, file);
    }
}

} // namespace

CCBScenePvpGachaResult::~CCBScenePvpGachaResult()
{
    if (m_notice && m_notice->getDelegate() == this) {
        m_notice->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_notice);
    CC_SAFE_RELEASE(m_cards);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpGachaResult::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbMapName", _ccbMapName),
        boundMember("_ccbItemName", _ccbItemName),
        boundMember("_ccbFrame", _ccbFrame),
        boundMember("_ccbMonster", _ccbMonster),
        boundMember("_ccbRarityIcon", _ccbRarityIcon),
        boundMember("_ccbRankIcon", _ccbRankIcon),
        boundMember("_ccbMapImageNode", _ccbMapImageNode),
        boundMember("_ccbMapListNode", _ccbMapListNode),
        boundMember("_ccbButtonLeftNode", _ccbButtonLeftNode),
        boundMember("_ccbButtonRightNode", _ccbButtonRightNode),
        boundMember("_ccbButtonLeft", _ccbButtonLeft),
        boundMember("_ccbButtonRight", _ccbButtonRight),
        boundMember("_ccbBackLayer", _ccbBackLayer),
        boundMember("_ccbBackEffectNode", _ccbBackEffectNode),
    };
}

bool CCBScenePvpGachaResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpGachaResult::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLeft:", CCBScenePvpGachaResult::pressedLeft);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRight:", CCBScenePvpGachaResult::pressedRight);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBScenePvpGachaResult::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

const char* CCBScenePvpGachaResult::mapJingle(int rarity)
{
    return rarity >= 1 && rarity <= 5 ? "me_0004" : rarity == 6 || rarity == 7 ? "me_0005" : rarity == 8 ? "me_0008" : "";
}

const char* CCBScenePvpGachaResult::prizeJingle(int prizeOrder)
{
    return prizeOrder == 0                       ? "me_0008"
           : prizeOrder >= 1 && prizeOrder <= 3 ? "me_0005"
           : prizeOrder >= 4 && prizeOrder <= 6 ? "me_0004"
                                                : "";
}

// ---- Entry ----

void CCBScenePvpGachaResult::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setAnimationManager(getUserObject(), this);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_152_0_135", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpGachaResult::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kPvpGachaResultCaptionIcon);
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpGachaResult::pressedFooterMenu));
        _ccbFooter->setAnimation(kFooterAnimation);
        _ccbFooter->setMarqueeText("MS_F_PVP_GACHA");
    }
    if (PvpGachaManager* gacha = PvpGachaManager::getInstance()) {
        m_prizes = gacha->getResultRewardData();
    }
    m_openedAsMap.assign(m_prizes.size(), false);
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    if (m_prizes.empty()) {
        // Nothing was drawn: the buttons act at once.
        setFirstGetScreen(false);
        m_phase = kPhaseDone;
        m_inputState = kInputReady;
    } else if (m_prizes.size() == 1) {
        const PvpGachaResultRewardData& prize = m_prizes.front();
        const char* jingle = "";
        if (prize.type == kRewardMap) {
            MasterExtraQuestData map;
            master->getExtraQuestData(prize.id, &map);
            showLargeView(map.monster_id, map.name, map.rarity, prize.prize_order);
            showNewText(prize.getnew != 0);
            jingle = mapJingle(map.rarity);
            enterLibrary(prize.id);
            m_openedAsMap[0] = true;
        } else {
            showLargeView(prize.type, prize.name, -prize.type, prize.prize_order);
            showNewText(prize.getnew != 0);
            jingle = prizeJingle(prize.prize_order);
            addToPlayer(prize);
        }
        playJingle(jingle);
        setButtonsEnabled(false);
        m_phase = kPhaseSingle;
        m_inputState = kInputJingle;
        const int length = *jingle ? CriManager::sharedCriManager()->getMELength(jingle) : 0;
        scheduleOnce(schedule_selector(CCBScenePvpGachaResult::jingleEnded), (length + 300) / 1000.f);
    } else {
        for (size_t i = 0; i < m_prizes.size(); ++i) {
            if (m_prizes[i].type == kRewardMap) {
                enterLibrary(m_prizes[i].id);
                m_openedAsMap[i] = true;
            }
        }
        setFirstGetScreen(false);
        setButtonsEnabled(false);
        if (_ccbMapName) {
            _ccbMapName->setString(KvMacro::formatCounted(CCLocalizedString("CCBSCENEPVPGACHARESULT_405_0_135", ""),
                                                          {static_cast<int64_t>(m_prizes.size())})
                                       .c_str());
            _ccbMapName->setVisible(true);
            _ccbMapName->setPositionX(260.f);
        }
    }
    for (CCNode* node : {static_cast<CCNode*>(_ccbFrame), static_cast<CCNode*>(_ccbMonster)}) {
        if (node) {
            node->setPositionY(node->getPositionY() + 70.f);
        }
    }
    if (_ccbMapListNode) {
        _ccbMapListNode->setPositionY(_ccbMapListNode->getPositionY() + 35.f);
    }
    scheduleUpdate();
}

void CCBScenePvpGachaResult::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    registerTouches(false);
    unscheduleUpdate();
    CCBSceneLayer::onExit();
}

void CCBScenePvpGachaResult::playJingle(const char* cue)
{
    if (*cue) {
        CriManager::sharedCriManager()->playADXME(cue, true, 0.2f);
    }
}

void CCBScenePvpGachaResult::jingleEnded(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_inputState = kInputReady;
}

void CCBScenePvpGachaResult::showLargeView(int a, const std::string& name, int r, int k)
{
    show(_ccbMapImageNode, true);
    show(_ccbBackEffectNode, true);
    const std::string classIcon = DataTextFormat::format("images/layout/arena_class_0%d.png", {int64_t{k}});
    if (r < 0) {
        if (_ccbItemName) {
            _ccbItemName->setString(name.c_str());
        }
        show(_ccbItemName, true);
        show(_ccbMapName, false);
        const char* picture = prizePicture(-r);
        setPicture(_ccbFrame, picture ? picture : "");
        if (k == 0) {
            runTimeline("SceneInSS");
        } else if (k >= 1 && k <= 3) {
            runTimeline("SceneInB");
        }
        show(_ccbFrame, true);
        show(_ccbMonster, false);
        show(_ccbRarityIcon, false);
    } else {
        if (_ccbMapName) {
            _ccbMapName->setString(name.c_str());
            _ccbMapName->setPositionX(272.f);
        }
        show(_ccbMapName, true);
        show(_ccbItemName, false);
        setPicture(_ccbFrame, mapFrame(r));
        if (k == 0) {
            show(_ccbBackEffectNode, true);
            runTimeline("SceneInSS");
        } else if (k >= 1 && k <= 3) {
            show(_ccbBackEffectNode, true);
            runTimeline("SceneInB");
        } else if (k >= 4 && k <= 6) {
            show(_ccbBackEffectNode, false);
        }
        show(_ccbFrame, true);
        setPicture(_ccbMonster,
                   iconpictures::format("images/layout/magicmap_monster/magicmap_monster_%d.png", a));
        show(_ccbMonster, true);
        setPicture(_ccbRarityIcon, QuorvathCommon::getRarityIconFileName(r));
        show(_ccbRarityIcon, true);
        if (_ccbRarityIcon && _ccbMapName) {
            _ccbRarityIcon->setPositionX(_ccbMapName->getPositionX() - _ccbMapName->getContentSize().width);
        }
    }
    setPicture(_ccbRankIcon, classIcon);
    show(_ccbRankIcon, true);
}

void CCBScenePvpGachaResult::showNewText(bool flag)
{
    if (!flag || !_ccbMapImageNode) {
        return;
    }
    if (CCNode* text = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kNewText)) {
        text->setPosition(CCPoint(159.6f, 411.6f));
        _ccbMapImageNode->addChild(text);
    }
}

void CCBScenePvpGachaResult::setFirstGetScreen(bool on)
{
    for (CCNode* node : {_ccbButtonLeftNode, _ccbButtonRightNode, _ccbMapListNode}) {
        show(node, !on);
    }
    for (CCNode* node : {_ccbMapImageNode, static_cast<CCNode*>(_ccbMapName), static_cast<CCNode*>(_ccbItemName),
                         static_cast<CCNode*>(_ccbRarityIcon), static_cast<CCNode*>(_ccbRankIcon)}) {
        show(node, on);
    }
    if (!on) {
        show(_ccbBackEffectNode, false);
        return;
    }
    auto* card = m_cards && m_cardIndex < static_cast<int>(m_cards->count())
                     ? static_cast<CCBPvpGetCardIconObj*>(m_cards->objectAtIndex(m_cardIndex))
                     : nullptr;
    if (!card) {
        return;
    }
    const int k = card->getPrizeOrder();
    showLargeView(card->getMonsterId(), card->getName(), card->getRarity(), k);
    showNewText(card->getNewFlag());
    show(_ccbBackEffectNode, !(k >= 4 && k <= 6));
}

void CCBScenePvpGachaResult::setButtonsEnabled(bool enabled)
{
    for (CCControlButton* button : {_ccbButtonLeft, _ccbButtonRight}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->setEnabledFooterAll(enabled);
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
    }
}

// Prizes that come by letter reach the player through the mail box, not here.
void CCBScenePvpGachaResult::addToPlayer(const PvpGachaResultRewardData& prize)
{
    if (prize.is_letter != 0 || (prize.type != kRewardGold && prize.type != kRewardFriendPoint)) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    if (prize.type == kRewardGold) {
        player.coin = ServerNumbers::grant(player.coin, prize.num, ServerNumbers::kGoldCap);
        save->setPlayerData(&player);
        CCBScenePartsHeader::setFixingPlayerData(player);
    } else {
        player.friendPt = ServerNumbers::grant(player.friendPt, prize.num, ServerNumbers::kFriendPointCap);
        save->setPlayerData(&player);
    }
}

void CCBScenePvpGachaResult::enterLibrary(int mapId)
{
    MasterExtraQuestData map;
    KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(mapId, &map);
    const std::string id = std::to_string(map.monster_id);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveMonsterLibraryData entry;
    save->getMonsterLibraryData(id, &entry);
    entry.state = kLibraryRegistered;
    save->setMonsterLibraryData(id, &entry);
}

// ---- The cards ----

void CCBScenePvpGachaResult::createCards()
{
    CC_SAFE_RELEASE_NULL(m_cards);
    m_cards = CCArray::create();
    m_cards->retain();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (size_t i = 0; i < m_prizes.size(); ++i) {
        CCBPvpGetCardIconObj* card = CCBPvpGetCardIconObj::readObjFile();
        if (!card) {
            continue;
        }
        const PvpGachaResultRewardData& prize = m_prizes[i];
        if (prize.type == kRewardMap) {
            MasterExtraQuestData map;
            master->getExtraQuestData(prize.id, &map);
            card->initMapData(map, _ccbMapListNode, prize.id, static_cast<int>(i), prize.getnew != 0,
                              prize.prize_order);
        } else {
            card->initItemData(prize.type, _ccbMapListNode, prize.prize_order, static_cast<int>(i));
        }
        m_cards->addObject(card);
    }
}

void CCBScenePvpGachaResult::openNextCard()
{
    const int count = m_cards ? static_cast<int>(m_cards->count()) : 0;
    if (m_cardIndex >= count) {
        m_phase = kPhaseDone;
        return;
    }
    static_cast<CCBPvpGetCardIconObj*>(m_cards->objectAtIndex(m_cardIndex))->openAction();
    if (m_cardIndex < static_cast<int>(m_prizes.size()) && !m_openedAsMap[m_cardIndex]) {
        addToPlayer(m_prizes[m_cardIndex]);
    }
}

void CCBScenePvpGachaResult::update(float dt)
{
    switch (m_phase) {
    case kPhaseStart:
        if (m_prizes.size() >= 2) {
            createCards();
            m_phase = kPhaseOpenCard;
        }
        break;
    case kPhaseSingle:
        if (m_inputState == kInputReady) {
            CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
            m_phase = kPhaseDone;
        }
        break;
    case kPhaseOpenCard: {
        if (_ccbMapName) {
            _ccbMapName->setString(KvMacro::formatCounted(CCLocalizedString("CCBSCENEPVPGACHARESULT_1106_0_135", ""),
                                                          {static_cast<int64_t>(m_prizes.size())})
                                       .c_str());
            _ccbMapName->setVisible(true);
            _ccbMapName->setPositionX(260.f);
        }
        openNextCard();
        if (m_phase == kPhaseDone) {
            CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
            m_inputState = kInputReady;
            break;
        }
        const int count = m_cards ? static_cast<int>(m_cards->count()) : 0;
        m_cardTimer = 0.8f + 0.02f * static_cast<float>(count - 1);
        show(_ccbMapImageNode, false);
        show(_ccbRarityIcon, false);
        show(_ccbRankIcon, false);
        show(_ccbButtonLeftNode, true);
        show(_ccbButtonRightNode, true);
        playSE("se_00016");
        m_phase = kPhaseWaitCard;
        break;
    }
    case kPhaseWaitCard:
        m_cardTimer -= dt;
        if (m_cardTimer <= 0.f) {
            m_phase = kPhaseCheckCard;
        }
        break;
    case kPhaseCheckCard: {
        auto* card = static_cast<CCBPvpGetCardIconObj*>(m_cards->objectAtIndex(m_cardIndex));
        if (card->getNewFlag()) {
            m_phase = kPhaseShowFirstGet;
        } else {
            ++m_cardIndex;
            m_phase = kPhaseAdvance;
        }
        break;
    }
    case kPhaseAdvance:
        m_phase = kPhaseOpenCard;
        break;
    case kPhaseShowFirstGet:
        registerTouches(true);
        setFirstGetScreen(true);
        ++m_cardIndex;
        playSE("se_00160");
        m_phase = kPhaseFirstGetUp;
        break;
    case kPhaseCloseFirstGet:
        registerTouches(false);
        m_phase = kPhaseAdvance;
        break;
    case kPhaseDone:
        if (m_noticeUp) {
            setTouchEnabled(false);
        } else {
            setButtonsEnabled(true);
        }
        break;
    default:
        break;
    }
}

void CCBScenePvpGachaResult::registerTouches(bool on)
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

bool CCBScenePvpGachaResult::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_phase == kPhaseFirstGetUp) {
        setFirstGetScreen(false);
        m_phase = kPhaseCloseFirstGet;
    }
    return false;
}

// ---- Timelines and presses ----

void CCBScenePvpGachaResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        if (!m_prizes.empty()) {
            m_phase = m_prizes.size() == 1 ? kPhaseSingle : kPhaseStart;
        }
        if (GachaResultDispInfo::getShowed()) {
            setButtonsEnabled(true);
        }
    } else if (timeline == "SceneIdle") {
        if (GachaResultDispInfo::getShowed()) {
            m_inputState = kInputReady;
            setButtonsEnabled(true);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBScenePvpGachaResult::pressedLeft(CCObject*, CCControlEvent)
{
    if (m_inputState != kInputReady) {
        return;
    }
    setTouchEnabled(false);
    playSE("se_00003");
    if (PvpGachaManager::getInstance() && PvpGachaManager::getInstance()->getIsEmptyBox()) {
        openResetNotice();
        return;
    }
    leave(kMenu);
}

void CCBScenePvpGachaResult::pressedRight(CCObject*, CCControlEvent)
{
    if (m_inputState != kInputReady) {
        return;
    }
    setTouchEnabled(false);
    playSE("se_00002");
    PvpGachaManager* gacha = PvpGachaManager::getInstance();
    if (gacha) {
        gacha->setRetryFlag(true);
    }
    if (gacha && gacha->getIsEmptyBox()) {
        openResetNotice();
        return;
    }
    leave(kMenu);
}

void CCBScenePvpGachaResult::keyBackClicked()
{
    if (m_phase == kPhaseFirstGetUp) {
        setFirstGetScreen(false);
        m_phase = kPhaseCloseFirstGet;
        return;
    }
    pressedBack(nullptr);
}

void CCBScenePvpGachaResult::pressedBack(CCObject*)
{
    if (m_inputState != kInputReady) {
        return;
    }
    leave(kMenu);
    playSE("se_00003");
}

void CCBScenePvpGachaResult::pressedFooterMenu(CCObject* target)
{
    if (m_inputState != kInputReady) {
        return;
    }
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    leave(file ? file : "");
}

void CCBScenePvpGachaResult::leave(const std::string& file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    setKeypadEnabled(false);
    setTouchEnabled(false);
    m_nextScene = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runTimeline("SceneOut");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

// ---- The box reset ----

void CCBScenePvpGachaResult::openResetNotice()
{
    dropDialog(m_notice);
    m_notice = DialogObj::dialogWithFrameNode(this, 1);
    m_notice->retain();
    m_notice->setDelegate(this);
    m_notice->setPosition(CCPoint(160.f, 240.f));
    m_notice->addItemTitleString(CCLocalizedString("CCBSCENEPVPGACHARESULT_1344_00_135", ""), "title");
    m_notice->addItemString(CCLocalizedString("CCBSCENEPVPGACHARESULT_1345_0_135", ""), 1, 0, ccWHITE, "info_1");
    DialogCustomBtnSeting ok[] = {{"OK", "reset_ok", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_notice->addItemButtonGroupSetings(ok, 1, "button");
    addChild(m_notice, 150);
    m_notice->open();
    setTouchEnabled(false);
    m_noticeUp = true;
    for (CCControlButton* button : {_ccbButtonLeft, _ccbButtonRight}) {
        if (button) {
            button->setEnabled(false);
        }
    }
}

void CCBScenePvpGachaResult::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name != "reset_ok") {
        return;
    }
    playSE("se_00002");
    if (m_notice && m_notice->isVisible() && m_notice->isOpen()) {
        m_notice->close();
    }
    picojson::object body = CCBScenePvpGachaMenu::boxRequestBody();
    httpRequest("pvp/gacha/exec_box_reset", &body, this,
                callfuncND_selector(CCBScenePvpGachaResult::onResetCompleted));
}

void CCBScenePvpGachaResult::onResetCompleted(CCNode*, void* response)
{
    closeConnectionDialog();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    PvpGachaManager* gacha = PvpGachaManager::getInstance();
    if (reply.getResultCode() != 1) {
        checkResponsePvpError(&reply);
        if (gacha) {
            gacha->setFirstUpdate(false);
        }
        return;
    }
    picojson::object summary;
    reply.getObject(summary, "summary");
    if (gacha) {
        gacha->setPvpGachaPoint(JsonRead::num(summary, "total_point"));
        gacha->setCanResetBox(JsonRead::num(summary, "can_reset"));
        gacha->parseGachaRewardData(JsonRead::object(summary, "gacha_content"));
    }
    leave(kMenu);
}
