#include "ccb/effect/Effect.h"

#include <cstdio>
#include <string>

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/particles/CCParticleSystemQuad.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

using Table = std::vector<EffectStatus>;

EffectStatus step(int kind, const std::string& file, float delay = 0.f, int placement = EffectStatus::kNotMoved,
                  const char* key = "ID_001")
{
    EffectStatus s;
    s.kind = kind;
    s.file = file;
    s.delay = delay;
    s.placement = placement;
    s.key = key;
    return s;
}

EffectStatus picture(const std::string& file) { return step(EffectStatus::kPicture, file); }

EffectStatus particle(const std::string& file, float delay = 0.f, int placement = EffectStatus::kNotMoved,
                      const char* key = "ID_001")
{
    return step(EffectStatus::kParticle, file, delay, placement, key);
}

EffectStatus scene(const std::string& file, float delay = 0.f, int placement = EffectStatus::kNotMoved,
                   const char* key = "ID_001")
{
    return step(EffectStatus::kSceneFile, file, delay, placement, key);
}

std::string numbered(const char* format, int n)
{
    char text[96];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// The tables by effect type, set up when the library loads.
std::vector<Table> buildTables()
{
    const char* const attack = "images/effect/attackPT.png";
    const int at2 = EffectStatus::kAtSecondPoint;
    const int at3 = EffectStatus::kAtThirdPoint;
    std::vector<Table> t = {
        {picture(attack)},                                               // 0 EffectTypePazToTrg
        {picture(attack)},                                               // 1 EffectTypeMonsToEne
        {picture(attack)},                                               // 2 EffectTypeEneToHpBar
        {particle("effect/fire00.plist", 0.f, at2),                      // 3 EffectHitFire
         particle("effect/fire01.plist", 0.5f, at2)},
        {particle("effect/water00.plist", 0.f, at2),                     // 4 EffectHitWater
         particle("effect/water01.plist", 0.5f, at3, "ID_002"),
         scene("effect/CCBEffectWater_01.plist", 0.5f, at3, "ID_003")},
        {particle("effect/tree00.plist", 0.f, at2),                      // 5 EffectHitTree
         scene("interface/effect/CCBEffectTree_01.ccbi", 0.2f, 2, "ID_002"),
         scene("interface/effect/CCBEffectTree_01.ccbi", 0.2f, 2, "ID_003")},
        {scene("interface/effect/CCBEffectLight_00.ccbi", 0.f, at3),     // 6 EffectHitLight
         particle("effect/light01.plist", 0.2f, at3, "ID_002")},
        {particle("effect/dark.plist", 0.f, at2)},                       // 7 EffectHitDark
        {particle("effect/cure_normal.plist")},                          // 8 EffectTyperecoveryNormal
        {particle("effect/cure_small.plist")},                           // 9 EffectTyperecoverySmall
        {particle("effect/cure_big.plist")},                             // 10 EffectTyperecoveryBig
        {particle("effect/puzzleclear.plist")},                          // 11 EffectTypeFireWorks
        {particle("effect/coin.plist")},                                 // 12 EffectTypeCoint
        {scene("interface/effect/CCBEffectTreasureBox.ccbi")},           // 13 EffectTypeTreasureBox
        {particle("effect/skillStart.plist")},                           // 14 EffectTypeSkillInvok
        {scene("interface/effect/CCBEffectChangeDrop_00.ccbi"),          // 15 EffectChangeDrop
         particle("effect/dropChange.plist", 0.f, EffectStatus::kNotMoved, "ID_002")},
        {particle("effect/cardPlusLight.plist")},                        // 16 EffectCardPlusLight
        {particle("effect/enemyMonsLight.plist")},                       // 17 EffectEnemyMonsLight
        {particle("effect/cutIn.plist", 1.86f)},                         // 18 EffectCutIn
        {particle("effect/linePopEff.plist")},                           // 19 EffectLinePop
        {particle("effect/LuckyStar.plist")},                            // 20 EffectLuckyStar
        {scene("interface/effect/CCBEffectChangeDrop_01.ccbi")},         // 21 EffectTraceDropChange
        {scene("interface/effect/CCBEffectArrow_00.ccbi")},              // 22 EffectArrow
        {picture(attack)},                                               // 23 EffectEnemyAttack
        {scene("interface/effect/CCBEffectMagician.ccbi")},              // 24 EffectMagicianAttack
        {scene("interface/effect/CCBEffectShinobi.ccbi")},               // 25 EffectShinobiAttack
        {scene("interface/effect/CCBEffectSpear.ccbi")},                 // 26 EffectSpearAttack
        {scene("interface/effect/CCBEffectSword.ccbi")},                 // 27 EffectSwordAttack
        {scene("interface/effect/CCBEffectSmoke_00.ccbi")},              // 28 EffectSmoke
        {particle("effect/skill_poison00.plist")},                       // 29 EffectTypePoison00
        {particle("effect/skill_poison01.plist")},                       // 30 EffectTypePoison01
    };
    // 31-38 EffectPTCSkill000 ... EffectPTCSkill012.
    for (int skill : {0, 2, 3, 5, 6, 10, 11, 12}) {
        t.push_back({particle(numbered("effect/PTCSkill%03d.plist", skill))});
    }
    // 39-66 EffectMyAttack00 ... EffectMyAttack63: tens digit 0 to 6, units digit 0 to 3.
    for (int tens = 0; tens <= 6; ++tens) {
        for (int units = 0; units <= 3; ++units) {
            t.push_back({scene(numbered("interface/effect/CCBHitEffect%02d.ccbi", tens * 10 + units))});
        }
    }
    // 67-73 EffectStrongEffect00 ... EffectStrongEffect06.
    for (int n = 0; n <= 6; ++n) {
        t.push_back({scene(numbered("interface/effect/CCBStrongEffect%02d.ccbi", n))});
    }
    t.push_back({scene("interface/effect/CCBStrongEffect06.ccbi")});  // 74 EffectCharacterSoulObj00
    t.push_back({scene("interface/effect/CCBStrongEffect06.ccbi")});  // 75 EffectCharacterSoulObj01
    return t;
}

const std::vector<Table> s_tables = buildTables();

} // namespace

const std::vector<EffectStatus>& Effect::getEffectStatusTable(int type)
{
    static const Table kNone;
    if (type < 0 || static_cast<size_t>(type) >= s_tables.size()) {
        return kNone;
    }
    return s_tables[static_cast<size_t>(type)];
}

Effect::~Effect()
{
    for (auto& entry : m_nodes) {
        entry.second->release();
    }
}

Effect* Effect::initWithType(int type, CCNode* parent, int value1, int value2, const CCPoint& first,
                             const CCPoint& second, const CCPoint& third)
{
    const std::vector<EffectStatus>& table = getEffectStatusTable(type);
    if (table.empty() || !parent) {
        return nullptr;
    }
    auto* effect = new Effect();
    effect->autorelease();
    effect->init();
    effect->m_type = type;
    effect->m_value1 = value1;
    effect->m_value2 = value2;
    effect->m_first = first;
    effect->m_second = second;
    effect->m_third = third;
    parent->addChild(effect);
    for (size_t i = 0; i < table.size(); ++i) {
        const EffectStatus& status = table[i];
        if (status.kind == EffectStatus::kPicture || status.delay <= 0.f) {
            effect->play(status);
        } else {
            effect->schedule([effect, status](float) { effect->play(status); }, "effectStep" + std::to_string(i),
                             0.f, 0, status.delay);
        }
    }
    return effect;
}

void Effect::play(const EffectStatus& status)
{
    CCNode* node = nullptr;
    switch (status.kind) {
    case EffectStatus::kPicture:
        node = CCSprite::create(status.file.c_str());
        break;
    case EffectStatus::kParticle:
        node = CCParticleSystemQuad::create(status.file.c_str());
        break;
    case EffectStatus::kSceneFile:
        node = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(status.file.c_str());
        break;
    default:
        break;
    }
    if (!node) {
        return;
    }
    if (status.placement == EffectStatus::kAtSecondPoint) {
        node->setPosition(m_second);
    } else if (status.placement == EffectStatus::kAtThirdPoint) {
        node->setPosition(m_third);
    }
    node->retain();
    if (CCNode* previous = getNodeForKey(status.key)) {
        previous->removeFromParentAndCleanup(true);
        previous->release();
    }
    m_nodes[status.key] = node;
    addChild(node);
}

CCNode* Effect::getNodeForKey(const std::string& key) const
{
    auto it = m_nodes.find(key);
    return it == m_nodes.end() ? nullptr : it->second;
}
