#include "ccb/scene/debug/DebugBattleFigures.h"

#ifdef GAME_DEBUG_TOOLS

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterAnim.h"
#include "battle/SkillEffect.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterSkillData.h"
#include "engine/base/CCArray.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "map/BaseMapChara.h"

using namespace engine;

namespace debugtool {

namespace {

const char* const kEffectBase = "interface/effect/CCBEffectBase.ccbi";
const char* const kMonsterProbe = "interface/monster/CCB_MS_160000121.ccbi";
const char* const kSkillPrefix = "CCBEffect_skill_";

// The entry names of the folder holding the resolved file, in name order.
std::vector<std::string> folderOf(const char* file)
{
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(file);
    const size_t slash = path.rfind('/');
    std::vector<std::string> names;
    if (slash == std::string::npos) {
        return names;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path.substr(0, slash), error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The leading decimal number of the text, or 0.
int leadingNumber(const std::string& text)
{
    long long n = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            break;
        }
        n = std::min(n * 10 + (c - '0'), 2147483647LL);
    }
    return static_cast<int>(n);
}

struct MapFigure {
    int tag;
    int direction;
    bool walking;
    float dx, dy;
};
const MapFigure kMapFigures[] = {{2001, 6, false, -120, 10}, {2002, 2, false, -80, 10}, {2003, 4, false, -100, -30},
                                 {2004, 0, false, -100, 50}, {2005, 6, true, 80, 10},   {2006, 2, true, 120, 10},
                                 {2007, 4, true, 100, -30},  {2008, 0, true, 100, 50}};

std::vector<BattleCharacterAnim*> animationsOf(CCNode* figure)
{
    std::vector<BattleCharacterAnim*> out;
    if (figure && figure->getChildren()) {
        for (unsigned i = 0; i < figure->getChildren()->count(); ++i) {
            if (auto* anim = dynamic_cast<BattleCharacterAnim*>(figure->getChildren()->objectAtIndex(i))) {
                out.push_back(anim);
            }
        }
    }
    return out;
}

bool isConditionFile(const std::string& name)
{
    return name == "CCBEffect_condition_1001.ccbi" || name == "CCBEffect_condition_2001.ccbi" ||
           name == "CCBEffect_condition_2007.ccbi";
}

// The master skill a skill effect names, found by skill id or by effect id.
bool skillOf(int number, SkillLookup lookup, MasterSkillData* skill)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    if (lookup == SkillLookup::kBySkillId) {
        return master->getSkillData(number * 100 + 1, skill);
    }
    for (const auto& entry : master->getSkillDatas()) {
        if (master->getSkillData(std::atoi(entry.first.c_str()), skill) && skill->effect_id == number) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> effectFiles()
{
    std::vector<std::string> names = folderOf(kEffectBase);
    names.erase(std::remove(names.begin(), names.end(), "CCBEffectBase.ccbi"), names.end());
    return names;
}

int monsterIdOfFile(const std::string& name)
{
    if (name.size() < 7) {
        return 0;
    }
    std::string rest = name.substr(7);
    const size_t dot = rest.find(".ccbi");
    if (dot != std::string::npos) {
        rest.erase(dot);
    }
    // The whole rest must be a decimal number.
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return 0;
    }
    return leadingNumber(rest);
}

std::vector<int> monsterFiles()
{
    std::vector<int> ids;
    for (const std::string& name : folderOf(kMonsterProbe)) {
        if (int id = monsterIdOfFile(name)) {
            ids.push_back(id);
        }
    }
    return ids;
}

int skillNumberOfFile(const std::string& name)
{
    if (name.rfind(kSkillPrefix, 0) != 0) {
        return 0;
    }
    const std::string rest = name.substr(std::char_traits<char>::length(kSkillPrefix));
    return rest.size() >= 6 ? leadingNumber(rest) : 0;
}

void buildFigures(CCNode* scene, int monsterId)
{
    for (int tag = kBattleFigureTag; tag <= kBattleFigureTag + 8; ++tag) {
        if (CCNode* old = scene->getChildByTag(tag)) {
            old->removeFromParentAndCleanup(true);
        }
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCPoint centre(win.width * 0.5f, win.height * 0.67f);
    BattleCharacter* figure = BattleCharacter::create();
    figure->initialize(monsterId, 1, false, false, false, 0, 0.f, 0.f, 0, 0);
    figure->setPosition(centre);
    scene->addChild(figure, 1, kBattleFigureTag);
    for (const MapFigure& f : kMapFigures) {
        BaseMapChara* chara = BaseMapChara::create();
        chara->initialize(monsterId, X_Y_SCALE{0.f, 0.f, 1.f});
        chara->setNowPattern(f.direction);
        chara->turnTo(f.direction);
        chara->setMotionState(f.walking ? 3 : 1);
        chara->setPosition(CCPoint(centre.x + f.dx, centre.y + f.dy));
        chara->scheduleUpdate();
        scene->addChild(chara, 1, f.tag);
    }
}

void showEffect(CCNode* scene, const std::string& name, SkillLookup lookup, bool resistanceSceneIn, bool skillAsEffect)
{
    if (CCNode* old = scene->getChildByTag(kEffectTag)) {
        old->removeFromParentAndCleanup(true);
    }
    CCNode* figure = scene->getChildByTag(kBattleFigureTag);
    const CCPoint at = figure ? figure->getPosition() : CCPointZero;
    std::vector<BattleCharacterAnim*> anims = animationsOf(figure);
    const int skillNumber = skillNumberOfFile(name);
    for (BattleCharacterAnim* anim : anims) {
        if (skillNumber > 0 && !skillAsEffect) {
            MasterSkillData skill;
            if (!skillOf(skillNumber, lookup, &skill)) {
                continue;
            }
            SkillEffect* effect = SkillEffect::create();
            effect->execMotion(skill.effect_id, skill.sound, nullptr);
            const CCPoint offset = anim->getEffectPosition(static_cast<int>(skill.effect_position));
            effect->setPosition(CCPoint(at.x + offset.x, at.y + offset.y));
            scene->addChild(effect, 1, kEffectTag);
            continue;
        }
        CCNode* effect = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(("interface/effect/" + name).c_str());
        if (!effect) {
            continue;
        }
        int kind = isConditionFile(name) ? 1 : 0;
        if (skillNumber > 0) {
            MasterSkillData skill;
            kind = skillOf(skillNumber, lookup, &skill) ? static_cast<int>(skill.effect_position) : 0;
        }
        const CCPoint offset = kind ? anim->getEffectPosition(kind) : anim->getEffectPosition();
        effect->setPosition(CCPoint(at.x + offset.x, at.y + offset.y));
        scene->addChild(effect, 1, kEffectTag);
        if (auto* timelines = dynamic_cast<CCBAnimationManager*>(effect->getUserObject())) {
            const bool sceneIn = resistanceSceneIn && name.find("resistance") != std::string::npos;
            timelines->runAnimationsForSequenceNamed(sceneIn ? "SceneIn" : "Default Timeline");
        }
    }
}

void purgeCaches()
{
    CCDirector::sharedDirector()->purgeCachedData();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
}

} // namespace debugtool

#endif
