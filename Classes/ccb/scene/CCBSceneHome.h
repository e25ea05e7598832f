#pragma once
// Home loading scene: sends the home "load", applies the reply, downloads the gacha layout
// pictures and the news package when they are missing, and routes (tutorial scenes before
// step 100, the quest top by default).

#include <string>

#include <picojson.h>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/GachaLayoutDataDelegate.h"

class KvHttpResponseData;

class CCBSceneHome : public CCBSceneLayer, public GachaLayoutDataDelegate {
public:
    static constexpr int kPlaceDownload = 11;  // error place of the package downloads
    static constexpr int kFreeIds = 5;         // free inventory ids sent with the load

    CCBSceneHome() = default;
    ~CCBSceneHome() override;
    CREATE_FUNC(CCBSceneHome);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void cleanup() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;

    // Gacha layout delegate.
    void downloadAssetsAllCompleted() override;
    void httpResponseError(engine::CCHttpResponse* response) override;
    void fileSystemError() override;

    void startHttpRequest();
    // The home "load" body: the eight commands, the free inventory ids, the local mail keys.
    void createPostData(picojson::object& body);
    bool readLocalMailData();
    static bool checkExpiration(int64_t now, int64_t start, int64_t length);
    void parseResponseData(KvHttpResponseData* response);
    void changeScene();
    // "tool/resource" for the news package "<name>.zip", outside the scene's request helpers.
    void createPostDataAndRequest(picojson::object& body, const std::string& name);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onHttpRequestBinaryCompleted(engine::CCNode* sender, void* response);

    const std::string& getNextSceneName() const { return m_nextSceneName; }
    const std::string& getNextTimelineName() const { return m_nextTimelineName; }
    engine::CCObject* getNextSceneParameter() const { return m_nextParameter; }
    bool isLayoutDownloadNeeded() const { return m_layoutDownloadNeeded; }
    bool isNewsPackageNeeded() const { return m_newsPackageNeeded; }
    int getDialogCycle() const { return m_dialogCycle; }
    const std::string& getNewsKey() const { return m_newsKey; }

private:
    void setNext(const char* file, const char* timeline = "", engine::CCObject* parameter = nullptr);
    void sendNewsRequest();
    void leaveLayoutManager();

    bool m_layoutDownloadNeeded = false;
    bool m_newsPackageNeeded = false;
    int m_dialogCycle = -1;  // which dialog follows a close: 0 or 2 the asset error, 1 the privacy check
    std::string m_newsKey;
    engine::CCObject* m_nextParameter = nullptr;  // retained
    picojson::value m_localMailTree;
    std::string m_localMailText;
    int m_newLocalMailCount = 0;
};

CCB_DECLARE_LOADER(CCBSceneHomeLoader, CCBSceneHome, engine::CCLayerLoader);
