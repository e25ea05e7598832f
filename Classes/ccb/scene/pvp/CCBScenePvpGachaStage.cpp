#include "ccb/scene/pvp/CCBScenePvpGachaStage.h"

#include <cstring>
#include <vector>

#include "battle/pvp/PvpGachaManager.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "data/GachaResultDispInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

constexpr int kHandleFrames = 8;
constexpr int kFullPull = 7;
constexpr float kPullBand = 20.f;
constexpr float kSpringStep = 0.03f;
constexpr int kCapsulePictureTag = 100;
constexpr int kRewardGold = 1;
constexpr int kRewardFriendPoint = 2;
constexpr int kRewardGem = 3;
constexpr int kRewardGemPaid = 6;
constexpr int kRewardMap = 7;

const char* const kCapsules[] = {
    "images/layout/pvpGacha_ball_m_01_rainbow.png", "images/layout/pvpGacha_ball_m_01_gold.png",
    "images/layout/pvpGacha_ball_m_01_silver.png",  "images/layout/pvpGacha_ball_m_01_copper.png",
    "images/layout/pvpGacha_ball_m_01_purple.png",  "images/layout/pvpGacha_ball_m_01_blue.png",
    "images/layout/pvpGacha_ball_m_01_white.png",
};

const char* const kReveals[] = {"result_s", "result_1", "result_2", "result_3", "result_4", "result_5", "result_6"};

bool startsWith(const std::string& text, const char* prefix) { return text.compare(0, std::strlen(prefix), prefix) == 0; }

std::vector<PvpGachaResultRewardData> drawnPrizes()
{
    const PvpGachaManager* gacha = PvpGachaManager::getInstance();
    return gacha ? gacha->getResultRewardData() : std::vector<PvpGachaResultRewardData>();
}

} // namespace

CCBScenePvpGachaStage::~CCBScenePvpGachaStage() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePvpGachaStage::boundMembers()
{
    return {
        boundMember("_ccbFingerNode", _ccbFingerNode),
        boundMember("_ccbArrowNode", _ccbArrowNode),
        boundMember("_ccbBallNode", _ccbBallNode),
        boundMember("_ccbHandleNode", _ccbHandleNode),
        boundMember("m_ccbMonster", m_ccbMonster),
        boundMember("m_ccbMap", m_ccbMap),
        boundMember("m_ccbCircleWhite", m_ccbCircleWhite),
    };
}

bool CCBScenePvpGachaStage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CallFuncN CCBScenePvpGachaStage::onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName)
{
    struct Callback {
        const char* name;
        SEL_CallFuncN selector;
    };
    static const Callback kCallbacks[] = {
        {"keepHandle:", callfuncN_selector(CCBScenePvpGachaStage::keepHandle)},
        {"playse_bound", callfuncN_selector(CCBScenePvpGachaStage::playseBound)},
        {"playse_gara", callfuncN_selector(CCBScenePvpGachaStage::playseGara)},
        {"playse_guru", callfuncN_selector(CCBScenePvpGachaStage::playseGuru)},
        {"playse_hikari", callfuncN_selector(CCBScenePvpGachaStage::playseHikari)},
    };
    if (pTarget == this) {
        for (const Callback& callback : kCallbacks) {
            if (std::strcmp(pSelectorName, callback.name) == 0) {
                return callback.selector;
            }
        }
    }
    return CCBSceneLayer::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

const char* CCBScenePvpGachaStage::capsulePicture(int prizeOrder)
{
    return prizeOrder >= 0 && prizeOrder < 6 ? kCapsules[prizeOrder] : kCapsules[6];
}

int CCBScenePvpGachaStage::stepOfPull(float d)
{
    const int step = static_cast<int>(d / kPullBand);
    return step < 0 ? 0 : step > kFullPull ? kFullPull : step;
}

void CCBScenePvpGachaStage::onEnter()
{
    CCBSceneLayer::onEnter();
    m_handleState = 0;
    m_handleStep = 0;
    m_springTimer = 0.f;
    setAnimationManager(getUserObject(), this);
    const std::vector<PvpGachaResultRewardData> prizes = drawnPrizes();
    for (size_t i = 0; i < prizes.size() && _ccbBallNode; ++i) {
        CCNode* capsule = _ccbBallNode->getChildByTag(static_cast<int>(i) + 1);
        auto* picture = capsule ? dynamic_cast<CCSprite*>(capsule->getChildByTag(kCapsulePictureTag)) : nullptr;
        if (picture) {
            iconpictures::setWholePicture(picture, capsulePicture(prizes[i].prize_order));
        }
    }
    if (prizes.size() == 1) {
        setSinglePrize();
    }
    GachaResultDispInfo::setShowed(false);
    CriManager::sharedCriManager()->playADXBGM("bg_0021", true, 1.0f);
}

void CCBScenePvpGachaStage::setSinglePrize()
{
    const PvpGachaResultRewardData prize = drawnPrizes().front();
    auto show = [](CCNode* node, bool shown) {
        if (node) {
            node->setVisible(shown);
        }
    };
    if (prize.type == kRewardMap) {
        MasterExtraQuestData map;
        KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(prize.id, &map);
        const char* frame = map.rarity >= 6 && map.rarity <= 8   ? "images/layout/magicmap_1.png"
                            : map.rarity >= 3 && map.rarity <= 5 ? "images/layout/magicmap_2.png"
                                                                 : "images/layout/magicmap_3.png";
        if (m_ccbMap) {
            iconpictures::setWholePicture(m_ccbMap, frame);
        }
        if (m_ccbMonster) {
            iconpictures::setWholePicture(
                m_ccbMonster, iconpictures::format("images/layout/magicmap_monster/magicmap_monster_%d.png",
                                                   map.monster_id));
        }
        show(m_ccbMap, true);
        show(m_ccbMonster, true);
        show(m_ccbCircleWhite, true);
        return;
    }
    const char* picture = prize.type == kRewardGold           ? "images/layout/icon_open_900504.png"
                          : prize.type == kRewardFriendPoint  ? "images/layout/icon_open_803001.png"
                          : prize.type == kRewardGem || prize.type == kRewardGemPaid ? "images/layout/icon_login_gem.png"
                                                                                     : nullptr;
    // A prize of another kind has no picture of its own.
    if (picture && m_ccbMap) {
        iconpictures::setWholePicture(m_ccbMap, picture);
    }
    show(m_ccbMap, picture != nullptr);
    show(m_ccbMonster, false);
    show(m_ccbCircleWhite, false);
}

void CCBScenePvpGachaStage::onExit()
{
    CriManager::sharedCriManager()->stopADXBGM(0.f);
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    unscheduleUpdate();
    CCBSceneLayer::onExit();
}

void CCBScenePvpGachaStage::showHandleFrame()
{
    for (int frame = 1; _ccbHandleNode && frame <= kHandleFrames; ++frame) {
        if (CCNode* node = _ccbHandleNode->getChildByTag(frame)) {
            node->setVisible(frame == m_handleStep + 1);
        }
    }
}

void CCBScenePvpGachaStage::showHints(bool shown)
{
    for (CCNode* hint : {_ccbArrowNode, _ccbFingerNode}) {
        if (hint) {
            hint->setVisible(shown);
        }
    }
}

void CCBScenePvpGachaStage::keepHandle(CCNode*)
{
    for (int frame = 1; _ccbHandleNode && frame <= kHandleFrames; ++frame) {
        if (auto* node = dynamic_cast<CCRGBAProtocol*>(_ccbHandleNode->getChildByTag(frame))) {
            node->setOpacity(255);
        }
    }
    showHandleFrame();
}

void CCBScenePvpGachaStage::playseBound(CCNode*) { playSE("se_00176"); }
void CCBScenePvpGachaStage::playseGara(CCNode*) { playSE("se_00175"); }
void CCBScenePvpGachaStage::playseGuru(CCNode*) { playSE("se_00127"); }
void CCBScenePvpGachaStage::playseHikari(CCNode*) { playSE("se_00119"); }
void CCBScenePvpGachaStage::playSpin(float) { playSE("se_00126"); }
void CCBScenePvpGachaStage::playRoll(float) { playSE("se_00127"); }

bool CCBScenePvpGachaStage::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    m_touchStart = convertTouchToNodeSpace(touch);
    m_touchNow = m_touchStart;
    showHints(false);
    return true;
}

void CCBScenePvpGachaStage::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (m_handleState != 1 || m_springing) {
        return;
    }
    m_dragging = true;
    m_touchNow = convertTouchToNodeSpace(touch);
    const float d = m_touchStart.y - m_touchNow.y;
    if (d < 0.f) {
        return;
    }
    showHints(false);
    m_handleStep = stepOfPull(d);
    showHandleFrame();
}

void CCBScenePvpGachaStage::update(float dt)
{
    if (m_handleState != 1 || m_dragging) {
        return;
    }
    if (m_handleStep == 0) {
        m_springing = false;
        m_springTimer = 0.f;
        return;
    }
    m_springing = true;
    m_springTimer += dt;
    if (m_springTimer > kSpringStep) {
        m_springTimer = 0.f;
        if (m_handleStep >= 1 && m_handleStep <= 6) {
            --m_handleStep;
            showHandleFrame();
        }
    }
}

void CCBScenePvpGachaStage::ccTouchEnded(CCTouch*, CCEvent*)
{
    if (m_leaving) {
        return;
    }
    const char* running = getAnimationManager() ? getAnimationManager()->getRunningSequenceName() : nullptr;
    const std::string timeline = running ? running : "";
    if (timeline == "intro") {
        return;
    }
    if (timeline == "idle") {
        if (m_handleStep < kFullPull) {
            showHints(true);
            m_dragging = false;
            return;
        }
        m_handleState = 2;
        playSE("se_00001");
        showHints(false);
        const size_t count = drawnPrizes().size();
        const int n = count >= 1 && count <= 10 ? static_cast<int>(count) : 1;
        runTimeline(DataTextFormat::format("second_half_%02d", {int64_t{n}}).c_str());
        scheduleOnce(schedule_selector(CCBScenePvpGachaStage::playSpin), 0.f);
        scheduleOnce(schedule_selector(CCBScenePvpGachaStage::playRoll), 1.0f);
        return;
    }
    // Touching while the capsules fall or the prize shows skips to the result.
    openResult();
    m_leaving = true;
}

void CCBScenePvpGachaStage::openResult()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(kResult, nullptr, nullptr);
}

void CCBScenePvpGachaStage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "intro") {
        if (!m_touchRegistered) {
            CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
            m_touchRegistered = true;
        }
        m_handleState = 1;
        m_handleStep = 0;
        showHandleFrame();
        scheduleUpdate();
        return;
    }
    if (m_leaving) {
        return;
    }
    if (timeline == "second_half_01") {
        const std::vector<PvpGachaResultRewardData> prizes = drawnPrizes();
        if (prizes.empty()) {
            // Nothing to reveal: the result follows at once.
            openResult();
            return;
        }
        const int order = prizes.front().prize_order;
        runTimeline(order >= 0 && order <= 5 ? kReveals[order] : kReveals[6]);
        return;
    }
    if (startsWith(timeline, "second_half_") || startsWith(timeline, "result_")) {
        openResult();
    }
}
