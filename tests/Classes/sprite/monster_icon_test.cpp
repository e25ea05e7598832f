// Monster icons: picture and frame by kind, rarity and leader flag with their fallbacks, the
// values copied from a monster, the fixed kinds, captions by style, marks, and the new flag
// cleared in the save data.

#include "Classes/sprite/SpriteTest.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/savemonsterdata.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/ScreenReading.h"

using namespace engine;

namespace sprite_test {
namespace {

const char* const kSlimePicture = "images/icon/monster/MS_100000001_M.png";
const char* const kPlainFrame = "images/icon/monster/icon_monster_01_a.png";
const char* const kQuestion = "images/icon/monster/icon_question.png";

class MonsterIconTest : public SpriteTest {
protected:
    // The slime kind with the rarity given.
    void loadSlime(int rarity)
    {
        std::string row = testing_support::slimeJson();
        const std::string from = "\"rarity\": 2";
        row.replace(row.find(from), from.size(), "\"rarity\": " + std::to_string(rarity));
        loadMonsters(row);
    }
};

TEST_F(MonsterIconTest, PictureAndFrameFollowTheKindRarityAndLeaderFlagWithFallbacks)
{
    struct Case {
        const char* name;
        int rarity;
        bool leader;
        std::vector<std::string> files;
        const char* picture;
        const char* frame;
    };
    const Case cases[] = {
        {"rarity 2 is E", 2, false, {kSlimePicture, "images/icon/monster/icon_monster_rankE.png"}, kSlimePicture,
         "images/icon/monster/icon_monster_rankE.png"},
        {"rarity 8 is SS", 8, false, {kSlimePicture, "images/icon/monster/icon_monster_rankSS.png"}, kSlimePicture,
         "images/icon/monster/icon_monster_rankSS.png"},
        {"rarity 1 is F", 1, false, {kSlimePicture, "images/icon/monster/icon_monster_rankF.png"}, kSlimePicture,
         "images/icon/monster/icon_monster_rankF.png"},
        {"leader frame", 2, true, {kSlimePicture, "images/icon/monster/icon_monster_leader.png"}, kSlimePicture,
         "images/icon/monster/icon_monster_leader.png"},
        {"rarity 0 takes the plain frame", 0, false, {kSlimePicture, kPlainFrame}, kSlimePicture, kPlainFrame},
        {"missing rarity frame", 3, false, {kSlimePicture, kPlainFrame}, kSlimePicture, kPlainFrame},
        {"missing picture", 2, false, {kQuestion, "images/icon/monster/icon_monster_rankE.png"}, kQuestion,
         "images/icon/monster/icon_monster_rankE.png"},
        {"nothing to show", 2, false, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        CCTextureCache::purgeSharedTextureCache();
        testing_support::TempDir pictures;
        CCFileUtils::sharedFileUtils()->setSearchPaths({pictures.path()});
        for (const std::string& file : c.files) {
            pictures.write(file, testing_support::pngBytes(file == kSlimePicture ? 40 : 48, 48));
        }
        loadSlime(c.rarity);
        MonsterParameter parameter;
        ASSERT_TRUE(parameter.getMonsterParameterFromSerialId(100000001));
        CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, nullptr, c.leader);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getKind(), CCSpriteMonsterIcon::kKindMonster);
        auto shown = [&](CCSprite* s) {
            if (!s) {
                return std::string();
            }
            const std::string path = s->getTexture()->getPath();
            return path.substr(path.find("images/"));
        };
        EXPECT_EQ(shown(icon->getIcon()), c.picture);
        EXPECT_EQ(shown(icon->getFrame()), c.frame);
        if (icon->getFrame()) {
            EXPECT_EQ(icon->getContentSize(), CCSize(48, 48)) << "the icon takes its frame's size";
            EXPECT_EQ(icon->getIcon()->getPosition(), CCPoint(24, 24));
        }
    }
}

TEST_F(MonsterIconTest, IconsOfAKindAndOfAnOwnedMonsterCarryItsValues)
{
    loadMonsters(testing_support::slimeJson());
    CCSpriteMonsterIcon* kind = CCSpriteMonsterIcon::createWithId(100000001);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getInventoryId(), -1);
    EXPECT_EQ(kind->getMonsterID(), 100000001);
    EXPECT_EQ(kind->getNo(), 7);
    EXPECT_EQ(kind->getLevel(), 1);
    EXPECT_EQ(kind->getRarity(), 2);
    EXPECT_EQ(kind->getMaxHp(), 10);
    MonsterParameter atLevel1;
    ASSERT_TRUE(atLevel1.getMonsterParameterFromSerialId(100000001));
    EXPECT_EQ(kind->getSpeed(), atLevel1.getSpeed());
    EXPECT_EQ(kind->getAttack(), atLevel1.getAttack());
    EXPECT_EQ(kind->getMType(), 4);
    EXPECT_EQ(kind->getType(), 1);
    EXPECT_EQ(kind->getSkillId(), 101);
    EXPECT_EQ(CCSpriteMonsterIcon::createWithId(999), nullptr) << "an unknown kind makes no icon";

    loadSave(R"({"monster": {"0008": {"serialid": 100000001, "lv": 25, "step": 1, "favorite": 1,
                 "getnew": 1, "gettime": 77}}})");
    CCSpriteMonsterIcon* owned = CCSpriteMonsterIcon::createWithInventoryId(8, false);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->getInventoryId(), 8);
    EXPECT_EQ(owned->getLevel(), 25);
    EXPECT_EQ(owned->getStep(), 1);
    EXPECT_EQ(owned->getGetTime(), 77);
    EXPECT_TRUE(owned->getFavorite());
    EXPECT_TRUE(owned->getNew());
    EXPECT_EQ(CCSpriteMonsterIcon::createWithInventoryId(9, false), nullptr);

    CCSpriteMonsterIcon::saveNewIconShow(owned);
    EXPECT_FALSE(owned->getNew());
    savemonsterdata record;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(8, &record));
    EXPECT_FALSE(record.getnew);
    EXPECT_EQ(record.lv, 25) << "the rest of the record is kept";
}

TEST_F(MonsterIconTest, TheFixedKindsShowTheirPictures)
{
    const struct {
        CCSpriteMonsterIcon* (*make)();
        int kind;
        const char* picture;
    } cases[] = {
        {&CCSpriteMonsterIcon::createWithEmptyFile, 1, "images/icon/monster/icon_act_gray.png"},
        {&CCSpriteMonsterIcon::createWithRemoveFile, 2, "images/icon/monster/icon_remove.png"},
        {&CCSpriteMonsterIcon::createWithOfficialFile, 3, "images/icon/monster/icon_official.png"},
        {&CCSpriteMonsterIcon::createWithQuestionFile, 4, kQuestion},
    };
    for (const auto& c : cases) {
        picture(c.picture);
        CCSpriteMonsterIcon* icon = c.make();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getKind(), c.kind);
        EXPECT_EQ(fileOf(icon->getIcon()), c.picture);
        EXPECT_EQ(icon->getFrame(), nullptr);
        icon->setStyle(8);
        EXPECT_EQ(icon->getCaption(), nullptr) << "only monsters have captions";
    }
    CCSpriteMonsterIcon* blank = CCSpriteMonsterIcon::create();
    EXPECT_EQ(blank->getIcon(), nullptr);
    EXPECT_EQ(blank->getInventoryId(), 0);
    EXPECT_FALSE(blank->getNew());
}

TEST_F(MonsterIconTest, TheCaptionShowsTheValueOfItsStyle)
{
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::create();
    icon->setMaxHp(101);
    icon->setMaxMp(102);
    icon->setAttack(103);
    icon->setDefense(104);
    icon->setSpeed(105);
    icon->setIntelli(106);
    icon->setLevel(12);
    icon->setRarity(7);
    icon->setNo(45);
    const struct {
        IconStyle style;
        const char* text;
    } cases[] = {{0, "101"},  {1, "102"},  {2, "103"},  {3, "104"},   {4, "105"},   {5, "106"},
                 {8, "Lv.12"}, {9, "S"},   {11, "No.45"}, {14, "Lv.12"}, {18, "101"},  {23, "106"},
                 {24, "S"},   {26, "No.45"}};
    for (const auto& c : cases) {
        icon->setStyle(c.style);
        ASSERT_NE(icon->getCaption(), nullptr) << c.style;
        EXPECT_STREQ(icon->getCaption()->getString(), c.text) << c.style;
    }
    icon->setStyle(kIconStyleNone);
    EXPECT_EQ(icon->getCaption(), nullptr);

    picture("images/icon/status/family_text_3.png");
    icon->setType(3);
    icon->setStyle(12);
    EXPECT_EQ(icon->getCaption(), nullptr);
    EXPECT_EQ(fileOf(icon->getCaptionPicture()), "images/icon/status/family_text_3.png");
}

TEST_F(MonsterIconTest, MarksAndTheDimmingLayerFollowTheirSwitches)
{
    loadMonsters(testing_support::slimeJson());
    for (const char* file : {kSlimePicture, "images/layout/thmb_new.png", "images/layout/thmb_favorite.png",
                             "images/layout/thmb_party.png", "images/layout/thmb_base.png"}) {
        picture(file);
    }
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithId(100000001);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getMark("new"), nullptr) << "a monster icon has a new mark";
    icon->setNewEnabled(false);
    EXPECT_FALSE(icon->getMark("new")->isVisible());
    icon->setNewEnabled(true);
    EXPECT_TRUE(icon->getMark("new")->isVisible());

    icon->setFavoriteEnabled(true);
    EXPECT_TRUE(icon->getFavorite());
    EXPECT_TRUE(icon->getMark("favorite")->isVisible());
    icon->setFavorite(false);
    EXPECT_FALSE(icon->getMark("favorite")->isVisible());

    icon->setPartyUsing(true);
    icon->setBaseSelect(true);
    EXPECT_TRUE(icon->getUsing());
    EXPECT_TRUE(icon->getBaseSelect());
    EXPECT_TRUE(icon->getMark("party")->isVisible());
    icon->setPvpPartyUsing(true);
    EXPECT_TRUE(icon->getPvpPartyUsing()) << "the flag is kept when the mark's picture is missing";
    EXPECT_EQ(icon->getMark("pvp"), nullptr);

    icon->setStepEnabled(true);
    EXPECT_EQ(icon->getMark("step"), nullptr) << "step 0 shows no badge";
    icon->setStep(3);
    icon->setStepEnabled(true);
    EXPECT_STREQ(static_cast<CCLabelTTF*>(icon->getMark("step"))->getString(), "+3");

    EXPECT_FALSE(icon->isBlackLayerVisible());
    icon->setBlackLayerVisible(true);
    EXPECT_TRUE(icon->isBlackLayerVisible());
    icon->setBlackLayerVisible(false);
    EXPECT_FALSE(icon->isBlackLayerVisible());

    icon->setIconColor(ccColor3B{255, 0, 0});
    EXPECT_EQ(icon->getIcon()->getColor(), (ccColor3B{255, 0, 0}));
}

// The marks stand clear of the caption along the icon's bottom, so that both read: the level
// under a favourite mark, the marks at the top.
TEST_F(MonsterIconTest, TheMarksStandClearOfTheCaption)
{
    loadMonsters(testing_support::slimeJson());
    picture(kSlimePicture, 52, 52);
    for (const char* mark : {"new", "favorite", "party", "base"}) {
        picture(std::string("images/layout/thmb_") + mark + ".png", 24, 12);
    }
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithId(100000001);
    ASSERT_NE(icon, nullptr);
    icon->setFavoriteEnabled(true);
    icon->setPartyUsing(true);
    icon->setBaseSelect(true);
    icon->setLevel(12);
    icon->setStyle(8);
    ASSERT_NE(icon->getCaption(), nullptr);
    const CCRect caption = icon->getCaption()->boundingBox();
    for (const char* mark : {"new", "favorite", "party", "base"}) {
        ASSERT_NE(icon->getMark(mark), nullptr) << mark;
        EXPECT_FALSE(testing_support::reading::overlap(icon->getMark(mark)->boundingBox(), caption))
            << mark << " at " << testing_support::reading::rectText(icon->getMark(mark)->boundingBox()) << ", caption at "
            << testing_support::reading::rectText(caption);
    }
}

TEST_F(MonsterIconTest, AnIconReportsToTheTargetItWasMadeFor)
{
    loadMonsters(testing_support::slimeJson());
    picture(kSlimePicture);
    CCScene* scene = runEmptyScene();
    MonsterParameter parameter;
    ASSERT_TRUE(parameter.getMonsterParameterFromSerialId(100000001));
    struct Target : CCObject, Recorder {};
    auto* target = new Target();
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, target, false);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getDelegate(), target);
    icon->setPosition(CCPoint(100, 100));
    scene->addChild(icon);
    host.tap(CCPoint(100, 100));
    EXPECT_EQ(target->joined(), "began end");
    target->release();  // the icon keeps it until it is cleaned up
}

} // namespace
} // namespace sprite_test
