#pragma once
// Loading scene: downloads the master data ("master.bin"), sends the central "load" request
// and routes to the next scene.
//
// After the load: `CCBSceneLoading` routes by what the "load" answer left: from tutorial step 100,
// a pending login bonus (`CCBSceneLoginBonus::checkLoginBonusData`) opens `CCBSceneLoginBonus`,
// whose "SceneOut" returns to the loading scene, which loads again (the server hands the day's
// rewards only once a game day, so the second load goes on); then a running dungeon resumes on its
// floor; otherwise the news page (`CCBSceneInformation`), the support history, the pop-up notices
// (`CCBScenePopUpInformation`) or the home page (`CCBSceneMyPage`), each of the first three passing
// on to the next that applies. The boot's first login opens `CCBSceneChooseLanguage` before the
// asset download; the classic title (`CCBSceneTop`), the logo splashes and the title screen are
// reachable by scene file name only, as are the home loading scene (`CCBSceneHome`: its own "load",
// the gacha layout and news package downloads, the quest top by default) and the first-launch road
// (`CCBSceneFirstUserName` -> `CCBSceneFirstRecommendRegion` -> `CCBSceneFirstRegion` ->
// `CCBSceneFirstConfirm`, whose two carousels share `CCBSceneFirstCarousel` and end with
// "update/new_player").

#include <cstdint>
#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/GachaLayoutDataDelegate.h"

class DialogObj;
class KvHttpResponseData;

class CCBSceneLoading : public CCBSceneLayer, public GachaLayoutDataDelegate {
public:
    // Error places of the master download.
    static constexpr int kPlaceTransfer = 12;
    static constexpr int kPlaceSize = 13;
    static constexpr int kPlaceEmpty = 14;
    static constexpr int64_t kMailKeepSeconds = 1209600;  // 14 days

    CCBSceneLoading() = default;
    ~CCBSceneLoading() override;
    CREATE_FUNC(CCBSceneLoading);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogOpen(engine::CCObject* dialog) override;
    void completeDialogClose(engine::CCObject* dialog) override { (void)dialog; }

    // Gacha layout delegate.
    void downloadAssetsAllCompleted() override;
    void httpResponseError(engine::CCHttpResponse* response) override;
    void fileSystemError() override;

    void startHttpRequest();
    void downloadSaveMasterData(float dt);
    void downloadMasterFile(float dt);
    void onMasterDataDownloadCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onLoadSaveMasterDataCompleted(engine::CCNode* sender, void* response);
    void onLoadFriendDataCompleted(engine::CCNode* sender, void* response);
    void createLoadPostDataAndRequest(picojson::object& body, const std::string& name);
    void onHttpRequestBinaryCompleted(engine::CCNode* sender, void* response);
    void loadTemporarySave(picojson::object& body);
    void requestMasterDataDownload() {}
    void changeSceneForLocalSave() {}
    void openAccidentalDialog();

    // Routing after the load.
    void changeScene();
    void changeSceneForTemporarySave();
    // 1 when a tutorial route was chosen (next scene set, or the step-25 request sent).
    int TutorialCheck();
    void questResultEnd(engine::CCNode* sender, void* response);
    void onDungeonRetireCompleted(engine::CCNode* sender, void* response);
    void openRestartSaveDialog(bool inBattle);

    // The "load" body: the commands, the client type, the local mail counts, the missing file.
    void createLoadPostData(picojson::object& body);
    // "002.bin" read, complemented back and parsed into the local mail tree; false when the
    // file is missing or does not parse.
    bool readLocalMailData();
    // The decoded local mail file ("002.bin"); false when missing or not JSON.
    static bool readLocalMailFile(picojson::value& tree, std::string& text);
    // "mail_id", "receive_time" and "count" (room left in the mailbox, -1 when full) from
    // the local mail tree; returns the number of kept mails marked new.
    static int addLocalMailKeys(picojson::object& body, const picojson::value& tree);
    // start <= now < start + length, in 64-bit seconds.
    static bool checkExpiration(int64_t now, int64_t start, int64_t length);
    static bool downResourceVersionByShortageFile(const std::string& path);
    // Applies every key of the "load" reply.
    void parseResponseData(KvHttpResponseData* response);
    // The inflated master text of a "master.bin" body; false with the error place when the
    // body is empty (14), too short, announces more than the size limit or inflates to
    // another length (13).
    static bool inflateMasterFile(const std::vector<char>& body, std::string& text, int& place);

    bool isMasterDataLoaded() const { return m_masterDataLoaded; }
    int getNewLocalMailCount() const { return m_newLocalMailCount; }
    bool isMissingFile() const { return m_missingFile; }
    const std::string& getBaseUrlKey() const { return m_baseUrlKey; }
    const std::string& getNextSceneName() const { return m_nextSceneName; }
    bool isStep25RequestPending() const { return m_step25RequestPending; }
    // The debug text of the last applied help total.
    const std::string& getHelpTotalText() const { return m_helpTotalText; }

private:
    void sendMasterRequest();
    void sendLoadRequest();
    void route(const char* sceneFile);
    void sendDungeonEscape();
    DialogObj* newSceneDialog(int tag);

    bool m_forwardDialogOpen = true;
    DialogObj* m_sceneDialog = nullptr;  // retained
    std::string m_baseUrlKey;
    bool m_step25RequestPending = false;
    bool m_missingFile = false;
    std::string m_helpTotalText;

    bool m_masterDataLoaded = false;
    int m_newLocalMailCount = 0;
    picojson::value m_localMailTree;
    std::string m_localMailText;
};

CCB_DECLARE_LOADER(CCBSceneLoadingLoader, CCBSceneLoading, engine::CCLayerLoader);
