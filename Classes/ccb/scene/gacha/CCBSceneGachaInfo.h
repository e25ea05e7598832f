#pragma once
// Gacha information pages: the featured monsters of one gacha layout as swipeable pages with
// arrows and paging dots, and a button to the layout's draw. With two or more monsters the
// pages wrap: a copy of the last page stands before the first and a copy of the first after
// the last, and landing on a copy jumps to the page it copies.

#include <string>
#include <vector>

#include "CCScrollLayer/CCScrollLayer.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/GachaLayoutElementData.h"

namespace engine {
class CCControl;
class CCDictionary;
class CCLabelBMFont;
} // namespace engine

class CCBSceneGachaInfo : public CCBSceneLayer, public CCScrollLayerDelegate {
public:
    static constexpr int kScrollLayerTag = -99;

    CCBSceneGachaInfo() = default;
    ~CCBSceneGachaInfo() override;
    CREATE_FUNC(CCBSceneGachaInfo);

    // A new autoreleased scene parameter naming the layout.
    static engine::CCDictionary* createParameterFromLayoutId(const char* layoutId);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override { pressedBack(); }
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;

    void pressedBack(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedGacha(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedNextCharacter(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedPrevCharacter(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void setSeneOut(const char* file);

    // What tests read.
    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_currentPage; }
    CCScrollLayer* getScrollLayer() const { return m_scrollLayer; }
    const std::vector<engine::CCNode*>& getDots() const { return m_dots; }
    engine::CCNode* getArrowL() const { return m_ccbArrowL; }
    engine::CCNode* getArrowR() const { return m_ccbArrowR; }
    engine::CCControl* getLeft() const { return _ccbLeft; }
    engine::CCControl* getRight() const { return _ccbRight; }
    bool isLeaving() const { return m_leaving; }

private:
    // Finds the layout element and builds its pages; false when no element matches.
    bool buildPages();
    engine::CCNode* makePage(const GachaLayoutThumbnailData& thumbnail) const;
    void makeDots();
    void markDots(int dot);
    void setArrows();
    // The first real page, and how many pages precede it.
    int firstPage() const { return m_wraps ? 1 : 0; }
    void movePage(int by);

    BoundMembers boundMembers();

    engine::CCLabelBMFont* m_ccbCaptionText = nullptr;  // members, retained
    engine::CCNode* m_ccbNodePanel = nullptr;
    engine::CCNode* m_ccbArrowL = nullptr;
    engine::CCNode* m_ccbArrowR = nullptr;
    engine::CCNode* m_ccbPagingNode = nullptr;
    engine::CCControl* _ccbLeft = nullptr;
    engine::CCControl* _ccbRight = nullptr;

    std::string m_layoutId;
    GachaLayoutElementData m_element;
    int m_buttonType = -1;
    int m_pageCount = 0;
    int m_currentPage = 1;
    bool m_wraps = false;
    CCScrollLayer* m_scrollLayer = nullptr;  // a child of the panel node
    std::vector<engine::CCNode*> m_dots;     // children of the paging node
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneGachaInfoLoader, CCBSceneGachaInfo, engine::CCLayerLoader);
