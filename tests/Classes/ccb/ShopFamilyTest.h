#pragma once
// Opens shop and gacha scenes the way the scene manager does and reads where they went.

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "shell/ShellBridge.h"

namespace ccb_test {

class ShopFamilyTest : public SceneTest {
protected:
    void writeFile(const std::string& path, const engine::SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    // The big menu button and the count badge that menu scenes read.
    void writeMenuButtonFiles()
    {
        using engine::SceneNode;
        auto member = [](const char* cls, const char* name) {
            return SceneNode(cls).member(engine::kSceneTargetDocumentRoot, name);
        };
        engine::SceneFileWriter button("CCBScenePartsButtonBig");
        button.root().add(member("CCControlButton", "_ccbButton")
                              .set("ccControl", engine::SceneValue::blockCCControl(
                                                    "pressedButton:", engine::kSceneTargetDocumentRoot, 32)));
        button.root().add(member("CCLabelBMFont", "_ccbButtonText"));
        writeFile("interface/sceneparts/CCBScenePartsButtonBigStrong.ccbi", button);
        engine::SceneFileWriter badge("CCBObjIconBadge");
        badge.root().add(member("CCScale9Sprite", "_ccbBadgeFrame"));
        badge.root().add(member("CCLabelTTF", "_ccbBadgeNumber"));
        writeFile("interface/obj/CCBObjIconBadge.ccbi", badge);
    }
    template <class Scene>
    Scene* show(const char* file, const char* timeline = "SceneIn", float settle = 0.5f,
                engine::CCObject* parameter = nullptr)
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        engine::CCScene* scene = manager->createScene(manager->getSceneFilePath(file), timeline, parameter);
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return nullptr;
        }
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(scene);
        } else {
            host.runScene(scene);
        }
        host.advance(settle);
        return running<Scene>();
    }
    template <class Scene>
    static Scene* running()
    {
        engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
        return scene ? dynamic_cast<Scene*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
    }
    size_t sentTo(const std::string& path)
    {
        size_t n = 0;
        for (const auto& sent : http->sent()) {
            n += sent.url.find(path) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    static SavePlayerData player()
    {
        SavePlayerData p;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&p);
        return p;
    }
    // The publisher payment screens opened so far.
    static size_t payCalls() { return shell::ShellBridge::callsTo("Quorvath", "pay").size(); }
    static std::string currentScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

} // namespace ccb_test
