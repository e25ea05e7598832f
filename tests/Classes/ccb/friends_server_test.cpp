// The friend list and the friend search over the sample pack against the local game server:
// the rows of "load/friendlist", a found player's request dialog and the unknown id's dialog.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "ccb/scene/friend/CCBSceneFriendsSearch.h"
#include "data/BadgeData.h"
#include "data/FriendList.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;

class FriendsServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        FriendList::setFriendlist({});
        FriendList::last_updatetime = 0;
        CCBSceneFriendsList::m_GuestList.clear();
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

TEST_F(FriendsServerTest, TheListShowsTheServersFriendsWithTheNewOneCounted)
{
    auto* list = open<CCBSceneFriendsList>(CCBSceneFriendsList::kFile);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([&] { return list->isReady() || list->isConnectionErrorDialogOpen(); }));
    EXPECT_EQ(CCBSceneFriendsList::m_GuestList.size(), 3u);
    EXPECT_EQ(friendrows::rowsOf(list->getList()).size(), 3u);
    EXPECT_EQ(BadgeData::getNewFriendsCount(), 1);
}

TEST_F(FriendsServerTest, AFoundPlayerOpensTheRequestDialogAndAnUnknownIdSaysSo)
{
    const struct {
        const char* typed;
        bool found;
    } cases[] = {{"30005", true}, {"99999", false}};
    for (const auto& c : cases) {
        auto* search = open<CCBSceneFriendsSearch>(CCBSceneFriendsSearch::kFile);
        ASSERT_NE(search, nullptr);
        search->editBoxItemReturn(c.typed, "_edit_box_input_user_id");
        search->pressedDialogButtonName("_button_search");
        ASSERT_TRUE(waitFor([&] {
            return (search->getRequestDialog() && search->getRequestDialog()->isOpen()) ||
                   search->getMessageType() >= 0 || search->isConnectionErrorDialogOpen();
        })) << c.typed;
        EXPECT_EQ(search->getRequestDialog() != nullptr, c.found) << c.typed;
        EXPECT_EQ(search->getMessageType(), c.found ? -1 : 0) << c.typed;
    }
}

} // namespace
} // namespace ccb_test
