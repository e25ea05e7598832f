// Skill and item buttons of the command windows: pictures by skill colour and form, the
// enabled switch, the rebirth picker that flips on a touch, the PvP toggle and the item icon.

#include "Classes/sprite/SpriteTest.h"
#include "battle/ToolManager.h"
#include "data/MasterSkillData.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "sprite/CCSpriteItemIcon.h"
#include "sprite/CCSpritePvpSkillButton.h"

using namespace engine;

namespace sprite_test {
namespace {

const int kSkill = 101010001;  // colour 23

class SkillButtonTest : public SpriteTest {
protected:
    SkillButtonTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {}, \"power_up_data\": {}, \"skill_data\": {\"" +
                   std::to_string(kSkill) + "\": {\"skill_name\": \"Fire Bolt\", \"use_mp\": 5, \"bg_color\": 23}}}}");
        for (const char* file :
             {"images/button/button_tokugi_23.png", "images/button/button_tokugi_blank_21.png",
              "images/button/button_tokugi_s_23.png", "images/button/button_tokugi_blank_s_21.png"}) {
            picture(file, 60, 40);
        }
        scene = runEmptyScene();
    }
    // Places the button at (100, 100) in the running scene, reporting to the recorder.
    template <typename Button>
    Button* place(Button* button)
    {
        button->setPosition(CCPoint(100, 100));
        button->setDelegate(&recorder);
        scene->addChild(button);
        return button;
    }
    static std::string labelText(CCNode* button, int tag)
    {
        CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(button->getChildByTag(tag));
        return label ? label->getString() : "(none)";
    }
    Recorder recorder;
    CCScene* scene = nullptr;
};

TEST_F(SkillButtonTest, TheFormsShowThePictureOfTheSkillsColourNameAndCost)
{
    const struct {
        const char* name;
        bool small;
        bool enabled;
        const char* picture;
    } cases[] = {
        {"normal", false, true, "images/button/button_tokugi_23.png"},
        {"normal, MP short", false, false, "images/button/button_tokugi_blank_21.png"},
        {"small", true, true, "images/button/button_tokugi_s_23.png"},
        {"small, MP short", true, false, "images/button/button_tokugi_blank_s_21.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCSpriteButtonSkill* button = CCSpriteButtonSkill::create();
        ASSERT_TRUE(c.small ? button->initializeSmallButton(kSkill, c.enabled, 7, 3)
                            : button->initializeNormalButton(kSkill, c.enabled, 7, 3));
        EXPECT_EQ(fileOf(button), c.picture);
        EXPECT_EQ(labelText(button, CCSpriteButtonSkill::kNameTag), "Fire Bolt");
        EXPECT_EQ(labelText(button, CCSpriteButtonSkill::kCostTag), "MP 7") << "the cost says what it counts";
        EXPECT_EQ(button->getSkillId(), kSkill);
        EXPECT_EQ(button->getCost(), 7);
        EXPECT_EQ(button->getUseType(), 3);
        EXPECT_EQ(button->getEnabled(), c.enabled);
        EXPECT_EQ(button->getTapEnable(), c.enabled);
    }

    MasterSkillData record;
    record.id = kSkill;
    record.skill_name = "Fire Bolt";
    CCSpriteButtonSkill* quest = CCSpriteButtonSkill::create();
    EXPECT_FALSE(quest->initializeButton("images/button/missing.png", record, true, 0, 5, 0));
    ASSERT_TRUE(quest->initializeButton("images/button/button_tokugi_blank_21.png", record, false, 0, 5,
                                        CCSpriteButtonSkill::kStateLackingMp));
    EXPECT_EQ(quest->getState(), CCSpriteButtonSkill::kStateLackingMp);
    EXPECT_FALSE(quest->getEnabled());
    EXPECT_EQ(labelText(quest, CCSpriteButtonSkill::kCostTag), "MP 5");
}

TEST_F(SkillButtonTest, ADisabledSkillButtonReportsNothingUntilEnabled)
{
    CCSpriteButtonSkill* button = CCSpriteButtonSkill::create();
    ASSERT_TRUE(button->initializeNormalButton(kSkill, false, 5, 0));
    place(button);
    host.tap(CCPoint(100, 100));
    EXPECT_EQ(recorder.joined(), "");
    EXPECT_EQ(button->getColor(), (ccColor3B{128, 128, 128}));
    button->setEnabled(true);
    host.tap(CCPoint(100, 100));
    EXPECT_EQ(recorder.joined(), "began end");
    EXPECT_EQ(button->getColor(), (ccColor3B{255, 255, 255}));
}

TEST_F(SkillButtonTest, TheRebirthPickerFlipsOnATouchThatEndsOnItUnlessSwitchedOff)
{
    class PickedState : public Recorder {
    public:
        void eventTouchEnd(CCObject* sender, CCTouch*) override
        {
            seen.push_back(static_cast<CCSpriteButtonSkillTrans*>(sender)->isUsable());
        }
        std::vector<bool> seen;
    } heard;
    CCSpriteButtonSkillTrans* button = CCSpriteButtonSkillTrans::create();
    ASSERT_TRUE(button->initializeSSmallButton(kSkill, true));
    EXPECT_EQ(fileOf(button), "images/button/button_tokugi_s_23.png");
    EXPECT_EQ(labelText(button, CCSpriteButtonSkill::kNameTag), "Fire Bolt");
    EXPECT_EQ(labelText(button, CCSpriteButtonSkill::kCostTag), "(none)") << "a pick has no MP cost to show";
    place(button)->setDelegate(&heard);

    host.tap(CCPoint(100, 100));
    EXPECT_EQ(heard.seen, std::vector<bool>{false}) << "flipped before the delegate hears the end";
    EXPECT_EQ(fileOf(button), "images/button/button_tokugi_blank_s_21.png");
    TouchInput::began(1, CCPoint(100, 100));
    TouchInput::moved(1, CCPoint(200, 100));
    TouchInput::ended(1, CCPoint(200, 100));
    EXPECT_EQ(heard.seen, (std::vector<bool>{false, false})) << "a touch that left does not flip";

    button->setChangeSpriteOnTouch(false);
    host.tap(CCPoint(100, 100));
    EXPECT_FALSE(button->isUsable());
    button->changeButtonImage();
    EXPECT_TRUE(button->isUsable());
    EXPECT_EQ(fileOf(button), "images/button/button_tokugi_s_23.png");
}

TEST_F(SkillButtonTest, TheRebirthPickerCarriesOneNumberBadgeAndTheInheritedMark)
{
    picture("images/layout/thmb_count_01.png", 12, 12);
    picture("images/layout/thmb_count_02.png", 12, 12);
    picture(CCSpriteButtonSkillTrans::kSucceedPicture, 20, 12);
    CCSpriteButtonSkillTrans* button = CCSpriteButtonSkillTrans::create();
    ASSERT_TRUE(button->initializeSSmallButton(kSkill, false));
    EXPECT_FALSE(button->isUsable());
    EXPECT_EQ(fileOf(button), "images/button/button_tokugi_blank_s_21.png");

    button->setNumber(1);
    button->setNumber(2);
    ASSERT_NE(button->getChildByTag(CCSpriteButtonSkillTrans::kNumberTag), nullptr);
    EXPECT_EQ(fileOf(static_cast<CCSprite*>(button->getChildByTag(CCSpriteButtonSkillTrans::kNumberTag))),
              "images/layout/thmb_count_02.png");
    EXPECT_EQ(button->getChildrenCount(), 2u) << "the name and one badge";
    button->removeNumber();
    EXPECT_EQ(button->getChildByTag(CCSpriteButtonSkillTrans::kNumberTag), nullptr);
    button->setSucceed();
    button->setSucceed();
    CCNode* mark = button->getChildByTag(CCSpriteButtonSkillTrans::kSucceedTag);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(button->getChildrenCount(), 2u);
    // The mark stands under the skill's name, clear of it.
    CCNode* name = button->getChildByTag(CCSpriteButtonSkill::kNameTag);
    ASSERT_NE(name, nullptr);
    EXPECT_LE(mark->boundingBox().getMaxY(), name->boundingBox().getMinY());
    EXPECT_GE(mark->boundingBox().getMinY(), 0.f);
}

TEST_F(SkillButtonTest, ThePvpToggleSwitchesItsUnusedStateOnEachPress)
{
    CCSpritePvpSkillButton* button = CCSpritePvpSkillButton::create();
    ASSERT_TRUE(button->initializeNormalButton(kSkill, true, 0, false));
    EXPECT_TRUE(button->isUnused());
    EXPECT_EQ(fileOf(button), "images/button/button_tokugi_blank_21.png");
    place(button);
    host.tap(CCPoint(100, 100));
    EXPECT_FALSE(button->isUnused());
    EXPECT_EQ(fileOf(button), "images/button/button_tokugi_23.png");
    host.tap(CCPoint(100, 100));
    EXPECT_TRUE(button->isUnused());
    EXPECT_EQ(recorder.joined(), "began end began end");

    CCSpritePvpSkillButton* used = CCSpritePvpSkillButton::create();
    ASSERT_TRUE(used->initializeNormalButton(kSkill, false, 0, false));
    EXPECT_FALSE(used->isUnused());
}

TEST_F(SkillButtonTest, TheItemIconShowsTheItemsPictureAndInTheNormalFormItsName)
{
    writeStrings("\"item_name_104135\" = \"Herb\";\n");
    picture("images/icon/item/get_104135.png", 32, 32);
    CCSpriteItemIcon* normal = CCSpriteItemIcon::create();
    EXPECT_FALSE(normal->initializeNormalButton(999999, 1)) << "no picture";
    ASSERT_TRUE(normal->initializeNormalButton(104135, 1));
    EXPECT_EQ(fileOf(normal), "images/icon/item/get_104135.png");
    EXPECT_EQ(labelText(normal, CCSpriteItemIcon::kNameTag), "Herb");
    EXPECT_EQ(normal->getItemId(), 104135);

    CCSpriteItemIcon* small = CCSpriteItemIcon::create();
    ASSERT_TRUE(small->initializeSmallButton(104135));
    EXPECT_EQ(small->getChildByTag(CCSpriteItemIcon::kNameTag), nullptr);
    place(small);
    host.tap(CCPoint(100, 100));
    EXPECT_EQ(recorder.joined(), "began end");
}

} // namespace
} // namespace sprite_test
