#pragma once
// One character walking on the dungeon map: the leader, the members and the support friend
// that follow it, a fallen member's coffin and the enemies standing on the map. It faces the
// way it moved, plays its waiting and walking animations, keeps a short trail and flashes red
// on floor damage.

#include <deque>

#include "data/savemonsterdata.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCAction;
class CCSprite;
class CCSpriteBatchNode;
}
class CCBQuestMapMonster;

struct X_Y_SCALE {
    float x = 0.f;
    float y = 0.f;
    float scale = 1.f;
};

// Facings clockwise from up; 8 is none yet.
enum BASEMAPCHARA_ANIMPATTERN {
    BASEMAPCHARA_ANIMPATTERN_UP = 0,
    BASEMAPCHARA_ANIMPATTERN_UPRIGHT = 1,
    BASEMAPCHARA_ANIMPATTERN_RIGHT = 2,
    BASEMAPCHARA_ANIMPATTERN_DOWNRIGHT = 3,
    BASEMAPCHARA_ANIMPATTERN_DOWN = 4,
    BASEMAPCHARA_ANIMPATTERN_DOWNLEFT = 5,
    BASEMAPCHARA_ANIMPATTERN_LEFT = 6,
    BASEMAPCHARA_ANIMPATTERN_UPLEFT = 7,
    BASEMAPCHARA_ANIMPATTERN_NONE = 8,
};

class BaseMapChara : public engine::CCNode {
public:
    static constexpr size_t kTrailLength = 20;

    CREATE_FUNC(BaseMapChara);
    ~BaseMapChara() override;
    bool init() override;

    // Sheet look: 4 columns and 10 rows of square cells of the batch's texture.
    void initialize(engine::CCSpriteBatchNode* batch, float cellSize, const X_Y_SCALE& placement);
    // Widget look for a monster.
    void initialize(int monsterId, const X_Y_SCALE& placement);
    void initializeCoffin(const X_Y_SCALE& placement);

    virtual int getOriginalIndex() { return m_originalIndex; }
    virtual void setOriginalIndex(int index) { m_originalIndex = index; }
    virtual savemonsterdata getMonsterData() { return m_monster; }
    virtual void setMonsterData(savemonsterdata data) { m_monster = data; }
    virtual bool getAutoDirectionChange() { return m_autoDirection; }
    virtual void setAutoDirectionChange(bool on) { m_autoDirection = on; }

    void setCharaPos(const engine::CCPoint& position);
    engine::CCPoint getCharaPos() const;
    void setCharaVisible(bool visible);
    bool isCharaVisible() const { return m_visible; }

    // Widget and coffin looks: facings 0, 2, 4 and 6 only.
    void waitImage(int facing);
    void moveImage(int facing);
    // Sheet look.
    void waitImage(engine::CCSprite* sprite, int facing);
    void moveImage(engine::CCSprite* sprite, int facing);
    void doDamageFlash();
    void resetColor();

    void update(float dt) override;

    int getMotionState() const { return m_motionState; }
    void setMotionState(int state) { m_motionState = state; }
    int getNowPattern() const { return m_nowPattern; }
    void setNowPattern(int facing) { m_nowPattern = facing; }
    int getPrevPattern() const { return m_prevPattern; }
    // Takes a new facing, keeping the old one as the previous facing.
    void turnTo(int facing)
    {
        m_prevPattern = m_nowPattern;
        m_nowPattern = facing;
    }
    const std::deque<engine::CCPoint>& getTrail() const { return m_trail; }
    // The target of the current move and the position it left (the map layer's).
    engine::CCPoint getTargetPos() const { return m_targetPos; }
    void setTargetPos(const engine::CCPoint& p) { m_targetPos = p; }
    engine::CCPoint getLeavePos() const { return m_leavePos; }
    void setLeavePos(const engine::CCPoint& p) { m_leavePos = p; }
    engine::CCSprite* getCharaSprite() const { return m_sprite; }
    CCBQuestMapMonster* getCharaWidget() const { return m_widget; }

private:
    void initializeWidget(CCBQuestMapMonster* widget, const X_Y_SCALE& placement, bool tracking);
    engine::CCNode* look() const;
    void startWait(int facing);
    void startMove(int facing);
    void animateSheet(engine::CCSprite* sprite, int facing, bool walking);
    void tint(int red, int green, int blue);
    void trackDirection();

    savemonsterdata m_monster;
    int m_originalIndex = 0;
    bool m_autoDirection = false;
    engine::CCSprite* m_sprite = nullptr;
    CCBQuestMapMonster* m_widget = nullptr;
    X_Y_SCALE m_placement;
    float m_cellSize = 0.f;
    int m_motionState = 0;
    int m_nowPattern = BASEMAPCHARA_ANIMPATTERN_NONE;
    int m_prevPattern = BASEMAPCHARA_ANIMPATTERN_NONE;
    engine::CCPoint m_lastPos;
    bool m_hasTrail = false;
    std::deque<engine::CCPoint> m_trail;
    engine::CCPoint m_targetPos;
    engine::CCPoint m_leavePos;
    engine::CCAction* m_loop = nullptr;   // the sheet's looping animation
    engine::CCAction* m_flash = nullptr;  // the damage flash, made on first use
    bool m_visible = true;
};
