// Scene-file members of the list and selection scenes: each named node is held by its scene,
// and each message label shows its text from the message table.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneEvolution.h"
#include "ccb/scene/CCBSceneExtraMapSellSelect.h"
#include "ccb/scene/CCBScenePartyAllSelect.h"
#include "ccb/scene/CCBSceneWarriorSellSelect.h"
#include "ccb/scene/pvp/CCBScenePvpPartyAllSelect.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/tutorial/CCBSceneTutorialBattle.h"
#include "data/MessageManager.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteButtonBase.h"

namespace ccb_test {
namespace {

using namespace engine;

// Nodes of the kinds a scene file gives these members, tried in turn.
std::vector<std::function<CCNode*()>> nodeKinds()
{
    return {[] { return CCLabelTTF::create("placeholder", "Helvetica", 10.f); },
            [] { return CCLabelBMFont::create(); },
            [] { return CCControlButton::create(); },
            [] { return CCSpriteButtonBase::create(); },
            [] { return CCSprite::create(); },
            [] { return CCNode::create(); }};
}

// True when the scene keeps a reference to a node of some kind bound under the name.
bool holds(CCNode* scene, const char* name)
{
    auto* handler = dynamic_cast<CCBMemberVariableAssigner*>(scene);
    for (const auto& make : nodeKinds()) {
        CCNode* node = make();
        node->retain();
        const unsigned int before = node->retainCount();
        handler->onAssignCCBMemberVariable(scene, name, node);
        const bool held = node->retainCount() > before;
        node->release();
        if (held) {
            return true;
        }
    }
    return false;
}

const std::vector<const char*> kPickerMembers = {
    "_ccbLabelGetCoin", "_ccbLabelHaveCnt", "_ccbLabelSelectCnt", "_ccbLabelSelect", "_ccbLabelClear",
    "_ccbLabelOK",      "_ccbButtonOK",     "_ccbButtonClear",    "_ccbButtonChange", "_ccbSpriteScrollLock",
    "_ccbFrame",        "_ccbReleseAll",    "_ccbChange"};
const std::vector<std::pair<const char*, const char*>> kPickerMessages = {
    {"_text_SelectNum", "MESSAGE_SELECT_NUM"},
    {"_text_PossessNum", "MESSAGE_POSSESS_NUM"},
    {"_text_AllClear", "MESSAGE_SCENE_SELECT_ALLCLEAR"},
    {"_text_AllBye", "MESSAGE_SCENE_SELL_ALLBYE"}};

std::vector<const char*> plus(std::vector<const char*> members, std::initializer_list<const char*> more)
{
    members.insert(members.end(), more);
    return members;
}

std::vector<const char*> evolutionMembers()
{
    std::vector<const char*> members = {"_ccbNodeMat1", "_ccbNodeMat5", "_ccbLabelNeedCoin", "_ccbButtonNext",
                                        "_ccbButtonBack", "_ccbTutorialArrowNode"};
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const char* side : {"Src", "Dst"}) {
            for (const char* member : {"_ccbNodeThumbnail%sPos", "_ccbLabel%sLv", "_ccbLabel%sLvMax",
                                       "_ccbLabel%sSkillLv", "_ccbLabel%sSkillLvMax", "_ccbLabel%sSkillLvLabel",
                                       "_ccbLabel%sSkillLvColon", "_ccbLabel%sHp", "_ccbLabel%sAtk",
                                       "_ccbLabel%sHeal", "_ccbSprite%sSkillIcon", "_ccbSprite%sLeaderSkillIcon"}) {
                char name[64];
                std::snprintf(name, sizeof name, member, side);
                all.push_back(name);
            }
        }
        return all;
    }();
    for (const std::string& name : names) {
        members.push_back(name.c_str());
    }
    return members;
}

struct Case {
    const char* scene;
    std::function<CCNode*()> make;
    std::vector<const char*> members;
    std::vector<std::pair<const char*, const char*>> messages;
};

using SceneMembersTest = SceneTest;

TEST_F(SceneMembersTest, EachSceneHoldsTheMembersItsLayoutNamesAndFillsItsMessageLabels)
{
    res.write("data-en/MessageLabel.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>MESSAGE_SELECT_NUM</key><string>Chosen</string>"
              "<key>MESSAGE_POSSESS_NUM</key><string>Owned</string>"
              "<key>MESSAGE_SCENE_SELECT_ALLCLEAR</key><string>Clear all</string>"
              "<key>MESSAGE_SCENE_SELL_ALLBYE</key><string>Sell all</string>"
              "</dict></plist>");
    const std::vector<Case> cases = {
        {"party all select", [] { return CCBScenePartyAllSelect::create(); }, kPickerMembers, kPickerMessages},
        {"pvp party all select", [] { return CCBScenePvpPartyAllSelect::create(); }, kPickerMembers,
         kPickerMessages},
        {"warrior sell select", [] { return CCBSceneWarriorSellSelect::create(); }, plus(kPickerMembers, {"_countLabel"}),
         kPickerMessages},
        {"extra map sell select", [] { return CCBSceneExtraMapSellSelect::create(); },
         plus(kPickerMembers, {"_ccbPrice", "_mapName", "_mapIcon", "_popupWindow"}),
         {}},
        {"evolution", [] { return CCBSceneEvolution::create(); }, evolutionMembers(), {}},
        {"step up", [] { return CCBSceneStepUp::create(); }, {"_ccbBaseNode", "_ccbMatNode"}, {}},
        {"tutorial battle", [] { return CCBSceneTutorialBattle::create(); }, {"_menuButtonText", "_escapeButtonText"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        CCNode* scene = c.make();
        ASSERT_NE(scene, nullptr);
        scene->retain();
        for (const char* member : c.members) {
            EXPECT_TRUE(holds(scene, member)) << member;
        }
        for (const auto& [member, key] : c.messages) {
            CCLabelTTF* label = CCLabelTTF::create("placeholder", "Helvetica", 10.f);
            dynamic_cast<CCBMemberVariableAssigner*>(scene)->onAssignCCBMemberVariable(scene, member, label);
            MessageManager messages;
            EXPECT_STREQ(label->getString(), messages.getMessageLabelValue(key)->getCString()) << member;
        }
        scene->release();
    }
}

} // namespace
} // namespace ccb_test
