#include "ccb/scene/gacha/CCBSceneGachaCampaign.h"

#include <algorithm>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/gacha/GachaDrawParts.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "data/DungeonClearInfo.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;
using gacha_draw::Arg;
using gacha_draw::text;

namespace {

const ccColor3B kGachaCampaignYellow = {255, 240, 0};
constexpr int kCampaignKind = 3;  // the free-draw state of the campaign gacha
constexpr int kShownGemCap = 9999999;
// Each step of the campaign holds three draws.
constexpr int kDrawsPerStep = 3;

} // namespace

void CCBSceneGachaCampaign::readLayout(CCDictionary* layout)
{
    m_remainCount = layout->intForKey("remain_count");
    m_stepGem[0] = layout->intForKey("step1_gem");
    m_stepGem[1] = layout->intForKey("step2_gem");
    m_stepGem[2] = layout->intForKey("step3_gem");
}

void CCBSceneGachaCampaign::readFreeDraws()
{
    if (DungeonClearInfo::getIsChangedGacha(kCampaignKind)) {
        m_nextValidTime = DungeonClearInfo::getNextFreeTime(kCampaignKind);
        m_remainCount = DungeonClearInfo::getFreeTimes(kCampaignKind);
    }
}

void CCBSceneGachaCampaign::openRareGachaDialog()
{
    CCNode* parent = dialogParent();
    dropDialog(m_drawDialog);
    m_freeLine = nullptr;
    m_drawDialog = DialogObj::dialogWithFrameNode(parent, 1, kDialogAnimeSlideFromRight);
    m_drawDialog->retain();
    m_drawDialog->setDelegate(this);
    m_drawDialog->setPosition(CCPoint(160.f, 240.f));
    m_drawDialog->addItemTitleString(m_buttonName, kGachaCampaignYellow, "title");
    m_drawDialog->addItemString(
        text("DIALOGITEMTEXT_121_0", {Arg{std::min<int64_t>(m_gemTotal, kShownGemCap)}}), "info_1");
    const char* const stepKeys[3] = {"CCBSCENEGACHACAMPAIGN_338_0", "CCBSCENEGACHACAMPAIGN_339_0",
                                     "CCBSCENEGACHACAMPAIGN_340_0"};
    const char* const stepItems[3] = {"info_3", "info_3_0", "info_3_1"};
    for (int step = 0; step < 3; ++step) {
        m_drawDialog->addItemString(text(stepKeys[step], {Arg{int64_t{m_stepGem[step]}}}), ccWHITE, stepItems[step]);
    }
    m_drawDialog->addItemString(text("CCBSCENEGACHACAMPAIGN_341_0", {Arg{int64_t{m_cost}}}), kGachaCampaignYellow, "info_3_2");
    const bool remainLine = gacha_draw::decimalSeconds(m_nextValidTime) != 0 || m_remainCount != 0;
    if (remainLine) {
        m_drawDialog->addItemString(DIALOG_SPACER_MARKER, "info_4");
    }
    DialogCustomBtnSeting button[] = {{text("CCBSCENEGACHACAMPAIGN_337_0"), "gacha_button_ok", kStrongButton}};
    m_drawDialog->addItemButtonGroupSetings(button, 1, "button");
    if (remainLine) {
        const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
        m_freeLine = CCLabelBMFont::create(
            text("CCBSCENEGACHACAMPAIGN_1", {Arg{int64_t{m_remainCount}}}).c_str(), font.c_str());
        if (m_freeLine) {
            m_freeLine->setPosition(CCPoint(0.f, -45.f));
            m_drawDialog->addChild(m_freeLine);
        }
        if ((sNextFreeSeconds > 0 || m_remainCount < 1) && !m_countdown) {
            schedule(schedule_selector(CCBSceneGachaRareWarrior::setLeftTime), 1.f);
            m_countdown = true;
        }
    }
    parent->addChild(m_drawDialog);
    m_drawDialog->open();
}

void CCBSceneGachaCampaign::setLeftTime(float)
{
    readFreeDraws();
    sNextFreeSeconds = gacha_draw::secondsUntil(m_nextValidTime);
    if (m_freeLine) {
        // The refresh shows a third of the remaining count.
        m_freeLine->setString(text("CCBSCENEGACHACAMPAIGN_1", {Arg{int64_t{m_remainCount / kDrawsPerStep}}}).c_str());
    }
    if (sNextFreeSeconds <= 0) {
        unschedule(schedule_selector(CCBSceneGachaRareWarrior::setLeftTime));
        m_countdown = false;
        openRareGachaDialog();
    }
}

void CCBSceneGachaCampaign::storeFreeDraws(const picojson::value& root)
{
    gacha_draw::storeFreeDraws(kCampaignKind, m_gachaId, JsonRead::str(root, "next_valid_time"),
                               JsonRead::num(root, "remain_count"));
}
