#include "ccb/scene/CCBSceneEvolutionStage.h"

#include <cstring>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneEvolution.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/Utf8String.h"
#include "data/CharacterParameter.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterCharacterData.h"
#include "data/MasterCompositionData.h"
#include "engine/engine.h"

using namespace engine;

namespace {

const char* const kBaseSelectScene = "CCBSceneEvolutionBaseSelect.ccbi";
constexpr int kDialogZ = 0x7fffffff;

// The serial id without its two leading letters, as the picture names take it.
std::string pictureId(const std::string& serialId) { return serialId.size() > 2 ? serialId.substr(2) : ""; }

// The picture over the whole texture; a picture that does not load leaves the sprite as it is.
void showPicture(CCSprite* sprite, const std::string& file)
{
    if (!sprite) {
        return;
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file.c_str());
    if (!texture) {
        return;
    }
    sprite->setTexture(texture);
    const CCSize size = texture->getContentSize();
    sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
}

void placeShadow(CCSprite* shadow, const std::string& serialId)
{
    MasterCharacterData kind;
    if (!shadow || !KvMasterDataManager::sharedMasterDataManager()->getCharacterData(serialId.c_str(), &kind)) {
        return;
    }
    const CCSize scale = KvCommon::getShadowSize(kind.size);
    shadow->setScaleX(scale.width);
    shadow->setScaleY(scale.height);
    shadow->setPosition(CCPoint(shadow->getPositionX() + kind.offset_position_x,
                                shadow->getPositionY() + kind.offset_position_y));
}


std::string line(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return Utf8String::cutAtBytes(DataTextFormat::format(CCLocalizedString(key, ""), args),
                                  CCBSceneEvolutionStage::kLineBytes);
}

} // namespace

const char* CCBSceneEvolutionStage::sceneInTimeline(int materialNum)
{
    static const char* const kTimelines[] = {"SceneIn1", "SceneIn2", "SceneIn3", "SceneIn4"};
    return materialNum >= 1 && materialNum <= 4 ? kTimelines[materialNum - 1] : "SceneIn5";
}

CCBSceneEvolutionStage::~CCBSceneEvolutionStage()
{
    dropDialog(m_dialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneEvolutionStage::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbSpriteSrc", _ccbSpriteSrc),
        boundMember("_ccbSpriteDst", _ccbSpriteDst),
        boundMember("_ccbSpriteSrc2", _ccbSpriteSrc2),
        boundMember("_ccbSpriteDst2", _ccbSpriteDst2),
        boundMember("_ccbSpriteBeforeShadow", _ccbSpriteBeforeShadow),
        boundMember("_ccbSpriteAfterShadow", _ccbSpriteAfterShadow),
    };
    // "_ccbSpriteMat<row><copy>", both counted from 1.
    for (int row = 0; row < 5; ++row) {
        const std::string format = "_ccbSpriteMat" + std::to_string(row + 1) + "%d";
        addNumberedMembers(table, format.c_str(), _ccbSpriteMat[row]);
    }
    return table;
}

bool CCBSceneEvolutionStage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CallFuncN CCBSceneEvolutionStage::onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName)
{
    if (pTarget == this) {
        for (const char* name : {"onPlaySE_01006", "onPlaySE_01016", "onPlaySE_01024"}) {
            if (std::strcmp(pSelectorName, name) == 0) {
                return callfuncN_selector(CCBSceneEvolutionStage::onPlaySE);
            }
        }
    }
    return CCBSceneLayer::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

void CCBSceneEvolutionStage::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    const EvolutionResultData result = CCBSceneEvolution::m_evolutionResultData;
    const std::string before = result.beforeData.serialid;
    const std::string after = result.afterData.serialid;
    runTimeline(sceneInTimeline(result.materialNum));
    // The whole-body pictures stand in both pairs of sprites.
    const std::string beforePicture = "character/W/ch_" + pictureId(before) + "_w.png";
    const std::string afterPicture = "character/W/ch_" + pictureId(after) + "_w.png";
    showPicture(_ccbSpriteSrc, beforePicture);
    showPicture(_ccbSpriteSrc2, beforePicture);
    showPicture(_ccbSpriteDst, afterPicture);
    showPicture(_ccbSpriteDst2, afterPicture);
    placeShadow(_ccbSpriteBeforeShadow, before);
    placeShadow(_ccbSpriteAfterShadow, after);

    if (result.materialNum < 1 || result.materialNum > 5) {
        return;
    }
    MasterCompositionData recipe;
    KvMasterDataManager::sharedMasterDataManager()->getCompositionData(before.c_str(), &recipe);
    const std::string materials[5] = {recipe.material_1, recipe.material_2, recipe.material_3, recipe.material_4,
                                      recipe.material_5};
    for (int row = 0; row < result.materialNum; ++row) {
        const std::string picture = "item/S/it_" + pictureId(materials[row]) + "_s.png";
        for (CCSprite* sprite : _ccbSpriteMat[row]) {
            showPicture(sprite, picture);
        }
    }
}

void CCBSceneEvolutionStage::openDialog()
{
    if (m_dialog) {
        return;
    }
    const EvolutionResultData& result = CCBSceneEvolution::m_evolutionResultData;
    CharacterParameter before;
    CharacterParameter after;
    before.getCharacterParameterFromSaveData(result.beforeData);
    after.getCharacterParameterFromSaveData(result.afterData);
    m_dialog = DialogObj::dialogWithFrameNode(this, 1);
    m_dialog->retain();
    m_dialog->setDelegate(this);
    m_dialog->setPosition(CCPoint(160, 60));
    const int64_t beforeRarity = before.getRarity() + 1;
    const std::string first =
        before.getCrownWord() != "null"
            ? line("CCBSCENEEVOLUTIONSTAGE_446_0", {before.getCrownWord(), before.getName(), beforeRarity})
            : line("CCBSCENEEVOLUTIONSTAGE_444_0", {before.getName(), beforeRarity});
    m_dialog->addItemString(first, "info_1");
    m_dialog->addItemString(line("CCBSCENEEVOLUTIONSTAGE_449_0",
                                 {after.getCrownWord(), after.getName(), int64_t{after.getRarity() + 1}}),
                            "info_2");
    DialogCustomBtnSeting buttons[] = {{"OK", "ok", kStrongButton}};
    m_dialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_dialog, kDialogZ);
    m_dialog->open();
}

void CCBSceneEvolutionStage::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "ok" && m_dialog) {
        playSE("se_00001");
        m_dialog->close();
    }
}

void CCBSceneEvolutionStage::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    if (dialog != m_dialog) {
        return;
    }
    m_nextSceneName = kBaseSelectScene;
    runTimeline("SceneOut");
}

void CCBSceneEvolutionStage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline.size() == 8 && timeline.compare(0, 7, "SceneIn") == 0 && timeline[7] >= '1' && timeline[7] <= '5') {
        openDialog();
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
