#pragma once
// Loading scene: downloads the master data ("master.bin"), sends the central "load" request
// and routes to the next scene.

#include <cstdint>
#include <string>

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneLoading : public CCBSceneLayer {
public:
    // Error places of the master download.
    static constexpr int kPlaceTransfer = 12;
    static constexpr int kPlaceSize = 13;
    static constexpr int kPlaceEmpty = 14;
    static constexpr int64_t kMailKeepSeconds = 1209600;  // 14 days

    CCBSceneLoading() = default;
    ~CCBSceneLoading() override = default;
    CREATE_FUNC(CCBSceneLoading);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;

    void startHttpRequest();
    void downloadSaveMasterData(float dt);
    void downloadMasterFile(float dt);
    void onMasterDataDownloadCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // The "load" body: the commands, the client type, the local mail counts, the missing file.
    void createLoadPostData(picojson::object& body);
    // "002.bin" read, complemented back and parsed into the local mail tree; false when the
    // file is missing or does not parse.
    bool readLocalMailData();
    // start <= now < start + length, in 64-bit seconds.
    static bool checkExpiration(int64_t now, int64_t start, int64_t length);
    static bool downResourceVersionByShortageFile(const std::string& path);
    // The inflated master text of a "master.bin" body; false with the error place when the
    // body is empty (14), too short, announces more than the size limit or inflates to
    // another length (13).
    static bool inflateMasterFile(const std::vector<char>& body, std::string& text, int& place);

    bool isMasterDataLoaded() const { return m_masterDataLoaded; }
    int getNewLocalMailCount() const { return m_newLocalMailCount; }

private:
    void sendMasterRequest();

    bool m_masterDataLoaded = false;
    int m_newLocalMailCount = 0;
    picojson::value m_localMailTree;
    std::string m_localMailText;
};

CCB_DECLARE_LOADER(CCBSceneLoadingLoader, CCBSceneLoading, engine::CCLayerLoader);
