#pragma once
// What the friend and mail scene tests share: the scene opened through the manager with its
// list request answered, the running scene, the requests sent to a path and their bodies.

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "engine/core/CCScene.h"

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
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

} // namespace ccb_test
