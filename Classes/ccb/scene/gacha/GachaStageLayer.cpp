#include "ccb/scene/gacha/GachaStageLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "data/GachaResultData.h"
#include "data/GachaResultDispInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kResultScene = "CCBSceneGachaFriendResult.ccbi";
const char* const kGold = "images/layout/map_gold.png";
const char* const kSilver = "images/layout/map_silver.png";
const char* const kMonsterPicture = "images/layout/magicmap_monster/magicmap_monster_%d.png";
constexpr int kMaxMaps = 10;

struct NamedSprite {
    const char* name;
    CCSprite* GachaStageLayer::*member;
};

bool isResultTimeline(const std::string& name, bool friendStage)
{
    static const char* const kGem[] = {"result_SS", "result_S", "result_A", "result_B", "result_C", "result_D"};
    // The friend-point "S" and "SS" results wait for a tap.
    static const char* const kFriend[] = {"result_F", "result_E", "result_D", "result_C", "result_B", "result_A"};
    for (const char* result : friendStage ? kFriend : kGem) {
        if (name == result) {
            return true;
        }
    }
    return false;
}

bool masterOf(const GachaMapData& map, MasterExtraQuestData* master)
{
    return KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(map.serialid, master);
}

} // namespace

GachaStageLayer::~GachaStageLayer()
{
    releaseBoundMembers(boundMembers());
}

BoundMembers GachaStageLayer::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbMapNode", _ccbMapNode),
        boundMember("_ccbMonster", _ccbMonster),
        boundMember("_ccbMapBack01", _ccbMapBack01),
        boundMember("_ccbMapForward01", _ccbMapForward01),
        boundMember("_ccbMapBack02", _ccbMapBack02),
        boundMember("_ccbMapForward02", _ccbMapForward02),
    };
    // Only the gem stage binds its gold and silver layers.
    if (!m_style.friendStage) {
        for (const BoundMember& member :
             {boundMember("_ccbMapBackGold", _ccbMapBackGold), boundMember("_ccbMapBackSilver", _ccbMapBackSilver),
              boundMember("_ccbMapForwardGold", _ccbMapForwardGold),
              boundMember("_ccbMapForwardSilver", _ccbMapForwardSilver)}) {
            table.push_back(member);
        }
    }
    return table;
}

bool GachaStageLayer::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCSprite* GachaStageLayer::face(const char* member) const
{
    static const NamedSprite kFaces[] = {
        {"_ccbMonster", &GachaStageLayer::_ccbMonster},
        {"_ccbMapBack01", &GachaStageLayer::_ccbMapBack01},
        {"_ccbMapForward01", &GachaStageLayer::_ccbMapForward01},
        {"_ccbMapBack02", &GachaStageLayer::_ccbMapBack02},
        {"_ccbMapForward02", &GachaStageLayer::_ccbMapForward02},
        {"_ccbMapBackGold", &GachaStageLayer::_ccbMapBackGold},
        {"_ccbMapBackSilver", &GachaStageLayer::_ccbMapBackSilver},
        {"_ccbMapForwardGold", &GachaStageLayer::_ccbMapForwardGold},
        {"_ccbMapForwardSilver", &GachaStageLayer::_ccbMapForwardSilver},
    };
    for (const NamedSprite& entry : kFaces) {
        if (std::strcmp(entry.name, member) == 0) {
            return this->*entry.member;
        }
    }
    return nullptr;
}

void GachaStageLayer::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager* sound = CriManager::sharedCriManager();
    if (!m_style.friendStage) {
        sound->playADXBGM("bg_0021", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    dressMaps();
    if (m_style.friendStage) {
        sound->playADXBGM("bg_0021", true, 1.f);
    }
    GachaResultDispInfo::setShowed(false);
    scheduleOnce(schedule_selector(GachaStageLayer::puffletCutInSound), 1.f);
}

std::string GachaStageLayer::mapPicture(int rarity) const
{
    if (rarity > 5) {
        return kGold;
    }
    if (!m_style.friendStage || rarity >= 3) {
        return kSilver;
    }
    return "";
}

void GachaStageLayer::dress(CCSprite* sprite, const std::string& picture) const
{
    if (sprite && !picture.empty()) {
        iconpictures::setWholePicture(sprite, picture);
    }
}

bool GachaStageLayer::firstMap(MasterExtraQuestData* master) const
{
    return !GachaResultData::mapDataList.empty() && masterOf(GachaResultData::mapDataList.front(), master);
}

void GachaStageLayer::dressMaps()
{
    const std::vector<GachaMapData>& maps = GachaResultData::mapDataList;
    const int count = GachaResultData::count;
    // A short reply dresses the maps it holds.
    const int shown = std::min<int>(std::max(count, 0), static_cast<int>(maps.size()));
    MasterExtraQuestData master;
    if (count == 1) {
        if (shown < 1 || !masterOf(maps[0], &master)) {
            return;
        }
        dress(_ccbMonster, iconpictures::format(kMonsterPicture, master.monster_id));
        const std::string picture = mapPicture(master.rarity);
        if (m_style.friendStage) {
            for (CCSprite* sprite : {_ccbMapForward01, _ccbMapBack01, _ccbMapForward02, _ccbMapBack02}) {
                dress(sprite, picture);
            }
        } else {
            for (CCSprite* sprite : {_ccbMapBackGold, _ccbMapBackSilver, _ccbMapForwardGold, _ccbMapForwardSilver}) {
                dress(sprite, picture);
            }
        }
        return;
    }
    if (count == 2) {
        for (int i = 0; i < shown; ++i) {
            if (masterOf(maps[i], &master)) {
                const std::string picture = mapPicture(master.rarity);
                dress(i == 0 ? _ccbMapBack01 : _ccbMapBack02, picture);
                dress(i == 0 ? _ccbMapForward01 : _ccbMapForward02, picture);
            }
        }
        return;
    }
    for (int i = 0; i < std::min(shown, kMaxMaps); ++i) {
        if (!masterOf(maps[i], &master)) {
            continue;
        }
        const std::string picture = mapPicture(master.rarity);
        if (i > 0) {
            // A scene file without the tagged child shows one map fewer.
            CCNode* child = _ccbMapNode ? _ccbMapNode->getChildByTag(i) : nullptr;
            dress(dynamic_cast<CCSprite*>(child), picture);
        } else if (m_style.friendStage) {
            dress(_ccbMapBack02, picture);
            dress(_ccbMapForward01, picture);
        } else {
            for (CCSprite* sprite : {_ccbMapBackGold, _ccbMapBackSilver, _ccbMapForwardGold, _ccbMapForwardSilver}) {
                dress(sprite, picture);
            }
        }
    }
}

std::string GachaStageLayer::resultTimeline(int rarity) const
{
    static const char* const kGem[] = {"result_C", "result_C", "result_C", "result_D", "result_C",
                                       "result_B", "result_A", "result_S", "result_SS"};
    static const char* const kFriend[] = {"result_C", "result_F", "result_E", "result_D", "result_C",
                                          "result_B", "result_A", "result_S", "result_SS"};
    if (rarity < 1 || rarity > 8) {
        return "result_C";
    }
    return (m_style.friendStage ? kFriend : kGem)[rarity];
}

std::string GachaStageLayer::secondHalf(int count) const
{
    if (count < 2 || count > kMaxMaps) {
        return m_style.secondHalfOne;
    }
    char name[32];
    std::snprintf(name, sizeof name, m_style.secondHalfFormat, count);
    return name;
}

void GachaStageLayer::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "intro") {
        if (!m_listening) {
            CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
            m_listening = true;
        }
        return;
    }
    if (timeline == m_style.secondHalfOne) {
        MasterExtraQuestData master;
        const int rarity = firstMap(&master) ? master.rarity : 0;
        if (CCBAnimationManager* timelines = getAnimationManager()) {
            const std::string result = resultTimeline(rarity);
            Log::writef(LogLevel::Info, "gacha", "staging %s for rarity %d", result.c_str(), rarity);
            timelines->runAnimationsForSequenceNamed(result.c_str());
        }
        return;
    }
    bool secondHalfOfMany = false;
    for (int count = 2; count <= kMaxMaps; ++count) {
        secondHalfOfMany = secondHalfOfMany || timeline == secondHalf(count);
    }
    if ((secondHalfOfMany || isResultTimeline(timeline, m_style.friendStage)) && !m_leaving) {
        openResult();
    }
}

void GachaStageLayer::openResult()
{
    m_leaving = true;
    Log::writef(LogLevel::Info, "gacha", "staging done");
    CCBSceneManager::sharedCCBSceneManager()->openScene(kResultScene, nullptr, nullptr);
}

bool GachaStageLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void GachaStageLayer::ccTouchEnded(CCTouch*, CCEvent*)
{
    CCBAnimationManager* timelines = getAnimationManager();
    if (m_leaving || !timelines) {
        return;
    }
    const char* running = timelines->getRunningSequenceName();
    const std::string timeline = running ? running : "";
    if (timeline == "intro") {
        return;
    }
    if (timeline == "idle") {
        playSE("se_00001");
        const std::string half = secondHalf(GachaResultData::count);
        Log::writef(LogLevel::Info, "gacha", "staging %s", half.c_str());
        timelines->runAnimationsForSequenceNamed(half.c_str());
        scheduleOnce(schedule_selector(GachaStageLayer::mapCutInSound), 0.f);
        scheduleOnce(schedule_selector(GachaStageLayer::mapMoveSound), 1.f);
        return;
    }
    openResult();
}

void GachaStageLayer::puffletCutInSound(float) { CriManager::sharedCriManager()->playADXSE("se_00118", false); }
void GachaStageLayer::mapCutInSound(float) { CriManager::sharedCriManager()->playADXSE("se_00126", false); }
void GachaStageLayer::mapMoveSound(float) { CriManager::sharedCriManager()->playADXSE("se_00127", false); }

void GachaStageLayer::onExit()
{
    CriManager::sharedCriManager()->stopADXBGM(1.f);
    if (m_listening) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_listening = false;
    }
    CCBSceneLayer::onExit();
}
