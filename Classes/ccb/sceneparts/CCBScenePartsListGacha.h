#pragma once
// The gacha menu: one framed row per draw on offer now, from the layout the server announced,
// stacked from the last row up, with a note under the list. A press on any button of a row
// reaches the delegate as the call for that button.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCLayerLoader.h"

namespace engine {
class CCLabelBMFont;
}
class CCBScenePartsGachaMenuItem;
class GachaLayoutElementData;

class CCBScenePartsListGachaDelegate {
public:
    virtual ~CCBScenePartsListGachaDelegate() = default;
    virtual void pressedListBanner(const char* layoutId) = 0;
    virtual void pressedListGachaButoon(int buttonType, int cost, const std::string& buttonName,
                                        const std::string& gachaId, const std::string& nextValidTime,
                                        int leftFreeTimes, int remainCount, double tenTimeDiscount, int step1Gem,
                                        int step2Gem, int step3Gem, int boxItemCount, int boxResetCost,
                                        int boxMaxItemCount) = 0;
    virtual void pressedListOffer(const std::string& oddsFile, const std::string& gachaId,
                                  const std::string& percentPageText) = 0;
    virtual void pressedListDetail(int buttonType, int cost, const std::string& bannerPath,
                                   const std::string& description, const std::string& buttonName,
                                   const std::string& gachaId, const std::string& remainCountText,
                                   const std::string& nextValidTime, int leftFreeTimes, double tenTimeDiscount,
                                   int remainCount, int step1Gem, int step2Gem, int step3Gem, int boxItemCount,
                                   int boxResetCost, int boxMaxItemCount) = 0;
};

class CCBScenePartsListGacha : public CCBScenePartslListContainer, public CCBScenePartsListButtonDelegate {
public:
    static constexpr int kNoteTag = 2000;

    CCBScenePartsListGacha() = default;
    ~CCBScenePartsListGacha() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListGacha);

    // Not retained.
    void setDelegate(CCBScenePartsListGachaDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListGachaDelegate* getDelegate() const { return m_delegate; }
    CCBScenePartsGachaMenuItem* getRow(int index) const;
    engine::CCLabelBMFont* getNoteLabel() const { return m_note; }

    void contentMakeData() override;
    void reloadContentSize() override;
    void setInitOffset() override;
    void createAllCell() override;
    void menuSceneIdleAnimetion(engine::CCNode*, engine::CCObject*) override {}
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuControleEnable(bool) override {}

    void pressedListButton(CCBScenePartsListButton*) override {}
    // A row's button, as the row describes it by "buttonTag".
    void pressedListButton(engine::CCDictionary* dict) override;

    // The row dictionary of one layout record; index is its place in the list.
    static engine::CCDictionary* makeRowData(const GachaLayoutElementData& record, int index);

private:
    void runRow(engine::CCObject* data, const char* timeline, bool show, float noteX);

    CCBScenePartsListGachaDelegate* m_delegate = nullptr;
    engine::CCLabelBMFont* m_note = nullptr;  // a child once made
};

CCB_DECLARE_LOADER(CCBScenePartsListGachaLoader, CCBScenePartsListGacha, engine::CCLayerLoader);
