#pragma once
// The prize box list: the contents panel at the bottom and one box row per layout on offer
// now, stacked from the last row up. A press on a row's button reaches the delegate as the
// call for that button; the reset button comes as button type 9999.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpGachaMenuItem;
class CCBScenePartsPvpGachaPrize;
struct PvpGachaLayoutElementData;

class CCBScenePartsListPvpGachaDelegate {
public:
    virtual ~CCBScenePartsListPvpGachaDelegate() = default;
    virtual void pressedListBanner(const std::string& layoutId) = 0;
    virtual void pressedListPvpGachaButton(int buttonType, int cost, const std::string& buttonName,
                                           const std::string& gachaId) = 0;
    virtual void pressedListOffer(const std::string& oddsFile, const std::string& gachaId,
                                  const std::string& percentPageText) = 0;
    virtual void pressedListDetail(int buttonType, int cost, const std::string& bannerPath,
                                   const std::string& description, const std::string& buttonName,
                                   const std::string& gachaId, const std::string& remainCount) = 0;
};

class CCBScenePartsListPvpGacha : public CCBScenePartslListContainer, public CCBScenePartsListButtonDelegate {
public:
    static constexpr int kResetButtonType = 9999;

    CCBScenePartsListPvpGacha() = default;
    ~CCBScenePartsListPvpGacha() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListPvpGacha);

    // Not retained.
    void setDelegate(CCBScenePartsListPvpGachaDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListPvpGachaDelegate* getDelegate() const { return m_delegate; }
    CCBScenePartsPvpGachaMenuItem* getRow(int index) const;
    CCBScenePartsPvpGachaPrize* getPrizePanel() const { return m_prize; }

    void menuSceneIdleAnimetion(engine::CCNode*, engine::CCObject*) override {}
    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuControleEnable(bool) override {}

    void pressedListButton(CCBScenePartsListButton*) override {}
    // A row's button, as the row describes it by "buttonTag".
    void pressedListButton(engine::CCDictionary* dict) override;

    // The row dictionary of one layout; index is its place in the list.
    static engine::CCDictionary* makeRowData(const PvpGachaLayoutElementData& layout, int index);

private:
    CCBScenePartsListPvpGachaDelegate* m_delegate = nullptr;
    CCBScenePartsPvpGachaPrize* m_prize = nullptr;  // a child once made
    float m_prizeFrameHeight = 0.f;
};

CCB_DECLARE_LOADER(CCBScenePartsListPvpGachaLoader, CCBScenePartsListPvpGacha, engine::CCLayerLoader);
