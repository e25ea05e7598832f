#pragma once
// Widget tests: a running test scene, and widgets read by the scene manager from files the
// test scene-file writer makes (the class at the root, the rest set up by the test).

#include <functional>
#include <string>

#include "Classes/ccb/SceneTest.h"

namespace ccb_test {

class WidgetTest : public SceneTest {
protected:
    WidgetTest()
    {
        writeScene("CCBSceneWidgets.ccbi");
        scene = runScene("CCBSceneWidgets.ccbi");
    }
    // Writes the file of the widget class under "interface/obj/"; returns its path.
    std::string writeWidget(const std::string& cls, const std::function<void(engine::SceneFileWriter&)>& setUp)
    {
        engine::SceneFileWriter file(cls);
        if (setUp) {
            setUp(file);
        }
        const std::string name = "interface/obj/" + cls + ".ccbi";
        std::vector<unsigned char> bytes = file.bytes();
        res.write(name, std::string(bytes.begin(), bytes.end()));
        return name;
    }
    // The widget read from that file and placed in the running scene; null when it is not a T.
    template <class T>
    T* readWidget(const std::string& cls, const std::function<void(engine::SceneFileWriter&)>& setUp = nullptr)
    {
        const std::string name = writeWidget(cls, setUp);
        T* widget = dynamic_cast<T*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(name.c_str()));
        if (widget) {
            scene->addChild(widget);
        }
        return widget;
    }

    // A 320 x 300 list grid of the given kind, placed in the running scene and filled.
    template <class List> List* addGrid(int kind)
    {
        auto* view = List::create();
        view->setViewSize(engine::CCSize(320, 300));
        view->setContentSize(engine::CCSize(320, 300));
        scene->addChild(view);
        view->initList(nullptr, false, 0, kind);
        return view;
    }

    TestScene* scene = nullptr;
};

} // namespace ccb_test
