// The PvP campaign page: the running campaigns' descriptions under the caption row, the
// fallback line without any, "|" as a line break, and back to the top menu.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpMenuTest.h"
#include "ccb/scene/pvp/CCBScenePvpCampaignInfo.h"
#include "ccb/sceneparts/CCBScenePartsListPvpCampaignInfo.h"
#include "common/CriManager.h"
#include "engine/labels/CCLabelBMFont.h"
#include "shell/audio/AudioKit.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpCampaignInfoTest : public PvpMenuTest {
protected:
    PvpCampaignInfoTest()
    {
        loadPlayer(30);
        writeStrings("\"PVPSETUPMANAGER_1095_0_135\" = \"No campaign now\";\n");
        writeSceneFile("interface/obj/CCBGachaPercentCaptionObj.ccbi", "CCBGachaPercentCaptionObj",
                       [](SceneFileWriter& file) {
                           file.root().set("contentSize", SceneValue::size(280, 30));
                           file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "m_ccbName"));
                       });
        writeSceneFile("interface/sceneparts/CCBScenePartsListPvpCampaignInfo.ccbi", "CCBScenePartsListPvpCampaignInfo",
                       [](SceneFileWriter& file) {
                           file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbContent"));
                       });
        writeSceneFile("interface/scene/pvp/CCBScenePvpCampaignInfo.ccbi", "CCBScenePvpCampaignInfo",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           file.root().add(
                               SceneNode("CCScrollView")
                                   .member(kSceneTargetDocumentRoot, "m_ccbScrollView")
                                   .set("contentSize", SceneValue::size(320, 290))
                                   .add(SceneNode("CCBFile").set(
                                       "ccbFile", SceneValue::ccbFile(
                                                      "interface/sceneparts/CCBScenePartsListPvpCampaignInfo.ccb"))));
                       });
        writeScene("pvp/CCBScenePvpTrialMenu.ccbi");
    }
    ~PvpCampaignInfoTest() override { CriManager::resetState(); }
    void addCampaign(const std::string& description, int64_t end)
    {
        PvpSetupManager* pvp = PvpSetupManager::getInstance() ? PvpSetupManager::getInstance()
                                                              : PvpSetupManager::createInstance();
        pvp->serverTime = 1000;
        PvpSetupManager::pvpcampaignlayout layout;
        layout.description = description;
        layout.endTime = end;
        pvp->campaignLayoutList.push_back(layout);
    }
    CCBScenePvpCampaignInfo* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("pvp/CCBScenePvpCampaignInfo.ccbi", nullptr, nullptr);
        host.tick();
        host.advance(0.3f);
        return runningAs<CCBScenePvpCampaignInfo>();
    }
    // The texts of the lines under the caption row, in order.
    static std::vector<std::string> lines(CCBScenePvpCampaignInfo* page)
    {
        std::vector<std::string> out;
        CCNode* container = page && page->getScrollView() ? page->getScrollView()->getContainer() : nullptr;
        CCBScenePartsListPvpCampaignInfo* list = nullptr;
        for (unsigned int i = 0; container && i < container->getChildrenCount() && !list; ++i) {
            list = dynamic_cast<CCBScenePartsListPvpCampaignInfo*>(container->getChildren()->objectAtIndex(i));
        }
        if (!list || !list->getContent()) {
            return out;
        }
        CCArray* children = list->getContent()->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            if (auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i))) {
                out.push_back(label->getString());
            }
        }
        return out;
    }
};

TEST_F(PvpCampaignInfoTest, TheRunningCampaignsAreListedWithTheirLineBreaksElseTheFallbackLine)
{
    addCampaign("over", 999);
    CCBScenePvpCampaignInfo* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(lines(page), std::vector<std::string>{"No campaign now"});

    addCampaign("Double points|All week %d%s", 5000);
    addCampaign("Second", 5000);
    page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(lines(page), (std::vector<std::string>{"Double points\nAll week %d%s", "Second"}))
        << "the server's text is shown as it is, never as a format";
}

TEST_F(PvpCampaignInfoTest, BackReturnsToTheTopMenuOnce)
{
    CCBScenePvpCampaignInfo* page = open();
    ASSERT_NE(page, nullptr);
    page->keyBackClicked();
    page->pressedBack(nullptr);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    EXPECT_EQ(page->getNextScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
}

TEST_F(PvpCampaignInfoTest, RunningMusicIsKeptAndOnlySilenceStartsTheArenaTheme)
{
    using shell::AudioKit;
    const std::string folder = "Published-iOS/sound/Android/";
    testing_support::TempDir assets;
    CriManager::resetState();
    AudioKit::setAssetsFolder(assets.path());
    assets.write(folder + "quorvath.acf", "acf");
    assets.write(folder + "preinstall.acb",
                 AudioKit::formatBank({{"bg_0023", 0, 600000, true}, {"bg_0001", 0, 600000, true}}));
    assets.write(folder + "preinstall.awb", "awb");
    CriManager* sound = CriManager::sharedCriManager();
    sound->initializeADX();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            host.tick(1, 0.02f);
            sound->exec(0.02f);
        }
    };
    sound->playADXBGM("bg_0001", true, 0.1f);
    frames(10);
    ASSERT_TRUE(sound->playingBGM());
    ASSERT_NE(open(), nullptr);
    frames(100);
    EXPECT_EQ(AudioKit::player(0).cue, "bg_0001") << "the running music is kept";

    sound->forceStopADXBGM();
    frames(10);
    ASSERT_FALSE(sound->playingBGM());
    ASSERT_NE(open(), nullptr);
    frames(100);
    EXPECT_EQ(AudioKit::player(0).cue, "bg_0023");
}

} // namespace
} // namespace ccb_test
