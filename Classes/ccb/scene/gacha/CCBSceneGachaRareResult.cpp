#include "ccb/scene/gacha/CCBSceneGachaRareResult.h"

#include "ccb/scene/gacha/CCBSceneGachaFriendResult.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/QuorvathCommon.h"
#include "data/GachaResultData.h"
#include "data/GachaResultDispInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kSelf = "CCBSceneGachaRareResult.ccbi";
const char* const kJingle = "me_0015";
const char* const kMonsterPicture = "images/layout/magicmap_monster/magicmap_monster_%d.png";
constexpr int kGachaRareResultFooterTab = 3;
constexpr int kGachaRareResultCaptionIcon = 28;
constexpr int kTypeBox = 3;

const char* mapPicture(int rarity)
{
    if (rarity == 1 || rarity == 2) {
        return "images/layout/magicmap_3.png";
    }
    if (rarity >= 3 && rarity <= 5) {
        return "images/layout/magicmap_2.png";
    }
    return "images/layout/magicmap_1.png";
}

void moveUp(CCNode* node, float by)
{
    if (node) {
        node->setPositionY(node->getPositionY() + by);
    }
}

} // namespace

CCBSceneGachaRareResult::~CCBSceneGachaRareResult() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneGachaRareResult::boundMembers()
{
    return {
        boundMember("_ccbCount", _ccbCount),
        boundMember("_ccbGetMapDetail", _ccbGetMapDetail),
        boundMember("_ccbFrame", _ccbFrame),
        boundMember("_ccbMonster", _ccbMonster),
        boundMember("_ccbRarityIcon", _ccbRarityIcon),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbButtonClear", _ccbButtonClear),
        boundMember("_ccbButtonRight", _ccbButtonRight),
        boundMember("_ccbBackLayer", _ccbBackLayer),
    };
}

bool CCBSceneGachaRareResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneGachaFriendResult::bindAnswerLabels(this, pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneGachaRareResult::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLeft:", CCBSceneGachaRareResult::pressedLeft);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneGachaRareResult::pressedLeft);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRight:", CCBSceneGachaRareResult::pressedRight);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry ----

void CCBSceneGachaRareResult::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneGachaRareResult::pressedFooterMenu));
        _ccbFooter->setAnimation(kGachaRareResultFooterTab);
    }
    for (const GachaMapData& map : GachaResultData::mapDataList) {
        showMap(map.serialid);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_68_0", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneGachaRareResult::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionIcon(kGachaRareResultCaptionIcon);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (height == 480.f) {
        moveUp(_ccbFrame, 70.f);
        moveUp(_ccbMonster, 70.f);
    } else if (height == 512.f) {
        moveUp(_ccbFrame, 50.f);
        moveUp(_ccbMonster, 50.f);
    }
}

void CCBSceneGachaRareResult::showMap(int serialId)
{
    MasterExtraQuestData record;
    KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(serialId, &record);
    if (_ccbGetMapDetail) {
        _ccbGetMapDetail->setString(record.name.c_str());
    }
    if (_ccbFrame) {
        iconpictures::setWholePicture(_ccbFrame, mapPicture(record.rarity));
    }
    if (_ccbMonster) {
        iconpictures::setWholePicture(_ccbMonster, iconpictures::format(kMonsterPicture, record.monster_id));
    }
    if (_ccbRarityIcon) {
        const float nameX = _ccbGetMapDetail ? _ccbGetMapDetail->getPositionX() : 0.f;
        const float nameWidth = _ccbGetMapDetail ? _ccbGetMapDetail->getContentSize().width : 0.f;
        _ccbRarityIcon->setPositionX(nameX - nameWidth * 0.5f - 5.f);
        iconpictures::setWholePicture(_ccbRarityIcon, QuorvathCommon::getRarityIconFileName(record.rarity));
    }
    if (_ccbCount) {
        const int owned = KvSaveDataManager::sharedSaveDataManager()->getExtraQuestDataNumBySerialId(serialId);
        _ccbCount->setString(DataTextFormat::format(CCLocalizedString("CCBSCENEGACHARARERESULT_167_0", ""),
                                                    {DataTextFormat::Arg{int64_t{owned}}})
                                 .c_str());
    }
    if (GachaResultDispInfo::getShowed()) {
        setButtonEnable(true);
        return;
    }
    CriManager* sound = CriManager::sharedCriManager();
    sound->playADXME(kJingle, true, 0.2f);
    m_inputState = kInputJingle;
    m_jingleWait = static_cast<float>(sound->getMELength(kJingle) + 200 + 100) / 1000.f;
    unschedule(schedule_selector(CCBSceneGachaRareResult::soundCheck));
    scheduleOnce(schedule_selector(CCBSceneGachaRareResult::soundCheck), m_jingleWait);
    setButtonEnable(false);
}

void CCBSceneGachaRareResult::soundCheck(float)
{
    CriManager* sound = CriManager::sharedCriManager();
    sound->forceStopADXME();
    m_inputState = kInputReady;
    sound->playADXBGM("bg_0023", true, 1.f);
    setButtonEnable(true);
}

void CCBSceneGachaRareResult::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneGachaRareResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (GachaResultDispInfo::getShowed()) {
            // Back from the helper scene: no jingle to wait for.
            m_inputState = kInputReady;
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

// ---- Buttons ----

void CCBSceneGachaRareResult::setButtonEnable(bool enabled)
{
    for (CCControlButton* button : {_ccbButtonClear, _ccbButtonRight}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
        _ccbFooter->setAnimation(enabled ? kGachaRareResultFooterTab : -1);
    }
    if (enabled && _ccbBackLayer) {
        _ccbBackLayer->setOpacity(0);
    }
}

void CCBSceneGachaRareResult::pressedLeft(CCObject*, CCControlEvent)
{
    if (m_inputState != kInputReady || m_sceneOut) {
        return;
    }
    playSE("se_00003");
    if (GachaResultData::type == kTypeBox) {
        GachaResultData::clear();
        setSeneOut("CCBSceneGachaBox.ccbi");
    } else {
        setSeneOut("CCBSceneGachaRareWarrior.ccbi");
    }
}

void CCBSceneGachaRareResult::pressedRight(CCObject*, CCControlEvent)
{
    if (m_inputState != kInputReady || m_sceneOut) {
        return;
    }
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(false);
    }
    setTouchEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    playSE("se_00002");
    CCBSceneGachaFriendResult::preparePlayNow(kSelf);
    setSeneOut("CCBSceneQuestFriendsHelp.ccbi");
}

void CCBSceneGachaRareResult::pressedFooterMenu(CCObject* target)
{
    if (m_inputState == kInputReady && target) {
        // The footer posts the file name as a plain character string.
        setSeneOut(reinterpret_cast<const char*>(target));
    }
}

// ---- Leaving ----

void CCBSceneGachaRareResult::setSeneOut(const char* file)
{
    if (m_sceneOut || !file) {
        return;
    }
    m_sceneOut = true;
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runSceneOut(m_nextSceneName, _ccbCaption);
}
