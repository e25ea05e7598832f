#pragma once
// Asset download scene: the expansion archive, the asset list ("assets"), the download with its
// gauge and smoothed percentage, the eight-character slideshow, then the loading scene. It also
// carries the app-wide entry points of the one asset manager.

#include <picojson.h>

#include <string>

#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/KvAssetsManagerDelegate.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"

class KvAssetsManager;
class CCBScenePartsAssetsDownload;

// The app's package name, part of the expansion archive's path.
#define APP_PACKAGE_NAME "com.example.torva"

// One slideshow character.
struct CharacterInfoData {
    int monsterId = 0;
    std::string name;
    std::string flavor;  // "|" stands for a line break
    bool loaded = false;  // its panel is kept in its page
};

class CCBSceneAssetsDownload : public CCBSceneLayer,
                               public CCScrollLayerDelegate,
                               public KvAssetsManagerDelegate,
                               public CCBGaugeBarObjDelegate {
public:
    static constexpr int kCharacters = 8;
    static constexpr int kPages = 11;
    static constexpr int kFirstPage = 2;
    static constexpr int kPanelTag = -90;
    static constexpr int kErrorDialogKind = 6;

    CCBSceneAssetsDownload();
    ~CCBSceneAssetsDownload() override;
    CREATE_FUNC(CCBSceneAssetsDownload);

    // The shared asset manager: created on first use, kept until purged.
    static KvAssetsManager* sharedKvAssetsManager();
    static void purgeSharedKvAssetsManager();
    static void setPackId(int id);
    static void loadAssetsList(const picojson::object& list);
    // True when resources of the selected pack must be downloaded.
    static bool checkAssetsVersion();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void pressedOk(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedCancel(engine::CCObject* sender, engine::CCControlEvent event) override;
    void setTouchEnabled(bool enabled) override;
    void onApplicationResume() override;
    void onApplicationPause() override {}

    // Asset manager reports.
    void downloadProgress(double total, double done) override;
    void downloadAssetsAllCompleted(double total, double done) override;
    void httpResponseError(engine::CCHttpResponse* response) override;
    void fileSystemError() override;
    void fileSystemError(int code) override;
    void CCBGaugeBarObjCountUpEnd(CCBGaugeBarObj* gauge) override;

    // Slideshow.
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;
    void setCharacter(int index);
    CCScrollLayer* createScrollPanel(int firstPage);
    CCBScenePartsAssetsDownload* createTopPanel(int index);
    void replaceScrollPanel();
    void pressedPrevCharacter(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedNextCharacter(engine::CCObject* sender, engine::CCControlEvent event);
    // The character a page shows: 7, 7, 0 .. 7, 0.
    static int characterOfPage(int page);

    void sendAssetsRequest();
    void onHttpAssetsDownloadRequestCompleted(engine::CCNode* sender, void* response);
    void loadLocalResourcesIfNeeded(KvHttpResponseData* reply);
    void pseudoUncompressProgress(float dt);
    void retryUntilUncompressDone(float dt);
    void delayedStartDownload(float dt);
    void goTitle(float dt);

    // The shown percentage text and state, for the display and tests.
    const std::string& getPercentText() const { return m_percentText; }
    float getShownPercent() const { return m_shownPercent; }
    int getCurrentPage() const { return m_currentPage; }
    const CharacterInfoData& getCharacter(int index) const { return m_characters[index]; }
    bool hasPanel(int page) const;
    int getSupportDialogState() const { return m_supportDialogState; }
    bool isUnpackFirst() const { return m_unpackFirst; }

private:
    void startArchiveUnpack();
    void showProgress();
    void showPercentText(const char* text);

    BoundMembers boundMembers();

    engine::CCNode* _ccbNodeCharacterPos = nullptr;
    engine::CCNode* _ccbNodeUnitL = nullptr;
    engine::CCNode* _ccbNodeUnitR = nullptr;
    engine::CCNode* _ccbNodeIndicatorPos = nullptr;
    engine::CCNode* _ccbLabelName = nullptr;
    engine::CCNode* _ccbLabelFlavorText = nullptr;
    engine::CCNode* _text_Download = nullptr;
    engine::CCNode* _text_Attention = nullptr;
    CCBGaugeBarObj* _ccbGaugeBar = nullptr;
    engine::CCNode* _ccbLabelDownloadPercent = nullptr;
    engine::CCNode* _ccbLayerNGBack = nullptr;
    engine::CCNode* m_ccbDeckNode = nullptr;
    engine::CCNode* _ccbSpritePageOn[kCharacters] = {};
    engine::CCNode* _ccbRightArrow = nullptr;
    engine::CCNode* _ccbLeftArrow = nullptr;

    int m_supportDialogState = 0;
    bool m_assetsListReceived = false;
    bool m_downloadComplete = false;
    bool m_unpackFirst = false;

    int m_currentPage = kFirstPage;
    CharacterInfoData m_characters[kCharacters];
    engine::CCArray* m_pages = nullptr;  // retained
    CCScrollLayer* m_scrollLayer = nullptr;

    float m_segmentStart = 0.f;
    float m_targetPercent = 0.f;
    float m_shownPercent = 0.f;
    float m_segmentStartTime = 0.f;
    float m_reportTime = 0.f;
    float m_elapsed = 0.f;
    float m_pseudoDone = 0.f;
    float m_pseudoTotal = 0.f;
    int m_pseudoStep = 0;
    std::string m_percentText;
};

CCB_DECLARE_LOADER(CCBSceneAssetsDownloadLoader, CCBSceneAssetsDownload, engine::CCLayerLoader);
