// Quest maps: the world map's area points, clouds, warp hole and selection timelines; the
// area map's quest points, quest opening with its dotted line, idle timeline and centre; the
// route points a file gives; the party marker and the cursor walking the route; the walking
// monster's figure, timelines and tint.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBMapSelecterObj.h"
#include "ccb/obj/CCBPartyMonster.h"
#include "ccb/obj/CCBPartyObject.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBQuestMapMonster.h"
#include "ccb/obj/CCBQuestPointDataObj.h"
#include "ccb/obj/CCBQuestWorld.h"
#include "ccb/obj/CCBSwordCursor.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace ccb_test {
namespace {

SceneNode tagged(const char* cls, int tag, float x, float y)
{
    return SceneNode(cls).set("tag", SceneValue::integer(tag)).set("position", SceneValue::position(x, y));
}

SceneNode locationPoint(const char* id, bool route, float x, float y)
{
    return SceneNode("CCBQuestPointDataObj")
        .set("position", SceneValue::position(x, y))
        .extra("locationId", SceneValue::string(id))
        .extra("isRoute", SceneValue::check(route));
}

std::string running(CCNode* root)
{
    auto* manager = root ? dynamic_cast<CCBAnimationManager*>(root->getUserObject()) : nullptr;
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
}

class QuestMapTest : public WidgetTest {
protected:
    void writeFile(const std::string& path, const SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    // A map of that class read from a file of another name.
    template <class T>
    T* readMap(const char* cls, const std::string& name, const std::function<void(SceneFileWriter&)>& setUp)
    {
        SceneFileWriter file(cls);
        setUp(file);
        writeFile("interface/worldmap/" + name + ".ccbi", file);
        T* map = dynamic_cast<T*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(("interface/worldmap/" + name + ".ccbi").c_str()));
        if (map) {
            scene->addChild(map);
        }
        return map;
    }
    // A route of three world locations: right 100 points, then up 100.
    static void addRoute(SceneFileWriter& file)
    {
        file.root().add(locationPoint("LO100001", true, 0, 0));
        file.root().add(SceneNode("CCNode").add(locationPoint("LO100002", true, 100, 0)));
        file.root().add(locationPoint("LO100009", false, 50, 50));
        file.root().add(locationPoint("LO100003", true, 100, 100));
    }
    std::vector<CCBQuestPointDataObj*> worldRoute()
    {
        CCBQuestWorld* world = readMap<CCBQuestWorld>("CCBQuestWorld", "CCBMapWorld01", addRoute);
        return world ? world->getRoutePoints() : std::vector<CCBQuestPointDataObj*>();
    }
    static void walk(QuestMapWalker& walker, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            walker.update();
        }
    }
};

TEST_F(QuestMapTest, TheWorldMapFindsItsAreasOpensItsCloudsAndPlaysTheSelection)
{
    CCBQuestWorld* world = readMap<CCBQuestWorld>("CCBQuestWorld", "CCBMapWorld02", [](SceneFileWriter& file) {
        file.addSequence("SelectArea05", 1.f);
        file.addSequence("Default Timeline", 1.f);
        file.root().add(tagged("CCNode", 5, 100, 50));
        file.root().add(tagged("CCSprite", 101, 0, 0));
        file.root().add(tagged("CCSprite", 105, 100, 60));
        file.root().add(tagged("CCSprite", 106, 150, 60));
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbWarpHole"));
    });
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getAreaPoint(5).x, 100);
    EXPECT_EQ(world->getAreaPoint(5).y, 50);
    EXPECT_EQ(world->getAreaPoint(7).x, 0) << "an area without a point gives the origin";
    EXPECT_EQ(world->getAreaPoint(7).y, 0);

    world->eraseAreaCloud(5, true);
    world->eraseAreaCloud(1, false);
    EXPECT_FALSE(world->getChildByTag(105)->isVisible());
    EXPECT_TRUE(world->getChildByTag(101)->isVisible()) << "areas below 2 have no cloud";

    auto* cloud = dynamic_cast<CCSprite*>(world->getChildByTag(106));
    world->runActionNewAreaOpen(6);
    EXPECT_TRUE(world->isBusy());
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00137"});
    host.advance(0.5f);
    EXPECT_TRUE(world->isBusy());
    EXPECT_GT(cloud->getOpacity(), 0);
    EXPECT_LT(cloud->getOpacity(), 255);
    host.advance(0.6f);
    EXPECT_FALSE(world->isBusy());
    EXPECT_FALSE(cloud->isVisible());
    world->runActionNewAreaOpen(8);
    EXPECT_FALSE(world->isBusy()) << "no cloud, nothing to wait for";
    EXPECT_EQ(sounds.size(), 1u);

    world->runActionSelectArea(5);
    EXPECT_EQ(running(world), "SelectArea05");
    world->runActionSelectArea(-1);
    EXPECT_EQ(running(world), "Default Timeline");
    world->runActionSelectArea(9);
    EXPECT_EQ(running(world), "Default Timeline") << "a missing timeline changes nothing";

    world->setWarpVisible(false);
    EXPECT_FALSE(world->getWarpHole()->isVisible());
    world->setWarpVisible(true);
    EXPECT_TRUE(world->getWarpHole()->isVisible());
}

TEST_F(QuestMapTest, RoutePointsComeInTheFilesOrderWithTheirLocationIds)
{
    CCBQuestWorld* world = readMap<CCBQuestWorld>("CCBQuestWorld", "CCBMapWorld01", addRoute);
    ASSERT_NE(world, nullptr);
    std::vector<CCBQuestPointDataObj*> route = world->getRoutePoints();
    ASSERT_EQ(route.size(), 3u) << "the point without the route flag is left out, the nested one found";
    EXPECT_EQ(route[0]->getLocationId(), "LO100001");
    EXPECT_EQ(route[1]->getLocationId(), "LO100002");
    EXPECT_EQ(route[2]->getLocationId(), "LO100003");
    CCBQuestPointDataObj* other = world->findLocationPoint("LO100009");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->isRoute());
    EXPECT_EQ(world->findLocationPoint("LO100004"), nullptr);
    EXPECT_EQ(world->findLocationPoint(""), nullptr);
}

TEST_F(QuestMapTest, TheAreaMapFindsQuestPointsAndReportsItsQuestOpening)
{
    CCBQuestArea* area = readMap<CCBQuestArea>("CCBQuestArea", "CCBMapArea001", [](SceneFileWriter& file) {
        file.addSequence("QuestClear10010301", 1.f);
        file.addSequence("SceneIdle10010301", 2.f);
        file.addSequence("QuestClear10010401", 1.f);
        file.callback("QuestClear10010301", 0.4f, "dottedLineEnd");
        file.root().add(tagged("CCNode", 3, 40, 80));
        file.root().add(tagged("CCNode", 2, 10, 20));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbCenterPoint").set(
            "position", SceneValue::position(160, 240)));
    });
    ASSERT_NE(area, nullptr);
    const struct {
        int quest;
        int tag;
    } tags[] = {{10010301, 3}, {99990201, 2}, {10011301, 3}, {12345, -1}, {0, -1}, {-10010301, -1}};
    for (const auto& c : tags) {
        EXPECT_EQ(CCBQuestArea::questPointTag(c.quest), c.tag) << c.quest;
    }
    EXPECT_EQ(area->getQuestPoint(10010301).x, 40);
    EXPECT_EQ(area->getQuestPoint(10010301).y, 80);
    EXPECT_EQ(area->getQuestPoint(99990201).x, 10);
    EXPECT_EQ(area->getQuestPoint(10010501).x, 0) << "no point of that digit";
    EXPECT_EQ(area->getCenterPoint().x, 160);
    EXPECT_EQ(area->getCenterPoint().y, 240);

    EXPECT_FALSE(area->isBusy());
    EXPECT_TRUE(area->isDottedLineEnd());
    area->runActionQuestOpen(10010301);
    EXPECT_TRUE(area->isBusy());
    EXPECT_FALSE(area->isDottedLineEnd());
    host.advance(0.5f);
    EXPECT_TRUE(area->isDottedLineEnd()) << "the timeline said so";
    EXPECT_TRUE(area->isBusy());
    host.advance(0.6f);
    EXPECT_FALSE(area->isBusy());

    // A scene that takes the map's timeline manager over hears its ends; the map still knows.
    struct Taker : CCBSceneHandler {
        void completedAnimationSequenceNamed(const char* name) override { ended.push_back(name); }
        std::vector<std::string> ended;
    } taker;
    taker.setAnimationManager(area->getUserObject(), area);
    area->runActionQuestOpen(10010401);
    EXPECT_TRUE(area->isBusy());
    EXPECT_FALSE(area->isDottedLineEnd());
    host.advance(1.1f);
    EXPECT_FALSE(area->isBusy());
    EXPECT_TRUE(area->isDottedLineEnd()) << "without the callback the line is done at the end";
    EXPECT_EQ(taker.ended, std::vector<std::string>{"QuestClear10010401"});
    area->runActionQuestOpen(10010501);
    EXPECT_FALSE(area->isBusy()) << "no timeline of that quest";

    area->runActionSceneIdle(10010301);
    EXPECT_EQ(running(area), "SceneIdle10010301");
    area->runActionSceneIdle(10010901);
    EXPECT_EQ(running(area), "SceneIdle10010301");
}

TEST_F(QuestMapTest, AnAreaMapWithoutCentreMarkerIsCentredOnItsMiddle)
{
    CCBQuestArea* area = readMap<CCBQuestArea>("CCBQuestArea", "CCBMapArea002", [](SceneFileWriter& file) {
        file.root().set("contentSize", SceneValue::size(640, 400));
    });
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getCenterPoint().x, 320);
    EXPECT_EQ(area->getCenterPoint().y, 200);
}

TEST_F(QuestMapTest, LocationNumbersAreTheDigitsAfterThePrefix)
{
    const struct {
        const char* id;
        size_t prefix;
        int number;
    } cases[] = {{"LO100001", 3, 1}, {"LO100001", 2, 100001}, {"LO100034", 3, 34}, {"LO", 3, -1},
                 {"", 3, -1},        {"LO1x0001", 3, -1},     {"LO1", 3, -1},      {"LO12345678901", 3, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(QuestMapWalker::locationNumber(c.id, c.prefix), c.number) << c.id << " " << c.prefix;
    }
}

TEST_F(QuestMapTest, ThePartyWalksTheRouteInStepsWithTheMembersFollowing)
{
    loadMonsters(testing_support::slimeJson());
    loadSave(R"({"monster": {"0001": {"serialid": 100000001, "lv": 1}, "0002": {"serialid": 100000002, "lv": 1}},
                 "team": {"0003": {"leader": 2, "member1": -1, "member2": 1, "member3": 9, "member4": -1}}})");
    SceneFileWriter figure("CCNode");
    for (const char* name : {"wait_up", "wait_right", "wait_down", "wait_left", "move_up", "move_right", "move_down",
                             "move_left"}) {
        figure.addSequence(name, 0.5f);
    }
    writeFile("interface/monster/CCB_MS_000000001.ccbi", figure);

    CCBPartyObject party;
    party.createInstance(3);
    ASSERT_EQ(party.getMembers().size(), 2u) << "empty places and a monster no longer owned are skipped";
    EXPECT_EQ(party.getMembers()[0]->getMonsterId(), 100000002);
    EXPECT_EQ(party.getMembers()[1]->getMonsterId(), 100000001);
    EXPECT_EQ(party.getMembers()[0]->getBody(), nullptr) << "a kind without a figure file stays empty";
    ASSERT_NE(party.getMembers()[1]->getBody(), nullptr);
    EXPECT_EQ(party.getMembers()[1]->getRunningAnimation(), "wait_down");

    party.setRoute(worldRoute());
    party.jump(CCPoint(0, 0));
    party.setCurrentLocationNo(1);
    party.startMove(QuestMapWalker::kMoveWorld, "LO100003");
    EXPECT_TRUE(party.isMoving());
    EXPECT_EQ(party.getTargetLocationNo(), 3);
    walk(party, 30);
    EXPECT_FLOAT_EQ(party.getPositionX(), 60);
    EXPECT_EQ(party.getFacing(), QuestMapWalker::kFacingRight);
    EXPECT_EQ(party.getMembers()[1]->getRunningAnimation(), "move_right");
    EXPECT_FLOAT_EQ(party.getMembers()[0]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(party.getMembers()[1]->getPositionX(), -QuestMapWalker::kWalkSpeed * CCBPartyObject::kFollowGap)
        << "the second member walks where the leader was 8 frames ago";
    walk(party, 20);
    EXPECT_FLOAT_EQ(party.getPositionX(), 100);
    EXPECT_FLOAT_EQ(party.getPositionY(), 0);
    EXPECT_EQ(party.getCurrentLocationNo(), 2) << "a route point passed is the current location";
    walk(party, 49);
    EXPECT_TRUE(party.isMoving());
    EXPECT_EQ(party.getFacing(), QuestMapWalker::kFacingUp);
    EXPECT_EQ(party.getMembers()[1]->getRunningAnimation(), "move_up");
    walk(party, 1);
    EXPECT_FALSE(party.isMoving());
    EXPECT_FLOAT_EQ(party.getPositionY(), 100);
    EXPECT_EQ(party.getCurrentLocationNo(), 3);
    EXPECT_EQ(party.getMembers()[1]->getRunningAnimation(), "wait_up");

    party.startMove(QuestMapWalker::kMoveArea, "LO100001");
    walk(party, 50);
    EXPECT_FLOAT_EQ(party.getPositionX(), 100) << "back along the route, through the corner";
    EXPECT_FLOAT_EQ(party.getPositionY(), 0);
    EXPECT_EQ(party.getMoveKind(), QuestMapWalker::kMoveArea);
    walk(party, 60);
    EXPECT_FALSE(party.isMoving());
    EXPECT_EQ(party.getCurrentLocationNo(), 1);
    EXPECT_EQ(party.getMembers()[1]->getRunningAnimation(), "wait_left");

    party.startMove(QuestMapWalker::kMoveWorld, "LO100009");
    party.startMove(QuestMapWalker::kMoveWorld, "");
    EXPECT_FALSE(party.isMoving()) << "a location off the route leaves the marker where it is";
    party.startMove(QuestMapWalker::kMoveWorld, "LO100003");
    walk(party, 10);
    party.jump(CCPoint(5, 5));
    EXPECT_FALSE(party.isMoving());
    EXPECT_FLOAT_EQ(party.getMembers()[1]->getPositionX(), 0) << "a jump gathers the members";
    walk(party, 10);
    EXPECT_FLOAT_EQ(party.getPositionX(), 5);

    party.deleteInstance();
    EXPECT_TRUE(party.getMembers().empty());
    EXPECT_EQ(party.getChildrenCount(), 0u);
}

// The area dial sets the location numbers from an area's id after its first two characters;
// startMove reads the target after three. The first walk then does not know where it
// stands on the route and goes straight to the target; from there on it follows the route.
TEST_F(QuestMapTest, AWalkFromLocationNumbersSetWithTwoCharactersGoesStraightToTheTarget)
{
    CCBPartyObject party;
    party.setRoute(worldRoute());
    party.jump(CCPoint(0, 0));
    const int set = QuestMapWalker::locationNumber("LO100001", 2);
    party.setCurrentLocationNo(set);
    party.setTargetLocationNo(set);
    party.startMove(QuestMapWalker::kMoveWorld, "LO100003");
    walk(party, 36);
    EXPECT_NEAR(party.getPositionX(), 50.9f, 0.1f) << "across, not along the route";
    EXPECT_NEAR(party.getPositionY(), 50.9f, 0.1f);
    walk(party, 40);
    EXPECT_FALSE(party.isMoving());
    EXPECT_FLOAT_EQ(party.getPositionX(), 100);
    EXPECT_FLOAT_EQ(party.getPositionY(), 100);
    EXPECT_EQ(party.getCurrentLocationNo(), 3) << "the target area is reached";
}

TEST_F(QuestMapTest, TheCursorReadsItsFileAndWalksLikeTheMarker)
{
    writeWidget("CCBMapSelecterObj", nullptr);
    CCBSwordCursor cursor;
    EXPECT_EQ(cursor.getCursor(), nullptr);
    cursor.createInstance(0);
    ASSERT_NE(dynamic_cast<CCBMapSelecterObj*>(cursor.getCursor()), nullptr);
    cursor.createInstance(0);
    EXPECT_EQ(cursor.getChildrenCount(), 1u) << "a second instance replaces the first";
    cursor.setRoute(worldRoute());
    cursor.jump(CCPoint(100, 0));
    cursor.setCurrentLocationNo(2);
    cursor.startMove(QuestMapWalker::kMoveWorld, "LO100003");
    walk(cursor, 50);
    EXPECT_FALSE(cursor.isMoving());
    EXPECT_FLOAT_EQ(cursor.getPositionY(), 100);
    cursor.deleteInstance();
    EXPECT_EQ(cursor.getCursor(), nullptr);
    EXPECT_EQ(cursor.getChildrenCount(), 0u);
}

TEST_F(QuestMapTest, TheMapMonsterPlaysItsFacingsAndTintsEverySprite)
{
    loadMonsters(testing_support::slimeJson(100000001) + "," + testing_support::slimeJson(100000005, "Imp"));
    SceneFileWriter figure("CCNode");
    for (const char* name : {"wait_down", "wait_left", "move_left"}) {
        figure.addSequence(name, 1.f);
    }
    figure.root().add(SceneNode("CCNode").add(SceneNode("CCSprite")));
    figure.root().add(SceneNode("CCSprite"));
    writeFile("interface/monster/CCB_MS_000000001.ccbi", figure);
    SceneFileWriter coffin("CCNode");
    coffin.addSequence("wait_down", 1.f);
    writeFile("interface/monster/CCB_MS_COFFIN.ccbi", coffin);

    CCBQuestMapMonster* monster = CCBQuestMapMonster::create(100000005);  // motion id 1
    scene->addChild(monster);
    ASSERT_NE(monster->getBody(), nullptr);
    EXPECT_FALSE(monster->isCoffin());
    monster->runAnimationWaitLeft();
    host.advance(0.6f);
    monster->runAnimationWaitLeft();
    host.advance(0.6f);
    EXPECT_EQ(running(monster->getBody()), "") << "the waiting timeline was not restarted";
    monster->runAnimationMoveLeft();
    host.advance(0.6f);
    monster->runAnimationMoveLeft();
    host.advance(0.6f);
    EXPECT_EQ(running(monster->getBody()), "move_left") << "a walking timeline starts again";
    monster->runAnimationWaitUp();
    EXPECT_EQ(monster->getRunningAnimation(), "wait_up") << "a timeline the file lacks is only recorded";

    monster->setColor(ccc3(255, 0, 0));
    auto* inner = dynamic_cast<CCSprite*>(
        dynamic_cast<CCNode*>(monster->getBody()->getChildren()->objectAtIndex(0))->getChildren()->objectAtIndex(0));
    auto* outer = dynamic_cast<CCSprite*>(monster->getBody()->getChildren()->objectAtIndex(1));
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(inner->getDisplayedColor().g, 0);
    EXPECT_EQ(outer->getDisplayedColor().g, 0);
    monster->setColor(ccc3(255, 255, 255));
    EXPECT_EQ(inner->getDisplayedColor().g, 255);

    CCBQuestMapMonster* fallen = CCBQuestMapMonster::createCoffin();
    scene->addChild(fallen);
    EXPECT_TRUE(fallen->isCoffin());
    EXPECT_EQ(running(fallen->getBody()), "wait_down");
}

} // namespace
} // namespace ccb_test
