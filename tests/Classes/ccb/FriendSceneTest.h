#pragma once
// What the friend and mail scene tests share: the scene opened through the manager with its
// list request answered, the running scene, the requests sent to a path and their bodies.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "engine/base/CCClock.h"
#include "engine/core/CCScene.h"
#include "common/KvCommon.h"

namespace ccb_test {

template <class Scene>
class FriendSceneTest : public SceneTest {
protected:
    static void writeFile(const testing_support::TempDir& res, const std::string& path,
                          const engine::SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    // The scene's file: "SceneIn" chained to "SceneIdle", the other timelines of 0.2 s and a
    // "SceneOut" of 0.4 s, the footer and the list's scroll view (and whatever more adds),
    // with the scenes it leaves for.
    void writeListScene(const char* rootClass, const char* listFile, std::initializer_list<const char*> timelines,
                        const std::function<void(engine::SceneNode&)>& more)
    {
        using namespace engine;
        SceneFileWriter file(rootClass);
        file.addSequence("SceneIn", 0.2f);
        for (const char* timeline : timelines) {
            file.addSequence(timeline, 0.2f);
        }
        file.addSequence("SceneOut", 0.4f);
        file.chain("SceneIn", "SceneIdle");
        SceneNode& root = file.root();
        root.add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        root.add(SceneNode("CCBScenePartsListScrollView")
                     .member(kSceneTargetDocumentRoot, "m_ccbScrollView")
                     .set("contentSize", SceneValue::size(320, 200))
                     .set("container", SceneValue::ccbFile(listFile)));
        more(root);
        writeFile(res, std::string("interface/scene/") + Scene::kFile, file);
        for (const char* leave : {"CCBSceneFriends", "CCBSceneStatus", "CCBSceneQuest"}) {
            writeScene(std::string(leave) + ".ccbi");
        }
    }
    // The friend status pop-up's file: its in and out timelines, the thumbnail place, the
    // favourite faces, the delete and monster buttons, and the pages.
    void writeFriendPopUp(const std::string& path)
    {
        using namespace engine;
        SceneFileWriter pop("CCBScenePartsPopFriendStatus");
        pop.addSequence("ScenePopIn", 0.2f);
        pop.addSequence("ScenePopOut", 0.2f);
        SceneNode& root = pop.root();
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbNodeThumbnailPos"));
        for (const char* button : {"_ccbButtonFavoriteRegist", "_ccbButtonFavoriteCancel", "_ccbButtonDelete",
                                   "_ccbButtonMonster"}) {
            root.add(SceneNode("CCControlButton")
                         .member(kSceneTargetDocumentRoot, button)
                         .set("preferedSize", SceneValue::size(60, 20)));
        }
        for (const char* label : {"_ccbButtonRegistText", "_ccbButtonCancelText"}) {
            root.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
        }
        for (const char* page : {"_ccbNodeStatus", "_ccbNodeHistory", "_ccbBoardSkill", "_ccbBoardTokugi"}) {
            root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, page));
        }
        SceneNode menu("CCMenu");
        for (const char* item : {"_ccbSkillButton", "_ccbTokugiButton", "_ccbHistoryButton"}) {
            menu.add(SceneNode("CCMenuItemImage").member(kSceneTargetDocumentRoot, item));
        }
        root.add(menu);
        writeFile(res, path, pop);
    }
    // A rival list scene: the rival row and list part files and the scene with its caption and
    // reload button.
    void writeRivalListScene(const char* rootClass, std::initializer_list<const char*> timelines)
    {
        using namespace engine;
        SceneFileWriter row("CCBScenePartsButtonPvpRival");
        for (const char* timeline : {"SceneIn", "SceneOut", "SceneIdle"}) {
            row.addSequence(timeline, 0.1f);
        }
        row.root().set("contentSize", SceneValue::size(290, 60));
        row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_txt_Comment"));
        row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbThumbnail"));
        row.root().add(SceneNode("CCControlButton")
                           .member(kSceneTargetDocumentRoot, "m_ccbButton")
                           .set("preferedSize", SceneValue::size(100, 40))
                           .set("title|1", SceneValue::string("row")));
        writeFile(res, CCBScenePartsButtonPvpRival::kFile, row);
        SceneFileWriter list("CCBScenePartsListPvpFriendList");
        list.root().set("contentSize", SceneValue::size(320, 275));
        writeFile(res, "interface/sceneparts/TestRivalList.ccbi", list);
        writeListScene(rootClass, "interface/sceneparts/TestRivalList.ccbi", timelines, [](SceneNode& root) {
            root.add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
            SceneNode item = SceneNode("CCMenuItemImage").member(kSceneTargetDocumentRoot, "_ccbReloadButton");
            item.set("block", SceneValue::block("pressedReload:", kSceneTargetDocumentRoot));
            root.add(SceneNode("CCMenu").add(item));
        });
    }
    // The slime master, the save and both clocks at the time.
    void startAt(int64_t now, const std::string& save)
    {
        loadMonsters(testing_support::slimeJson());
        loadSave(save);
        KvCommon::setServerClock(now);
        engine::Clock::setWallClockBase(now * 1000);
    }
    Scene* current() const
    {
        engine::CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Scene*>(static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // The scene file opened with the reply standing for the list path, a second later.
    Scene* openWith(const char* listPath, const std::string& reply)
    {
        http->answer(listPath, engine::FakeHttpAnswer::respond(reply));
        CCBSceneManager::sharedCCBSceneManager()->openScene(Scene::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(1.f);
        Scene* scene = current();
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    size_t sentTo(const std::string& path)
    {
        size_t n = 0;
        for (const engine::FakeHttpSent& sent : http->sent()) {
            n += engine::FakeHttpTransport::pathMatches(sent.url, path) ? 1 : 0;
        }
        return n;
    }
    std::string lastBody(const std::string& path)
    {
        const engine::FakeHttpSent* sent = http->lastSent(path);
        return sent ? sent->body : "";
    }
    // The font size of a dialog's text item; -1 without it.
    static float textSize(DialogObj* dialog, const char* itemId)
    {
        auto* item = dialog ? dynamic_cast<DialogItemTextObj*>(dialog->getObjFromitemId(itemId)) : nullptr;
        return item && item->getLabelObj() ? item->getLabelObj()->getFontSize() : -1.f;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

} // namespace ccb_test
