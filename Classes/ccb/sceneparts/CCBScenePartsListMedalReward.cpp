#include "ccb/sceneparts/CCBScenePartsListMedalReward.h"

#include <algorithm>
#include <vector>

#include "ccb/scenebase/CCBSceneManager.h"
#include "data/MedalRewardDataList.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 130.f;
constexpr float kListMargin = 150.f;
constexpr float kFirstRowOffset = 120.f;
constexpr int kTallWindowBase = 465;  // rows move up on windows taller than this, by up to 65
constexpr int kMaxShift = 65;

} // namespace

void CCBScenePartsListMedalReward::reloadContainer()
{
    reloadKeepingRows();
}

void CCBScenePartsListMedalReward::contentMakeData()
{
    for (size_t i = 0; i < MedalRewardDataList::rewardList.size(); ++i) {
        CCDictionary* dict = CCDictionary::create();
        dict->setObject(CCInteger::create(static_cast<int>(i)), "index");
        m_contentData->addObject(dict);
    }
}

void CCBScenePartsListMedalReward::reloadContentSize()
{
    setContentSize(CCSize(getContentSize().width, kRowHeight * m_buttonNum + kListMargin));
}

CCBScenePartsMedalReward* CCBScenePartsListMedalReward::getRow(int index) const
{
    return dynamic_cast<CCBScenePartsMedalReward*>(getChildByTag(index + kRowTagBase));
}

void CCBScenePartsListMedalReward::createAllCell()
{
    std::vector<CCNode*> surplus;
    if (getChildren()) {
        for (CCObject* child : *getChildren()) {
            auto* row = dynamic_cast<CCBScenePartsMedalReward*>(child);
            if (row && row->getTag() - kRowTagBase >= m_buttonNum) {
                surplus.push_back(row);
            }
        }
    }
    for (CCNode* row : surplus) {
        removeChild(row, true);
    }

    const int shift = std::min(static_cast<int>(CCDirector::sharedDirector()->getWinSize().height) - kTallWindowBase,
                               kMaxShift);
    const float height = getContentSize().height;
    const int count = std::min(m_buttonNum, static_cast<int>(MedalRewardDataList::rewardList.size()));
    for (int i = 0; i < count; ++i) {
        CCBScenePartsMedalReward* row = getRow(i);
        const bool reused = row != nullptr;
        if (!row) {
            row = dynamic_cast<CCBScenePartsMedalReward*>(
                CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsMedalReward::kFile));
            if (!row) {
                continue;
            }
        }
        row->setIndex(i);
        row->setRewardData(MedalRewardDataList::rewardList[i]);
        row->setPosition(CCPoint(0.f, height + kFirstRowOffset - kRowHeight * i + shift));
        row->setAnchorPoint(CCPoint(-0.5f, 0.5f));
        row->setDelegate(this);
        if (!reused) {
            addChild(row, getZOrder() + 1, i + kRowTagBase);
        }
    }
}

void CCBScenePartsListMedalReward::menuSceneOutAnimetion(CCNode*, CCObject* data)
{
    auto* dict = dynamic_cast<CCDictionary*>(data);
    CCNode* row = dict ? getChildByTag(dict->intForKey("index") + kRowTagBase) : nullptr;
    if (auto* manager = row ? dynamic_cast<CCBAnimationManager*>(row->getUserObject()) : nullptr) {
        manager->runAnimationsForSequenceNamedTweenDuration("SceneOut", 0.f);
    }
}

void CCBScenePartsListMedalReward::pressedItemButtonYes(CCObject* sender, unsigned int)
{
    if (m_delegate) {
        m_delegate->eventButtonTouched(sender);
    }
}
