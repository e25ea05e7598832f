#include "ccb/CCBCustomClassEntries.h"

#include "ccb/sceneparts/CCBScenePartsAbandon.h"
#include "ccb/sceneparts/CCBScenePartsAreaAdvantage.h"
#include "ccb/sceneparts/CCBScenePartsAssetsDownload.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsButtonDetail.h"
#include "ccb/sceneparts/CCBScenePartsButtonDial.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsButtonFukubiki.h"
#include "ccb/sceneparts/CCBScenePartsButtonInvisible.h"
#include "ccb/sceneparts/CCBScenePartsButtonMail.h"
#include "ccb/sceneparts/CCBScenePartsButtonMember.h"
#include "ccb/sceneparts/CCBScenePartsButtonMiddle.h"
#include "ccb/sceneparts/CCBScenePartsButtonPercent.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpFukubikiReset.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpHistory.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpOpponent.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpRival.h"
#include "ccb/sceneparts/CCBScenePartsButtonQuestDial.h"
#include "ccb/sceneparts/CCBScenePartsButtonShopGem.h"
#include "ccb/sceneparts/CCBScenePartsButtonShopMallItem.h"
#include "ccb/sceneparts/CCBScenePartsButtonSmall.h"
#include "ccb/sceneparts/CCBScenePartsButtonTransmigration.h"
#include "ccb/sceneparts/CCBScenePartsButtonTransmigrationBase.h"
#include "ccb/sceneparts/CCBScenePartsButtonTransmigrationSkill.h"
#include "ccb/sceneparts/CCBScenePartsButtonTransmigrationSkillBase.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsEtcCheckLoginBonus.h"
#include "ccb/sceneparts/CCBScenePartsEvolutionBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsExtMapSelectList.h"
#include "ccb/sceneparts/CCBScenePartsExtraMapSellList.h"
#include "ccb/sceneparts/CCBScenePartsFirstRecommend.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsGachaDialog.h"
#include "ccb/sceneparts/CCBScenePartsGachaInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsIconMedalLimited.h"
#include "ccb/sceneparts/CCBScenePartsListDebugReference.h"
#include "ccb/sceneparts/CCBScenePartsListDialTest.h"
#include "ccb/sceneparts/CCBScenePartsListEtc.h"
#include "ccb/sceneparts/CCBScenePartsListEtcAdvice.h"
#include "ccb/sceneparts/CCBScenePartsListEtcOption.h"
#include "ccb/sceneparts/CCBScenePartsListEtcReference.h"
#include "ccb/sceneparts/CCBScenePartsListFriendHelp.h"
#include "ccb/sceneparts/CCBScenePartsListFriendList.h"
#include "ccb/sceneparts/CCBScenePartsListFriendsMailbox.h"
#include "ccb/sceneparts/CCBScenePartsListFriendsSendMail.h"
#include "ccb/sceneparts/CCBScenePartsListGacha.h"
#include "ccb/sceneparts/CCBScenePartsListGachaDetail.h"
#include "ccb/sceneparts/CCBScenePartsListGachaInfo.h"
#include "ccb/sceneparts/CCBScenePartsListGachaPercent.h"
#include "ccb/sceneparts/CCBScenePartsListInvite.h"
#include "ccb/sceneparts/CCBScenePartsListMedalReward.h"
#include "ccb/sceneparts/CCBScenePartsListPartyAllSelect.h"
#include "ccb/sceneparts/CCBScenePartsListPvpCampaignInfo.h"
#include "ccb/sceneparts/CCBScenePartsListPvpFriendList.h"
#include "ccb/sceneparts/CCBScenePartsListPvpGacha.h"
#include "ccb/sceneparts/CCBScenePartsListPvpHistoryList.h"
#include "ccb/sceneparts/CCBScenePartsListQuestDial.h"
#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsListShopGem.h"
#include "ccb/sceneparts/CCBScenePartsListSupportHistoryList.h"
#include "ccb/sceneparts/CCBScenePartsListTransmigrationBaseList.h"
#include "ccb/sceneparts/CCBScenePartsListTransmigrationSkillBaseList.h"
#include "ccb/sceneparts/CCBScenePartsListTransmigrationTree.h"
#include "ccb/sceneparts/CCBScenePartsListViewAreaEnemy.h"
#include "ccb/sceneparts/CCBScenePartsLoginReaward.h"
#include "ccb/sceneparts/CCBScenePartsLoginReawardNext.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "ccb/sceneparts/CCBScenePartsMedalMonsterComplete.h"
#include "ccb/sceneparts/CCBScenePartsMedalMonsterConfirm.h"
#include "ccb/sceneparts/CCBScenePartsMedalNormalComplete.h"
#include "ccb/sceneparts/CCBScenePartsMedalNormalConfirm.h"
#include "ccb/sceneparts/CCBScenePartsMedalReward.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsMonsterList.h"
#include "ccb/sceneparts/CCBScenePartsMonsterStatus.h"
#include "ccb/sceneparts/CCBScenePartsMypageInfoWindow.h"
#include "ccb/sceneparts/CCBScenePartsPartyPanel.h"
#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"
#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"
#include "ccb/sceneparts/CCBScenePartsPopCompStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHelp.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHint.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopHelpStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopMonsterStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopPvpEndlessBattleCondition.h"
#include "ccb/sceneparts/CCBScenePartsPopPvpFreeMatchCondition.h"
#include "ccb/sceneparts/CCBScenePartsPopStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopSupport.h"
#include "ccb/sceneparts/CCBScenePartsPopupCommand.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectMapList.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectMapList.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpStage.h"
#include "ccb/sceneparts/CCBScenePartsPriest.h"
#include "ccb/sceneparts/CCBScenePartsPvpBarButtons.h"
#include "ccb/sceneparts/CCBScenePartsPvpBattleTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectKami.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectRannyu.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectWin.h"
#include "ccb/sceneparts/CCBScenePartsPvpEndlessDetail.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaDetail.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaDetailButton.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaPrize.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyEditPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyHistoryPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyOpponentPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueBattleResult.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingResult.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleBonusReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeFirstBattleReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpRecord.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultdetailLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultdetailWin.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultlistLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultlistWin.h"
#include "ccb/sceneparts/CCBScenePartsPvpTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpTargetListWindow.h"
#include "ccb/sceneparts/CCBScenePartsPvpUnUsedSkill.h"
#include "ccb/sceneparts/CCBScenePartsQuestArea.h"
#include "ccb/sceneparts/CCBScenePartsQuestCaption.h"
#include "ccb/sceneparts/CCBScenePartsQuestClear.h"
#include "ccb/sceneparts/CCBScenePartsQuestFriendList.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "ccb/sceneparts/CCBScenePartsQuestPanel.h"
#include "ccb/sceneparts/CCBScenePartsQuestPartyPanel.h"
#include "ccb/sceneparts/CCBScenePartsResistance.h"
#include "ccb/sceneparts/CCBScenePartsRotationBanner.h"
#include "ccb/sceneparts/CCBScenePartsStampOverview.h"
#include "ccb/sceneparts/CCBScenePartsStampPanel.h"
#include "ccb/sceneparts/CCBScenePartsStampScrollPart.h"
#include "ccb/sceneparts/CCBScenePartsStepUp.h"
#include "ccb/sceneparts/CCBScenePartsStepUpBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsStepUpMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsTargetListWindow.h"
#include "ccb/sceneparts/CCBScenePartsTeamPanel.h"
#include "ccb/sceneparts/CCBScenePartsTeamSelectList.h"
#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"
#include "ccb/sceneparts/CCBScenePartsTitleStart.h"
#include "ccb/sceneparts/CCBScenePartsToEmptyButton.h"
#include "ccb/sceneparts/CCBScenePartsTouchLeading.h"
#include "ccb/sceneparts/CCBScenePartsTouchThroughSprite.h"
#include "ccb/sceneparts/CCBScenePartsTransmigration.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationMatConfirm.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkill.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatConfirm.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "ccb/sceneparts/CCBScenePartsTutorialListFriendList.h"
#include "ccb/sceneparts/CCBScenePartsTutorialListGacha.h"
#include "ccb/sceneparts/CCBScenePartsTutorialPartyPanel.h"
#include "ccb/sceneparts/CCBScenePartsTutorialPartySelectList.h"
#include "ccb/sceneparts/CCBScenePartsTutorialPopCompStatus.h"
#include "ccb/sceneparts/CCBScenePartsTutorialPopFriendHelp.h"
#include "ccb/sceneparts/CCBScenePartsTutorialQuestMenuDial.h"
#include "ccb/sceneparts/CCBScenePartsTutorialQuestPartyPanel.h"
#include "ccb/sceneparts/CCBScenePartsWarriorBoxList.h"
#include "ccb/sceneparts/CCBScenePartsWarriorSellList.h"
#include "ccb/sceneparts/CCBScenePartsWorld.h"

// The loader table's entries of the scene parts.
std::vector<CCBCustomClassEntry> customClassScenePartEntries()
{
    return {
        // Scene parts: layer loader, with initialisation
        CCB_ENTRY(CCBScenePartsListMedalReward),
        CCB_ENTRY(CCBScenePartsListPvpHistoryList),
        CCB_ENTRY(CCBScenePartsListPvpFriendList),
        CCB_ENTRY(CCBScenePartsPvpTacticsChange),
        CCB_ENTRY(CCBScenePartsPvpBattleTacticsChange),
        CCB_ENTRY(CCBScenePartsPvpRankLeagueBattleResult),
        CCB_ENTRY(CCBScenePartsPvpRankLeagueInfoPanel),
        CCB_ENTRY(CCBScenePartsPvpTargetListWindow),
        CCB_ENTRY(CCBScenePartsPvpResultdetailWin),
        CCB_ENTRY(CCBScenePartsPvpResultdetailLose),
        CCB_ENTRY(CCBScenePartsPvpResultlistWin),
        CCB_ENTRY(CCBScenePartsPvpResultlistLose),
        CCB_ENTRY(CCBScenePartsPvpUnUsedSkill),
        CCB_ENTRY(CCBScenePartsPvpGachaDetail),
        CCB_ENTRY(CCBScenePartsPvpGachaDetailButton),
        CCB_ENTRY(CCBScenePartsPvpBarButtons),
        CCB_ENTRY(CCBScenePartsPvpGachaPrize),
        CCB_ENTRY(CCBScenePartsListPvpGacha),
        CCB_ENTRY(CCBScenePartsListPvpCampaignInfo),
        CCB_ENTRY(CCBScenePartsPvpRealTimeBattleReward),
        CCB_ENTRY(CCBScenePartsPvpRealTimeFirstBattleReward),
        CCB_ENTRY(CCBScenePartsPvpRealTimeBattleBonusReward),
        CCB_ENTRY(CCBScenePartsPvpRecord),
        CCB_ENTRY(CCBScenePartsPvpEffectWin),
        CCB_ENTRY(CCBScenePartsPvpEffectLose),
        CCB_ENTRY(CCBScenePartsPvpEffectKami),
        CCB_ENTRY(CCBScenePartsPvpEffectRannyu),
        CCB_ENTRY(CCBScenePartsPvpRankingResult),
        CCB_ENTRY(CCBScenePartsPvpEndlessDetail),
        CCB_ENTRY(CCBScenePartsPopupCommand),
        CCB_ENTRY(CCBScenePartsTacticsChange),
        CCB_ENTRY(CCBScenePartsCommonWindow),
        CCB_ENTRY(CCBScenePartsPriest),
        CCB_ENTRY(CCBScenePartsTargetListWindow),
        CCB_ENTRY(CCBScenePartsQuestClear),
        CCB_ENTRY(CCBScenePartsCommandMenu),
        CCB_ENTRY(CCBScenePartsCaption),
        CCB_ENTRY(CCBScenePartsListFriendHelp),
        CCB_ENTRY(CCBScenePartsListQuestDial),
        CCB_ENTRY(CCBScenePartsListShopGem),
        CCB_ENTRY(CCBScenePartsListGacha),
        CCB_ENTRY(CCBScenePartsListGachaDetail),
        CCB_ENTRY(CCBScenePartsListQuestMission),
        CCB_ENTRY(CCBScenePartsListEtc),
        CCB_ENTRY(CCBScenePartsListFriendList),
        CCB_ENTRY(CCBScenePartsListFriendsMailbox),
        CCB_ENTRY(CCBScenePartsListFriendsSendMail),
        CCB_ENTRY(CCBScenePartsListEtcAdvice),
        CCB_ENTRY(CCBScenePartsListGachaPercent),
        CCB_ENTRY(CCBScenePartsEtcCheckLoginBonus),
        CCB_ENTRY(CCBScenePartsListInvite),
#ifdef GAME_DEBUG_TOOLS
        CCB_ENTRY(CCBScenePartsListViewAreaEnemy),
#endif
        CCB_ENTRY(CCBScenePartsListGachaInfo),
        CCB_ENTRY(CCBScenePartsListEtcOption),
        CCB_ENTRY(CCBScenePartsQuestMenu),
        CCB_ENTRY(CCBScenePartsQuestMenuDial),
        CCB_ENTRY(CCBScenePartsQuestFriendList),
        CCB_ENTRY(CCBScenePartsMypageInfoWindow),
        CCB_ENTRY(CCBScenePartsMonsterStatus),
        CCB_ENTRY(CCBScenePartsListTransmigrationTree),
        CCB_ENTRY(CCBScenePartsListSupportHistoryList),
        CCB_ENTRY(CCBScenePartsListTransmigrationBaseList),
        CCB_ENTRY(CCBScenePartsListTransmigrationSkillBaseList),
        CCB_ENTRY(CCBScenePartsTutorialListGacha),
        CCB_ENTRY(CCBScenePartsTutorialQuestMenuDial),
        CCB_ENTRY(CCBScenePartsTutorialListFriendList),
        CCB_ENTRY(CCBScenePartsListDialTest),

        // Scene parts: node loader, without initialisation
        CCB_ENTRY(CCBScenePartsAssetsDownload),
        CCB_ENTRY(CCBScenePartsMedalReward),
        CCB_ENTRY(CCBScenePartsMedalMonsterConfirm),
        CCB_ENTRY(CCBScenePartsMedalMonsterComplete),
        CCB_ENTRY(CCBScenePartsMedalNormalConfirm),
        CCB_ENTRY(CCBScenePartsMedalNormalComplete),
        CCB_ENTRY(CCBScenePartsPvpPartyEditPanel),
        CCB_ENTRY(CCBScenePartsPvpPartySelectPanel),
        CCB_ENTRY(CCBScenePartsPvpPartyOpponentPanel),
        CCB_ENTRY(CCBScenePartsPvpPartyHistoryPanel),
        CCB_ENTRY(CCBScenePartsButtonPvpHistory),
        CCB_ENTRY(CCBScenePartsButtonPvpRival),
        CCB_ENTRY(CCBScenePartsPopPvpFreeMatchCondition),
        CCB_ENTRY(CCBScenePartsPopPvpEndlessBattleCondition),
        CCB_ENTRY(CCBScenePartsButtonPvpFukubikiReset),
        CCB_ENTRY(CCBScenePartsPopSupport),
        CCB_ENTRY(CCBScenePartsPopAgeConfirm),
        CCB_ENTRY(CCBScenePartsTitleStart),
        CCB_ENTRY(CCBScenePartsHeader),
        CCB_ENTRY(CCBScenePartsFooter),
        CCB_ENTRY(CCBScenePartsButtonFriend),
        CCB_ENTRY(CCBScenePartsTeamPanel),
        CCB_ENTRY(CCBScenePartsPopStatus),
        CCB_ENTRY(CCBScenePartsPopItemStatus),
        CCB_ENTRY_AS("CCBScenePartsPopItemReference", CCBScenePartsPopItemStatusLoader),
        CCB_ENTRY(CCBScenePartsPopHelpStatus),
        CCB_ENTRY(CCBScenePartsPopFriendStatus),
        CCB_ENTRY(CCBScenePartsPopFriendHelp),
        CCB_ENTRY(CCBScenePartsPopCompStatus),
        CCB_ENTRY(CCBScenePartsButtonQuestDial),
        CCB_ENTRY(CCBScenePartsWorld),
        CCB_ENTRY(CCBScenePartsFirstRecommend),
        CCB_ENTRY(CCBScenePartsQuestPanel),
        CCB_ENTRY(CCBScenePartsQuestCaption),
        CCB_ENTRY(CCBScenePartsQuestArea),
        CCB_ENTRY(CCBScenePartsAreaAdvantage),
        CCB_ENTRY(CCBScenePartsButtonBig),
        CCB_ENTRY(CCBScenePartsButtonShopGem),
        CCB_ENTRY(CCBScenePartsButtonShopMallItem),
        CCB_ENTRY(CCBScenePartsButtonMiddle),
        CCB_ENTRY(CCBScenePartsButtonSmall),
        CCB_ENTRY(CCBScenePartsButtonInvisible),
        CCB_ENTRY(CCBScenePartsButtonMail),
        CCB_ENTRY(CCBScenePartsButtonDetail),
        CCB_ENTRY(CCBScenePartsButtonFukubiki),
        CCB_ENTRY(CCBScenePartsButtonPvpOpponent),
        CCB_ENTRY(CCBScenePartsButtonPercent),
        CCB_ENTRY(CCBScenePartsButtonEtc),
        CCB_ENTRY(CCBScenePartsPowerUpStage),
        CCB_ENTRY(CCBScenePartsToEmptyButton),
        CCB_ENTRY(CCBScenePartsGachaDialog),
        CCB_ENTRY(CCBScenePartsGachaInfoPanel),
        CCB_ENTRY(CCBScenePartsPartyPanel),
        CCB_ENTRY(CCBScenePartsQuestPartyPanel),
        CCB_ENTRY(CCBScenePartsPopFriendHint),
        CCB_ENTRY(CCBScenePartsButtonTransmigration),
        CCB_ENTRY(CCBScenePartsButtonTransmigrationBase),
        CCB_ENTRY(CCBScenePartsButtonTransmigrationSkill),
        CCB_ENTRY(CCBScenePartsButtonTransmigrationSkillBase),
        CCB_ENTRY(CCBScenePartsPopMonsterStatus),
        CCB_ENTRY(CCBScenePartsResistance),
        CCB_ENTRY(CCBScenePartsAbandon),
        CCB_ENTRY(CCBScenePartsIconMedalLimited),
        CCB_ENTRY(CCBScenePartsRotationBanner),
        CCB_ENTRY(CCBScenePartsStampOverview),
        CCB_ENTRY(CCBScenePartsStampPanel),
        CCB_ENTRY(CCBScenePartsLoginStamp),
        CCB_ENTRY(CCBScenePartsLoginReaward),
        CCB_ENTRY(CCBScenePartsLoginReawardNext),
        CCB_ENTRY(CCBScenePartsStampScrollPart),
        CCB_ENTRY(CCBScenePartsTutorialHeader),
        CCB_ENTRY(CCBScenePartsTutorialFooter),
        CCB_ENTRY(CCBScenePartsTutorialPartyPanel),
        CCB_ENTRY(CCBScenePartsTutorialPopCompStatus),
        CCB_ENTRY(CCBScenePartsTutorialPopFriendHelp),
        CCB_ENTRY(CCBScenePartsTutorialQuestPartyPanel),
        CCB_ENTRY(CCBScenePartsButtonDial),

        // Scene parts: node loader, with initialisation
        CCB_ENTRY(CCBScenePartsSupportMessage),
        CCB_ENTRY(CCBScenePartsTouchLeading),
        CCB_ENTRY(CCBScenePartsButtonMember),
        CCB_ENTRY(CCBScenePartsMessageText),
        CCB_ENTRY(CCBScenePartsTransmigration),
        CCB_ENTRY(CCBScenePartsTransmigrationMatConfirm),
        CCB_ENTRY(CCBScenePartsTransmigrationSkill),
        CCB_ENTRY(CCBScenePartsTransmigrationSkillMatConfirm),
        CCB_ENTRY(CCBScenePartsStepUp),

        // Scene parts: list scroll-view loaders, with initialisation
        CCB_ENTRY(CCBScenePartsCommonListView),
        CCB_ENTRY(CCBScenePartsListScrollView),
        CCB_ENTRY(CCBScenePartsListPartyAllSelect),
        CCB_ENTRY(CCBScenePartsThumbnailListView),
        CCB_ENTRY(CCBScenePartsTeamSelectList),
        CCB_ENTRY(CCBScenePartsPowerUpBaseSelectList),
        CCB_ENTRY(CCBScenePartsPowerUpMatSelectList),
        CCB_ENTRY(CCBScenePartsPowerUpBaseSelectMapList),
        CCB_ENTRY(CCBScenePartsPowerUpMatSelectMapList),
        CCB_ENTRY(CCBScenePartsStepUpBaseSelectList),
        CCB_ENTRY(CCBScenePartsStepUpMatSelectList),
        CCB_ENTRY_AS("CCBScenePartsStepUpBaseSelectMapList", CCBScenePartsStepUpBaseSelectListLoader),
        CCB_ENTRY_AS("CCBScenePartsStepUpMatSelectMapList", CCBScenePartsStepUpMatSelectListLoader),
        CCB_ENTRY(CCBScenePartsEvolutionBaseSelectList),
        CCB_ENTRY(CCBScenePartsWarriorSellList),
        CCB_ENTRY(CCBScenePartsWarriorBoxList),
        CCB_ENTRY(CCBScenePartsListEtcReference),
#ifdef GAME_DEBUG_TOOLS
        CCB_ENTRY(CCBScenePartsListDebugReference),
#endif
        CCB_ENTRY(CCBScenePartsExtMapSelectList),
        CCB_ENTRY(CCBScenePartsExtraMapSellList),
        CCB_ENTRY(CCBScenePartsMonsterList),
        CCB_ENTRY(CCBScenePartsPartySelectList),
        CCB_ENTRY(CCBScenePartsTransmigrationMatSelectList),
        CCB_ENTRY(CCBScenePartsTransmigrationSkillMatSelectList),
        CCB_ENTRY(CCBScenePartsTutorialPartySelectList),

        // Scene parts: sprite loader, with initialisation
        CCB_ENTRY(CCBScenePartsTouchThroughSprite),
    };
}
