#pragma once
// Status pop-up tests: pop-ups read from files the test scene-file writer makes, with the
// members they bind, the three pop timelines and the texts and pictures their fills read.

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"
#include "support/TestPress.h"

namespace ccb_test {

inline engine::SceneNode popLabel(const char* member, const char* cls = "CCLabelBMFont")
{
    return engine::SceneNode(cls).member(engine::kSceneTargetDocumentRoot, member);
}

inline engine::SceneNode popButton(const char* member, const char* selector, float x, float y = 300)
{
    using engine::SceneValue;
    return engine::SceneNode("CCControlButton")
        .member(engine::kSceneTargetDocumentRoot, member)
        .set("position", SceneValue::position(x, y))
        .set("preferedSize", SceneValue::size(40, 30))
        .set("ccControl", SceneValue::blockCCControl(selector, engine::kSceneTargetDocumentRoot,
                                                      engine::CCControlEventTouchUpInside));
}

// A node of that class bound under the name, inside a parent node of its own when asked.
inline engine::SceneNode popNode(const char* member, const char* cls = "CCNode")
{
    return engine::SceneNode(cls).member(engine::kSceneTargetDocumentRoot, member);
}

// The node with a tag the test finds it by (PopTest::byTag); tags from 1000 on stay clear of
// the labels' character sprites, which are tagged by index.
inline engine::SceneNode tagged(engine::SceneNode node, int tag)
{
    node.set("tag", engine::SceneValue::integer(tag));
    return node;
}

class PopTest : public WidgetTest {
protected:
    // The pop-up read from a file with the pop timelines and the given nodes at its root.
    template <class T>
    T* readPop(const char* cls, const std::vector<engine::SceneNode>& nodes)
    {
        return readWidget<T>(cls, [&nodes](engine::SceneFileWriter& file) {
            for (const char* name : {"ScenePopIn", "ScenePopIdle", "ScenePopOut"}) {
                file.addSequence(name, 0.2f);
            }
            for (const engine::SceneNode& node : nodes) {
                file.root().add(node);
            }
        });
    }
    // Plist entries of the message-label table of English.
    void writeMessageLabels(const std::string& entries)
    {
        res.write("data-en/MessageLabel.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
                      "</dict></plist>");
    }
    // "KEY" = "text"; lines of a language's string table; read again at the next lookup.
    void writeStrings(const std::string& lines, const char* table = "Localized_en")
    {
        res.write(std::string("builtin/data-en/") + table, lines);
        setClearFlag(true);
    }
    void writePicture(const std::string& path) { res.write(path, testing_support::pngBytes(8, 8)); }
    // Runs a timeline of the pop-up to its end.
    void runTimeline(engine::CCNode* pop, const char* name)
    {
        auto* manager = dynamic_cast<engine::CCBAnimationManager*>(pop->getUserObject());
        ASSERT_NE(manager, nullptr);
        manager->runAnimationsForSequenceNamed(name);
        host.advance(0.5f);
    }
    static std::string textOf(engine::CCNode* label)
    {
        auto* bm = dynamic_cast<engine::CCLabelBMFont*>(label);
        return bm ? bm->getString() : "";
    }
    static std::string texturePath(engine::CCSprite* sprite)
    {
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }
    // The node under root (depth first) with the tag the test gave it.
    static engine::CCNode* byTag(engine::CCNode* root, int tag)
    {
        if (!root) {
            return nullptr;
        }
        engine::CCArray* children = root->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* child = dynamic_cast<engine::CCNode*>(children->objectAtIndex(i));
            if (child && child->getTag() == tag) {
                return child;
            }
            if (engine::CCNode* found = byTag(child, tag)) {
                return found;
            }
        }
        return nullptr;
    }
};

} // namespace ccb_test
