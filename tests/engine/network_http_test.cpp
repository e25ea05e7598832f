#include <gtest/gtest.h>

#include "engine/base/CCClock.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "support/FakeHttp.h"
#include "support/TestHost.h"

using namespace engine;
using testing_support::HttpResponseRecorder;
using testing_support::ScopedFakeHttp;
using testing_support::makeRequest;

namespace {

const char* kBase = "http://game.example/quorvath/";

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::reset();
        MainThreadQueue::clear();
        recorder = new HttpResponseRecorder();
    }
    void TearDown() override
    {
        recorder->release();
        Clock::reset();
    }
    // Sends a request to the API path and gives up the caller's reference, as the game does.
    void send(const std::string& path, const std::string& tag = "", bool post = true, const std::string& body = "")
    {
        CCHttpRequest* request = makeRequest(kBase + path, post, recorder, tag, body);
        CCHttpClient::getInstance()->send(request);
        request->release();
    }

    ScopedFakeHttp http;
    HttpResponseRecorder* recorder = nullptr;
};

std::string text(std::vector<char>* bytes) { return std::string(bytes->begin(), bytes->end()); }

} // namespace

TEST_F(HttpClientTest, PostIsRecordedAndAnsweredOnTheMainThreadAtTheNextDrain)
{
    http->answer("load", FakeHttpAnswer::respond("{\"result_code\":1}").header("result_code: 1").header("X-A: b"));
    CCHttpRequest* request = makeRequest(std::string(kBase) + "load", true, recorder, "load&=%1234", "{\"api\":\"x\"}");
    request->setHeaders({"HTTP_QUORVATH_ID:abc", "DEVICE:2", "SID:0123"});
    CCHttpClient::getInstance()->send(request);
    request->release();

    ASSERT_EQ(http->sent().size(), 1u);
    const FakeHttpSent& sent = http->sent()[0];
    EXPECT_EQ(sent.url, std::string(kBase) + "load");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, "{\"api\":\"x\"}");
    EXPECT_EQ(sent.tag, "load&=%1234");
    EXPECT_EQ(sent.header("DEVICE"), "2");
    EXPECT_EQ(sent.header("SID"), "0123");
    EXPECT_EQ(sent.header("ID"), "");

    EXPECT_TRUE(recorder->responses.empty());  // never inside send
    EXPECT_EQ(http.deliver(), 1);
    ASSERT_EQ(recorder->responses.size(), 1u);
    CCHttpResponse* r = recorder->responses[0];
    EXPECT_EQ(recorder->senders[0], reinterpret_cast<CCNode*>(CCHttpClient::getInstance()));
    EXPECT_TRUE(r->isSucceed());
    EXPECT_EQ(r->getResponseCode(), 200);
    EXPECT_EQ(text(r->getResponseData()), "{\"result_code\":1}");
    const std::string header = text(r->getResponseHeader());
    EXPECT_EQ(header.rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_NE(header.find("\r\nresult_code: 1\r\n"), std::string::npos);
    EXPECT_STREQ(r->getHttpRequest()->getTag(), "load&=%1234");
    EXPECT_EQ(CCHttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, FailuresAndErrorStatusesAreNotSuccesses)
{
    http->answer("down", FakeHttpAnswer::failure("Connection refused"));
    http->answer("oops", FakeHttpAnswer::respond("server error page", 500));
    send("down");
    send("oops");
    send("unknown/api");
    http.deliver();
    ASSERT_EQ(recorder->responses.size(), 3u);

    const struct { int code; const char* body; const char* error; } expected[] = {
        {0, "", "Connection refused"},
        {500, "server error page", "HTTP status 500"},
        {404, "", "HTTP status 404"},
    };
    for (size_t i = 0; i < 3; ++i) {
        CCHttpResponse* r = recorder->responses[i];
        EXPECT_FALSE(r->isSucceed()) << i;
        EXPECT_EQ(r->getResponseCode(), expected[i].code) << i;
        EXPECT_EQ(recorder->body(i), expected[i].body) << i;
        EXPECT_STREQ(r->getErrorBuffer(), expected[i].error) << i;
    }
    EXPECT_TRUE(recorder->responses[0]->getResponseHeader()->empty());
}

TEST_F(HttpClientTest, ABodyOverTheLimitIsRefusedWhateverTheTransport)
{
    CCHttpClient::getInstance()->setMaxResponseSize(8);
    http->answer("fits", FakeHttpAnswer::respond("12345678"));
    http->answer("over", FakeHttpAnswer::respond("123456789"));
    send("fits");
    send("over");
    http.deliver();
    ASSERT_EQ(recorder->responses.size(), 2u);
    EXPECT_TRUE(recorder->responses[0]->isSucceed());
    EXPECT_EQ(recorder->body(0), "12345678");
    EXPECT_FALSE(recorder->responses[1]->isSucceed());
    EXPECT_EQ(recorder->body(1), "");
    EXPECT_STREQ(recorder->responses[1]->getErrorBuffer(), "reply body over the limit of 8 bytes");
}

TEST_F(HttpClientTest, HeldAnswersArriveInTheOrderTheTestReleasesThem)
{
    http->hold(true);
    http->answer("a", FakeHttpAnswer::respond("A"));
    http->answer("b", FakeHttpAnswer::respond("B"));
    http->answer("c", FakeHttpAnswer::respond("C"));
    send("a", "a&=%1");
    send("b", "b&=%2");
    send("c", "c&=%3");
    http.deliver();
    EXPECT_TRUE(recorder->responses.empty());
    ASSERT_EQ(http->pending(), 3u);
    EXPECT_EQ(http->pendingRequest(1).tag, "b&=%2");

    http->release(1);  // b answers first
    http.deliver();
    EXPECT_EQ(recorder->tags(), (std::vector<std::string>{"b&=%2"}));

    http->release(1, FakeHttpAnswer::respond("{\"result_code\":49}"));  // c, with another answer
    http->release(0);                                                    // then a, in the same tick
    EXPECT_EQ(MainThreadQueue::pending(), 2u);  // one task per completion
    http.deliver();
    EXPECT_EQ(recorder->tags(), (std::vector<std::string>{"b&=%2", "c&=%3", "a&=%1"}));
    EXPECT_EQ(recorder->body(1), "{\"result_code\":49}");
    EXPECT_EQ(recorder->body(2), "A");
    EXPECT_EQ(http->pending(), 0u);
}

TEST_F(HttpClientTest, DelaysRunInVirtualTime)
{
    http->answer("slow", FakeHttpAnswer::respond("slow").after(2.0));
    http->answer("quick", FakeHttpAnswer::respond("quick").after(0.5));
    send("slow");
    send("quick");
    const struct { double advance; size_t delivered; } steps[] = {{0.4, 0}, {0.1, 1}, {1.4, 1}, {0.1, 2}};
    for (const auto& step : steps) {
        Clock::advance(step.advance);
        http.deliver();
        EXPECT_EQ(recorder->responses.size(), step.delivered) << Clock::now();
    }
    EXPECT_EQ(recorder->body(0), "quick");
    EXPECT_EQ(recorder->body(1), "slow");

    // Holding wins over the delay until released or hold ends.
    http->hold(true);
    send("quick");
    Clock::advance(1.0);
    http.deliver();
    EXPECT_EQ(recorder->responses.size(), 2u);
    http->hold(false);
    http.deliver();
    EXPECT_EQ(recorder->responses.size(), 3u);
}

TEST_F(HttpClientTest, AnswersMatchByLongestPathThenOnceQueueThenDefault)
{
    http->answer("load", FakeHttpAnswer::respond("load"));
    http->answer("user/load", FakeHttpAnswer::respond("user/load"));
    http->answerOnce("load", FakeHttpAnswer::respond("first load"));
    http->answer("http://cdn.example/pack1.zip", FakeHttpAnswer::respond(std::string("PK\x03\x04\x00\xff", 6)));
    http->setDefaultAnswer(FakeHttpAnswer::failure("no route"));

    send("load");
    send("load?x=1");
    send("user/load");
    send("reload");  // "reload" does not end in "/load"
    CCHttpRequest* get = makeRequest("http://cdn.example/pack1.zip", false, recorder, "tool/resource");
    CCHttpClient::getInstance()->send(get);
    get->release();
    http.deliver();

    ASSERT_EQ(recorder->responses.size(), 5u);
    EXPECT_EQ(recorder->body(0), "first load");
    EXPECT_EQ(recorder->body(1), "load");
    EXPECT_EQ(recorder->body(2), "user/load");
    EXPECT_STREQ(recorder->responses[3]->getErrorBuffer(), "no route");
    EXPECT_EQ(recorder->body(4), std::string("PK\x03\x04\x00\xff", 6));
    EXPECT_EQ(http->sent().back().method, "GET");
    ASSERT_NE(http->lastSent("user/load"), nullptr);
    EXPECT_EQ(http->lastSent("user/load")->url, std::string(kBase) + "user/load");
    EXPECT_EQ(http->lastSent("nothing"), nullptr);
}

TEST_F(HttpClientTest, ACallbackThatSendsAgainIsAnsweredAtTheNextTickOnly)
{
    struct Chain : HttpResponseRecorder {
        void again(CCNode* sender, void* response)
        {
            onResponse(sender, response);
            if (responses.size() == 1) {
                CCHttpRequest* next = makeRequest(std::string(kBase) + "second", true, this);
                CCHttpClient::getInstance()->send(next);
                next->release();
            }
        }
    };
    auto* chain = new Chain();
    CCHttpRequest* first = makeRequest(std::string(kBase) + "first", true, nullptr);
    first->setResponseCallback(chain, callfuncND_selector(Chain::again));
    CCHttpClient::getInstance()->send(first);
    first->release();

    http.deliver();
    EXPECT_EQ(chain->responses.size(), 1u);
    http.deliver();
    EXPECT_EQ(chain->responses.size(), 2u);
    chain->release();
}

TEST_F(HttpClientTest, RequestTargetAndResponseLiveUntilDelivery)
{
    http->hold(true);
    CCHttpRequest* request = makeRequest(std::string(kBase) + "load", true, recorder, "kept");
    CCHttpClient::getInstance()->send(request);
    EXPECT_GE(request->retainCount(), 2u);  // the client's response holds it
    request->release();
    EXPECT_EQ(recorder->retainCount(), 2u);  // the request holds its target until delivery

    http->releaseAll();
    http.deliver();
    ASSERT_EQ(recorder->responses.size(), 1u);
    CCHttpResponse* r = recorder->responses[0];
    EXPECT_EQ(r->retainCount(), 1u);                 // only the recorder's reference remains
    EXPECT_EQ(r->getHttpRequest()->retainCount(), 1u);  // held by the response alone
    EXPECT_STREQ(r->getHttpRequest()->getTag(), "kept");
    EXPECT_EQ(recorder->retainCount(), 1u);
}

TEST_F(HttpClientTest, DroppedTransfersNeverCallBack)
{
    http->hold(true);
    send("load");
    send("other");
    http->release(0);  // answer queued for the main thread, not yet delivered
    CCHttpClient::destroyInstance();
    EXPECT_EQ(MainThreadQueue::pending(), 1u);
    MainThreadQueue::drain();
    EXPECT_TRUE(recorder->responses.empty());

    // An unknown request type fails at the next drain instead of reaching a transport.
    auto fake = std::make_unique<FakeHttpTransport>();
    FakeHttpTransport* second = fake.get();
    CCHttpClient::getInstance()->setTransport(std::move(fake));
    CCHttpRequest* odd = makeRequest(std::string(kBase) + "odd", true, recorder);
    odd->setRequestType(CCHttpRequest::kHttpUnknown);
    CCHttpClient::getInstance()->send(odd);
    odd->release();
    EXPECT_TRUE(second->sent().empty());
    MainThreadQueue::drain();
    ASSERT_EQ(recorder->responses.size(), 1u);
    EXPECT_FALSE(recorder->responses[0]->isSucceed());
}

TEST_F(HttpClientTest, AnswersWaitWhileTheDirectorsLoopIsStoppedAndThenArriveInOrder)
{
    testing_support::TestHost host;
    http->answer("now", FakeHttpAnswer::respond("now"));
    http->answer("later", FakeHttpAnswer::respond("later").after(0.5));
    send("now", "now");
    size_t answersBeforeTask = 99;
    MainThreadQueue::post([&] { answersBeforeTask = recorder->responses.size(); });
    send("later", "later");

    host.director()->stopAnimation();  // the app went to the background
    host.advance(1.f);
    EXPECT_TRUE(recorder->responses.empty());
    EXPECT_EQ(answersBeforeTask, 99u) << "other handed-over work waits too";

    host.director()->startAnimation();
    host.tick();
    EXPECT_EQ(recorder->tags(), (std::vector<std::string>{"now", "later"}));
    EXPECT_EQ(answersBeforeTask, 1u) << "in the order they were handed over";
}
