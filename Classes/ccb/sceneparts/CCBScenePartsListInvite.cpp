#include "ccb/sceneparts/CCBScenePartsListInvite.h"

#include <picojson.h>

#include <string>
#include <vector>

#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemTextInFrameObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/DungeonClearInfo.h"
#include "data/JsonUtil.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace {

constexpr int kFrameType = 1;
constexpr int kThumbnailsPerRow = 5;
constexpr int kMonsterPresent = 4;
constexpr int kThai = 1;
const ccColor3B kWhite{255, 255, 255};
const ccColor3B kYellow{255, 255, 0};
const ccColor3B kLineBlue{0, 0, 255};
const char* const kStrongButton = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kFacebookButton = "interface/dialog/CCBDialogBtnFacebookInvite.ccbi";
const char* const kLumButton = "interface/dialog/CCBDialogBtnLumInvite.ccbi";

std::string text(const char* key)
{
    return CCLocalizedString(key, nullptr);
}

void addDivider(DialogObj* panel, const char* itemId)
{
    if (DialogItemTextObj* line = panel->addItemString(std::string(27, ' '), kLineBlue, itemId)) {
        line->setLineVisible(true);
    }
}

struct Reward {
    int serialId;
    int inviteNum;
    int type;
    bool received;
    std::string monsterImagePath;
    std::string getImagePath;
    std::string imagePath;
    std::string name;
};

Reward readReward(const picojson::value& entry)
{
    JsonUtil* json = JsonUtil::getinstance();
    return Reward{json->getIntegerObject(entry, "serial_id"),
                  json->getIntegerObject(entry, "invite_num"),
                  json->getIntegerObject(entry, "type"),
                  json->getIntegerObject(entry, "is_get") != 0,
                  json->getStringObject(entry, "monster_image_path"),
                  json->getStringObject(entry, "get_image_path"),
                  json->getStringObject(entry, "image_path"),
                  json->getStringObject(entry, "name")};
}

// A received reward shows its "received" picture, a monster reward the monster, any other
// reward its own picture.
ThumbnailSprite* rewardThumbnail(const Reward& reward)
{
    if (reward.received) {
        return ThumbnailSprite::createWithFilePath(reward.getImagePath);
    }
    if (!reward.monsterImagePath.empty() || reward.type == kMonsterPresent) {
        ThumbnailSprite* monster = ThumbnailSprite::createWithSerialId(reward.serialId);
        if (monster) {
            monster->setScale(0.8f);
        }
        return monster;
    }
    return ThumbnailSprite::createWithFilePath(reward.imagePath);
}

void moveUp(DialogObj* panel, const char* itemId, float by)
{
    if (DialogItemBaseObj* item = panel->getObjFromitemId(itemId)) {
        item->setPositionY(item->getPositionY() + by);
    }
}

} // namespace

CCBScenePartsListInvite::~CCBScenePartsListInvite()
{
    m_delegate = nullptr;
    CC_SAFE_RELEASE(m_inviteCode);
}

void CCBScenePartsListInvite::makeContent(const KvHttpResponseData& reply)
{
    if (m_panel) {
        removeChild(m_panel, true);
        m_panel = nullptr;
    }
    DialogObj* panel = DialogObj::dialogWithFrameNode(this, kFrameType, kDialogAnimeSlideFromRight);
    panel->setDelegate(this);

    const std::string code = reply.getStringObject("invite_code");
    CC_SAFE_RELEASE(m_inviteCode);
    m_inviteCode = CCString::create(code);
    m_inviteCode->retain();
    const int used = reply.getIntegerObject("invite_code_count");
    const int allowed = reply.getIntegerObject("max_invite_count");

    panel->addItemTitleString("", 1, 0, "info_4");
    // The widest item: it gives the panel its largest width.
    panel->addItemString(DIALOG_SPACER_MARKER, 1, 0, kWhite, "info_test");
    panel->addItemString(text("CCBSCENEPARTSLISTINVITE_102_0"), 1, 0, kWhite, "info_2");
    if (DialogItemTextInFrameObj* field = panel->addItemFrameString(code, 1, 0, kWhite, "edit_box", 3)) {
        field->setFrameSize(CCSize(255.f, 34.f));
    }
    const DialogCustomBtnSeting copy{"CCBSCENEPARTSLISTINVITE_115_0", "copy_button", kStrongButton};
    panel->addItemButtonGroupSetings(&copy, 1, "copy_button");
    if (used < allowed) {
        const DialogCustomBtnSeting share[] = {{"", "_button_inviteCodeFacebook", kFacebookButton},
                                               {"", "_button_inviteCodeLum", kLumButton}};
        panel->addItemButtonGroupSetings(share, 2, "button");
    } else {
        panel->addItemString(text("CCBSCENEPARTSLISTINVITE_130_0"), 1, 0, kWhite, "info_5");
    }
    addDivider(panel, "line");
    panel->addItemStringSize(DataTextFormat::format(text("CCBSCENEPARTSLISTINVITE_147_0"),
                                                    {int64_t{used}, int64_t{allowed}}),
                             0, 0, kWhite, "info_1", 3);

    std::vector<ThumbnailSprite*> thumbnails;
    std::vector<int> inviteNums;
    picojson::object rewards;
    reply.getObject(rewards, "invite_reward");
    for (const auto& entry : rewards) {
        const Reward reward = readReward(entry.second);
        ThumbnailSprite* thumbnail = rewardThumbnail(reward);
        if (!thumbnail) {
            continue;
        }
        thumbnail->setDelegate(this);
        thumbnail->setInviteSerialId(std::to_string(reward.serialId));
        thumbnail->setInviteNum(reward.inviteNum);
        thumbnail->setInviteImagePath(reward.imagePath);
        thumbnail->setInviteMonsterImagePath(reward.monsterImagePath);
        thumbnail->setInviteName(reward.name);
        thumbnail->setIsInviteGet(reward.received);
        thumbnail->setInvitePresentType(reward.type);
        thumbnails.push_back(thumbnail);
        inviteNums.push_back(reward.inviteNum);
    }
    panel->addItemThumbnailThumbnailSprites(thumbnails, "thumbnail");
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const float labelDrop = DungeonClearInfo::getCurrentLanguage() == kThai ? 80.f : 62.f;
    const std::string countFormat = text("CCBSCENEPARTSLISTINVITE_196_0");
    const std::string font = text("LANGUAGEFONT_SS");
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        ThumbnailSprite* thumbnail = thumbnails[i];
        const std::string count = KvMacro::formatCounted(countFormat, {int64_t{inviteNums[i]}});
        CCLabelBMFont* label = CCLabelBMFont::create(count.c_str(), font.c_str());
        thumbnail->setPositionX(thumbnail->getPositionX() + 4.f);
        label->setPosition(CCPoint(thumbnail->getPositionX(), thumbnail->getPositionY() - labelDrop));
        if (window.height == 480.f) {
            label->setAnchorPoint(CCPoint(0.5f, 0.f));
        }
        panel->addChild(label);
    }
    addDivider(panel, "line2");
    panel->addItemTitleString(text("CCBSCENEPARTSLISTINVITE_225_0"), 1, 0, kYellow, "info_3");
    panel->addItemString(text("CCBSCENEPARTSLISTINVITE_232_0"), 0, 0, kWhite, "info_5");
    panel->addItemString(text("CCBSCENEPARTSLISTINVITE_238_0"), 0, 0, kWhite, "info_6");

    panel->formationUpdate();
    const int rows = static_cast<int>(thumbnails.size()) / kThumbnailsPerRow;
    panel->setPosition(CCPoint(window.width / 2, 29.f * rows + window.height / 2));
    const float panelHeight = panel->getFrameSize().height;
    setContentSize(CCSize(getContentSize().width, 15.f * rows + panelHeight));
    panel->addIconSpriteWithPoint(reply.getStringObject("invite_banner").c_str(), CCPoint(0.f, panelHeight / 2 - 10.f));
    addChild(panel);
    m_panel = panel;

    panel->open();
    const CCSize frame = panel->getFrameSize();
    panel->setFrameSize(CCSize(frame.width - 28.f, frame.height - 60.f));
    if (DialogFrameObj* frameNode = panel->getFrameNode()) {
        frameNode->setPositionY(frameNode->getPositionY() + 20.f);
    }
    moveUp(panel, "line", 10.f);
    moveUp(panel, "info_1", 20.f);
    for (ThumbnailSprite* thumbnail : thumbnails) {
        thumbnail->setPositionY(thumbnail->getPositionY() + 25.f);
    }
    moveUp(panel, "line2", 30.f);
    moveUp(panel, "info_3", 40.f);
    moveUp(panel, "info_5", 45.f);
    moveUp(panel, "info_6", 45.f);
}

void CCBScenePartsListInvite::pressedDialogButtonName(const std::string& name)
{
    if (!m_delegate) {
        return;
    }
    if (name == "_button_inviteCodeLine") {
        m_delegate->pressedLineButton();
    } else if (name == "_button_inviteCodeTwitter") {
        m_delegate->pressedTwitterButton();
    } else if (name == "_button_inviteCodeFacebook") {
        m_delegate->pressedFacebookButton();
    } else if (name == "_button_inviteCodeLum") {
        m_delegate->pressedLumButton();
    } else if (name == "copy_button") {
        m_delegate->pressedCopyButton(m_inviteCode);
    }
}

void CCBScenePartsListInvite::thumbnailTapEvent(ThumbnailSprite* sender, CCTouch*)
{
    if (m_delegate) {
        m_delegate->pressedInviteButton(sender);
    }
}
