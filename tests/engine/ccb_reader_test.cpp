// The scene-file reader: loaders by class name, properties, binding of members, selectors and
// custom properties, sub-documents and refused files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBFile.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/ccb/CCBValue.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/ccb/CCNodeLoaderListener.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

using namespace engine;
using testing_support::ScopedLogCapture;
using testing_support::TestHost;

namespace {

std::vector<std::string> g_events;

// A game-like root class: takes the members it knows, a custom property and its loaded hook.
class TestRoot : public CCLayer, public CCBMemberVariableAssigner, public CCNodeLoaderListener {
public:
    CREATE_FUNC(TestRoot)
    ~TestRoot() override
    {
        CC_SAFE_RELEASE(m_node);
        CC_SAFE_RELEASE(m_ownerLayer);
    }
    bool onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) override
    {
        g_events.push_back(std::string("root member ") + pMemberVariableName);
        CCB_MEMBERVARIABLEASSIGNER_GLUE(this, "_node", CCNode*, m_node);
        return false;
    }
    bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override
    {
        if (target == this && std::string(name) == "speed") {
            m_speed = value->getFloatValue();
            return true;
        }
        return false;
    }
    void onNodeLoaded(CCNode* node, CCNodeLoader*) override
    {
        g_events.push_back("root loaded with " + std::to_string(node->getChildrenCount()) + " children");
    }
    CCNode* m_node = nullptr;
    CCLayer* m_ownerLayer = nullptr;
    float m_speed = 0;
};

// A class whose node factory fails (its initialisation returned false).
class FailingLoader : public CCNodeLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(FailingLoader, loader)
protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return nullptr; }
};

class TestRootLoader : public CCLayerLoader {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(TestRootLoader, loader)
protected:
    CCB_VIRTUAL_NEW_AUTORELEASE_CREATECCNODE_METHOD(TestRoot)
};

// The owner passed to the reader.
class TestOwner : public CCObject, public CCBMemberVariableAssigner {
public:
    ~TestOwner() override { CC_SAFE_RELEASE(m_layer); }
    bool onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) override
    {
        g_events.push_back(std::string("owner member ") + pMemberVariableName);
        CCB_MEMBERVARIABLEASSIGNER_GLUE(this, "_ownerLayer", CCLayer*, m_layer);
        return false;
    }
    CCLayer* m_layer = nullptr;
};

struct ReaderTest : ::testing::Test {
    ReaderTest()
    {
        g_events.clear();
        library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
        library->registerCCNodeLoader("TestRoot", TestRootLoader::loader());
    }
    ~ReaderTest() override { library->release(); }

    CCNode* read(const SceneFileWriter& w, CCObject* owner = nullptr, CCSize parent = CCSize(320, 480))
    {
        std::vector<unsigned char> bytes = w.bytes();
        auto* reader = new CCBReader(library);
        CCNode* root = reader->readNodeGraphFromData(bytes.data(), bytes.size(), owner, parent);
        reader->release();
        return root;
    }
    CCNode* readFile(const std::string& name, CCObject* owner = nullptr)
    {
        auto* reader = new CCBReader(library);
        CCNode* root = reader->readNodeGraphFromFile(name.c_str(), owner);
        reader->release();
        return root;
    }

    TestHost host;
    ScopedLogCapture log;
    CCNodeLoaderLibrary* library;
};

} // namespace

TEST(NodeLoaderLibrary, FirstRegistrationWinsAndUnregisterReleases)
{
    CCNodeLoaderLibrary* lib = CCNodeLoaderLibrary::library();
    CCNodeLoader* first = CCNodeLoader::loader();
    CCNodeLoader* second = CCNodeLoader::loader();
    lib->registerCCNodeLoader("X", first);
    EXPECT_EQ(first->retainCount(), 2u) << "the library retains what it registers";
    lib->registerCCNodeLoader("X", second);
    EXPECT_EQ(lib->getCCNodeLoader("X"), first) << "a second registration changes nothing";
    EXPECT_EQ(second->retainCount(), 1u);
    lib->unregisterCCNodeLoader("X");
    EXPECT_EQ(lib->getCCNodeLoader("X"), nullptr);
    EXPECT_EQ(first->retainCount(), 1u);
    lib->unregisterCCNodeLoader("X");  // passed over
    lib->unregisterCCNodeLoader("never registered");
    EXPECT_EQ(lib->size(), 0u);
}

TEST(NodeLoaderLibrary, SharedLibraryKnowsTheStandardClassNames)
{
    CCNodeLoaderLibrary* shared = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    EXPECT_EQ(shared, CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    for (const char* name : {"CCNode", "CCLayer", "CCLayerColor", "CCLayerGradient", "CCSprite", "CCScale9Sprite",
                             "CCLabelBMFont", "CCLabelTTF", "CCMenu", "CCMenuItemImage", "CCControlButton",
                             "CCScrollView", "CCParticleSystemQuad", "CCBFile"}) {
        EXPECT_NE(shared->getCCNodeLoader(name), nullptr) << name;
    }
    EXPECT_EQ(shared->size(), 14u);
    EXPECT_EQ(shared->getCCNodeLoader("CCLayerColour"), nullptr);
    CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
}

TEST_F(ReaderTest, BindsMembersToRootAndOwnerAndCallsTheLoadedHookAfterTheChildren)
{
    SceneFileWriter w("TestRoot");
    w.root().extra("speed", SceneValue::floatValue(2.5f));
    w.root()
        .add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_node"))
        .add(SceneNode("CCLayer").member(kSceneTargetOwner, "_ownerLayer"))
        .add(SceneNode("CCLayerColor").member(kSceneTargetDocumentRoot, "_unknown"));
    auto* owner = new TestOwner();
    CCNode* root = read(w, owner);
    ASSERT_NE(root, nullptr);
    auto* testRoot = dynamic_cast<TestRoot*>(root);
    ASSERT_NE(testRoot, nullptr) << "the registered class's loader made the root";
    EXPECT_EQ(testRoot->m_node, root->getChildren()->objectAtIndex(0));
    EXPECT_EQ(owner->m_layer, root->getChildren()->objectAtIndex(1));
    EXPECT_FLOAT_EQ(testRoot->m_speed, 2.5f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"root member _node", "owner member _ownerLayer",
                                                  "root member _unknown", "root loaded with 3 children"}));
    EXPECT_TRUE(log.contains("member _unknown of CCLayerColor not taken")) << "rejected, logged, read goes on";
    std::vector<std::string> lookupNames;
    for (CCObject* child : root->getChildren()->data()) {
        lookupNames.push_back(static_cast<CCNode*>(child)->getLookupName());
    }
    EXPECT_EQ(lookupNames, (std::vector<std::string>{"_node", "_ownerLayer", "_unknown"}))
        << "every bound node is known by its member name, taken or not";
    owner->release();
}

TEST_F(ReaderTest, UnknownClassOrFailedFactoryIsLoggedAndItsSubtreeSkipped)
{
    library->registerCCNodeLoader("FailingWidget", FailingLoader::loader());
    SceneFileWriter w("CCNode");
    w.root()
        .add(SceneNode("CCNode").set("tag", SceneValue::integer(1)))
        .add(SceneNode("MysteryWidget").add(SceneNode("CCNode").set("tag", SceneValue::integer(99))))
        .add(SceneNode("FailingWidget").add(SceneNode("CCNode").set("tag", SceneValue::integer(98))))
        .add(SceneNode("CCNode").set("tag", SceneValue::integer(3)));
    CCNode* root = read(w);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.contains("no corresponding node loader for MysteryWidget", LogLevel::Error));
    EXPECT_TRUE(log.contains("the loader of FailingWidget made no node", LogLevel::Error));
    ASSERT_EQ(root->getChildrenCount(), 2u);
    EXPECT_NE(root->getChildByTag(1), nullptr);
    EXPECT_NE(root->getChildByTag(3), nullptr);

    SceneFileWriter unknownRoot("MysteryWidget");
    EXPECT_EQ(read(unknownRoot), nullptr);
}

TEST_F(ReaderTest, AppliesTheNodeAndLayerPropertiesWithTheirUnits)
{
    CCBReader::setResolutionScale(2.f);
    SceneFileWriter w("CCLayer");
    w.root()
        .set("contentSize", SceneValue::size(50, 100, kSizePercent))  // of the 320 x 480 parent: 160 x 480
        .set("touchEnabled", SceneValue::check(true), 1)
        .set("keyboardEnabled", SceneValue::check(true), 2);  // desktop only: not applied
    struct Case {
        SceneValue position;
        CCPoint expected;
    } cases[] = {
        {SceneValue::position(10, 20, kPositionBottomLeft), {10, 20}},
        {SceneValue::position(10, 20, kPositionTopLeft), {10, 460}},
        {SceneValue::position(10, 20, kPositionTopRight), {150, 460}},
        {SceneValue::position(10, 20, kPositionBottomRight), {150, 20}},
        {SceneValue::position(50, 25, kPositionPercent), {80, 120}},
        {SceneValue::position(10, 20, kPositionMultiplyResolution), {20, 40}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        w.root().add(SceneNode("CCNode").set("position", cases[i].position).set("tag", SceneValue::integer(int(i))));
    }
    w.root().add(SceneNode("CCNode")
                     .set("tag", SceneValue::integer(100))
                     .set("contentSize", SceneValue::size(10, 20, kSizeRelativeContainer))
                     .set("anchorPoint", SceneValue::point(0.25f, 0.75f))
                     .set("scale", SceneValue::scaleLock(1.5f, 0.5f, 1))
                     .set("rotation", SceneValue::degrees(30))
                     .set("skew", SceneValue::floatXY(5, -5))
                     .set("visible", SceneValue::check(false))
                     .set("ignoreAnchorPointForPosition", SceneValue::check(true)));
    CCNode* root = read(w);
    CCBReader::setResolutionScale(1.f);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), CCSize(160, 480));
    auto* layer = dynamic_cast<CCLayer*>(root);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_FALSE(layer->isKeypadEnabled());
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(root->getChildByTag(int(i))->getPosition(), cases[i].expected) << "kind " << cases[i].position.i[0];
    }
    CCNode* n = root->getChildByTag(100);
    EXPECT_EQ(n->getContentSize(), CCSize(150, 460));
    EXPECT_EQ(n->getAnchorPoint(), CCPoint(0.25f, 0.75f));
    EXPECT_FLOAT_EQ(n->getScaleX(), 3.f);
    EXPECT_FLOAT_EQ(n->getScaleY(), 1.f);
    EXPECT_FLOAT_EQ(n->getRotation(), 30.f);
    EXPECT_FLOAT_EQ(n->getSkewX(), 5.f);
    EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
}

// Hundreds of nodes and properties, nested three deep, and one node with more properties than
// the others together: each node gets its own, and its children are its own.
TEST_F(ReaderTest, ALargeNestedDocumentGivesEveryNodeItsOwnProperties)
{
    auto placed = [](int tag) {
        SceneNode n("CCNode");
        n.set("tag", SceneValue::integer(tag))
            .set("position", SceneValue::position(float(tag), float(tag % 7)))
            .set("rotation", SceneValue::degrees(float(tag % 90)))
            .set("anchorPoint", SceneValue::point(0.f, 1.f))
            .set("visible", SceneValue::check(tag % 2 == 0));
        return n;
    };
    SceneFileWriter w("CCNode");
    const int groups = 60;
    for (int g = 0; g < groups; ++g) {
        SceneNode group = placed(1000 + g);
        group.add(placed(2000 + g).add(placed(3000 + g))).add(placed(4000 + g));
        w.root().add(group);
    }
    SceneNode busy = placed(5000);
    for (int i = 0; i < 600; ++i) {
        busy.set("rotation", SceneValue::degrees(float(i)));
    }
    w.root().add(busy).add(placed(5001));
    CCNode* root = read(w);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), unsigned(groups + 2));
    auto expectPlaced = [](CCNode* n, int tag) {
        ASSERT_NE(n, nullptr) << tag;
        EXPECT_EQ(n->getPosition(), CCPoint(float(tag), float(tag % 7))) << tag;
        EXPECT_FLOAT_EQ(n->getRotation(), float(tag % 90)) << tag;
        EXPECT_EQ(n->isVisible(), tag % 2 == 0) << tag;
    };
    for (int g = 0; g < groups; ++g) {
        CCNode* group = root->getChildByTag(1000 + g);
        expectPlaced(group, 1000 + g);
        ASSERT_EQ(group->getChildrenCount(), 2u);
        CCNode* inner = group->getChildByTag(2000 + g);
        expectPlaced(inner, 2000 + g);
        ASSERT_EQ(inner->getChildrenCount(), 1u);
        expectPlaced(inner->getChildByTag(3000 + g), 3000 + g);
        expectPlaced(group->getChildByTag(4000 + g), 4000 + g);
    }
    EXPECT_FLOAT_EQ(root->getChildByTag(5000)->getRotation(), 599.f);
    expectPlaced(root->getChildByTag(5001), 5001);
}

TEST_F(ReaderTest, ColourLayersTakeColourOpacityBlendAndGradient)
{
    SceneFileWriter w("CCNode");
    w.root().add(SceneNode("CCLayerColor")
                     .set("color", SceneValue::color3(10, 20, 30))
                     .set("opacity", SceneValue::byteValue(128))
                     .set("blendFunc", SceneValue::blendFunc(1, 0)));
    w.root().add(SceneNode("CCLayerGradient")
                     .set("startColor", SceneValue::color3(1, 2, 3))
                     .set("endColor", SceneValue::color3(4, 5, 6))
                     .set("startOpacity", SceneValue::byteValue(7))
                     .set("endOpacity", SceneValue::byteValue(8))
                     .set("vector", SceneValue::point(1, 0)));
    CCNode* root = read(w);
    ASSERT_NE(root, nullptr);
    auto* color = dynamic_cast<CCLayerColor*>(root->getChildren()->objectAtIndex(0));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->getColor(), ccc3(10, 20, 30));
    EXPECT_EQ(color->getOpacity(), 128);
    EXPECT_EQ(color->getBlendFunc(), (ccBlendFunc{1, 0}));
    auto* gradient = dynamic_cast<CCLayerGradient*>(root->getChildren()->objectAtIndex(1));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getStartColor(), ccc3(1, 2, 3));
    EXPECT_EQ(gradient->getEndColor(), ccc3(4, 5, 6));
    EXPECT_EQ(gradient->getStartOpacity(), 7);
    EXPECT_EQ(gradient->getEndOpacity(), 8);
    EXPECT_EQ(gradient->getVector(), CCPoint(1, 0));
}

// A button is laid out once its properties are in, as one made in code with the same title,
// size and preferred size; a content size the file gives after them stands.
TEST_F(ReaderTest, ButtonsAreLaidOutAfterTheirPropertiesAsInCode)
{
    auto placed = [](int tag) {
        SceneNode n("CCControlButton");
        n.set("position", SceneValue::position(40, 30))
            .set("anchorPoint", SceneValue::point(0.5f, 0.5f))
            .set("scale", SceneValue::scaleLock(2, 2))
            .set("tag", SceneValue::integer(tag));
        return n;
    };
    SceneFileWriter w("CCLayer");
    w.root()
        .add(placed(1))
        .add(placed(2).set("title|1", SceneValue::string("Go north")).set("titleTTFSize|1", SceneValue::floatScale(14)))
        .add(placed(3)
                 .set("title|1", SceneValue::string("Go"))
                 .set("preferedSize", SceneValue::size(80, 36))
                 .set("visible", SceneValue::check(true)))
        .add(placed(4).set("title|1", SceneValue::string("Go")).set("contentSize", SceneValue::size(10, 12)));
    CCNode* root = read(w);
    ASSERT_NE(root, nullptr);

    auto made = [](const char* title, float fontSize, CCSize preferred) {
        CCControlButton* b = CCControlButton::create();
        if (title) {
            b->setTitleForState(CCString::create(title), CCControlStateNormal);
        }
        if (fontSize > 0) {
            b->setTitleTTFSizeForState(fontSize, CCControlStateNormal);
        }
        if (preferred.width > 0) {
            b->setPreferredSize(preferred);
        }
        return b;
    };
    struct Case {
        int tag;
        CCControlButton* expected;
    } cases[] = {
        {1, made(nullptr, 0, CCSize())},
        {2, made("Go north", 14, CCSize())},
        {3, made("Go", 0, CCSize(80, 36))},
    };
    for (const Case& c : cases) {
        auto* button = dynamic_cast<CCControlButton*>(root->getChildByTag(c.tag));
        ASSERT_NE(button, nullptr) << c.tag;
        EXPECT_GT(button->getContentSize().width, 0.f) << c.tag;
        EXPECT_EQ(button->getContentSize(), c.expected->getContentSize()) << c.tag;
        ASSERT_NE(button->getTitleLabel(), nullptr);
        EXPECT_EQ(button->getTitleLabel()->getPosition(), c.expected->getTitleLabel()->getPosition()) << c.tag;
        ASSERT_NE(button->getBackgroundSprite(), nullptr) << c.tag;
        EXPECT_EQ(button->getBackgroundSprite()->getContentSize(), c.expected->getBackgroundSprite()->getContentSize())
            << c.tag;
        EXPECT_EQ(button->getPosition(), CCPoint(40, 30)) << c.tag;
        EXPECT_FLOAT_EQ(button->getScaleX(), 2.f) << c.tag;
    }
    auto* sized = dynamic_cast<CCControlButton*>(root->getChildByTag(4));
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getContentSize(), CCSize(10, 12));
    EXPECT_EQ(sized->getTitleLabel()->getPosition(), made("Go", 0, CCSize())->getTitleLabel()->getPosition())
        << "laid out before the size was set";
}

TEST_F(ReaderTest, PropertiesNoLoaderKnowsGoToTheCustomHookOrTheLog)
{
    SceneFileWriter w("TestRoot");
    w.root()
        .set("speed", SceneValue::floatValue(4))                // unknown to the layer kind: taken by the node
        .set("fntFile", SceneValue::fntFile("a.fnt"))          // not a layer's, and not taken
        .set("position", SceneValue::size(1, 2))               // a known name with another type
        .extra("colour", SceneValue::string("red"));           // an extra the node refuses
    auto* root = dynamic_cast<TestRoot*>(read(w));
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->m_speed, 4.f);
    EXPECT_TRUE(log.contains("property fntFile (type 17) of TestRoot not taken"));
    EXPECT_TRUE(log.contains("property position (type 1) of TestRoot not taken"));
    EXPECT_TRUE(log.contains("property colour (type 24) of TestRoot not taken"));
    EXPECT_EQ(root->getPosition(), CCPoint(0, 0));
}

TEST_F(ReaderTest, TheRootHoldsTheDocumentsTimelineManagerAndTheAutoplayTimelineRuns)
{
    SceneFileWriter w("CCNode");
    w.addSequence("Default Timeline", 1.f);
    w.addSequence("SceneIn", 1.f);
    w.autoplay("SceneIn");
    auto* reader = new CCBReader(library);
    std::vector<unsigned char> bytes = w.bytes();
    CCNode* root = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480));
    ASSERT_NE(root, nullptr);
    auto* manager = dynamic_cast<CCBAnimationManager*>(root->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, reader->getAnimationManager());
    EXPECT_EQ(manager->getRootNode(), root);
    ASSERT_NE(manager->getRunningSequenceName(), nullptr);
    EXPECT_STREQ(manager->getRunningSequenceName(), "SceneIn");
    reader->release();
}

TEST_F(ReaderTest, MissingUnreadableAndWrongVersionFilesGiveNoNode)
{
    host.writable().write("scene/empty.ccbi", "");
    host.writable().write("scene/text.ccbi", "not a scene file at all");
    std::vector<unsigned char> v5 = SceneFileWriter("CCNode").bytes();
    std::string v4(v5.begin(), v5.end());
    v4[4] = 0x14;  // version 4
    host.writable().write("scene/old.ccbi", v4);
    host.writable().write("scene/good.ccbi", std::string(v5.begin(), v5.end()));
    CCFileUtils::sharedFileUtils()->setSearchPaths({host.writable().path()});
    CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    EXPECT_NE(readFile("scene/good.ccbi"), nullptr) << "found through the search paths";
    for (const char* name : {"scene/missing.ccbi", "scene/empty.ccbi", "scene/text.ccbi", "scene/old.ccbi"}) {
        EXPECT_EQ(readFile(name), nullptr) << name;
        EXPECT_TRUE(log.contains(std::string("cannot read scene file ") + name, LogLevel::Error)) << name;
    }
}

TEST_F(ReaderTest, SubDocumentReplacesItsNodeAndKeepsItsOwnTimelines)
{
    SceneFileWriter sub("CCLayer");
    sub.addSequence("Loop", 2.f);
    sub.chain("Loop", "Loop").autoplay("Loop");
    sub.root().set("contentSize", SceneValue::size(50, 50, kSizePercent)).set("tag", SceneValue::integer(7));
    sub.root().add(SceneNode("CCLayer").member(kSceneTargetOwner, "_ownerLayer"));
    std::vector<unsigned char> subBytes = sub.bytes();
    host.writable().write("parts/Sub.ccbi", std::string(subBytes.begin(), subBytes.end()));

    SceneFileWriter outer("TestRoot");
    outer.addSequence("SceneIn", 1.f);
    outer.root().set("contentSize", SceneValue::size(200, 100));
    outer.root().add(SceneNode("CCBFile")
                         .member(kSceneTargetDocumentRoot, "_node")
                         .set("position", SceneValue::position(50, 50, kPositionPercent))
                         .set("rotation", SceneValue::degrees(90))
                         .set("scale", SceneValue::scaleLock(2, 3))
                         .set("visible", SceneValue::check(false))
                         .set("ccbFile", SceneValue::ccbFile("parts/Sub.ccb"))
                         .extra("speed", SceneValue::floatValue(1)));
    outer.root().add(SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile("parts/Missing.ccb")));
    CCFileUtils::sharedFileUtils()->setSearchPaths({host.writable().path()});
    CCFileUtils::sharedFileUtils()->setPopupNotify(false);

    auto* owner = new TestOwner();
    auto* root = dynamic_cast<TestRoot*>(read(outer, owner));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u) << "the missing sub-document gives no node";
    EXPECT_TRUE(log.contains("cannot read scene file parts/Missing.ccbi"));
    CCNode* embedded = static_cast<CCNode*>(root->getChildren()->objectAtIndex(0));
    EXPECT_EQ(embedded->getTag(), 7) << "the sub-document's root takes the node's place";
    EXPECT_EQ(dynamic_cast<CCBFile*>(embedded), nullptr);
    EXPECT_EQ(embedded->getContentSize(), CCSize(100, 50)) << "sized against the node's parent";
    EXPECT_EQ(embedded->getPosition(), CCPoint(100, 50));
    EXPECT_FLOAT_EQ(embedded->getRotation(), 90.f);
    EXPECT_FLOAT_EQ(embedded->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(embedded->getScaleY(), 3.f);
    EXPECT_FALSE(embedded->isVisible());
    EXPECT_EQ(root->m_node, embedded) << "the reference's member binds the sub-document's root";
    EXPECT_NE(owner->m_layer, nullptr) << "the sub-document binds to the same owner";
    EXPECT_TRUE(log.contains("property speed (type 7) of CCBFile not taken")) << "extras go to the new root";

    auto* own = dynamic_cast<CCBAnimationManager*>(embedded->getUserObject());
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, root->getUserObject());
    EXPECT_STREQ(own->getRunningSequenceName(), "Loop");
    EXPECT_EQ(own->getSequenceId("SceneIn"), -1);
    owner->release();
}

// A read remembers its file lookups only while it runs: a sub-document missing at one read and
// written after it is found by the next.
TEST_F(ReaderTest, SubDocumentWrittenAfterAReadIsFoundByTheNext)
{
    SceneFileWriter outer("CCNode");
    for (int n = 0; n < 2; ++n) {
        outer.root().add(SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile("parts/Late.ccb")));
    }
    CCFileUtils::sharedFileUtils()->setSearchPaths({host.writable().path()});
    CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    CCNode* first = read(outer);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("cannot read scene file parts/Late.ccbi"));

    SceneFileWriter late("CCLayer");
    late.root().set("tag", SceneValue::integer(5));
    std::vector<unsigned char> lateBytes = late.bytes();
    host.writable().write("parts/Late.ccbi", std::string(lateBytes.begin(), lateBytes.end()));
    CCNode* second = read(outer);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->getChildrenCount(), 2u);
    EXPECT_EQ(static_cast<CCNode*>(second->getChildren()->objectAtIndex(0))->getTag(), 5);
}

TEST_F(ReaderTest, DocumentIncludingItselfIsRefused)
{
    SceneFileWriter w("CCNode");
    w.root().add(SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile("Loop.ccb")));
    ASSERT_TRUE(w.writeTo(host.writable().file("Loop.ccbi")));
    CCFileUtils::sharedFileUtils()->setSearchPaths({host.writable().path()});
    CCNode* root = readFile("Loop.ccbi");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("scene file Loop.ccbi includes itself", LogLevel::Error));
}

// A includes B, which includes A again: the inner A is refused, B stays.
TEST_F(ReaderTest, DocumentIncludedAgainFurtherDownIsRefused)
{
    for (const char* name : {"A", "B"}) {
        SceneFileWriter w("CCNode");
        w.root().add(SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile(name[0] == 'A' ? "B.ccb" : "A.ccb")));
        ASSERT_TRUE(w.writeTo(host.writable().file(std::string(name) + ".ccbi")));
    }
    CCFileUtils::sharedFileUtils()->setSearchPaths({host.writable().path()});
    CCNode* root = readFile("A.ccbi");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<CCNode*>(root->getChildren()->objectAtIndex(0))->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("scene file A.ccbi includes itself", LogLevel::Error));
}

// Doc0 includes Doc1, which includes Doc2, and so on: sixteen documents deep, the next is refused.
TEST_F(ReaderTest, DocumentsNestedPastSixteenAreRefused)
{
    const int files = 20;
    for (int n = 0; n < files; ++n) {
        SceneFileWriter w("CCNode");
        if (n + 1 < files) {
            w.root().add(SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile("Doc" + std::to_string(n + 1) + ".ccb")));
        }
        ASSERT_TRUE(w.writeTo(host.writable().file("Doc" + std::to_string(n) + ".ccbi")));
    }
    CCFileUtils::sharedFileUtils()->setSearchPaths({host.writable().path()});
    CCNode* node = readFile("Doc0.ccbi");
    ASSERT_NE(node, nullptr);
    int depth = 1;
    while (node->getChildrenCount() > 0) {
        node = static_cast<CCNode*>(node->getChildren()->objectAtIndex(0));
        ++depth;
    }
    EXPECT_EQ(depth, 16);
    EXPECT_TRUE(log.contains("scene file Doc16.ccbi nested too deep", LogLevel::Error));
}

TEST_F(ReaderTest, CorruptedExampleFilesNeverCrashTheReaderOrTheirTimelines)
{
    for (const char* name : {"HelloCocosBuilder", "TestAnimations", "TestButtons", "TestHeader", "TestLabels",
                             "TestMenus", "TestParticleSystems", "TestScrollViews", "TestSprites",
                             "TimelineCallbackTestLayer"}) {
        library->registerCCNodeLoader(name, CCLayerLoader::loader());
    }
    const std::string dir = testing_support::fixturesDir() + "/scene-files/";
    CCFileUtils::sharedFileUtils()->setSearchPaths({dir});
    CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    Log::setEchoLevel(LogLevel::Error);
    uint32_t seed = 7;
    int built = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        for (int round = 0; round < 60; ++round) {
            std::vector<unsigned char> bad = bytes;
            for (int n = 0; n <= round % 4; ++n) {
                seed = seed * 1103515245u + 12345u;
                bad[(seed >> 8) % bad.size()] ^= static_cast<unsigned char>(1u << ((seed >> 4) % 8));
            }
            auto* reader = new CCBReader(library);
            CCNode* root = reader->readNodeGraphFromData(bad.data(), bad.size(), nullptr, CCSize(320, 480));
            reader->release();
            if (root) {
                ++built;
                auto* manager = static_cast<CCBAnimationManager*>(root->getUserObject());
                for (const SceneSequence& seq : manager->getSequences()) {
                    manager->runAnimationsForSequenceIdTweenDuration(seq.id, 0.5f);
                    manager->update(0.3f);
                    manager->finishRunningSequence();
                }
            }
            CCAutoreleasePool::drainDefault();
            Log::clear();
        }
    }
    Log::setEchoLevel(LogLevel::Info);
    EXPECT_GT(built, 0) << "some damage leaves a readable file";
}
