#include <gtest/gtest.h>

#include "data/JsonUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"

namespace {

using engine::CCArray;
using engine::CCBool;
using engine::CCDictionary;
using engine::CCDouble;
using engine::CCInteger;
using engine::CCString;

picojson::object parsed(const std::string& text)
{
    picojson::value v;
    EXPECT_TRUE(JsonUtil::parse(text, v)) << text;
    return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
}

std::string stringAt(CCDictionary* d, const char* key)
{
    auto* s = dynamic_cast<CCString*>(d->objectForKey(key));
    return s ? s->m_sString : "<not a string>";
}

int intAt(CCDictionary* d, const char* key)
{
    auto* i = dynamic_cast<CCInteger*>(d->objectForKey(key));
    return i ? i->getValue() : -999;
}

class JsonUtilTest : public ::testing::Test {
protected:
    ~JsonUtilTest() override
    {
        engine::CCAutoreleasePool::drainDefault();
        JsonUtil::destroyInstance();
    }
    JsonUtil& util = *JsonUtil::getinstance();
    const std::string example = R"({"a":"x","b":2.9,"c":{"d":1},"e":[{"f":"y"}]})";
};

TEST_F(JsonUtilTest, Json2DictNestsObjectsAndArrays)
{
    CCDictionary* dict = CCDictionary::create();
    util.json2dict(dict, example);
    ASSERT_EQ(dict->count(), 4u);
    EXPECT_EQ(stringAt(dict, "a"), "x");
    EXPECT_EQ(intAt(dict, "b"), 2);
    auto* c = dynamic_cast<CCDictionary*>(dict->objectForKey("c"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(intAt(c, "d"), 1);
    auto* e = dynamic_cast<CCArray*>(dict->objectForKey("e"));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->count(), 1u);
    auto* first = dynamic_cast<CCDictionary*>(e->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(stringAt(first, "f"), "y");
}

TEST_F(JsonUtilTest, Dict2JsonFromAnObjectFlattensNestedObjects)
{
    CCDictionary* dict = CCDictionary::create();
    util.dict2json(dict, parsed(example));
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"a", "b", "d", "e"}));
    EXPECT_EQ(intAt(dict, "d"), 1);
    EXPECT_NE(dynamic_cast<CCArray*>(dict->objectForKey("e")), nullptr);
}

TEST_F(JsonUtilTest, MembersOfOtherKinds)
{
    CCDictionary* dict = CCDictionary::create();
    util.json2dict(dict, R"({"t":true,"n":null,"neg":-2.9,"list":[1,"s",{"k":"v"},null]})");
    auto* t = dynamic_cast<CCBool*>(dict->objectForKey("t"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->getValue());
    EXPECT_EQ(dict->objectForKey("n"), nullptr);
    EXPECT_EQ(intAt(dict, "neg"), -2);
    // Elements keep their places; those that are not objects give empty dictionaries.
    auto* list = dynamic_cast<CCArray*>(dict->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4u);
    EXPECT_EQ(static_cast<CCDictionary*>(list->objectAtIndex(0))->count(), 0u);
    EXPECT_EQ(stringAt(static_cast<CCDictionary*>(list->objectAtIndex(2)), "k"), "v");

    CCDictionary* untouched = CCDictionary::create();
    for (const char* text : {"not json", "[1,2]", "", "{\"a\":1"}) {
        util.json2dict(untouched, text);
    }
    EXPECT_EQ(untouched->count(), 0u);
}

TEST_F(JsonUtilTest, Json2DictListTakesStringsAndNumbersOfEachMember)
{
    std::vector<CCDictionary*> list =
        util.json2dictlist(parsed(R"({"b":{"s":"x","n":3,"o":{},"a":[]},"a":{"n":1},"c":5})"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(intAt(list[0], "n"), 1);  // key order
    EXPECT_EQ(list[1]->keys(), (std::vector<std::string>{"n", "s"}));
    EXPECT_EQ(list[2]->count(), 0u);
    for (CCDictionary* d : list) {
        d->release();
    }
}

TEST_F(JsonUtilTest, EngineContainersToJson)
{
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCString::create("a/b"), "s");
    dict->setObject(CCInteger::create(-3), "i");
    dict->setObject(CCDouble::create(1.5), "ignored");
    CCArray* array = CCArray::create();
    array->addObject(CCInteger::create(1));
    array->addObject(CCString::create("two"));
    dict->setObject(array, "list");
    CCDictionary* child = CCDictionary::create();
    child->setObject(CCInteger::create(7), "z");
    dict->setObject(child, "child");

    EXPECT_EQ(util.dict2json(dict), R"({"child":{"z":7},"i":-3,"ignored":null,"list":[1,"two"],"s":"a\/b"})");

    picojson::value value(std::string("kept"));
    util._getJsonValue(CCDouble::create(2), value);
    EXPECT_EQ(value.get<std::string>(), "kept");
}

TEST_F(JsonUtilTest, LookupsInAJsonObject)
{
    picojson::value v;
    ASSERT_TRUE(JsonUtil::parse(R"({"n":4.7,"s":"x","a":[1],"o":{"k":1}})", v));
    EXPECT_EQ(util.getIntegerObject(v, "n"), 4);
    EXPECT_EQ(util.getIntegerObject(v, "absent"), 0);
    EXPECT_EQ(util.getStringObject(v, "s"), "x");
    EXPECT_EQ(util.getStringObject(v, "n"), "");
    picojson::array a;
    picojson::object o;
    EXPECT_EQ(util.getArrayObject(v, a, "a"), 1);
    EXPECT_EQ(util.getArrayObject(v, a, "o"), 0);
    EXPECT_EQ(util.getObject(v, o, "o"), 1);
    EXPECT_EQ(util.getObject(v, o, "absent"), 0);
    picojson::value array(picojson::array{picojson::value(1.0)});
    EXPECT_EQ(util.getIntegerObject(array, "n"), 0);
}

TEST(JsonWriterTest, CompactSortedIntegerNumbersAndEscapedSlash)
{
    picojson::object o;
    o["b"] = picojson::value(2.9);
    o["a"] = picojson::value(std::string("x/y\"\n"));
    o["B"] = picojson::value(int64_t{-7});
    o["c"] = picojson::value(-2.9);
    o["d"] = picojson::value(picojson::array{picojson::value(true), picojson::value()});
    o["\xc3\xa9"] = picojson::value(int64_t{9007199254740993});
    EXPECT_EQ(JsonUtil::serialize(picojson::value(o)),
              "{\"B\":-7,\"a\":\"x\\/y\\\"\\n\",\"b\":2,\"c\":-2,\"d\":[true,null],\"\xc3\xa9\":9007199254740993}");
}

TEST(JsonReaderTest, WholeTextsOnly)
{
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"{}", true},    {" [1] ", true}, {"\"s\"", true}, {"1", true},    {"", false},
        {"[1] x", false}, {"[1]]", false}, {"{", false},    {"1e400", false}, {"[-1e400]", false},
    };
    for (const Case& c : cases) {
        picojson::value v(1.0);
        EXPECT_EQ(JsonUtil::parse(c.text, v), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_TRUE(v.is<picojson::null>()) << c.text;
        }
    }
}

} // namespace
