#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/KvCommon.h"
#include "data/KvHttpResponseData.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "support/HostileJson.h"
#include "support/TestPaths.h"

namespace {

using engine::CCHttpRequest;
using engine::CCHttpResponse;

// An engine response as the HTTP client hands it over; released with the object.
class Response {
public:
    explicit Response(const std::string& body, const std::string& header = "HTTP/1.1 200 OK\r\n")
    {
        auto* request = new CCHttpRequest();
        m_response = new CCHttpResponse(request);
        request->release();
        std::vector<char> bytes(body.begin(), body.end());
        m_response->setResponseData(&bytes);
        std::vector<char> head(header.begin(), header.end());
        m_response->setResponseHeader(&head);
        m_response->setSucceed(true);
    }
    ~Response() { m_response->release(); }
    Response(const Response&) = delete;
    Response& operator=(const Response&) = delete;
    CCHttpResponse* get() const { return m_response; }

private:
    CCHttpResponse* m_response;
};

class KvHttpResponseDataTest : public ::testing::Test {
protected:
    KvHttpResponseDataTest() { KvCommon::m_workResourceVersion = 5; }
    ~KvHttpResponseDataTest() override { KvCommon::m_workResourceVersion = 0; }
};

TEST_F(KvHttpResponseDataTest, ValidityResultCodeAndResourceVersion)
{
    struct Case {
        const char* body;
        bool valid;
        int resultCode;
        int resourceVersion;  // the working version afterwards (5 before)
    };
    const Case cases[] = {
        {"{\"result_code\":0,\"resource\":12}", true, 0, 12},
        {"{\"result_code\":1,\"resource\":\"12\"}", true, 1, 5},
        {"{\"result_code\":88,\"resource\":7.9}", true, 88, 7},  // applied with an error code too
        {"[1,2,{\"result_code\":3}]", true, 0, 5},
        {"  {\"result_code\":1}\n", true, 1, 5},
        {"", false, 0, 5},
        {"<html>error</html>", false, 0, 5},
        {"{\"result_code\":1} trailing", false, 0, 5},
        {"{\"result_code\":1,\"resource\":3", false, 0, 5},
    };
    for (const Case& c : cases) {
        KvCommon::m_workResourceVersion = 5;
        Response response(c.body);
        KvHttpResponseData data(response.get());
        EXPECT_EQ(data.isValid(), c.valid) << c.body;
        EXPECT_EQ(data.getResultCode(), c.resultCode) << c.body;
        EXPECT_EQ(KvCommon::m_workResourceVersion, c.resourceVersion) << c.body;
        // The body is left as it came.
        EXPECT_EQ(std::string(response.get()->getResponseData()->begin(), response.get()->getResponseData()->end()),
                  c.body);
    }
    KvHttpResponseData empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.getResultCode(), 0);
    KvHttpResponseData none(nullptr);
    EXPECT_FALSE(none.isValid());
}

TEST_F(KvHttpResponseDataTest, GenericGettersForAbsentKeysAndOtherKinds)
{
    Response response("{\"n\":2.9,\"neg\":-2.9,\"s\":\"x\",\"b\":true,\"a\":[1],\"o\":{\"k\":1},\"big\":1e300}");
    KvHttpResponseData data(response.get());
    ASSERT_TRUE(data.isValid());
    EXPECT_EQ(data.getIntegerObject("n", 9), 2);
    EXPECT_EQ(data.getIntegerObject("neg"), -2);
    EXPECT_EQ(data.getIntegerObject("big"), 2147483647);
    EXPECT_DOUBLE_EQ(data.getDoubleObject("n", 9), 2.9);
    EXPECT_EQ(data.getTimeObject("n", 9), 2);
    EXPECT_EQ(data.getStringObject("s"), "x");
    EXPECT_TRUE(data.getBoolObject("b"));

    // Absent: 0, false or "", except the time getter, which gives its default.
    EXPECT_EQ(data.getIntegerObject("absent", 9), 0);
    EXPECT_EQ(data.getDoubleObject("absent", 9), 0);
    EXPECT_EQ(data.getTimeObject("absent", 9), 9);
    EXPECT_EQ(data.getStringObject("absent"), "");
    EXPECT_FALSE(data.getBoolObject("absent"));
    // Another kind reads as absent.
    EXPECT_EQ(data.getIntegerObject("s", 9), 0);
    EXPECT_EQ(data.getStringObject("n"), "");
    EXPECT_FALSE(data.getBoolObject("n"));

    picojson::array array;
    picojson::object object;
    EXPECT_EQ(data.getArrayObject(array, "a"), 1);
    EXPECT_EQ(array.size(), 1u);
    EXPECT_EQ(data.getObject(object, "o"), 1);
    EXPECT_EQ(object.count("k"), 1u);
    picojson::array untouched{picojson::value(1.0)};
    EXPECT_EQ(data.getArrayObject(untouched, "o"), 0);
    EXPECT_EQ(data.getObject(object, "a"), 0);
    EXPECT_EQ(untouched.size(), 1u);

    Response bad("not json");
    KvHttpResponseData invalid(bad.get());
    EXPECT_EQ(invalid.getIntegerObject("n", 9), 9);
    EXPECT_EQ(invalid.getDoubleObject("n", 9), 9);
    EXPECT_EQ(invalid.getTimeObject("n", 9), 9);
    EXPECT_EQ(invalid.getArrayObject(untouched, "a"), 0);
}

TEST_F(KvHttpResponseDataTest, NamedGetters)
{
    Response response(R"({"result_code":1,"sid":"S","session_key":"K","checked":"C","hashcode":"H","usrId":"U",
        "servertime":1767225600,"staminaheal_time":30,"apiexecutedstamina":12,"zep_env":1,"server":2,
        "first_payment":true,"balance":{"point":100,"total_free":7},"maintenance_announce_link":"http://x",
        "maintenance_end_time":"12:00","stepup_lv_keep":3,"top_message_from_support":"a",
        "top_message_from_support_date":"b","top_message_future_development":"c",
        "top_message_future_development_date":"d","param_version":"p","bind_result":4,"user_first_login":true,
        "is_first_login":false,"support_languages":[0,2,3],"current_language":2,"remain_count":5,
        "left_free_times":6,"next_valid_time":"t"})");
    KvHttpResponseData d(response.get());
    EXPECT_EQ(d.getResultCode(), 1);
    EXPECT_EQ(d.getSid(), "S");
    EXPECT_EQ(d.getSessionKey(), "K");
    EXPECT_EQ(d.getChecked(), "C");
    EXPECT_EQ(d.getAuthHash(), "H");
    EXPECT_EQ(d.getUserID(), "U");
    EXPECT_EQ(d.getServerTime(), 1767225600);
    EXPECT_EQ(d.getStaminaHealTime(), 30);
    EXPECT_EQ(d.getStamina(), 12);
    EXPECT_EQ(d.getZepEnv(), 1);
    EXPECT_EQ(d.getServerMode(), 2);
    EXPECT_TRUE(d.isFirstPayment());
    EXPECT_EQ(d.getBalancePoints(), 100);
    EXPECT_EQ(d.getBalanceFreePoints(), 7);
    EXPECT_EQ(d.getMaintenanceAnnounceLink(), "http://x");
    EXPECT_EQ(d.getMaintenanceEndTime(), "12:00");
    EXPECT_TRUE(d.getStepupKeepLevel());
    EXPECT_EQ(d.getTopMessageFromSupport(), "a");
    EXPECT_EQ(d.getTopMessageFromSupportDate(), "b");
    EXPECT_EQ(d.getTopMessageFutureDevelopment(), "c");
    EXPECT_EQ(d.getTopMessageFutureDevelopmentDate(), "d");
    EXPECT_EQ(d.getParamVersion(), "p");
    EXPECT_EQ(d.getBindResult(), 4);
    EXPECT_TRUE(d.getIsUsrFirstLogin());
    EXPECT_FALSE(d.getIsFirstLogin());
    EXPECT_EQ(d.getSupportLanguage(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(d.getCurrentLanguage(), 2);
    EXPECT_EQ(d.getRemainCount(), 5);
    EXPECT_EQ(d.getFreeTimes(), 6);
    EXPECT_EQ(d.getnextFreeTime(), "t");
    EXPECT_EQ(d.getAllowMaxLvIncrease(), 0);

    Response partial(R"({"balance":{"total_free":7},"stepup_lv_keep":0})");
    KvHttpResponseData p(partial.get());
    EXPECT_EQ(p.getBalancePoints(), 0);
    EXPECT_EQ(p.getBalanceFreePoints(), 7);
    EXPECT_FALSE(p.getStepupKeepLevel());
    Response noBalance("{}");
    EXPECT_EQ(KvHttpResponseData(noBalance.get()).getBalancePoints(), 0);
}

TEST_F(KvHttpResponseDataTest, HeaderWordAfterTheKey)
{
    Response response("{}", "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nresult_code: 49\r\n\r\n");
    KvHttpResponseData data(response.get());
    EXPECT_EQ(KvHttpResponseData::getHeaderBykey(response.get(), "result_code:"), "49");
    EXPECT_EQ(KvHttpResponseData::getHeaderBykey(response.get(), "Content-Type:"), "application/octet-stream");
    EXPECT_EQ(KvHttpResponseData::getHeaderBykey(response.get(), "missing:"), "");
    Response last("{}", "result_code:");
    EXPECT_EQ(KvHttpResponseData::getHeaderBykey(last.get(), "result_code:"), "");
    // The header bytes are left NUL-terminated for readers that take them as text.
    EXPECT_EQ(response.get()->getResponseHeader()->back(), '\0');
    EXPECT_EQ(KvHttpResponseData::getHeaderBykey(nullptr, "x"), "");
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file of the JSON test suite as a reply body: the valid ones parse, none crashes,
// hangs or leaks (the sanitizers watch), and what is read stays a plain JSON value.
TEST_F(KvHttpResponseDataTest, JsonTestSuiteBodies)
{
    std::string folder = testing_support::fixturesDir() + "/json-test-suite/";
    DIR* dir = opendir(folder.c_str());
    ASSERT_NE(dir, nullptr);
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) {
            names.push_back(name);
        }
    }
    closedir(dir);
    ASSERT_GT(names.size(), 300u);
    int valid = 0;
    for (const std::string& name : names) {
        Response response(readFile(folder + name));
        KvHttpResponseData data(response.get());
        if (name[0] == 'y') {
            EXPECT_TRUE(data.isValid()) << name;
        }
        if (!data.isValid()) {
            EXPECT_EQ(data.getResultCode(), 0) << name;
        }
        valid += data.isValid();
        data.getResultCode();
        data.getStringObject("");
    }
    EXPECT_GT(valid, 0);
    for (const char* deep : {"n_structure_100000_opening_arrays.json", "n_structure_open_array_object.json",
                             "i_structure_500_nested_arrays.json"}) {
        Response response(readFile(folder + deep));
        EXPECT_FALSE(KvHttpResponseData(response.get()).isValid()) << deep;
    }
}

TEST(KvHttpResponseData, DeeplyNestedObjectsAndOutOfRangeNumbersAreRefusedReplies)
{
    for (const std::string& body : {testing_support::nestedObjects(testing_support::kFarTooDeep),
                                    std::string(testing_support::kOutOfRangeNumber),
                                    std::string("{\"resultCode\": 1, \"resource\": -1e400}")}) {
        Response response(body);
        KvHttpResponseData data(response.get());
        EXPECT_FALSE(data.isValid()) << body.substr(0, 40);
        EXPECT_EQ(data.getResultCode(), 0);
    }
}

} // namespace
