#pragma once
// The dungeon floor on screen: the rooms on their grid, the walking party, the boxes and the
// enemies standing in rooms, and the party's HP/MP window. Drags scroll the character and room
// layers together under the leader; gliding and slide floors carry the party from room to
// room. The event scripts act on the floor through the operations at the end.
//
// A floor on screen: `CCBSceneQuestMap` builds the `MapLayer` into its "_mapLayer" place and hands
// it the clipped `MiniMapLayer`. The layer copies the floor from `PlayingDungeonManager`, lays the
// rooms out on their grid around the start room and runs one frame update a frame (events, room
// changes, triggers, the party window). A drag scrolls the character and room layers together under
// the leader; crossing a side glides both in 8-point steps whose callbacks mark the room visited,
// update the mini map and check slide and damage floors; the arrival raises the room triggers and
// saves "D101.bin" (the mini map saves "C001.bin"). The host's `--quest` starts the saved quest
// through the library's `startQuest` entry point, and the map logs its floor, fade-in and rooms
// under the tag "map" for the transcript (`tests/Classes/map/MapLayerTest.h` builds floors for
// tests).

#include <map>
#include <string>
#include <vector>

#include "battle/StageInfo.h"
#include "data/savemonsterdata.h"
#include "engine/core/CCLayer.h"
#include "map/DungeonMapRecords.h"

namespace engine {
class CCArray;
class CCLabelTTF;
class CCScene;
class CCSprite;
class CCSpriteBatchNode;
}
class BaseMapChara;
class CCSpriteGage;
class CCBSceneQuestMap;
class MiniMapLayer;
class RoomSprite;
class TreasureBox;

// A neighbour as a bit; the same bits form a room's movable mask.
enum MAP_DIRECTION_TYPE {
    MAP_DIRECTION_NONE = 0,
    MAP_DIRECTION_RIGHT = 1,
    MAP_DIRECTION_LEFT = 2,
    MAP_DIRECTION_DOWN = 4,
    MAP_DIRECTION_UP = 8,
};

enum TOUCH_STATUS {
    TOUCH_STATUS_IDLE = 0,
    TOUCH_STATUS_DRAG = 1,
    TOUCH_STATUS_GLIDE = 2,
    TOUCH_STATUS_GLIDE_INERTIA = 3,
    TOUCH_STATUS_RELEASED_INERTIA = 4,
    TOUCH_STATUS_ENDED = 5,
};

// Descending z index of the floor file.
// The layer's map state: what its frame update, touches and stairs do next.
enum MAP_STATE {
    MAP_STATE_ENTERED = 0,          // the floor was just entered
    MAP_STATE_FADING_IN = 1,
    MAP_STATE_WALKING = 2,          // touches move the party
    MAP_STATE_BUSY = 3,             // an event, a message or a window is under way: touches ignored
    MAP_STATE_MENU = 4,             // a quest-map menu is open: a touch-down goes to the scene
    MAP_STATE_RESUME_BATTLE = 5,    // counting down to a saved battle
    MAP_STATE_ENCOUNTER = 6,
    MAP_STATE_ENCOUNTER_DONE = 7,   // the battle is set up next
    MAP_STATE_LEAVING = 8,          // a new scene was opened
    MAP_STATE_STAIR = 15,           // a stair was confirmed
    MAP_STATE_CLEAR_START = 16,     // the last floor's clear sequence: 16, 18, 20, 22
    MAP_STATE_CLEAR_JINGLE = 18,
    MAP_STATE_CLEAR_FADE = 20,
    MAP_STATE_CLEAR_END = 22,
    MAP_STATE_DUNGEON_FINISH = 24,  // waiting for the finish reply, then the result scene
    MAP_STATE_NEXT_FLOOR = 25,      // waiting for the floor reply, then the next floor
};

struct GreaterMapRoomTile {
    bool operator()(const MAP_ROOM_TILE& a, const MAP_ROOM_TILE& b) const { return a.zIndex > b.zIndex; }
};

class MapLayer : public engine::CCLayer {
public:
    static constexpr int kCharaLayerZ = 1000;
    static constexpr int kRoomLayerZ = 10;
    static constexpr int kStatusLayerZ = kRoomLayerZ + 1000;
    static constexpr int kPartyTagBase = 20000;
    static constexpr int kHpGaugeTagBase = 30000;
    static constexpr int kMpGaugeTagBase = 40000;
    static constexpr int kPopupTag = 0;
    static constexpr int kStartRoomEvent = 90921001;
    static constexpr float kRoomWidth = 320.f;
    static constexpr float kGridStep = 22.f;

    // The battle just started was a boss battle.
    static bool bBattleIsBoss;
    // Set when the player gives up a quest; the home page and the result show the tips panel.
    static bool bTipsDisp;

    static MapLayer* create();
    static engine::CCScene* scene();
    static engine::CCScene* scene(int ignored);
    ~MapLayer() override;

    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;
    // Targeted at priority 0, not swallowing.
    void registerWithTouchDispatcher() override;

    // ---- Own operations, replaced in part by the tutorial map ----
    void retain() override { CCLayer::retain(); }
    virtual void onEnterTransitionDidFinishDelay(float dt);
    virtual void initFriendCharactor();
    virtual void doEndFadeIn(float dt);
    virtual void moveToBothLayer(const engine::CCPoint& charaTarget, const engine::CCPoint& roomTarget,
                                 const engine::CCPoint& leaderTarget, MAP_DIRECTION_TYPE direction, bool inertia,
                                 float duration, bool countsAsStep);
    virtual void moveToBothLayerFuncMove();
    virtual MAP_ENEMY getMonsterInfoFromRoomID(int roomNo, int slot, int kind);
    virtual void touchObjectCheck();
    virtual bool isEncount(int roomIndex);
    virtual void changeCharacterByStatus(float delay, bool initial);
    virtual savemonsterdata getParam() { return m_param; }
    virtual void setParam(savemonsterdata param) { m_param = param; }
    virtual engine::CCPoint getTouchPoint() { return m_touchViewPoint; }
    virtual int getTouchStatus() { return m_touchStatus; }
    virtual void setTouchStatus(int status) { m_touchStatus = status; }
    virtual bool getIsAutoMoving() { return m_autoMoving; }
    virtual void setIsAutoMoving(bool moving) { m_autoMoving = moving; }

    // ---- Floor ----
    void transData(int ignored);
    void setStage(engine::CCArray* tools);
    BaseMapChara* createCharacter(int monsterId, bool coffin);
    void setEnemy(int roomNo, int roomIndex);
    void createEncountCharactor(int monsterId, const engine::CCPoint& tilePoint, RoomSprite* room, int facing, int tag);
    void updateEncountMonster();
    void removeEncountMonster();
    void getMiniMap(MiniMapLayer* miniMap);
    void doPlayBgmDelay(float dt);
    int getRoomIndexFromNowRoomNo();
    int getRoomIndexFromRoomNo(int roomNo);
    int getEventIDFromNowRoomNo();
    // The running dungeon's virtual room when one is set, else the room given.
    int getNowRoomNo(int roomNo);

    // ---- Walking ----
    void moveToBothLayerFuncBase();
    void moveToBothLayerFuncChara();
    void moveToBothLayerFuncBack(bool slideEntry);
    void moveToBothLayerFuncBackTrue();
    void moveToBothLayerFuncBackFalse();
    void moveToBothLayerFuncR();
    void moveToBothLayerFuncBlank() {}
    void moveEnd();
    void moveEndChara(engine::CCObject* countsAsStep);
    void moveToDefault(bool inertia);
    void moveToDefaultWithoutChara();
    void moveCharactorForTile(bool withoutCorrect);
    void moveCharactorForTileFuncIsWithoutCorrectTrue();
    void moveCharactorForTileFuncIsWithoutCorrectFalse();
    void resetMoveTile();
    // The first point from `from` towards `to` (16-point steps) on a slide tile of the
    // current room, in character-layer coordinates; the zero point when there is none.
    engine::CCPoint checkMoveTileBetweenPos(const engine::CCPoint& from, const engine::CCPoint& to);
    // The same from a point of the current room to the matching point of its neighbour.
    engine::CCPoint checkMoveTileBetweenPos(const engine::CCPoint& from, MAP_DIRECTION_TYPE direction);
    bool nextPositionIsMovableFloor(const engine::CCPoint& position, const engine::CCPoint& leaderHome,
                                    const engine::CCPoint& charaHome);
    bool isMovableFloor(engine::CCNode* room);
    void doMoveOption(float dt);
    void doMoveOption(BaseMapChara* ahead, BaseMapChara* follower, int zBase);
    void doMoveOptionFunc(engine::CCNode* follower);
    void changeDirectionAnim(BaseMapChara* chara, const engine::CCPoint& point);
    // The allowed bit for moving the room layer to that position; 0 when unchanged.
    int canMove(const engine::CCPoint& roomLayerPosition);
    int searchRoomIndex(int roomNo, int direction, bool masked);
    engine::CCPoint getPositionWithTileID(int tile);

    // ---- Party status ----
    void calcParameterWithLeaderSkill();
    void updateGage(const std::vector<savemonsterdata>& party, bool replace);
    void updateGage(const std::vector<savemonsterdata>& party) { updateGage(party, true); }
    void updateGageByTool(const std::vector<savemonsterdata>& party, bool replace) { updateGage(party, replace); }
    void damageCharacterForTile(int roomIndex, const engine::CCPoint& charaLayerPoint,
                                const engine::CCPoint& leaderPoint);
    void damageCharacterForTileFuncResume(float dt);
    void damageCharacterForTileFuncResumeNoSound(float dt);

    // ---- Encounters and battles ----
    void initEncounter();
    void doMimicBattle(float dt);
    void moveToBothLayerFuncEncount();
    void scheduleMoveWaitForEncount(float dt);
    void encounterAnimation(float dt);
    void doEnemyAttackFunc();
    void doEncounterFuncE(engine::CCObject* sprite);
    void doEncounterFunc(engine::CCObject* sprite);
    void whiteAnimation();
    void whiteAnimationEndFunc(engine::CCObject* sprite);
    // A group of the current room holds a boss.
    bool existBossEnemy();
    // The party as battle combatants: team members, then the support friend (autoreleased).
    engine::CCArray* createFriendsInfo();
    // The line-up as battle combatants, sorted, named and placed (autoreleased); the list
    // is written back in its sorted order.
    engine::CCArray* createEnemiesInfo(std::vector<STAGE_INFO>& enemies);
    std::vector<STAGE_INFO> sortEnemiesInfo(const std::vector<STAGE_INFO>& enemies);
    int checkEnemySizeEnemiesInfo(const std::vector<STAGE_INFO>& enemies);
    // The tap hits the tile: a squared distance under 48 points from its point, moved by half
    // the size given, or 8 points to the left without one.
    bool isHit(const engine::CCPoint& point, int tile, const engine::CCSize* size);
    // The tile's point on the layer (the point isHit measures from).
    engine::CCPoint tilePoint(int tile);

    // ---- Operations of the event scripts ----
    virtual int getNowRoomNo();
    virtual void doEncounter(bool scripted);
    virtual void doFadeIn();
    virtual void doFadeOut();
    virtual void setFadeLayerPosition(const engine::CCPoint& position);
    // The offset from the current room's centre to that room's centre.
    virtual engine::CCPoint calcMoveVec(int room);
    virtual void setRoomMovable(int room, int direction, bool open);
    virtual void updateMiniMap(int room, int direction, bool open);
    virtual void playMotion(int objectId, int room, int motion, const engine::CCPoint& offset);
    virtual void setVisibleObj(int objectId, int room, bool visible);
    virtual void setEnableObj(int objectId, int room, bool enabled);
    virtual void lockOffTreasure();
    virtual void setDamage(int kind, int value);
    virtual void changeInertia(int room, int direction);
    virtual void initTile();
    virtual void deleteItem(int itemId);
    virtual void setJumpRoom(int room);
    virtual void setVisibleEnemy(int eventId, bool visible);
    virtual void setSlideFloor(int room);
    virtual void setSlideFloor(int room, int direction);
    virtual void reviseCenterForMyMonster();
    virtual void recoverHP();
    virtual void recoverMP();
    virtual void rebirth();
    virtual void setVirtualRoomId(int room);
    virtual void doPitfallEvent();
    virtual void doCommandLandingEvent();
    virtual void changeFloorName(int floor, bool flag);
    virtual void drawMiniMapMark(int room, int kind);
    virtual void showStairDialog(bool up);
    // Pauses or allows the interpreter's message commands.
    void setEnableMessageCommand(bool enable);
    void checkRoomCenter(engine::CCNode* follower);

    // What a room's event id makes of the room: start, entries and landing sites, stairs.
    bool isStartEvent(int eventId) const;
    // The entry matching the stair taken on the floor before, or the landing site of its pitfall.
    bool isStartEntry(int eventId) const;
    bool isStairEvent(int eventId) const;
    static bool isReturnStairEvent(int eventId);
    bool isPitfallEvent(int eventId) const;
    bool isLandingSiteEvent(int eventId) const;
    // The running dungeon has no floor after this one.
    bool isEndStairEvent() const;
    // -1 for an id that is not a stair.
    int getStairIndex(int eventId) const;
    // 0 and 1 stairs, 2 a pitfall (the mark on the mini map); -1 for an id that is not a stair.
    int getStairTypeId(int eventId) const;
    // The index among this stage's rooms of the first room with that id; -1 when none.
    int getStairRoomIndex(int eventId) const;
    // The event id of the last stair used, kept as the running dungeon's floor exit number.
    int GetLastUseStair() const;
    // Stores it and saves the dungeon locally for the current room.
    void SetLastUseStair(int eventId);

    // ---- Stairs, pitfalls and the floor's end ----
    void ReachedStair();
    void doNextFloorEvent(float dt);
    void doPitfallEventDelay(float) { doPitfallEvent(); }
    // The floor's boss was beaten (always on the first tutorial floor).
    bool isBeatBoss();
    void doStairFunc();
    void changeStatusEventStair(float dt);
    void stairFunc();
    void onCheckSound(float dt);
    void partyMonsterFade(engine::CCNode* chara, int index);
    void partyMonsterFadeLeader(engine::CCNode* chara) { partyMonsterFade(chara, -1); }
    void partyMonsterFadeFollower(engine::CCNode* chara);
    // The colour value a fading party figure has reached (255 before it fades).
    int getFadeValue(engine::CCNode* chara) const;
    void doLandingSiteEvent();
    void doLandingSiteEventDelay(float) { doLandingSiteEvent(); }
    void setPitFallCharaVisible();
    void endLandingSiteEvent(float dt);
    // 2 when no jingle plays, -1 during the clear jingle.
    int getMEState() const { return m_meState; }
    bool isStairTaken() const { return m_stairTaken; }

    // ---- Treasure boxes ----
    void doTreasureOpen(TreasureBox* box);
    void showOpenMessage(engine::CCObject* box);
    void showMessage(engine::CCObject* box);
    void doTreasureItemPopup(int itemId, TreasureBox* box);
    void doTreasureItemPopupEnd();
    void doMoveInBox();
    void doMoveOnBox();
    void doMoveInBoxEnd();
    void onSoundItemIn(float dt);
    void onSoundItemPopout(float dt);
    void showTreasureHelpMessage() { m_treasureHelp = true; }
    void adaptPosition(engine::CCNode* node);
    // 0 none, 2 rising, 1 flying into the bag.
    int getItemPopupState() const { return m_itemPopupState; }
    bool isTreasureHelpShown() const { return m_treasureHelp; }
    engine::CCSprite* getItemIcon() const { return m_itemIcon; }
    // Ends the icon's flight into the bag at once (a touch-down during it).
    void finishItemFlight();

    // Where a stage jump would go; nothing reads it.
    void setStageJump(int stage) { m_stageJump = stage; }
    int getStageJump() const { return m_stageJump; }

    // ---- State for the host and tests ----
    int getMapState() const { return m_mapState; }
    void setMapState(int state) { m_mapState = state; }
    int getStageId() const { return m_stageId; }
    // The floor's rooms as copied from the running dungeon; event commands change their sides.
    const std::vector<MAP_ROOM>& getRoomList() const { return m_roomList; }
    const std::vector<MAP_ROOM_TILE>& getRoomTileList() const { return m_tiles; }
    const std::vector<MAP_ROOM_TILE>& getSortedRoomTileList() const { return m_tilesSorted; }
    const std::vector<MAP_ROOM_TILE_INFO>& getRoomTileInfoList() const { return m_tileInfo; }
    const std::vector<RoomSprite*>& getRoomSprites() const { return m_roomSprites; }
    const std::vector<TreasureBox*>& getTreasureBoxes() const { return m_boxes; }
    const std::vector<savemonsterdata>& getPartyList() const { return m_party; }
    const std::vector<int>& getVisitedRooms() const { return m_visited; }
    const std::vector<int>& getBeatenRooms() const { return m_beaten; }
    int getCurrentRoomNo() const { return m_nowRoom; }
    int getCurrentRoomIndex() const { return m_nowIndex; }
    int getDestinationRoomNo() const { return m_destRoom; }
    int getPerRow() const { return m_perRow; }
    float getRoomHeight() const { return m_roomHeight; }
    engine::CCLayer* getCharaLayer() const { return m_charaLayer; }
    engine::CCLayer* getRoomLayer() const { return m_roomLayer; }
    engine::CCLayer* getStatusLayer() const { return m_statusLayer; }
    // The party panel switched on at its place, or off with the status layer slid right by offset
    // points (the window itself is placed once the player is idle).
    void setStatusShown(bool shown, float offset);
    engine::CCSprite* getPartyWindow() const { return m_partyWindow; }
    BaseMapChara* getLeader() const { return m_leader; }
    const std::vector<BaseMapChara*>& getFollowers() const { return m_followers; }
    engine::CCPoint getCharaLayerHome() const { return m_charaHome; }
    engine::CCPoint getRoomLayerHome() const { return m_roomHome; }
    engine::CCPoint getLeaderHome() const { return m_leaderHome; }
    int getAxisLock() const { return m_axisLock; }
    bool isMoving() const { return m_moving; }
    bool isArrived() const { return m_arrived; }
    bool isRoomEndPending() const { return m_roomEndPending; }
    bool isLeaderEndPending() const { return m_leaderEndPending; }
    bool isEncountPending() const { return m_encountPending; }
    bool isSlideRunning() const { return m_slideRunning; }
    bool isEventLocked() const { return m_eventLock; }
    int getIdleCountdown() const { return m_idleCountdown; }
    int getBattleMonsterSerial() const { return m_battleSerial; }
    MiniMapLayer* getMiniMapLayer() const { return m_miniMap; }
    // The pending slide-floor change of an event command: room -1 for none.
    void setPendingSlideFloor(int room, int direction)
    {
        m_slideChangeRoom = room;
        m_slideChangeDirection = direction;
    }

protected:
    MapLayer() = default;

    CCBSceneQuestMap* questMap() const;
    RoomSprite* currentRoomSprite() const;
    RoomSprite* roomSpriteAt(int index) const;
    engine::CCPoint roomCentre(int index) const;
    // A trigger recorded but not finished (raised again by the frame update).
    bool isTriggerWaiting() const;
    float windowWidth() const;
    float windowHeight() const;
    // The map's lift by window height: 0 on 568 points, 70 on 480, 44 otherwise.
    float screenShift() const;
    void rememberHomes();
    void saveLocally();
    void markVisited(int roomNo);
    void glide(const engine::CCPoint& layerShift, const engine::CCPoint& leaderShift, MAP_DIRECTION_TYPE direction,
               bool countsAsStep);
    // The steps of moveToBothLayer: the leader's entry point when the destination room's entry
    // tile slides (true, leaderTo set), the 8-point glide steps of the three layers (returns the
    // step time), the inertia's last slide, and the party's motions for the glide.
    bool slideEntryPoint(int dest, MAP_DIRECTION_TYPE direction, const engine::CCPoint& charaTarget,
                         engine::CCPoint& leaderTo);
    float addGlideSteps(engine::CCArray* charaSeq, engine::CCArray* roomSeq, engine::CCArray* leaderSeq,
                        const engine::CCPoint& charaTarget, const engine::CCPoint& roomTarget,
                        const engine::CCPoint& leaderTo, float duration);
    void addInertiaSlide(engine::CCArray* charaSeq, engine::CCArray* roomSeq, engine::CCArray* leaderSeq,
                         float stepTime);
    void setGlideMotions(MAP_DIRECTION_TYPE direction, bool defaultDuration);
    // The steps of init: the three layers, one batch per room picture, the start room, the rooms
    // on their grid around it, the boxes, and a battle resumed at start-up.
    void createLayers();
    void createRoomBatches();
    int chooseStartRoom();
    void layOutRooms();
    void placeBoxes();
    void resumeBattleAtStartUp();
    // The steps of update: a waiting trigger raised again, the arrival in a room, the party
    // window after the idle frames, the return from a battle, and the map's own state.
    void raiseWaitingTrigger();
    void arriveInRoom();
    void showPartyWindowWhenIdle();
    void backFromBattle();
    void stepMapState(bool delaying);
    void turnLeader(int facing);
    void setFacing(BaseMapChara* chara, int facing);
    int slideDirectionAt(const engine::CCPoint& charaLayerPoint);
    bool hasSlideFloors(RoomSprite* room) const;
    void walkAlong(bool horizontal, float delta, float dy);
    void putLeaderOnSlide(const engine::CCPoint& point);
    void buildPartyList(bool applyContinue);
    void buildGauges(int slot, const savemonsterdata& member);
    // Party slot 5: the support friend chosen for the quest; false when there is none.
    virtual bool supportMember(savemonsterdata* out);
    // The member's level and name labels of the party window.
    virtual void addMemberLabels(int slot, const savemonsterdata& member);
    static engine::CCLabelTTF* partyLabel(const std::string& text, const char* fontKey, const engine::CCPoint& at);
    static std::string levelText(int level);
    // The window's gauges present, in tag order from the base.
    std::vector<CCSpriteGage*> gauges(int tagBase) const;
    void updateMiniMapRoom(int roomIndex);
    std::vector<int> leaderSkills() const;
    void applyDamage(int kind, int value);
    void pauseForDamage(bool withSound, int kind);
    void writePartyBack();
    int memberSlot(size_t partyIndex) const;
    void setUpBattle();
    // The one line-up entry of the group whose first slot has the serial; the group id in groupId.
    std::vector<STAGE_INFO> serialLineUp(int serial, int* groupId) const;
    bool isResumingBattleHere() const;
    static STAGE_INFO stageInfoOf(const MAP_ENEMY& e);
    void finishFloor(bool dungeonFinished);
    engine::CCSprite* whiteSprite();
    const MAP_TREASURE_BOX* boxRecord(const TreasureBox* box) const;
    void showPopupMessage(const std::string& text);
    std::string talk(const char* id) const;
    void setButtonsEnabled(bool enabled);
    void releaseItemSequence();
    // The unopened box of the current room under a tap at minY or higher; null when none.
    TreasureBox* boxUnderTap(float minY);
    // The tap-tile trigger for a tile of the room's waiting enemies or of the room (passing
    // over the image given); true when one was raised.
    bool raiseEnemyTap(const engine::CCSize* size);
    bool raiseTileTap(int passedOverImage);
    // The box shows its opening message, then after the wait what it held.
    void runBoxOpening(TreasureBox* box, float wait);
    // -1 names the current room.
    int roomOrCurrent(int room) const;

    int m_stageId = 0;
    std::vector<MAP_ROOM> m_roomList;
    // Whether a touch-up glide charges the Floorward steps (the tutorial's never do).
    bool m_glideCountsAsStep = true;
    // How long the battle's music fades out when the floor's music comes back after a battle.
    float m_afterBattleBgmFade = 0.2f;

    int m_stageJump = -1;
    savemonsterdata m_param;

    std::vector<MAP_STAGE> m_stages;
    std::vector<MAP_MONSTER_EVENT> m_monsterEvents;
    std::vector<MAP_ENEMY_GROUP> m_enemyGroups;
    std::vector<MAP_ROOM_TILE> m_tiles;
    std::vector<MAP_ROOM_TILE_INFO> m_tileInfo;
    std::vector<MAP_ROOM_TILE> m_tilesOrig;
    std::vector<MAP_ROOM_TILE> m_tilesSorted;
    std::vector<MAP_TREASURE_BOX> m_boxRecords;
    int m_perRow = 1;
    float m_roomHeight = 320.f;

    int m_nowRoom = 0;
    int m_nowIndex = -1;
    int m_prevRoom = 0;
    int m_prevIndex = -1;
    int m_destRoom = 0;
    bool m_entryPending = false;

    engine::CCLayer* m_charaLayer = nullptr;  // children
    engine::CCLayer* m_roomLayer = nullptr;
    engine::CCLayer* m_statusLayer = nullptr;
    engine::CCSprite* m_partyWindow = nullptr;
    engine::CCSpriteBatchNode* m_shadow = nullptr;
    std::vector<engine::CCSpriteBatchNode*> m_pictureBatches;  // retained
    std::vector<int> m_pictureIds;
    std::vector<RoomSprite*> m_roomSprites;  // retained
    std::vector<int> m_roomSpriteNos;        // their room numbers
    std::vector<TreasureBox*> m_boxes;       // retained
    BaseMapChara* m_leader = nullptr;        // retained
    std::vector<BaseMapChara*> m_followers;  // retained
    std::vector<savemonsterdata> m_party;
    std::map<int, engine::CCAction*> m_sequences;  // by character tag, retained

    std::vector<int> m_visited;
    bool m_hasVisited = false;
    std::vector<int> m_beaten;
    std::vector<int> m_tools;
    MiniMapLayer* m_miniMap = nullptr;

    int m_mapState = MAP_STATE_ENTERED;
    int m_touchStatus = TOUCH_STATUS_IDLE;
    int m_battleSerial = 0;
    int m_battleCountdown = 0;
    int m_idleCountdown = 120;
    bool m_statusSwitch = false;
    bool m_bgmPending = false;

    // Touch and walking.
    engine::CCPoint m_touchViewPoint;
    engine::CCPoint m_touchNow;
    engine::CCPoint m_touchDown;
    engine::CCPoint m_dragOrigin;
    engine::CCPoint m_prevPoint;
    engine::CCPoint m_prevPoint2;
    engine::CCPoint m_touchUp;
    long m_moveTime = 0;
    long m_moveTimePrev = 0;
    int m_axisLock = 0;
    float m_accX = 0.f;
    float m_accY = 0.f;
    engine::CCPoint m_inertia;
    engine::CCPoint m_charaHome;
    engine::CCPoint m_roomHome;
    engine::CCPoint m_leaderHome;
    engine::CCPoint m_charaTarget;
    engine::CCPoint m_leaderTarget;
    bool m_touchEnded = false;

    bool m_moving = false;
    bool m_roomEndPending = false;
    bool m_leaderEndPending = false;
    int m_endCounter = 0;
    bool m_arrived = false;
    bool m_roomChanged = false;
    bool m_slideRunning = false;
    bool m_slideEntry = false;
    bool m_autoMoving = false;
    bool m_inertiaGlide = false;
    bool m_eventLock = false;
    bool m_encountPending = false;
    bool m_encountAllowed = false;
    bool m_stairTaken = false;
    bool m_itemPopupAction = false;
    int m_slideChangeRoom = -1;
    int m_slideChangeDirection = 0;
    int m_damageKind = 0;
    int m_meState = 2;
    int m_itemPopupState = 0;
    int m_itemId = 0;
    engine::CCSprite* m_itemIcon = nullptr;        // retained
    engine::CCAction* m_itemSequence = nullptr;    // retained while it runs
    bool m_treasureHelp = false;
    std::map<engine::CCNode*, int> m_fadeValues;
    engine::CCRect m_closedPopupRect;
    bool m_hasClosedPopupRect = false;
};
