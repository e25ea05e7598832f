#pragma once
// What the two region carousels of the first launch share: five pages of region panels (the
// outer two repeat the far regions), the page indicators and the region line, the settled
// flag that gates Yes and No, and the "update/new_player" request with its reply.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
} // namespace engine

class CCBSceneFirstCarousel : public CCBSceneLayer, public CCScrollLayerDelegate {
public:
    static constexpr int kPages = 5;
    static constexpr int kPanelTag = -90;
    static constexpr int kArrowTag = -80;

    ~CCBSceneFirstCarousel() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void setTouchEnabled(bool enabled) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;

    virtual void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedYes(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedNo(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    void pressedTutorialSkip(engine::CCObject* sender, engine::CCControlEvent event);

    // "update/new_player" with the stored name, the chosen region and its three starters
    // under the first free character inventory ids.
    void sendNewPlayer();
    static void createNewPlayerPostData(picojson::object& body);

    bool isSettled() const { return m_settled; }
    CCScrollLayer* getScrollLayer() const { return m_scrollLayer; }
    std::string getRegionText() const;

protected:
    // The region the carousel shows and the localised format of its line.
    virtual int& region() = 0;
    virtual const char* regionTextKey() const = 0;
    // The carousel on the region's page, the arrows, the region line from the file's format.
    void buildCarousel();
    void leave(const char* file, const char* timeline = "SceneOut");

    bool m_settled = true;
    CCScrollLayer* m_scrollLayer = nullptr;  // child of the deck node
    engine::CCSprite* _ccbSpritePageOn[3] = {};
    BoundMembers boundMembers();

    engine::CCSprite* _ccbSpriteCharaGi = nullptr;
    engine::CCSprite* _ccbSpriteCharaGo = nullptr;
    engine::CCSprite* _ccbSpriteCharaSyoku = nullptr;
    engine::CCControlButton* _ccbButtonBack = nullptr;
    engine::CCControlButton* _ccbButtonYes = nullptr;
    engine::CCControlButton* _ccbButtonNo = nullptr;
    engine::CCControlButton* _ccbButtonTutorialSkip = nullptr;
    engine::CCLabelBMFont* _ccbLabelRecommendText = nullptr;
    engine::CCNode* _ccbRightArrow = nullptr;
    engine::CCNode* _ccbLeftArrow = nullptr;
    engine::CCNode* _ccbNodeRight = nullptr;
    engine::CCNode* _ccbNodeLeft = nullptr;
    engine::CCNode* m_ccbDeckNode = nullptr;

private:
    void showRegion(const std::string& format);
};
