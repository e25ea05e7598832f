#include "ccb/CCBCustomClassLoaderLibrary.h"

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "ccb/cutin/CCBCutIn.h"
#include "ccb/dialog/CCBDialogBtnBlackObj.h"
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/CCBDialogCheckBoxObj.h"
#include "ccb/dialog/CCBDialogConditionObj.h"
#include "ccb/dialog/CCBDialogToggleBoxObj.h"
#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/effect/CCBEffectArrow_00.h"
#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/navi/CCBNaviCharaTipsOBJ.h"
#include "ccb/navi/CCBNaviCharactor.h"
#include "ccb/obj/CCBCombinationPopup.h"
#include "ccb/obj/CCBCommonFade.h"
#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGachaDetailObj.h"
#include "ccb/obj/CCBGachaObj.h"
#include "ccb/obj/CCBGachaPercentCaptionObj.h"
#include "ccb/obj/CCBGachaRarityNameObj.h"
#include "ccb/obj/CCBGachaRarityPercentObj.h"
#include "ccb/obj/CCBGachaSoulMoveObj.h"
#include "ccb/obj/CCBGachaWarriorListObj.h"
#include "ccb/obj/CCBGachaWarriorListTitleObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/obj/CCBGaugeBarObjMigration.h"
#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/obj/CCBLoginBonusCont.h"
#include "ccb/obj/CCBLoginBonusTitle.h"
#include "ccb/obj/CCBLoginBonusTotal.h"
#include "ccb/obj/CCBMapIconObj.h"
#include "ccb/obj/CCBMapSelecterObj.h"
#include "ccb/obj/CCBObjButtonMonster.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/obj/CCBPuzzleResultFirstClear.h"
#include "ccb/obj/CCBPvpGetCardIconObj.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBQuestAreaPointObj.h"
#include "ccb/obj/CCBQuestAreaStepObj.h"
#include "ccb/obj/CCBQuestButtonLockObj.h"
#include "ccb/obj/CCBQuestButtonRegionObj.h"
#include "ccb/obj/CCBQuestLocationNameObj.h"
#include "ccb/obj/CCBQuestMenuArrow.h"
#include "ccb/obj/CCBQuestMissionObj.h"
#include "ccb/obj/CCBQuestPointDataObj.h"
#include "ccb/obj/CCBQuestPositionObj.h"
#include "ccb/obj/CCBQuestSea.h"
#include "ccb/obj/CCBQuestWorld.h"
#include "ccb/obj/CCBRankUpObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/obj/CCBStatusDown.h"
#include "ccb/obj/CCBStatusUp.h"
#include "ccb/obj/CCBTeamArrowObj.h"
#include "ccb/obj/CCBTutorialArrowObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneBattle.h"
#include "ccb/scene/CCBSceneBoot.h"
#include "ccb/scene/CCBSceneCodeInput.h"
#include "ccb/scene/CCBSceneConnection.h"
#include "ccb/scene/CCBSceneDebugReference.h"
#include "ccb/scene/CCBSceneEmpty.h"
#include "ccb/scene/CCBSceneEtcChangePhone.h"
#include "ccb/scene/CCBSceneEvolutionBaseSelect.h"
#include "ccb/scene/CCBSceneEvolutionStage.h"
#include "ccb/scene/CCBSceneExtraMap.h"
#include "ccb/scene/CCBSceneExtraMapList.h"
#include "ccb/scene/CCBSceneExtraMapMonsterSelect.h"
#include "ccb/scene/CCBSceneExtraMapSellSelect.h"
#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/scene/CCBSceneExtraMapSkipResult.h"
#include "ccb/scene/CCBSceneExtraMapSkipSelect.h"
#include "ccb/scene/CCBSceneFirstConfirm.h"
#include "ccb/scene/CCBSceneFirstRecommendRegion.h"
#include "ccb/scene/CCBSceneFirstRegion.h"
#include "ccb/scene/CCBSceneFirstUserName.h"
#include "ccb/scene/CCBSceneGetWarriorDirection.h"
#include "ccb/scene/CCBSceneHome.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/CCBSceneInventoryOver.h"
#include "ccb/scene/CCBSceneLibrary.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "ccb/scene/CCBSceneMonster.h"
#include "ccb/scene/CCBSceneMonsterList.h"
#include "ccb/scene/CCBSceneMyPage.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/CCBScenePartyAllSelect.h"
#include "ccb/scene/CCBScenePartySelect.h"
#include "ccb/scene/CCBScenePopUpInformation.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/scene/CCBSceneQuestExtra.h"
#include "ccb/scene/CCBSceneQuestFriendSelect.h"
#include "ccb/scene/CCBSceneQuestFriendsHelp.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scene/CCBSceneQuestMission.h"
#include "ccb/scene/CCBSceneQuestResult.h"
#include "ccb/scene/CCBSceneQuestStart.h"
#include "ccb/scene/CCBSceneQuestStartCheck.h"
#include "ccb/scene/CCBSceneSendMonsterResult.h"
#include "ccb/scene/CCBSceneSendMonsterStart.h"
#include "ccb/scene/CCBSceneSplashCriWire.h"
#include "ccb/scene/CCBSceneSplashHov.h"
#include "ccb/scene/CCBSceneSplashVLTX.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scene/CCBSceneTeamSelect.h"
#include "ccb/scene/CCBSceneThumbnailList.h"
#include "ccb/scene/CCBSceneTitle.h"
#include "ccb/scene/CCBSceneViewAreaEnemy.h"
#include "ccb/scene/CCBSceneWarrior.h"
#include "ccb/scene/CCBSceneWarriorSellSelect.h"
#include "ccb/scene/CCBSceneWebView.h"
#include "ccb/scene/debug/CCBSceneDebug.h"
#include "ccb/scene/debug/CCBSceneDebugBattle.h"
#include "ccb/scene/debug/CCBSceneDebugEnemySelect.h"
#include "ccb/scene/debug/CCBSceneDebugMonsterLv.h"
#include "ccb/scene/debug/CCBSceneDebugPlusMonster.h"
#include "ccb/scene/debug/CCBSceneDebugQuestSelect.h"
#include "ccb/scene/debug/CCBSceneDebugRecoverStamina.h"
#include "ccb/scene/debug/CCBSceneDebugSound.h"
#include "ccb/scene/debug/CCBSceneDebugValidateCCB.h"
#include "ccb/scene/etc/CCBSceneEtc.h"
#include "ccb/scene/etc/CCBSceneEtcAdvice.h"
#include "ccb/scene/etc/CCBSceneEtcAnnounce.h"
#include "ccb/scene/etc/CCBSceneEtcCheckLoginBonus.h"
#include "ccb/scene/etc/CCBSceneEtcFaq.h"
#include "ccb/scene/etc/CCBSceneEtcGemConfirm.h"
#include "ccb/scene/etc/CCBSceneEtcInterruption.h"
#include "ccb/scene/etc/CCBSceneEtcNameChange.h"
#include "ccb/scene/etc/CCBSceneEtcOption.h"
#include "ccb/scene/etc/CCBSceneEtcReference.h"
#include "ccb/scene/etc/CCBSceneEtcSupport.h"
#include "ccb/scene/friend/CCBSceneFriends.h"
#include "ccb/scene/friend/CCBSceneFriendsInvite.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "ccb/scene/friend/CCBSceneFriendsMailbox.h"
#include "ccb/scene/friend/CCBSceneFriendsSearch.h"
#include "ccb/scene/friend/CCBSceneFriendsSendMail.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/CCBSceneGachaBox.h"
#include "ccb/scene/gacha/CCBSceneGachaBoxResult.h"
#include "ccb/scene/gacha/CCBSceneGachaCampaign.h"
#include "ccb/scene/gacha/CCBSceneGachaDetail.h"
#include "ccb/scene/gacha/CCBSceneGachaDirection.h"
#include "ccb/scene/gacha/CCBSceneGachaFriend.h"
#include "ccb/scene/gacha/CCBSceneGachaFriendResult.h"
#include "ccb/scene/gacha/CCBSceneGachaFriendStage.h"
#include "ccb/scene/gacha/CCBSceneGachaInfo.h"
#include "ccb/scene/gacha/CCBSceneGachaPercent.h"
#include "ccb/scene/gacha/CCBSceneGachaRareResult.h"
#include "ccb/scene/gacha/CCBSceneGachaRareStage.h"
#include "ccb/scene/gacha/CCBSceneGachaRareWarrior.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/powerup/CCBScenePowerUpBaseSelect.h"
#include "ccb/scene/powerup/CCBScenePowerUpMatSelect.h"
#include "ccb/scene/powerup/CCBScenePowerUpResult.h"
#include "ccb/scene/powerup/CCBScenePowerUpStage.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpBaseSelectMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMapStage.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMatSelectMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpResultMap.h"
#include "ccb/scene/pvp/CCBScenePvpBattleManual.h"
#include "ccb/scene/pvp/CCBScenePvpBattleOfflinePlayerConfirm.h"
#include "ccb/scene/pvp/CCBScenePvpBattlePlayerConfirm.h"
#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"
#include "ccb/scene/pvp/CCBScenePvpBattleRealTimeReplay.h"
#include "ccb/scene/pvp/CCBScenePvpBattleResultPromoteIn.h"
#include "ccb/scene/pvp/CCBScenePvpBattleStart.h"
#include "ccb/scene/pvp/CCBScenePvpCampaignInfo.h"
#include "ccb/scene/pvp/CCBScenePvpCampainReward.h"
#include "ccb/scene/pvp/CCBScenePvpDailyBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessBattleCondition.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessDetailMenu.h"
#include "ccb/scene/pvp/CCBScenePvpFreeBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpFreeMatchCondition.h"
#include "ccb/scene/pvp/CCBScenePvpFreeSetting.h"
#include "ccb/scene/pvp/CCBScenePvpFriendsList.h"
#include "ccb/scene/pvp/CCBScenePvpFriendsSearch.h"
#include "ccb/scene/pvp/CCBScenePvpGachaDetail.h"
#include "ccb/scene/pvp/CCBScenePvpGachaMenu.h"
#include "ccb/scene/pvp/CCBScenePvpGachaResult.h"
#include "ccb/scene/pvp/CCBScenePvpGachaStage.h"
#include "ccb/scene/pvp/CCBScenePvpHistoryConfirm.h"
#include "ccb/scene/pvp/CCBScenePvpHistorySelect.h"
#include "ccb/scene/pvp/CCBScenePvpLeagueHelp.h"
#include "ccb/scene/pvp/CCBScenePvpLeagueShowRanking.h"
#include "ccb/scene/pvp/CCBScenePvpOnlineFriendsList.h"
#include "ccb/scene/pvp/CCBScenePvpPartyAllSelect.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/scene/pvp/CCBScenePvpPartySelect.h"
#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleResult.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatching.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingClient.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingHost.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingMenu.h"
#include "ccb/scene/pvp/CCBScenePvpRecord.h"
#include "ccb/scene/pvp/CCBScenePvpTrialMenu.h"
#include "ccb/scene/shop/CCBSceneShop.h"
#include "ccb/scene/shop/CCBSceneShopExpansionBox.h"
#include "ccb/scene/shop/CCBSceneShopExpansionFriend.h"
#include "ccb/scene/shop/CCBSceneShopExpansionMap.h"
#include "ccb/scene/shop/CCBSceneShopGem.h"
#include "ccb/scene/shop/CCBSceneShopGemPurchase.h"
#include "ccb/scene/shop/CCBSceneShopMall.h"
#include "ccb/scene/shop/CCBSceneShopMedalExchange.h"
#include "ccb/scene/shop/CCBSceneShopMedalExchangeComplete.h"
#include "ccb/scene/shop/CCBSceneShopMedalExchangeConfirm.h"
#include "ccb/scene/shop/CCBSceneShopMedalExchangeMapMax.h"
#include "ccb/scene/shop/CCBSceneShopMonthlyCard.h"
#include "ccb/scene/shop/CCBSceneShopStaminaHeal.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/stepup/CCBSceneStepUpBaseSelect.h"
#include "ccb/scene/stepup/CCBSceneStepUpConfirm.h"
#include "ccb/scene/stepup/CCBSceneStepUpMatSelect.h"
#include "ccb/scene/stepup/CCBSceneStepUpResult.h"
#include "ccb/scene/stepup/CCBSceneStepUpStage.h"
#include "ccb/scene/top/CCBSceneAgreement.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scene/top/CCBSceneAttention.h"
#include "ccb/scene/top/CCBSceneChooseLanguage.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/scene/top/CCBSceneSupportHistory.h"
#include "ccb/scene/top/CCBSceneTop.h"
#include "ccb/scene/top/CCBSceneTopLogin.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationBaseSelect.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationMatSelect.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationStage.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationTree.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillMatSelect.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillStage.h"
#include "ccb/scene/tutorial/CCBSceneTutorialBattle.h"
#include "ccb/scene/tutorial/CCBSceneTutorialExtraMap.h"
#include "ccb/scene/tutorial/CCBSceneTutorialExtraMapList.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGacha.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaConfirm.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaDirection.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaRareResult.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaRareStage.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGetWarriorDirection.h"
#include "ccb/scene/tutorial/CCBSceneTutorialIntro.h"
#include "ccb/scene/tutorial/CCBSceneTutorialMonster.h"
#include "ccb/scene/tutorial/CCBSceneTutorialMyPage.h"
#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"
#include "ccb/scene/tutorial/CCBSceneTutorialParty.h"
#include "ccb/scene/tutorial/CCBSceneTutorialPartySelect.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuest.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestFriendsHelp.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestMap.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestResult.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestStart.h"
#include "ccb/scene/tutorial/CCBSceneTutorialShop.h"
#include "ccb/scene/tutorial/CCBSceneTutorialStatus.h"
#include "ccb/sceneparts/CCBScenePartsAbandon.h"
#include "ccb/sceneparts/CCBScenePartsIconMedalLimited.h"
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
#include "ccb/sceneparts/TouchLayer.h"
#include "sprite/CCBSpriteBattleIcon.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteQuestDial.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "sprite/ThumbnailSprite.h"

namespace {

// The table keeps a reference of its own to every loader: a loader then never depends on the
// autorelease pool's first drain, and the table stays valid after its names are unregistered.
engine::CCNodeLoader* keep(engine::CCNodeLoader* loader)
{
    loader->retain();
    return loader;
}

} // namespace

#define CCB_ENTRY(CLASS) {#CLASS, keep(CLASS##Loader::loader())}
#define CCB_ENTRY_AS(NAME, LOADER) {NAME, keep(LOADER::loader())}

// Filled while the library loads, before the application launches.
CCBCustomClassEntry g_CustomClassEntry[kCustomClassEntryCount] = {
    // Scenes: layer loader, with initialisation
    CCB_ENTRY_AS("CCBScenelayer", CCBSceneLayerLoader),
    CCB_ENTRY(CCBSceneAgreement),
    CCB_ENTRY(CCBSceneAssetsDownload),
    CCB_ENTRY(CCBSceneBoot),
    CCB_ENTRY(CCBSceneTitle),
    CCB_ENTRY(CCBSceneFirstUserName),
    CCB_ENTRY(CCBSceneFirstRegion),
    CCB_ENTRY(CCBSceneFirstRecommendRegion),
    CCB_ENTRY(CCBSceneFirstConfirm),
    CCB_ENTRY(CCBSceneLoading),
    CCB_ENTRY(CCBSceneHome),
    CCB_ENTRY(CCBSceneLoginBonus),
    CCB_ENTRY(CCBSceneWarrior),
    CCB_ENTRY(CCBSceneShop),
    CCB_ENTRY(CCBSceneGacha),
    CCB_ENTRY(CCBSceneFriends),
    CCB_ENTRY(CCBSceneFriendsList),
    CCB_ENTRY(CCBSceneFriendsSearch),
    CCB_ENTRY(CCBSceneFriendsMailbox),
    CCB_ENTRY(CCBSceneFriendsSendMail),
    CCB_ENTRY(CCBSceneEtc),
    CCB_ENTRY(CCBSceneInformation),
    CCB_ENTRY(CCBSceneEtcReference),
    CCB_ENTRY(CCBSceneEtcOption),
    CCB_ENTRY(CCBSceneEtcAdvice),
    CCB_ENTRY(CCBSceneEtcNameChange),
    CCB_ENTRY(CCBSceneEtcSupport),
    CCB_ENTRY(CCBSceneQuestFriendsHelp),
    CCB_ENTRY(CCBSceneThumbnailList),
    CCB_ENTRY(CCBSceneTeam),
    CCB_ENTRY(CCBScenePowerUp),
    CCB_ENTRY(CCBScenePowerUpBaseSelect),
    CCB_ENTRY(CCBScenePowerUpMatSelect),
    CCB_ENTRY(CCBScenePowerUpStage),
    CCB_ENTRY(CCBScenePowerUpResult),
    CCB_ENTRY(CCBSceneStepUp),
    CCB_ENTRY(CCBSceneStepUpConfirm),
    CCB_ENTRY(CCBSceneStepUpBaseSelect),
    CCB_ENTRY(CCBSceneStepUpMatSelect),
    CCB_ENTRY(CCBSceneStepUpStage),
    CCB_ENTRY(CCBSceneStepUpResult),
    CCB_ENTRY(CCBScenePowerUpMap),
    CCB_ENTRY(CCBScenePowerUpMapStage),
    CCB_ENTRY(CCBScenePowerUpBaseSelectMap),
    CCB_ENTRY(CCBScenePowerUpMatSelectMap),
    CCB_ENTRY(CCBScenePowerUpResultMap),
    CCB_ENTRY(CCBSceneEvolutionStage),
    CCB_ENTRY(CCBSceneEvolutionBaseSelect),
    CCB_ENTRY(CCBSceneWarriorSellSelect),
    CCB_ENTRY(CCBSceneStatus),
    CCB_ENTRY(CCBSceneTeamSelect),
    CCB_ENTRY(CCBSceneQuestStartCheck),
    CCB_ENTRY(CCBSceneGachaDirection),
    CCB_ENTRY(CCBSceneShopGem),
    CCB_ENTRY(CCBSceneShopExpansionBox),
    CCB_ENTRY(CCBSceneShopExpansionMap),
    CCB_ENTRY(CCBSceneShopExpansionFriend),
    CCB_ENTRY(CCBSceneShopStaminaHeal),
    CCB_ENTRY(CCBSceneShopMall),
    CCB_ENTRY(CCBSceneShopMonthlyCard),
    CCB_ENTRY(CCBSceneShopMedalExchange),
    CCB_ENTRY(CCBSceneShopMedalExchangeConfirm),
    CCB_ENTRY(CCBSceneShopMedalExchangeComplete),
    CCB_ENTRY(CCBSceneShopMedalExchangeMapMax),
    CCB_ENTRY(CCBSceneGachaRareWarrior),
    CCB_ENTRY(CCBSceneGachaBox),
    CCB_ENTRY(CCBSceneGachaBoxResult),
    CCB_ENTRY(CCBSceneGachaCampaign),
    CCB_ENTRY(CCBSceneGachaRareResult),
    CCB_ENTRY(CCBSceneGachaFriend),
    CCB_ENTRY(CCBSceneGachaPercent),
    CCB_ENTRY(CCBSceneGachaInfo),
    CCB_ENTRY(CCBSceneInventoryOver),
    CCB_ENTRY(CCBSceneGetWarriorDirection),
    CCB_ENTRY(CCBSceneShopGemPurchase),
    CCB_ENTRY(CCBSceneEtcAnnounce),
    CCB_ENTRY(CCBSceneConnection),
    CCB_ENTRY(CCBSceneWebView),
    CCB_ENTRY(CCBScenePopUpInformation),
#ifdef GAME_DEBUG_TOOLS
    CCB_ENTRY(CCBSceneDebugReference),
#endif
    CCB_ENTRY(CCBSceneEtcGemConfirm),
    CCB_ENTRY(CCBSceneEtcInterruption),
    CCB_ENTRY(CCBSceneSupportHistory),
    CCB_ENTRY(CCBSceneEtcChangePhone),
    CCB_ENTRY(CCBSceneFriendsInvite),
    CCB_ENTRY(CCBSceneTop),
    CCB_ENTRY(CCBSceneAttention),
    CCB_ENTRY(CCBSceneSplashHov),
    CCB_ENTRY(CCBSceneSplashCriWire),
    CCB_ENTRY(CCBSceneSplashVLTX),
    CCB_ENTRY(CCBSceneMyPage),
    CCB_ENTRY(CCBSceneQuest),
    CCB_ENTRY(CCBSceneQuestExtra),
    CCB_ENTRY(CCBSceneQuestFriendSelect),
    CCB_ENTRY(CCBSceneBattle),
    CCB_ENTRY(CCBSceneMonster),
    CCB_ENTRY(CCBSceneParty),
    CCB_ENTRY(CCBSceneMonsterList),
    CCB_ENTRY(CCBScenePartySelect),
    CCB_ENTRY(CCBScenePartyAllSelect),
    CCB_ENTRY(CCBSceneTransmigration),
    CCB_ENTRY(CCBSceneTransmigrationBaseSelect),
    CCB_ENTRY(CCBSceneTransmigrationMatSelect),
    CCB_ENTRY(CCBSceneTransmigrationStage),
    CCB_ENTRY(CCBSceneTransmigrationTree),
    CCB_ENTRY(CCBSceneTransmigrationSkill),
    CCB_ENTRY(CCBSceneTransmigrationSkillBaseSelect),
    CCB_ENTRY(CCBSceneTransmigrationSkillMatSelect),
    CCB_ENTRY(CCBSceneTransmigrationSkillStage),
    CCB_ENTRY(CCBSceneGachaFriendResult),
    CCB_ENTRY(CCBSceneGachaDetail),
    CCB_ENTRY(CCBSceneEtcFaq),
    CCB_ENTRY(CCBSceneEtcCheckLoginBonus),
    CCB_ENTRY(CCBSceneChooseLanguage),
    CCB_ENTRY(CCBSceneTopLogin),
    CCB_ENTRY(CCBScenePvpRankLeagueBattleResult),
    CCB_ENTRY(CCBScenePvpBattleManual),
    CCB_ENTRY(CCBScenePvpBattleRealTime),
    CCB_ENTRY(CCBScenePvpBattleRealTimeReplay),
    CCB_ENTRY(CCBScenePvpTrialMenu),
    CCB_ENTRY(CCBScenePvpFreeBattleMenu),
    CCB_ENTRY(CCBScenePvpFreeSetting),
    CCB_ENTRY(CCBScenePvpRealTimeBattleMenu),
    CCB_ENTRY(CCBScenePvpFriendsSearch),
    CCB_ENTRY(CCBScenePvpPartyEdit),
    CCB_ENTRY(CCBScenePvpGachaMenu),
    CCB_ENTRY(CCBScenePvpGachaDetail),
    CCB_ENTRY(CCBScenePvpLeagueHelp),
    CCB_ENTRY(CCBScenePvpLeagueShowRanking),
    CCB_ENTRY(CCBScenePvpGachaStage),
    CCB_ENTRY(CCBScenePvpGachaResult),
    CCB_ENTRY(CCBScenePvpCampaignInfo),
    CCB_ENTRY(CCBScenePvpRealTimeMatching),
    CCB_ENTRY(CCBScenePvpRealTimeMatchingMenu),
    CCB_ENTRY(CCBScenePvpRealTimeMatchingHost),
    CCB_ENTRY(CCBScenePvpRealTimeMatchingClient),
    CCB_ENTRY(CCBScenePvpPartySelect),
    CCB_ENTRY(CCBScenePvpPartyAllSelect),
    CCB_ENTRY(CCBScenePvpRecord),
    CCB_ENTRY(CCBScenePvpFriendsList),
    CCB_ENTRY(CCBScenePvpOnlineFriendsList),
    CCB_ENTRY(CCBScenePvpBattlePlayerConfirm),
    CCB_ENTRY(CCBScenePvpBattleOfflinePlayerConfirm),
    CCB_ENTRY(CCBScenePvpHistoryConfirm),
    CCB_ENTRY(CCBScenePvpHistorySelect),
    CCB_ENTRY(CCBScenePvpBattleStart),
    CCB_ENTRY(CCBScenePvpFreeMatchCondition),
    CCB_ENTRY(CCBScenePvpDailyBattleMenu),
    CCB_ENTRY(CCBScenePvpCampainReward),
    CCB_ENTRY(CCBScenePvpRankLeagueBattleMenu),
    CCB_ENTRY(CCBScenePvpBattleResultPromoteIn),
    CCB_ENTRY(CCBScenePvpEndlessBattleMenu),
    CCB_ENTRY(CCBScenePvpEndlessDetailMenu),
    CCB_ENTRY(CCBScenePvpEndlessBattleCondition),
    CCB_ENTRY(CCBSceneQuestStart),
    CCB_ENTRY(CCBSceneQuestMap),
    CCB_ENTRY(CCBSceneQuestResult),
    CCB_ENTRY(CCBSceneQuestMission),
#ifdef GAME_DEBUG_TOOLS
    CCB_ENTRY(CCBSceneDebugSound),
    CCB_ENTRY(CCBSceneDebugBattle),
    CCB_ENTRY(CCBSceneDebugEnemySelect),
    CCB_ENTRY(CCBSceneDebugQuestSelect),
    CCB_ENTRY(CCBSceneDebugMonsterLv),
    CCB_ENTRY(CCBSceneDebugRecoverStamina),
    CCB_ENTRY(CCBSceneDebugPlusMonster),
    CCB_ENTRY(CCBSceneDebugValidateCCB),
#endif
    CCB_ENTRY(CCBSceneExtraMap),
    CCB_ENTRY(CCBSceneExtraMapList),
    CCB_ENTRY(CCBSceneExtraMapSellSelect),
    CCB_ENTRY(CCBSceneGachaRareStage),
    CCB_ENTRY(CCBSceneGachaFriendStage),
    CCB_ENTRY(CCBSceneExtraMapMonsterSelect),
    CCB_ENTRY(CCBSceneSendMonsterStart),
    CCB_ENTRY(CCBSceneSendMonsterResult),
    CCB_ENTRY(CCBSceneCodeInput),
    CCB_ENTRY(CCBSceneLibrary),
    CCB_ENTRY(CCBSceneExtraMapSkip),
    CCB_ENTRY(CCBSceneExtraMapSkipSelect),
    CCB_ENTRY(CCBSceneExtraMapSkipResult),
    CCB_ENTRY(CCBSceneTutorialNameInput),
    CCB_ENTRY(CCBSceneTutorialIntro),
    CCB_ENTRY(CCBSceneTutorialMyPage),
    CCB_ENTRY(CCBSceneTutorialQuestMap),
    CCB_ENTRY(CCBSceneTutorialBattle),
    CCB_ENTRY(CCBSceneTutorialShop),
    CCB_ENTRY(CCBSceneTutorialGacha),
    CCB_ENTRY(CCBSceneTutorialGachaConfirm),
    CCB_ENTRY(CCBSceneTutorialGachaDirection),
    CCB_ENTRY(CCBSceneTutorialGetWarriorDirection),
    CCB_ENTRY(CCBSceneTutorialGachaRareResult),
    CCB_ENTRY(CCBSceneTutorialMonster),
    CCB_ENTRY(CCBSceneTutorialQuestResult),
    CCB_ENTRY(CCBSceneTutorialParty),
    CCB_ENTRY(CCBSceneTutorialPartySelect),
    CCB_ENTRY(CCBSceneTutorialExtraMap),
    CCB_ENTRY(CCBSceneTutorialExtraMapList),
    CCB_ENTRY(CCBSceneTutorialQuest),
    CCB_ENTRY(CCBSceneTutorialQuestFriendsHelp),
    CCB_ENTRY(CCBSceneTutorialQuestStart),
    CCB_ENTRY(CCBSceneTutorialGachaRareStage),
    CCB_ENTRY(CCBSceneTutorialStatus),

    // Scenes: node loader, with initialisation
#ifdef GAME_DEBUG_TOOLS
    CCB_ENTRY(CCBSceneDebug),
#endif
    CCB_ENTRY(CCBSceneEmpty),
#ifdef GAME_DEBUG_TOOLS
    CCB_ENTRY(CCBSceneViewAreaEnemy),
#endif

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

    // Widgets, sprites and dialog parts: node loader, without initialisation
    CCB_ENTRY(CCBPuzzleResultFirstClear),
    CCB_ENTRY(CCBGachaPercentCaptionObj),
    CCB_ENTRY(CCBGachaRarityNameObj),
    CCB_ENTRY(CCBGachaRarityPercentObj),
    CCB_ENTRY(CCBGachaWarriorListObj),
    CCB_ENTRY(CCBGachaWarriorListTitleObj),
    CCB_ENTRY(CCBLoginBonusTitle),
    CCB_ENTRY(CCBLoginBonusCont),
    CCB_ENTRY(CCBLoginBonusTotal),
    CCB_ENTRY(CCBDialogBtnObj),
    CCB_ENTRY(CCBDialogBtnBlackObj),
    CCB_ENTRY(CCBDialogCheckBoxObj),
    CCB_ENTRY(CCBDialogToggleBoxObj),
    CCB_ENTRY(DialogFrameObj),
    CCB_ENTRY(CCBDialogConditionObj),
    CCB_ENTRY_AS("CCBEffectArrow_00", CCBEffectArrow_00_Loader),
    CCB_ENTRY(CCBQuestWorld),
    CCB_ENTRY(CCBQuestArea),
    CCB_ENTRY(CCBQuestSea),
    CCB_ENTRY(CCBQuestPositionObj),
    CCB_ENTRY(CCBQuestAreaPointObj),
    CCB_ENTRY(CCBRankUpObj),
    CCB_ENTRY(CCBQuestPointDataObj),
    CCB_ENTRY(CCBMapSelecterObj),
    CCB_ENTRY(CCBQuestAreaStepObj),
    CCB_ENTRY(CCBGachaObj),
    CCB_ENTRY(CCBGachaSoulMoveObj),
    CCB_ENTRY(CCBTutorialArrowObj),
    CCB_ENTRY(CCBTeamArrowObj),
    CCB_ENTRY(CCBQuestButtonRegionObj),
    CCB_ENTRY(CCBQuestLocationNameObj),
    CCB_ENTRY(CCBNaviCharaTipsOBJ),
    CCB_ENTRY(CCBQuestButtonLockObj),
    CCB_ENTRY(CCBGetCardIconObj),
    CCB_ENTRY(CCBMapIconObj),
    CCB_ENTRY(CCBPvpGetCardIconObj),
    CCB_ENTRY(CCBCombinationPopup),
    CCB_ENTRY(CCBGachaDetailObj),
    CCB_ENTRY(CCBScrollbarObj),
    CCB_ENTRY(CCBCutIn),
    CCB_ENTRY(CCBNaviCharaControler),
    CCB_ENTRY(CCBNaviCharactor),

    // Widgets, sprites and dialog parts: node loader, with initialisation
    CCB_ENTRY(CCBPvpPartyEditIcon),
    CCB_ENTRY(CCBQuestMissionObj),
    CCB_ENTRY(CCBCommonFade),
    CCB_ENTRY(CCBCommonFadeChange),
    CCB_ENTRY(CCBTutorialNavigateCursor),
    CCB_ENTRY(CCBIconTap),

    // Widgets, sprites and dialog parts: layer loader, with initialisation
    CCB_ENTRY(CCBQuestMenuArrow),
    CCB_ENTRY(CCBObjIconBadge),
    CCB_ENTRY(CCBObjButtonMonster),
    CCB_ENTRY(CCBObjButtonXL),
    CCB_ENTRY(CCBStatusUp),
    CCB_ENTRY(CCBStatusDown),
    CCB_ENTRY(TouchLayer),

    // Widgets, sprites and dialog parts: sprite loader, with initialisation
    CCB_ENTRY(CCBSpriteBattleIcon),
    CCB_ENTRY(CCSpriteQuestIcon),
    CCB_ENTRY(CCSpriteBattleMessageWindow),
    CCB_ENTRY(CCBGaugeBarObjMigration),
    CCB_ENTRY(CCSpriteButtonBase),
    CCB_ENTRY(CCSpriteQuestDial),
    CCB_ENTRY(ThumbnailSprite),

    // Widgets, sprites and dialog parts: nine-slice sprite loader, with initialisation
    CCB_ENTRY(CCBGaugeBarObj),

    // Widgets, sprites and dialog parts: bitmap-font label loader, with initialisation
    CCB_ENTRY(CCBCountNumObj),
};

CCBCustomClassLoaderLibrary* CCBCustomClassLoaderLibrary::m_SharedCustomClassLoaderLibrary = nullptr;

CCBCustomClassLoaderLibrary::CCBCustomClassLoaderLibrary() = default;

CCBCustomClassLoaderLibrary::~CCBCustomClassLoaderLibrary() = default;

CCBCustomClassLoaderLibrary* CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()
{
    if (!m_SharedCustomClassLoaderLibrary) {
        m_SharedCustomClassLoaderLibrary = new CCBCustomClassLoaderLibrary();
    }
    return m_SharedCustomClassLoaderLibrary;
}

void CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary()
{
    delete m_SharedCustomClassLoaderLibrary;
    m_SharedCustomClassLoaderLibrary = nullptr;
}

void CCBCustomClassLoaderLibrary::registerCustomClassLoader()
{
    engine::CCNodeLoaderLibrary* library = engine::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    for (const CCBCustomClassEntry& entry : g_CustomClassEntry) {
        library->registerCCNodeLoader(entry.name, entry.loader);
    }
}

void CCBCustomClassLoaderLibrary::unregisterCustomClassLoader()
{
    engine::CCNodeLoaderLibrary* library = engine::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    for (const CCBCustomClassEntry& entry : g_CustomClassEntry) {
        library->unregisterCCNodeLoader(entry.name);
    }
}
