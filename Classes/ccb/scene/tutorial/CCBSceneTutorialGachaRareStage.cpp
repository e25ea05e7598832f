#include "ccb/scene/tutorial/CCBSceneTutorialGachaRareStage.h"

#include "ccb/scene/tutorial/TutorialRequestLog.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "data/GachaResultData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kResultScene = "CCBSceneTutorialGachaRareResult.ccbi";
const char* const kMonsterPicture = "images/layout/magicmap_monster/magicmap_monster_%d.png";
constexpr int kGachaAtResult = 30;

bool isSilver(int rarity) { return rarity >= 3 && rarity <= 5; }

bool isRankTimeline(const std::string& name)
{
    for (const char* rank : {"result_D", "result_C", "result_B", "result_A", "result_S", "result_SS"}) {
        if (name == rank) {
            return true;
        }
    }
    return false;
}

} // namespace

CCBSceneTutorialGachaRareStage::~CCBSceneTutorialGachaRareStage() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTutorialGachaRareStage::boundMembers()
{
    return {
        boundMember("_ccbMap", _ccbMap),
        boundMember("_ccbMonster", _ccbMonster),
    };
}

bool CCBSceneTutorialGachaRareStage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                               CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

const char* CCBSceneTutorialGachaRareStage::revealTimeline(int rarity)
{
    return isSilver(rarity) ? "second_half_silver" : "second_half_gold";
}

const char* CCBSceneTutorialGachaRareStage::rankTimeline(int rarity)
{
    static const char* const kRanks[] = {"result_D", "result_C", "result_B", "result_A", "result_S", "result_SS"};
    return rarity >= 3 && rarity <= 8 ? kRanks[rarity - 3] : "result_C";
}

void CCBSceneTutorialGachaRareStage::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0021", true, 1.f);
    setAnimationManager(getUserObject(), this);
    for (const GachaMapData& map : GachaResultData::mapDataList) {
        MasterExtraQuestData master;
        KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(map.serialid, &master);
        m_rarity = master.rarity;
        if (_ccbMap) {
            iconpictures::setWholePicture(_ccbMap, isSilver(master.rarity) ? "images/layout/magicmap_2.png"
                                                                           : "images/layout/magicmap_1.png");
        }
        if (_ccbMonster) {
            iconpictures::setWholePicture(_ccbMonster, iconpictures::format(kMonsterPicture, master.monster_id));
        }
    }
    scheduleOnce(schedule_selector(CCBSceneTutorialGachaRareStage::puffletCutInSound), 1.f);
    tutorial_log::storeFirstGachaState(kGachaAtResult);
}

void CCBSceneTutorialGachaRareStage::onExit()
{
    CriManager::sharedCriManager()->stopADXBGM(1.f);
    if (m_listening) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_listening = false;
    }
    CCBSceneLayer::onExit();
}

bool CCBSceneTutorialGachaRareStage::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void CCBSceneTutorialGachaRareStage::ccTouchEnded(CCTouch*, CCEvent*)
{
    if (!timelineRunning("idle")) {
        return;
    }
    playSE("se_00001");
    runTimeline(revealTimeline(m_rarity));
    scheduleOnce(schedule_selector(CCBSceneTutorialGachaRareStage::mapCutInSound), 0.f);
    scheduleOnce(schedule_selector(CCBSceneTutorialGachaRareStage::mapMoveSound), 1.f);
}

void CCBSceneTutorialGachaRareStage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "intro") {
        if (!m_listening) {
            CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
            m_listening = true;
        }
    } else if (timeline == "second_half_gold" || timeline == "second_half_silver") {
        if (CCBAnimationManager* timelines = getAnimationManager()) {
            Log::writef(LogLevel::Info, "gacha", "tutorial staging %s for rarity %d", rankTimeline(m_rarity),
                        m_rarity);
            timelines->runAnimationsForSequenceNamed(rankTimeline(m_rarity));
        }
        playSE("se_00119");
    } else if (isRankTimeline(timeline) && !m_leaving) {
        m_leaving = true;
        CCBSceneManager::sharedCCBSceneManager()->openScene(kResultScene, nullptr, nullptr);
    }
}

void CCBSceneTutorialGachaRareStage::mapMoveSound(float) { CriManager::sharedCriManager()->playADXSE("se_00127", false); }
void CCBSceneTutorialGachaRareStage::mapCutInSound(float) { CriManager::sharedCriManager()->playADXSE("se_00126", false); }
void CCBSceneTutorialGachaRareStage::puffletCutInSound(float)
{
    CriManager::sharedCriManager()->playADXSE("se_00118", false);
}
