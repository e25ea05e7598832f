// The loader table against the game's list of registered scene-file classes: every name, the
// class it creates, its loader class and kind, and whether create() runs the initialisation.

#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "engine/ccb/CCLabelBMFontLoader.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/ccb/CCScale9SpriteLoader.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "Classes/ccb/RegistryTest.h"

namespace {

using ccb_test::className;

enum class Kind { Layer, Node, List, Sprite, NineSlice, BitmapFont };

struct Group {
    Kind kind;
    bool init;
    int count;
    const char* names;  // "name" or "name=Class" when the name creates another class
};

// The registered names, grouped by loader kind and create() form.
const Group kGroups[] = {
    {Kind::Layer, true, 202,
     "CCBScenelayer=CCBSceneLayer CCBSceneAgreement CCBSceneAssetsDownload CCBSceneBoot CCBSceneTitle "
     "CCBSceneFirstUserName CCBSceneFirstRegion CCBSceneFirstRecommendRegion CCBSceneFirstConfirm "
     "CCBSceneLoading CCBSceneHome CCBSceneLoginBonus CCBSceneWarrior CCBSceneShop CCBSceneGacha "
     "CCBSceneFriends CCBSceneFriendsList CCBSceneFriendsSearch CCBSceneFriendsMailbox "
     "CCBSceneFriendsSendMail CCBSceneEtc CCBSceneInformation CCBSceneEtcReference CCBSceneEtcOption "
     "CCBSceneEtcAdvice CCBSceneEtcNameChange CCBSceneEtcSupport CCBSceneQuestFriendsHelp "
     "CCBSceneThumbnailList CCBSceneTeam CCBScenePowerUp CCBScenePowerUpBaseSelect "
     "CCBScenePowerUpMatSelect CCBScenePowerUpStage CCBScenePowerUpResult CCBSceneStepUp "
     "CCBSceneStepUpConfirm CCBSceneStepUpBaseSelect CCBSceneStepUpMatSelect CCBSceneStepUpStage "
     "CCBSceneStepUpResult CCBScenePowerUpMap CCBScenePowerUpMapStage CCBScenePowerUpBaseSelectMap "
     "CCBScenePowerUpMatSelectMap CCBScenePowerUpResultMap CCBSceneEvolutionStage CCBSceneEvolutionBaseSelect CCBSceneEvolution "
     "CCBSceneWarriorSellSelect CCBSceneStatus CCBSceneTeamSelect CCBSceneQuestStartCheck "
     "CCBSceneGachaDirection CCBSceneShopGem CCBSceneShopExpansionBox CCBSceneShopExpansionMap "
     "CCBSceneShopExpansionFriend CCBSceneShopStaminaHeal CCBSceneShopMall CCBSceneShopMonthlyCard "
     "CCBSceneShopMedalExchange CCBSceneShopMedalExchangeConfirm CCBSceneShopMedalExchangeComplete "
     "CCBSceneShopMedalExchangeMapMax CCBSceneGachaRareWarrior CCBSceneGachaBox CCBSceneGachaBoxResult "
     "CCBSceneGachaCampaign CCBSceneGachaRareResult CCBSceneGachaFriend CCBSceneGachaPercent "
     "CCBSceneGachaInfo CCBSceneInventoryOver CCBSceneGetWarriorDirection CCBSceneShopGemPurchase "
     "CCBSceneEtcAnnounce CCBSceneConnection CCBSceneWebView CCBScenePopUpInformation "
     "CCBSceneDebugReference CCBSceneEtcGemConfirm CCBSceneEtcInterruption CCBSceneSupportHistory "
     "CCBSceneEtcChangePhone CCBSceneFriendsInvite CCBSceneTop CCBSceneAttention CCBSceneSplashHov "
     "CCBSceneSplashCriWire CCBSceneSplashVLTX CCBSceneMyPage CCBSceneQuest CCBSceneQuestExtra "
     "CCBSceneQuestFriendSelect CCBSceneBattle CCBSceneMonster CCBSceneParty CCBSceneMonsterList "
     "CCBScenePartySelect CCBScenePartyAllSelect CCBSceneTransmigration CCBSceneTransmigrationBaseSelect "
     "CCBSceneTransmigrationMatSelect CCBSceneTransmigrationStage CCBSceneTransmigrationTree "
     "CCBSceneTransmigrationSkill CCBSceneTransmigrationSkillBaseSelect "
     "CCBSceneTransmigrationSkillMatSelect CCBSceneTransmigrationSkillStage CCBSceneGachaFriendResult "
     "CCBSceneGachaDetail CCBSceneEtcFaq CCBSceneEtcCheckLoginBonus CCBSceneChooseLanguage "
     "CCBSceneTopLogin CCBScenePvpRankLeagueBattleResult CCBScenePvpBattleManual CCBScenePvpBattleRealTime "
     "CCBScenePvpBattleRealTimeReplay CCBScenePvpTrialMenu CCBScenePvpFreeBattleMenu "
     "CCBScenePvpFreeSetting CCBScenePvpRealTimeBattleMenu CCBScenePvpFriendsSearch CCBScenePvpPartyEdit "
     "CCBScenePvpGachaMenu CCBScenePvpGachaDetail CCBScenePvpLeagueHelp CCBScenePvpLeagueShowRanking "
     "CCBScenePvpGachaStage CCBScenePvpGachaResult CCBScenePvpCampaignInfo CCBScenePvpRealTimeMatching "
     "CCBScenePvpRealTimeMatchingMenu CCBScenePvpRealTimeMatchingHost CCBScenePvpRealTimeMatchingClient "
     "CCBScenePvpPartySelect CCBScenePvpPartyAllSelect CCBScenePvpRecord CCBScenePvpFriendsList "
     "CCBScenePvpOnlineFriendsList CCBScenePvpBattlePlayerConfirm CCBScenePvpBattleOfflinePlayerConfirm "
     "CCBScenePvpHistoryConfirm CCBScenePvpHistorySelect CCBScenePvpBattleStart "
     "CCBScenePvpFreeMatchCondition CCBScenePvpDailyBattleMenu CCBScenePvpCampainReward "
     "CCBScenePvpRankLeagueBattleMenu CCBScenePvpBattleResultPromoteIn CCBScenePvpEndlessBattleMenu "
     "CCBScenePvpEndlessDetailMenu CCBScenePvpEndlessBattleCondition CCBSceneQuestStart CCBSceneQuestMap "
     "CCBSceneQuestResult CCBSceneQuestMission CCBSceneDebugSound CCBSceneDebugBattle "
     "CCBSceneDebugEnemySelect CCBSceneDebugQuestSelect CCBSceneDebugMonsterLv CCBSceneDebugRecoverStamina "
     "CCBSceneDebugPlusMonster CCBSceneDebugValidateCCB CCBSceneExtraMap CCBSceneExtraMapList "
     "CCBSceneExtraMapSellSelect CCBSceneGachaRareStage CCBSceneGachaFriendStage "
     "CCBSceneExtraMapMonsterSelect CCBSceneSendMonsterStart CCBSceneSendMonsterResult CCBSceneCodeInput "
     "CCBSceneLibrary CCBSceneExtraMapSkip CCBSceneExtraMapSkipSelect CCBSceneExtraMapSkipResult "
     "CCBSceneTutorialNameInput CCBSceneTutorialIntro CCBSceneTutorialMyPage CCBSceneTutorialQuestMap "
     "CCBSceneTutorialBattle CCBSceneTutorialShop CCBSceneTutorialGacha CCBSceneTutorialGachaConfirm "
     "CCBSceneTutorialGachaDirection CCBSceneTutorialGetWarriorDirection CCBSceneTutorialGachaRareResult "
     "CCBSceneTutorialMonster CCBSceneTutorialQuestResult CCBSceneTutorialParty "
     "CCBSceneTutorialPartySelect CCBSceneTutorialExtraMap CCBSceneTutorialExtraMapList "
     "CCBSceneTutorialQuest CCBSceneTutorialQuestFriendsHelp CCBSceneTutorialQuestStart "
     "CCBSceneTutorialGachaRareStage CCBSceneTutorialStatus"},
    {Kind::Node, true, 3,
     "CCBSceneDebug CCBSceneEmpty CCBSceneViewAreaEnemy"},
    {Kind::Layer, true, 67,
     "CCBScenePartsListMedalReward CCBScenePartsListPvpHistoryList CCBScenePartsListPvpFriendList "
     "CCBScenePartsPvpTacticsChange CCBScenePartsPvpBattleTacticsChange "
     "CCBScenePartsPvpRankLeagueBattleResult CCBScenePartsPvpRankLeagueInfoPanel "
     "CCBScenePartsPvpTargetListWindow CCBScenePartsPvpResultdetailWin CCBScenePartsPvpResultdetailLose "
     "CCBScenePartsPvpResultlistWin CCBScenePartsPvpResultlistLose CCBScenePartsPvpUnUsedSkill "
     "CCBScenePartsPvpGachaDetail CCBScenePartsPvpGachaDetailButton CCBScenePartsPvpBarButtons "
     "CCBScenePartsPvpGachaPrize CCBScenePartsListPvpGacha CCBScenePartsListPvpCampaignInfo "
     "CCBScenePartsPvpRealTimeBattleReward CCBScenePartsPvpRealTimeFirstBattleReward "
     "CCBScenePartsPvpRealTimeBattleBonusReward CCBScenePartsPvpRecord CCBScenePartsPvpEffectWin "
     "CCBScenePartsPvpEffectLose CCBScenePartsPvpEffectKami CCBScenePartsPvpEffectRannyu "
     "CCBScenePartsPvpRankingResult CCBScenePartsPvpEndlessDetail CCBScenePartsPopupCommand "
     "CCBScenePartsTacticsChange CCBScenePartsCommonWindow CCBScenePartsPriest "
     "CCBScenePartsTargetListWindow CCBScenePartsQuestClear CCBScenePartsCommandMenu CCBScenePartsCaption "
     "CCBScenePartsListFriendHelp CCBScenePartsListQuestDial CCBScenePartsListShopGem "
     "CCBScenePartsListGacha CCBScenePartsListGachaDetail CCBScenePartsListQuestMission "
     "CCBScenePartsListEtc CCBScenePartsListFriendList CCBScenePartsListFriendsMailbox "
     "CCBScenePartsListFriendsSendMail CCBScenePartsListEtcAdvice CCBScenePartsListGachaPercent "
     "CCBScenePartsEtcCheckLoginBonus CCBScenePartsListInvite CCBScenePartsListViewAreaEnemy "
     "CCBScenePartsListGachaInfo CCBScenePartsListEtcOption CCBScenePartsQuestMenu "
     "CCBScenePartsQuestMenuDial CCBScenePartsQuestFriendList CCBScenePartsMypageInfoWindow "
     "CCBScenePartsMonsterStatus CCBScenePartsListTransmigrationTree CCBScenePartsListSupportHistoryList "
     "CCBScenePartsListTransmigrationBaseList CCBScenePartsListTransmigrationSkillBaseList "
     "CCBScenePartsTutorialListGacha CCBScenePartsTutorialQuestMenuDial "
     "CCBScenePartsTutorialListFriendList CCBScenePartsListDialTest"},
    {Kind::Node, false, 77,
     "CCBScenePartsAssetsDownload CCBScenePartsMedalReward CCBScenePartsMedalMonsterConfirm "
     "CCBScenePartsMedalMonsterComplete CCBScenePartsMedalNormalConfirm CCBScenePartsMedalNormalComplete "
     "CCBScenePartsPvpPartyEditPanel CCBScenePartsPvpPartySelectPanel CCBScenePartsPvpPartyOpponentPanel "
     "CCBScenePartsPvpPartyHistoryPanel CCBScenePartsButtonPvpHistory CCBScenePartsButtonPvpRival "
     "CCBScenePartsPopPvpFreeMatchCondition CCBScenePartsPopPvpEndlessBattleCondition "
     "CCBScenePartsButtonPvpFukubikiReset CCBScenePartsPopSupport CCBScenePartsPopAgeConfirm "
     "CCBScenePartsTitleStart CCBScenePartsHeader CCBScenePartsFooter CCBScenePartsButtonFriend "
     "CCBScenePartsTeamPanel CCBScenePartsPopStatus CCBScenePartsPopItemStatus "
     "CCBScenePartsPopItemReference=CCBScenePartsPopItemStatus CCBScenePartsPopHelpStatus "
     "CCBScenePartsPopFriendStatus CCBScenePartsPopFriendHelp CCBScenePartsPopCompStatus "
     "CCBScenePartsButtonQuestDial CCBScenePartsWorld CCBScenePartsFirstRecommend CCBScenePartsQuestPanel "
     "CCBScenePartsQuestCaption CCBScenePartsQuestArea CCBScenePartsAreaAdvantage CCBScenePartsButtonBig "
     "CCBScenePartsButtonShopGem CCBScenePartsButtonShopMallItem CCBScenePartsButtonMiddle "
     "CCBScenePartsButtonSmall CCBScenePartsButtonInvisible CCBScenePartsButtonMail "
     "CCBScenePartsButtonDetail CCBScenePartsButtonFukubiki CCBScenePartsButtonPvpOpponent "
     "CCBScenePartsButtonPercent CCBScenePartsButtonEtc CCBScenePartsPowerUpStage "
     "CCBScenePartsToEmptyButton CCBScenePartsGachaDialog CCBScenePartsGachaInfoPanel "
     "CCBScenePartsPartyPanel CCBScenePartsQuestPartyPanel CCBScenePartsPopFriendHint "
     "CCBScenePartsButtonTransmigration CCBScenePartsButtonTransmigrationBase "
     "CCBScenePartsButtonTransmigrationSkill CCBScenePartsButtonTransmigrationSkillBase "
     "CCBScenePartsPopMonsterStatus CCBScenePartsResistance CCBScenePartsAbandon "
     "CCBScenePartsIconMedalLimited CCBScenePartsRotationBanner CCBScenePartsStampOverview CCBScenePartsStampPanel "
     "CCBScenePartsLoginStamp CCBScenePartsLoginReaward CCBScenePartsLoginReawardNext "
     "CCBScenePartsStampScrollPart CCBScenePartsTutorialHeader CCBScenePartsTutorialFooter "
     "CCBScenePartsTutorialPartyPanel CCBScenePartsTutorialPopCompStatus "
     "CCBScenePartsTutorialPopFriendHelp CCBScenePartsTutorialQuestPartyPanel CCBScenePartsButtonDial"},
    {Kind::Node, true, 9,
     "CCBScenePartsSupportMessage CCBScenePartsTouchLeading CCBScenePartsButtonMember "
     "CCBScenePartsMessageText CCBScenePartsTransmigration CCBScenePartsTransmigrationMatConfirm "
     "CCBScenePartsTransmigrationSkill CCBScenePartsTransmigrationSkillMatConfirm CCBScenePartsStepUp"},
    {Kind::List, true, 25,
     "CCBScenePartsCommonListView CCBScenePartsListScrollView CCBScenePartsListPartyAllSelect "
     "CCBScenePartsThumbnailListView CCBScenePartsTeamSelectList CCBScenePartsPowerUpBaseSelectList "
     "CCBScenePartsPowerUpMatSelectList CCBScenePartsPowerUpBaseSelectMapList "
     "CCBScenePartsPowerUpMatSelectMapList CCBScenePartsStepUpBaseSelectList "
     "CCBScenePartsStepUpMatSelectList "
     "CCBScenePartsStepUpBaseSelectMapList=CCBScenePartsStepUpBaseSelectList "
     "CCBScenePartsStepUpMatSelectMapList=CCBScenePartsStepUpMatSelectList "
     "CCBScenePartsEvolutionBaseSelectList CCBScenePartsWarriorSellList CCBScenePartsWarriorBoxList "
     "CCBScenePartsListEtcReference CCBScenePartsListDebugReference CCBScenePartsExtMapSelectList "
     "CCBScenePartsExtraMapSellList CCBScenePartsMonsterList CCBScenePartsPartySelectList "
     "CCBScenePartsTransmigrationMatSelectList CCBScenePartsTransmigrationSkillMatSelectList "
     "CCBScenePartsTutorialPartySelectList"},
    {Kind::Sprite, true, 1,
     "CCBScenePartsTouchThroughSprite"},
    {Kind::Node, false, 42,
     "CCBPuzzleResultFirstClear CCBGachaPercentCaptionObj CCBGachaRarityNameObj CCBGachaRarityPercentObj "
     "CCBGachaWarriorListObj CCBGachaWarriorListTitleObj CCBLoginBonusTitle CCBLoginBonusCont "
     "CCBLoginBonusTotal CCBDialogBtnObj CCBDialogBtnBlackObj CCBDialogCheckBoxObj CCBDialogToggleBoxObj "
     "DialogFrameObj CCBDialogConditionObj CCBEffectArrow_00 CCBQuestWorld CCBQuestArea CCBQuestSea "
     "CCBQuestPositionObj CCBQuestAreaPointObj CCBRankUpObj CCBQuestPointDataObj CCBMapSelecterObj "
     "CCBQuestAreaStepObj CCBGachaObj CCBGachaSoulMoveObj CCBTutorialArrowObj CCBTeamArrowObj "
     "CCBQuestButtonRegionObj CCBQuestLocationNameObj CCBNaviCharaTipsOBJ CCBQuestButtonLockObj "
     "CCBGetCardIconObj CCBMapIconObj CCBPvpGetCardIconObj CCBCombinationPopup CCBGachaDetailObj "
     "CCBScrollbarObj CCBCutIn CCBNaviCharaControler CCBNaviCharactor"},
    {Kind::Node, true, 6,
     "CCBPvpPartyEditIcon CCBQuestMissionObj CCBCommonFade CCBCommonFadeChange CCBTutorialNavigateCursor "
     "CCBIconTap"},
    {Kind::Layer, true, 7,
     "CCBQuestMenuArrow CCBObjIconBadge CCBObjButtonMonster CCBObjButtonXL CCBStatusUp CCBStatusDown "
     "TouchLayer"},
    {Kind::Sprite, true, 7,
     "CCBSpriteBattleIcon CCSpriteQuestIcon CCSpriteBattleMessageWindow CCBGaugeBarObjMigration "
     "CCSpriteButtonBase CCSpriteQuestDial ThumbnailSprite"},
    {Kind::NineSlice, true, 1,
     "CCBGaugeBarObj"},
    {Kind::BitmapFont, true, 1,
     "CCBCountNumObj"},
};

struct Expected {
    std::string name, cls;
    Kind kind;
    bool init;
};

std::vector<Expected> expectedEntries()
{
    std::vector<Expected> out;
    for (const Group& g : kGroups) {
        std::istringstream in(g.names);
        std::string word;
        int n = 0;
        while (in >> word) {
            size_t eq = word.find('=');
            std::string name = word.substr(0, eq);
            out.push_back({name, eq == std::string::npos ? name : word.substr(eq + 1), g.kind, g.init});
            ++n;
        }
        EXPECT_EQ(n, g.count) << g.names;
    }
    return out;
}

void PrintTo(Kind kind, std::ostream* out)
{
    static const char* const names[] = {"layer", "node", "list", "sprite", "nine-slice", "bitmap-font"};
    *out << names[static_cast<int>(kind)];
}

Kind kindOf(engine::CCNodeLoader* loader)
{
    if (dynamic_cast<CCBScenePartsListScrollViewLoader*>(loader)) return Kind::List;
    if (dynamic_cast<engine::CCLayerLoader*>(loader)) return Kind::Layer;
    if (dynamic_cast<engine::CCSpriteLoader*>(loader)) return Kind::Sprite;
    if (dynamic_cast<engine::CCScale9SpriteLoader*>(loader)) return Kind::NineSlice;
    if (dynamic_cast<engine::CCLabelBMFontLoader*>(loader)) return Kind::BitmapFont;
    return Kind::Node;
}

// Whether the node's engine initialisation ran, where it leaves a trace: a layer takes the
// window size, a scroll view makes its container, sprites and labels centre their anchor.
// A plain node's initialisation does nothing, so for those the answer is unknown (-1).
int initialisationSeen(engine::CCNode* node)
{
    if (auto* view = dynamic_cast<engine::CCScrollView*>(node)) return view->getContainer() != nullptr;
    if (dynamic_cast<engine::CCLayer*>(node)) {
        return node->getContentSize().equals(engine::CCDirector::sharedDirector()->getWinSize());
    }
    if (dynamic_cast<engine::CCSprite*>(node) || dynamic_cast<engine::CCScale9Sprite*>(node) ||
        dynamic_cast<engine::CCLabelBMFont*>(node)) {
        return node->getAnchorPoint().equals(engine::CCPoint(0.5f, 0.5f));
    }
    return -1;
}

bool servesItsNodeKind(Kind kind, engine::CCNode* node)
{
    switch (kind) {
    case Kind::Layer: return dynamic_cast<engine::CCLayer*>(node) != nullptr;
    case Kind::List: return dynamic_cast<CCBScenePartsListScrollView*>(node) != nullptr;
    case Kind::Sprite: return dynamic_cast<engine::CCSprite*>(node) != nullptr;
    case Kind::NineSlice: return dynamic_cast<engine::CCScale9Sprite*>(node) != nullptr;
    case Kind::BitmapFont: return dynamic_cast<engine::CCLabelBMFont*>(node) != nullptr;
    case Kind::Node: return true;
    }
    return false;
}

std::string loaderClassFor(const std::string& cls)
{
    return cls == "CCBEffectArrow_00" ? "CCBEffectArrow_00_Loader" : cls + "Loader";
}

class CustomClassTable : public ccb_test::RegistryTest {};

TEST_F(CustomClassTable, holdsTheRegisteredNamesWithTheirKindsAndForms)
{
    const std::vector<Expected> expected = expectedEntries();
    ASSERT_EQ(expected.size(), 448u);
    std::map<Kind, int> byKind;
    int withInit = 0;
    std::set<std::string> names, classes;
    for (const Expected& e : expected) {
        ++byKind[e.kind];
        withInit += e.init;
        names.insert(e.name);
        classes.insert(e.cls);
    }
    EXPECT_EQ(names.size(), 448u);
    EXPECT_EQ(classes.size(), 445u);
    EXPECT_EQ(byKind[Kind::Layer], 276);
    EXPECT_EQ(byKind[Kind::Node], 137);
    EXPECT_EQ(byKind[Kind::List], 25);
    EXPECT_EQ(byKind[Kind::Sprite], 8);
    EXPECT_EQ(byKind[Kind::NineSlice], 1);
    EXPECT_EQ(byKind[Kind::BitmapFont], 1);
    EXPECT_EQ(withInit, 329);

    std::map<std::string, engine::CCNodeLoader*> table;
    std::set<engine::CCNodeLoader*> loaders;
    for (const CCBCustomClassEntry& entry : g_CustomClassEntry) {
        table[entry.name] = entry.loader;
        loaders.insert(entry.loader);
    }
    EXPECT_EQ(table.size(), 448u);
    EXPECT_EQ(loaders.size(), 448u) << "every entry has a loader object of its own";

    // Every name in one scene file, in list order, under a plain node.
    registerAll();
    engine::SceneFileWriter file("CCNode");
    for (const Expected& e : expected) {
        file.root().add(engine::SceneNode(e.name));
    }
    engine::CCNode* root = read(file);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 448u);

    for (size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        ASSERT_EQ(table.count(e.name), 1u);
        engine::CCNodeLoader* loader = table[e.name];
        EXPECT_EQ(library()->getCCNodeLoader(e.name.c_str()), loader);
        EXPECT_EQ(kindOf(loader), e.kind);
        EXPECT_EQ(className(typeid(*loader)), loaderClassFor(e.cls));

        auto* node = static_cast<engine::CCNode*>(root->getChildren()->objectAtIndex(static_cast<unsigned>(i)));
        EXPECT_EQ(className(typeid(*node)), e.cls);
        EXPECT_TRUE(servesItsNodeKind(e.kind, node));
        int seen = initialisationSeen(node);
        if (seen >= 0) {
            EXPECT_EQ(seen == 1, e.init);
        } else {
            EXPECT_EQ(e.kind, Kind::Node) << "only plain nodes hide their initialisation";
        }
    }
}

TEST_F(CustomClassTable, leavesTheEngineKindsToTheEngineLoaders)
{
    const char* engineKinds[] = {"CCNode", "CCLayer", "CCLayerColor", "CCLayerGradient", "CCSprite",
                                 "CCScale9Sprite", "CCLabelBMFont", "CCLabelTTF", "CCMenu", "CCMenuItemImage",
                                 "CCControlButton", "CCScrollView", "CCParticleSystemQuad", "CCBFile"};
    const size_t engineLoaders = library()->size();
    std::map<std::string, engine::CCNodeLoader*> before;
    for (const char* kind : engineKinds) {
        before[kind] = library()->getCCNodeLoader(kind);
        ASSERT_NE(before[kind], nullptr) << kind;
    }
    registerAll();
    EXPECT_EQ(library()->size(), engineLoaders + 448) << "no registered name is an engine kind";
    for (const char* kind : engineKinds) {
        EXPECT_EQ(library()->getCCNodeLoader(kind), before[kind]) << kind;
    }
}

} // namespace
