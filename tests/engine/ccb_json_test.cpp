// Scene documents as JSON: the dump tool's summary and the sample pack's descriptions.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ccb/SceneFile.h"
#include "engine/ccb/SceneFileJson.h"
#include "support/TestPaths.h"

using namespace engine;

TEST(SceneFileJson, SummaryOfTheTimelineCallbackFile)
{
    std::ifstream in(testing_support::fixturesDir() + "/scene-files/TestTimelineCallback.ccbi", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    SceneDocument doc;
    std::string error;
    ASSERT_TRUE(decodeSceneFile(bytes.data(), bytes.size(), doc, error)) << error;
    EXPECT_EQ(sceneFileSummaryJson(doc),
              "{\"sequences\":[{\"name\":\"Default Timeline\",\"duration\":4,\"chained\":0,\"callbacks\":"
              "[[1,\"onCallback1\",1],[3,\"onCallback2\",1]]}],\"autoplay\":0,\"root\":{\"class\":"
              "\"TimelineCallbackTestLayer\",\"assign\":[0,\"\"],\"children\":[{\"class\":\"CCLayerGradient\","
              "\"assign\":[0,\"\"],\"children\":[]},{\"class\":\"CCMenu\",\"assign\":[0,\"\"],\"children\":[]},"
              "{\"class\":\"CCLabelTTF\",\"assign\":[1,\"helloLabel\"],\"children\":[]},{\"class\":\"CCSprite\","
              "\"assign\":[1,\"\"],\"children\":[]},{\"class\":\"CCBFile\",\"assign\":[0,\"\"],\"children\":[]}]}}");
}

TEST(SceneFileJson, SummaryEscapesTextAndWritesShortNumbers)
{
    SceneDocument doc;
    doc.root.className = "A\"b\\c\n\x01";
    SceneSequence seq;
    seq.name = "héllo";
    seq.duration = 0.1f;
    seq.callbacks.push_back({2.5f, "cb", 2});
    seq.callbacks.push_back({120.f, "whole", 1});  // whole numbers as integers, not 1e+02
    doc.sequences.push_back(seq);
    EXPECT_EQ(sceneFileSummaryJson(doc),
              "{\"sequences\":[{\"name\":\"héllo\",\"duration\":0.1,\"chained\":-1,\"callbacks\":[[2.5,\"cb\",2],"
              "[120,\"whole\",1]]}],"
              "\"autoplay\":-1,\"root\":{\"class\":\"A\\\"b\\\\c\\n\\u0001\",\"assign\":[0,\"\"],\"children\":[]}}");
}

TEST(SceneFileJson, DescriptionBuildsTheDocumentItNames)
{
    const char* text = R"({
      "sequences": [
        {"name": "SceneIn", "duration": 1.5, "chained": "SceneIdle", "callbacks": [[0.5, "onHalf", 2]],
         "sounds": [[0.25, "se.wav"]]},
        {"name": "SceneIdle", "duration": 2, "chained": "SceneIdle"}
      ],
      "autoplay": "SceneIn",
      "root": {
        "class": "CCBSceneTest",
        "properties": [["contentSize", "size", 100, 100, 1], ["touchEnabled", "check", true]],
        "extra": [["speed", "float", 2]],
        "children": [
          {"class": "CCLabelTTF", "assign": [2, "_label"],
           "properties": [["string", "text", "hi"], ["color", "color3", 1, 2, 3], ["ccControl", "blockCCControl", "tap:", 1, 32]],
           "animations": [{"sequence": "SceneIn", "property": "opacity", "type": "byte",
                           "keyframes": [[0, 1, 0, 0], [1.5, 2, 3, 255]]}]}
        ]
      }
    })";
    SceneDocument doc;
    std::string error;
    ASSERT_TRUE(sceneDocumentFromJson(text, doc, error)) << error;
    ASSERT_EQ(doc.sequences.size(), 2u);
    EXPECT_EQ(doc.sequences[0].chainedId, 1);
    EXPECT_EQ(doc.sequences[1].chainedId, 1);
    EXPECT_EQ(doc.sequences[0].callbacks.at(0).name, "onHalf");
    EXPECT_EQ(doc.sequences[0].callbacks.at(0).target, 2);
    EXPECT_EQ(doc.sequences[0].sounds.at(0).file, "se.wav");
    EXPECT_EQ(doc.autoplaySequenceId, 0);
    EXPECT_EQ(doc.root.className, "CCBSceneTest");
    EXPECT_TRUE(doc.root.properties.at(0).value == SceneValue::size(100, 100, 1));
    EXPECT_TRUE(doc.root.properties.at(1).value == SceneValue::check(true));
    EXPECT_TRUE(doc.root.extraProperties.at(0).value == SceneValue::floatValue(2));
    const SceneNode& label = doc.root.children.at(0);
    EXPECT_EQ(label.memberTarget, 2);
    EXPECT_EQ(label.memberName, "_label");
    EXPECT_TRUE(label.properties.at(2).value == SceneValue::blockCCControl("tap:", 1, 32));
    const SceneAnimatedProperty& fade = label.animations.at(0).properties.at(0);
    EXPECT_EQ(fade.type, kSceneByte);
    ASSERT_EQ(fade.keyframes.size(), 2u);
    EXPECT_EQ(fade.keyframes[1].easing, kEaseCubicIn);
    EXPECT_FLOAT_EQ(fade.keyframes[1].easingOpt, 3.f);
    EXPECT_EQ(fade.keyframes[1].value.bytes[0], 255);

    std::vector<unsigned char> bytes = encodeSceneFile(doc);
    SceneDocument back;
    ASSERT_TRUE(decodeSceneFile(bytes.data(), bytes.size(), back, error)) << error;
    EXPECT_EQ(sceneFileSummaryJson(back), sceneFileSummaryJson(doc));
}

TEST(SceneFileJson, BadDescriptionsAreRefusedWithAReason)
{
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[1, 2", "not JSON"},
        {"[]", "a JSON object"},
        {R"({"sequences": []})", "a root node"},
        {R"({"root": {}})", "a node has a class"},
        {R"({"root": {"class": "X", "properties": [["p", "vector", 1]]}})", "unknown property type \"vector\""},
        {R"({"root": {"class": "X", "properties": [["p", "point", 1]]}})", "property p: too few fields"},
        {R"({"root": {"class": "X", "properties": [["p", "byte", 256]]}})", "a byte was expected"},
        {R"({"root": {"class": "X", "properties": [["p", "integer", 1.5]]}})", "an integer was expected"},
        {R"({"root": {"class": "X", "properties": [["p", "check", true, false]]}})", "too many fields"},
        {R"({"sequences": [{"name": "A", "chained": "B"}], "root": {"class": "X"}})", "no timeline named \"B\""},
        {R"({"autoplay": "A", "root": {"class": "X"}})", "no timeline named \"A\""},
        {R"({"sequences": [{"name": "A"}], "root": {"class": "X", "animations": [{"sequence": "A",
            "property": "string", "type": "text", "keyframes": []}]}})", "cannot be animated"},
    };
    for (const Case& c : cases) {
        SceneDocument doc;
        std::string error;
        EXPECT_FALSE(sceneDocumentFromJson(c.text, doc, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}
