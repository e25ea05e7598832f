#pragma once
// A small status window of one monster: icon, name, the six values, the level or the max
// mark, and the experience area with its gauge (and, for an expedition, the gained part).

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCScale9Sprite;
class CCSprite;
}
class MonsterParameter;

class CCBScenePartsMonsterStatus : public CCBSceneLayer {
public:
    static constexpr float kGaugeWidth = 198.f;
    static constexpr float kGaugeHeight = 7.f;

    CCBScenePartsMonsterStatus() = default;
    ~CCBScenePartsMonsterStatus() override;
    CREATE_FUNC(CCBScenePartsMonsterStatus);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void setMonster(int inventoryId);
    void setMonster(int inventoryId, int gainedExp);
    void setMonsterBySerialId(int monsterId);
    void setEnableExpArea(bool enabled);

    engine::CCNode* getBaseIcon() const { return _ccbBaseIcon; }
    engine::CCNode* getLabel(const char* member) const;
    engine::CCScale9Sprite* getGaugeExp() const { return _ccbSpriteGaugeExp; }
    engine::CCScale9Sprite* getGaugeExpUp() const { return _ccbSpriteGaugeExpUp; }

private:
    // What the window shows of a monster.
    struct Shown {
        std::string name;
        int values[6] = {0, 0, 0, 0, 0, 0};
        int level = 1;
        int maxLevel = 1;
        int exp = 0;
        float growType = 0.f;
    };
    void show(const Shown& shown, bool withGain, int gainedExp, const char* belowMaxKey, const char* atMaxKey);
    void putIcon(engine::CCNode* icon);

    BoundMembers boundMembers();

    engine::CCNode* _ccbMonsterName = nullptr;  // members, retained
    engine::CCNode* _ccbBaseIcon = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExp = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExpUp = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExpBase = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExpFrame = nullptr;
    engine::CCSprite* _ccbSpriteNextExp1 = nullptr;
    engine::CCSprite* _ccbSpriteNextExp2 = nullptr;
    engine::CCNode* _ccbLabelHp = nullptr;
    engine::CCNode* _ccbLabelMp = nullptr;
    engine::CCNode* _ccbLabelAtk = nullptr;
    engine::CCNode* _ccbLabelDef = nullptr;
    engine::CCNode* _ccbLabelSpd = nullptr;
    engine::CCNode* _ccbLabelInt = nullptr;
    engine::CCNode* _ccbLabelLv = nullptr;
    engine::CCNode* _ccbLabelLvMax = nullptr;
    engine::CCNode* _ccbLabelExp = nullptr;
    engine::CCNode* _ccbLabelNextExp = nullptr;
    engine::CCNode* _ccbLabelTextExp = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsMonsterStatusLoader, CCBScenePartsMonsterStatus, engine::CCLayerLoader);
