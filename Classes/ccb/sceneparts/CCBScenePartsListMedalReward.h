#pragma once
// The medal exchange list: one row per reward of MedalRewardDataList::rewardList, tagged with
// its index + 1000. A reload reuses the rows it has, refills them and removes the surplus;
// an exchange press reaches the delegate. A row's origin lies 135 points above the top of its
// 130-point slot (on a 480-point window), so a row file draws its parts 135 to 265 below it.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsMedalReward.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListMedalRewardDelegate {
public:
    virtual ~CCBScenePartsListMedalRewardDelegate() = default;
    virtual void eventButtonTouched(engine::CCObject* sender) = 0;
};

class CCBScenePartsListMedalReward : public CCBScenePartslListContainer, public CCBScenePartsMedalRewardDelegate {
public:
    static constexpr int kRowTagBase = 1000;

    CCBScenePartsListMedalReward() = default;
    ~CCBScenePartsListMedalReward() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListMedalReward);

    // Not retained.
    void setDelegate(CCBScenePartsListMedalRewardDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListMedalRewardDelegate* getDelegate() const { return m_delegate; }

    // As the base's, except that the offset is set before the rows are built.
    void reloadContainer() override;
    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuSceneInAnimetion(engine::CCNode*, engine::CCObject*) override {}
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuControleEnable(bool) override {}

    CCBScenePartsMedalReward* getRow(int index) const;

    void completedMedalRewardAnimationSequenceNamed(const char*) override {}
    void pressedItemButtonYes(engine::CCObject* sender, unsigned int controlEvent) override;

private:
    CCBScenePartsListMedalRewardDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsListMedalRewardLoader, CCBScenePartsListMedalReward, engine::CCLayerLoader);
