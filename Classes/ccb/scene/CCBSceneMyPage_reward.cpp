// The home page's dialog of a login stamp's day and rewards.

#include <string>

#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneMyPage.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "ccb/sceneparts/LoginRewardDialog.h"

using namespace engine;

std::string CCBSceneMyPage::createRewardNameForMonster(int monsterId)
{
    return loginstamp::monsterRewardName(monsterId, "CCBSCENEMYPAGE_1389_0");
}

void CCBSceneMyPage::showRewardDetail(CCBScenePartsLoginStamp* stamp)
{
    if (!stamp || (m_rewardDialog && m_rewardDialog->isOpen())) {
        return;
    }
    const LoginBonusData counts = CCBSceneLoginBonus::getLoginBonusData();
    const bool total = stamp->getKind() == 1;
    const int count = total ? counts.totalCount : counts.rushCount % 8;
    static const loginstamp::RewardDialogTexts kTexts = {
        "CCBSCENEMYPAGE_1076_0",
        "CCBSCENEMYPAGE_1079_0",
        "CCBSCENEMYPAGE_1100_0",
        {"CCBSCENEMYPAGE_1118_0", "CCBSCENEMYPAGE_1123_0", "CCBSCENEMYPAGE_1128_0", nullptr},
        {"CCBSCENEMYPAGE_1174_0", "CCBSCENEMYPAGE_1180_0", "CCBSCENEMYPAGE_1186_0", nullptr},
        "CCBSCENEMYPAGE_1332_0",
        "CCBSCENEMYPAGE_1334_0",
        &CCBSceneMyPage::createRewardNameForMonster};
    DialogObj* dialog = newBaseDialog(m_rewardDialog);
    dialog->setPosition(CCPoint(160.f, getContentSize().height / 2));
    loginstamp::fillRewardDialog(dialog, stamp->getData(), total, count, kTexts);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    dialog->open();
}
