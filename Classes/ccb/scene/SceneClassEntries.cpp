#include "ccb/CCBCustomClassEntries.h"

#include "ccb/scene/CCBSceneBattle.h"
#include "ccb/scene/CCBSceneBoot.h"
#include "ccb/scene/CCBSceneCodeInput.h"
#include "ccb/scene/CCBSceneConnection.h"
#include "ccb/scene/CCBSceneDebugReference.h"
#include "ccb/scene/CCBSceneEmpty.h"
#include "ccb/scene/CCBSceneEtcChangePhone.h"
#include "ccb/scene/CCBSceneEvolution.h"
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
#include "ccb/scenebase/CCBSceneLayer.h"

// The loader table's entries of the scenes.
std::vector<CCBCustomClassEntry> customClassSceneEntries()
{
    return {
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
        CCB_ENTRY(CCBSceneEvolution),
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
    };
}
