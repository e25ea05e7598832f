#include "ccb/sceneparts/CCBScenePartsPvpRankingInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "battle/pvp/PvpUtils.h"
#include "ccb/sceneparts/PvpPanelNodes.h"
#include "common/DataTextFormat.h"
#include "engine/base/CCClock.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr float kWidth = 285.f;
constexpr float kRowX = 125.f;

using namespace pvppanel;

const char* stampFile(int result)
{
    switch (result) {
    case 1:
        return "images/layout/icon_match_win.png";
    case 2:
        return "images/layout/icon_match_lose.png";
    default:
        return "images/layout/icon_match_blank.png";
    }
}

// A centred label of the lower part; moves the cursor below it.
CCLabelBMFont* addCentred(CCNode* parent, const std::string& text, float& cursor)
{
    CCLabelBMFont* label = addLabel(parent, text, "LANGUAGEFONT_M");
    if (label) {
        label->setPosition(CCPoint(0.f, cursor - heightOf(label) / 2.f));
        cursor -= heightOf(label);
    }
    return label;
}

} // namespace

std::string CCBScenePartsPvpRankingInfoPanel::dateText(int64_t unixTime)
{
    const std::tm t = Clock::localTime(static_cast<time_t>(unixTime));
    return DataTextFormat::format("%04d/%02d/%02d", {int64_t{t.tm_year} + 1900, int64_t{t.tm_mon} + 1,
                                                     int64_t{t.tm_mday}});
}

void CCBScenePartsPvpRankingInfoPanel::make(bool exists, bool qualifies, bool collecting, int64_t startTime,
                                            int64_t endTime, int64_t resultFinalTime, int rankLimit,
                                            int rankingNumber, int wins, int losses,
                                            const std::string& averageTurns, const std::vector<int>& dailyResults)
{
    removeAllChildren();
    m_lowerLabel = m_dailyLabel = nullptr;
    m_stampRow = nullptr;
    m_background = addFrame(this, 0.f);
    if (CCSprite* title = addSprite(this, "images/layout/title_ranking_2.png")) {
        title->setPosition(CCPoint(0.f, -5.f));
    }

    // Upper part: condition with its trophy, the period, a divider.
    const std::string period = DataTextFormat::format(localized("CCBSCENEPARTSPVPRANKINGINFOPANEL_167_0_135"),
                                                      {dateText(startTime), dateText(endTime)});
    float cursor = -30.f;
    CCLabelBMFont* condition = addLabel(
        this, DataTextFormat::format(localized("CCBSCENEPARTSPVPRANKINGINFOPANEL_120_0_135"), {int64_t{rankLimit}}),
        "LANGUAGEFONT_S");
    CCLabelBMFont* periodLabel = addLabel(this, period, "LANGUAGEFONT_SS");
    if (condition) {
        condition->setWidth(widthOf(periodLabel));
        condition->setPosition(CCPoint(0.f, cursor));
    }
    CCSprite* trophy = addSprite(this, "images/layout/icon_trophy_1.png");
    if (trophy) {
        trophy->setPosition(CCPoint(-widthOf(condition) / 2.f - widthOf(trophy) / 2.f, cursor));
    }
    cursor -= std::max(heightOf(condition), heightOf(trophy)) / 2.f;
    if (periodLabel) {
        periodLabel->setColor(ccYELLOW);
        periodLabel->setPosition(CCPoint(0.f, cursor - heightOf(periodLabel) / 2.f));
        cursor -= heightOf(periodLabel) + 4.f;
    }
    addSeparator(this, 141.f, cursor);
    cursor -= 4.f;

    // Lower part: the first case that applies.
    if (!exists) {
        m_lowerLabel = addCentred(this, localized("CCBSCENEPARTSPVPRANKINGINFOPANEL_321_0_135"), cursor);
    } else if (!qualifies) {
        CCNode* holder = CCNode::create();
        addChild(holder);
        m_lowerLabel = addLabel(
            holder,
            DataTextFormat::format(localized("CCBSCENEPARTSPVPRANKINGINFOPANEL_203_0_135"), {int64_t{rankLimit}}),
            "LANGUAGEFONT_M");
        float tallest = heightOf(m_lowerLabel);
        if (m_lowerLabel) {
            m_lowerLabel->setColor(ccYELLOW);
        }
        for (float side : {-1.f, 1.f}) {
            if (CCSprite* lock = addSprite(holder, "images/layout/icon_lock.png")) {
                lock->setPosition(CCPoint(side * (widthOf(m_lowerLabel) / 2.f + widthOf(lock) / 2.f + 5.f), 0.f));
                tallest = std::max(tallest, heightOf(lock));
            }
        }
        const float g = -4.f - tallest;
        holder->setPosition(CCPoint(0.f, cursor + g / 2.f));
        cursor += g - 4.f;
    } else if (collecting) {
        m_lowerLabel = addCentred(this,
                                  DataTextFormat::format(localized("CCBSCENEPARTSPVPRANKINGINFOPANEL_317_0_135"),
                                                         {dateText(resultFinalTime)}),
                                  cursor);
    } else {
        CCNode* row = CCNode::create();
        addChild(row);
        const std::string font = localized("LANGUAGEFONT_S");
        m_lowerLabel = PvpUtils::addRankingLabel(row, rankingNumber, nullptr);
        CCLabelBMFont* result = PvpUtils::addResultLabel(row, wins, losses, font.c_str());
        CCLabelBMFont* turns = PvpUtils::addRoundLabel(row, averageTurns, font.c_str());
        if (m_lowerLabel) {
            m_lowerLabel->setPosition(CCPoint(-kRowX, 0.f));
            m_lowerLabel->setAnchorPoint(CCPoint(0.f, 0.5f));
        }
        for (CCLabelBMFont* label : {result, turns}) {
            if (label) {
                label->setPosition(CCPoint(kRowX, 0.f));
                label->setAnchorPoint(CCPoint(1.f, 0.5f));
            }
        }
        if (result && turns) {
            PvpUtils::crossfade(result, turns, 0.25f, 1.f, 0.25f, 1.f);
        }
        const float rowHeight = std::max({heightOf(m_lowerLabel), heightOf(result), heightOf(turns)}) + 6.f;
        row->setPosition(CCPoint(0.f, cursor - rowHeight / 2.f));
        cursor -= rowHeight + 4.f;
        addSeparator(this, 124.f, cursor);
        cursor -= 4.f;

        // Daily results, laid from the right in list order.
        m_stampRow = CCNode::create();
        addChild(m_stampRow);
        std::vector<CCSprite*> stamps;
        float tallest = 0.f;
        float width = 0.f;
        for (int value : dailyResults) {
            if (CCSprite* stamp = addSprite(m_stampRow, stampFile(value))) {
                width += (stamps.empty() ? 0.f : 2.f) + widthOf(stamp);
                tallest = std::max(tallest, heightOf(stamp));
                stamps.push_back(stamp);
            }
        }
        m_stampRow->setContentSize(CCSize(width, tallest));
        m_stampRow->setAnchorPoint(CCPoint(1.f, 0.5f));
        float right = width;
        for (CCSprite* stamp : stamps) {
            stamp->setPosition(CCPoint(right - widthOf(stamp) / 2.f, tallest / 2.f));
            right -= widthOf(stamp) + 2.f;
        }
        m_dailyLabel = addLabel(this, localized("CCBSCENEPARTSPVPRANKINGINFOPANEL_265_00_135"), "LANGUAGEFONT_M");
        if (m_dailyLabel) {
            m_dailyLabel->setAnchorPoint(CCPoint(0.f, 0.5f));
            m_dailyLabel->setPosition(CCPoint(-kRowX, cursor - tallest / 2.f));
        }
        m_stampRow->setPosition(CCPoint(kRowX, cursor - tallest / 2.f));
        cursor -= tallest;
    }
    m_background->setContentSize(CCSize(kWidth, std::fabs(cursor) + 5.f));
}
