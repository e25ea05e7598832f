// The other menu's pages over the sample pack against the local game server: the invite code
// the server publishes, a redeemed and a refused campaign code, and the pause message check.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/CCBSceneCodeInput.h"
#include "ccb/scene/friend/CCBSceneFriendsInvite.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;

class EtcServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
    }
    template <class T>
    T* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0))) : nullptr;
    }
};

TEST_F(EtcServerTest, TheInvitePageShowsTheServersCode)
{
    auto* invite = open<CCBSceneFriendsInvite>("CCBSceneFriendsInvite.ccbi");
    ASSERT_NE(invite, nullptr);
    ASSERT_TRUE(waitFor([&] { return invite->areButtonsEnabled() || invite->isConnectionErrorDialogOpen(); }));
    EXPECT_EQ(invite->getInviteCode(), "RW7K2Q9P");
    ASSERT_NE(invite->getList(), nullptr);
    ASSERT_NE(invite->getList()->getInviteCode(), nullptr);
    EXPECT_STREQ(invite->getList()->getInviteCode()->getCString(), "RW7K2Q9P");
}

TEST_F(EtcServerTest, ACodeIsRedeemedOrRefusedByTheServer)
{
    const struct {
        const char* code;
        int state;
        const char* text;
    } cases[] = {{"GOLD500", CCBSceneCodeInput::kStateRedeemed, "500 gold was sent to your gift box."},
                 {"USED0061", CCBSceneCodeInput::kStateRefused, "This code was already used."},
                 {"NOSUCH", CCBSceneCodeInput::kStateRefused, "This code does not exist."}};
    for (const auto& c : cases) {
        auto* scene = open<CCBSceneCodeInput>("CCBSceneCodeInput.ccbi");
        ASSERT_NE(scene, nullptr);
        scene->editBoxItemReturn(c.code, "_edit_box_code_input");
        scene->pressedDialogButtonName("_button_search");
        ASSERT_TRUE(waitFor([&] { return scene->getMessageDialog() || scene->isConnectionErrorDialogOpen(); }))
            << c.code;
        EXPECT_EQ(scene->getState(), c.state) << c.code;
        EXPECT_EQ(itemText(scene->getMessageDialog(), "info_1"), c.text);
    }
}

} // namespace
} // namespace ccb_test
