#include "ccb/sceneparts/CCBScenePartsListGachaPercent.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ccb/obj/GachaRowObj.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterCoinGachaOddsData.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kRarities = 8;
const char* const kLetters[kRarities] = {"F", "E", "D", "C", "B", "A", "S", "SS"};
const char* const kLineImages[kRarities] = {
    "images/layout/line_rank_f.png", "images/layout/line_rank_e.png", "images/layout/line_rank_d.png",
    "images/layout/line_rank_c.png", "images/layout/line_rank_b.png", "images/layout/line_rank_a.png",
    "images/layout/line_rank_s.png", "images/layout/line_rank_ss.png"};
const char* const kCaptionFile = "interface/obj/CCBGachaPercentCaptionObj.ccbi";
const char* const kRarityFile = "interface/obj/CCBGachaRarityPercentObj.ccbi";
const char* const kNameFile = "interface/obj/CCBGachaWarriorListObj.ccbi";
const char* const kTitleFile = "interface/obj/CCBGachaWarriorListTitleObj.ccbi";
const char* const kTextBlockGacha = "GA5";  // gacha ids whose page shows the text block

std::string percentText(double total)
{
    char text[32];
    std::snprintf(text, sizeof text, "%3.1lf", total);
    return text;
}

GachaRowObj* readRow(const char* file)
{
    return dynamic_cast<GachaRowObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
}

void setName(GachaRowObj* row, const std::string& text)
{
    if (row && row->m_ccbName) {
        row->m_ccbName->setString(text.c_str());
    }
}

GachaRowObj* caption(const char* key)
{
    GachaRowObj* row = readRow(kCaptionFile);
    setName(row, CCLocalizedString(key, nullptr));
    return row;
}

struct RarityOdds {
    double total[kRarities] = {};
    std::vector<std::string> names[kRarities];
};

RarityOdds readOdds(const std::string& table)
{
    RarityOdds odds;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    picojson::object entries;
    master->getCoinGachaOddsDatas(table, entries);
    for (const auto& entry : entries) {
        MasterCoinGachaOddsData record;
        if (!master->getCoinGachaOddsData(std::atoi(entry.first.c_str()), table, &record) || record.rarity < 1 ||
            record.rarity > kRarities) {
            continue;
        }
        odds.total[record.rarity - 1] += record.absolute_odds;
        odds.names[record.rarity - 1].push_back(record.card_name);
    }
    return odds;
}

} // namespace

void CCBScenePartsListGachaPercent::onEnter()
{
    GachaTextPage::onEnter();
    createList();
}

void CCBScenePartsListGachaPercent::createList()
{
    startStack();
    CCDictionary* layout = CCBSceneGacha::selectedGachaLayout;
    if (!layout) {
        finishStack();
        return;
    }
    const std::string oddsFile = layout->stringForKey("oddsfile");
    const std::string gachaId = layout->stringForKey("gachaid");
    std::string pageText = layout->stringForKey("percent_page_text");

    stack(caption("CCBSCENEPARTSLISTGACHAPERCENT_103_0"), 0.f);
    const RarityOdds odds = readOdds(oddsFile);
    GachaRowObj* lastRarityRow = nullptr;
    for (int r = kRarities - 1; r >= 0; --r) {
        if (odds.total[r] == 0) {
            continue;
        }
        GachaRowObj* row = readRow(kRarityFile);
        if (!row) {
            continue;
        }
        setName(row, kLetters[r]);
        if (row->m_ccbPer) {
            row->m_ccbPer->setString(percentText(odds.total[r]).c_str());
        }
        stack(row, 0.f);
        lastRarityRow = row;
    }

    if (gachaId.compare(0, 3, kTextBlockGacha) == 0 && !pageText.empty()) {
        if (GachaRowObj* block = readRow(kNameFile)) {
            KvCommon::strReplace(pageText, "|", "\n");
            setName(block, pageText);
            if (block->m_ccbName) {
                block->m_ccbName->setColor(ccc3(255, 255, 0));
                block->m_ccbName->setScale(0.9f);
            }
            const float blockHeight = block->getContentSize().height;
            // Placed by the last rarity row; without one, by the block's own height.
            const float x = lastRarityRow ? lastRarityRow->getPositionX() : block->getPositionX();
            const float below = lastRarityRow ? lastRarityRow->getContentSize().height / 2 + 10.f : blockHeight / 2;
            block->setPosition(CCPoint(x, m_stackY - below));
            if (m_ccbContent) {
                m_ccbContent->addChild(block);
            }
            m_stackY -= blockHeight * 2;
            m_stackHeight += blockHeight * 2;
        }
    }

    stack(caption("CCBSCENEPARTSLISTGACHAPERCENT_202_0"), 0.f);
    const std::string nameFormat = CCLocalizedString("CCBSCENEPARTSLISTGACHAPERCENT_235_0", nullptr);
    for (int r = kRarities - 1; r >= 0; --r) {
        if (odds.total[r] == 0) {
            continue;
        }
        if (GachaRowObj* title = readRow(kTitleFile)) {
            if (CCSprite* line = CCSprite::create(kLineImages[r])) {
                line->setAnchorPoint(CCPoint(0.f, 0.5f));
                line->setPosition(CCPoint(0.f, 11.f));
                title->addChild(line);
            }
            stack(title, 0.f);
        }
        for (const std::string& name : odds.names[r]) {
            GachaRowObj* row = readRow(kNameFile);
            setName(row, DataTextFormat::format(nameFormat, {name}));
            stack(row, 0.f);
        }
    }
    finishStack();
}
