#pragma once
// Scene files and replies shared by the PvP menu tests: the large row button, the detail
// button, the navigator balloon, the PvP top menu's own file and the scenes it leads to.

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "engine/core/CCScene.h"

namespace ccb_test {

class PvpMenuTest : public SceneTest {
protected:
    PvpMenuTest()
    {
        using namespace engine;
        writeSceneFile(CCBObjIconBadge::kFile, "CCBObjIconBadge", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbBadgeNumber"));
        });
        writeSceneFile(CCBObjButtonXL::kFile, "CCBObjButtonXL", [](SceneFileWriter& file) {
            file.root().set("contentSize", SceneValue::size(300, 50));
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("preferedSize", SceneValue::size(300, 50)));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbLabel"));
        });
        writeSceneFile("interface/sceneparts/CCBScenePartsButtonDetail.ccbi", "CCBScenePartsButtonDetail",
                       [](SceneFileWriter& file) {
                           file.root().add(SceneNode("CCControlButton")
                                               .member(kSceneTargetDocumentRoot, "_ccbButton")
                                               .set("preferedSize", SceneValue::size(60, 24)));
                       });
        writeSceneFile("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", "CCBScenePartsSupportMessage",
                       [](SceneFileWriter& file) {
                           file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
                       });
        writeSceneFile("interface/scene/pvp/CCBScenePvpTrialMenu.ccbi", "CCBScenePvpTrialMenu",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           file.root().add(SceneNode("CCBScenePartsCommonListView")
                                               .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                               .set("contentSize", SceneValue::size(320, 292.8f)));
                           file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_friendList"));
                           file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_mailList"));
                       });
        writeSceneFile("interface/sceneparts/CCBScenePartsCpPopUp01.ccbi", "CCNode", nullptr);
        std::string pages;
        for (const char* key : {"MS_TUTORIAL_PVP_", "MS_TUTORIAL_ENDLESS_"}) {
            for (int page = 1; page <= 4; ++page) {
                pages += "<key>" + std::string(key) + std::to_string(page) + "</key><string>page</string>";
            }
        }
        res.write("data-en/TutorialMessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + pages +
                      "</dict></plist>");
        for (const char* next : {"CCBSceneMyPage.ccbi", "CCBSceneQuest.ccbi", "pvp/CCBScenePvpPartyEdit.ccbi",
                                 "pvp/CCBScenePvpRankLeagueBattleMenu.ccbi", "pvp/CCBScenePvpRealTimeBattleMenu.ccbi",
                                 "pvp/CCBScenePvpEndlessBattleMenu.ccbi", "pvp/CCBScenePvpRecord.ccbi",
                                 "pvp/CCBScenePvpCampaignInfo.ccbi"}) {
            writeScene(next);
        }
    }
    ~PvpMenuTest() override
    {
        PvpSetupManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpGachaManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
    }
    void loadPlayer(int firstPvp)
    {
        loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": 100, \"first_pvp\": " + std::to_string(firstPvp) + "}}");
    }
    template <class T>
    T* runningAs()
    {
        engine::CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

} // namespace ccb_test
