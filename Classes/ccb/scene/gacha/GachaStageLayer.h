#pragma once
// The staging of a map draw, shared by the gem and the friend-point twins: the drawn maps
// dressed by count and rarity, "intro" then "idle" (the scene file chains them), a tap for
// the second half by count, for one map the result timeline by rarity, then the map result.
// A tap once the second half runs skips to the result. The twins differ only in their style.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/MasterExtraQuestData.h"

namespace engine {
class CCSprite;
}

struct MasterExtraQuestData;

class GachaStageLayer : public CCBSceneLayer {
public:
    // What the two staging scenes do differently.
    struct Style {
        bool friendStage;
        const char* secondHalfOne;     // the one-map second half, also for counts outside 1-10
        const char* secondHalfFormat;  // "%02d" names of the second halves for 2 to 10 maps
    };

    ~GachaStageLayer() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void puffletCutInSound(float dt);
    void mapCutInSound(float dt);
    void mapMoveSound(float dt);

    // The result timeline of a one-map draw of that rarity.
    std::string resultTimeline(int rarity) const;
    // The second half of that draw count.
    std::string secondHalf(int count) const;

    // What tests read.
    bool isLeaving() const { return m_leaving; }
    bool isListening() const { return m_listening; }
    engine::CCSprite* face(const char* member) const;
    engine::CCNode* getMapNode() const { return _ccbMapNode; }

protected:
    explicit GachaStageLayer(const Style& style) : m_style(style) {}

private:
    void dressMaps();
    // The map face picture of that rarity; "" leaves the scene file's picture.
    std::string mapPicture(int rarity) const;
    void dress(engine::CCSprite* sprite, const std::string& picture) const;
    bool firstMap(MasterExtraQuestData* master) const;
    void openResult();

    Style m_style;
    bool m_leaving = false;
    bool m_listening = false;
    BoundMembers boundMembers();

    engine::CCNode* _ccbMapNode = nullptr;
    engine::CCSprite* _ccbMonster = nullptr;
    engine::CCSprite* _ccbMapBack01 = nullptr;
    engine::CCSprite* _ccbMapForward01 = nullptr;
    engine::CCSprite* _ccbMapBack02 = nullptr;
    engine::CCSprite* _ccbMapForward02 = nullptr;
    engine::CCSprite* _ccbMapBackGold = nullptr;
    engine::CCSprite* _ccbMapBackSilver = nullptr;
    engine::CCSprite* _ccbMapForwardGold = nullptr;
    engine::CCSprite* _ccbMapForwardSilver = nullptr;
};
