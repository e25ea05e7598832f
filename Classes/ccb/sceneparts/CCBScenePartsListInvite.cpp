#include "ccb/sceneparts/CCBScenePartsListInvite.h"

#include <picojson.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ccb/dialog/DialogBtnSeting.h"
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
constexpr float kLabelGap = 6.f;
// After opening, the frame gives up these points in width (half on each side) and height, and
// moves up by kFrameRise, so its foot rises half the height more than that.
constexpr float kFrameNarrower = 28.f;
constexpr float kFrameShorter = 60.f;
constexpr float kFrameRise = 20.f;
constexpr float kThumbnailRise = 25.f;

// How far each line rises after the opening, by item id (the first item of an id only).
struct InviteLift {
    const char* itemId;
    float by;
};
const InviteLift kInviteLifts[] = {{"line", 10.f},  {"info_1", 20.f}, {"line2", 30.f},
                                   {"info_3", 40.f}, {"info_5", 45.f}, {"info_6", 45.f}};
const ccColor3B kLineBlue{0, 0, 255};
const char* const kFacebookButton = "interface/dialog/CCBDialogBtnFacebookInvite.ccbi";
const char* const kLumButton = "interface/dialog/CCBDialogBtnLumInvite.ccbi";

std::string listInviteText(const char* key)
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

// Each thumbnail's count label hangs the drop below the thumbnail's middle (it stays there when
// the thumbnails rise): the row keeps that room under its pictures, and its thumbnails stand far
// enough apart for the widest label while a full row still fits the panel.
void spaceRewardRow(DialogIconImgGroupObj* row, const std::vector<CCLabelBMFont*>& labels, float drop)
{
    float cellWidth = 0.f;
    float cellHeight = 0.f;
    float labelWidth = 0.f;
    float labelBelow = 0.f;  // how far a label reaches under its own point
    for (CCNode* node : row->getNodes()) {
        cellWidth = std::max(cellWidth, node->getContentSize().width * node->getScaleX());
        cellHeight = std::max(cellHeight, node->getContentSize().height * node->getScaleY());
    }
    for (CCLabelBMFont* label : labels) {
        labelWidth = std::max(labelWidth, label->getContentSize().width);
        labelBelow = std::max(labelBelow, label->getContentSize().height * label->getAnchorPoint().y);
    }
    const int perRow = std::max(2, std::min(kThumbnailsPerRow, static_cast<int>(row->getNodes().size())));
    const float widest = CCDirector::sharedDirector()->getWinSize().width * 0.95f - kFrameNarrower;
    const float fit = (widest - perRow * cellWidth) / (perRow - 1);
    row->setSpacing(CCSize(std::max(4.f, std::min(labelWidth + kLabelGap - cellWidth, fit)), 4.f));
    const float under = drop + labelBelow - cellHeight / 2 + kLabelGap;
    row->setInsetSpade(row->getInsetLeft(), row->getInsetTop(), row->getInsetRight(),
                       std::max(row->getInsetBottom(), under));
}

float liftOf(const std::string& itemId, bool first)
{
    for (const InviteLift& lift : kInviteLifts) {
        if (first && itemId == lift.itemId) {
            return lift.by;
        }
    }
    return itemId == "thumbnail" ? kThumbnailRise : 0.f;
}

// The lines keep clear of each other and of the frame once they have risen: a line rising more
// than the one above it keeps the difference above it (the reward row's labels stay where they
// are, so the row's foot rises by nothing), the last keeps what it rises less than the frame's
// foot below it, and every line keeps inside the narrowed frame's sides.
void roomForTheLifts(DialogObj* panel)
{
    float above = 0.f;  // the rise of the foot of the line above
    std::vector<std::string> seen;
    const std::vector<DialogItemBaseObj*>& items = panel->getContents();
    for (DialogItemBaseObj* item : items) {
        const std::string id = item->getItemId();
        const bool first = std::find(seen.begin(), seen.end(), id) == seen.end();
        seen.push_back(id);
        const float lift = liftOf(id, first);
        float bottom = item->getInsetBottom();
        if (item == items.back()) {
            bottom += std::max(0.f, kFrameRise + kFrameShorter / 2 - lift);
        }
        item->setInsetSpade(item->getInsetLeft() + kFrameNarrower / 2, item->getInsetTop() + std::max(0.f, lift - above),
                            item->getInsetRight() + kFrameNarrower / 2, bottom);
        above = id == "thumbnail" ? 0.f : lift;
    }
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
    // The panel is the list's content, not a dialog over the screen: the list scrolls it, and the
    // footer and caption stay to hand.
    panel->m_backLayerVisible = false;

    const std::string code = reply.getStringObject("invite_code");
    CC_SAFE_RELEASE(m_inviteCode);
    m_inviteCode = CCString::create(code);
    m_inviteCode->retain();
    const int used = reply.getIntegerObject("invite_code_count");
    const int allowed = reply.getIntegerObject("max_invite_count");

    panel->addItemTitleString("", 1, 0, "info_4");
    // The widest item: it gives the panel its largest width.
    panel->addItemString(DIALOG_SPACER_MARKER, 1, 0, ccWHITE, "info_test");
    panel->addItemString(listInviteText("CCBSCENEPARTSLISTINVITE_102_0"), 1, 0, ccWHITE, "info_2");
    if (DialogItemTextInFrameObj* field = panel->addItemFrameString(code, 1, 0, ccWHITE, "edit_box", 3)) {
        field->setFrameSize(CCSize(255.f, 34.f));
    }
    const DialogCustomBtnSeting copy{"CCBSCENEPARTSLISTINVITE_115_0", "copy_button", kStrongButton};
    panel->addItemButtonGroupSetings(&copy, 1, "copy_button");
    if (used < allowed) {
        const DialogCustomBtnSeting share[] = {{"", "_button_inviteCodeFacebook", kFacebookButton},
                                               {"", "_button_inviteCodeLum", kLumButton}};
        panel->addItemButtonGroupSetings(share, 2, "button");
    } else {
        panel->addItemString(listInviteText("CCBSCENEPARTSLISTINVITE_130_0"), 1, 0, ccWHITE, "info_5");
    }
    addDivider(panel, "line");
    panel->addItemStringSize(DataTextFormat::format(listInviteText("CCBSCENEPARTSLISTINVITE_147_0"),
                                                    {int64_t{used}, int64_t{allowed}}),
                             0, 0, ccWHITE, "info_1", 3);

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
    DialogIconImgGroupObj* row = panel->addItemThumbnailThumbnailSprites(thumbnails, "thumbnail");
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const float labelDrop = DungeonClearInfo::getCurrentLanguage() == kThai ? 80.f : 62.f;
    const std::string countFormat = listInviteText("CCBSCENEPARTSLISTINVITE_196_0");
    const std::string font = listInviteText("LANGUAGEFONT_SS");
    std::vector<CCLabelBMFont*> labels;
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        const std::string count = KvMacro::formatCounted(countFormat, {int64_t{inviteNums[i]}});
        CCLabelBMFont* label = CCLabelBMFont::create(count.c_str(), font.c_str());
        if (window.height == 480.f) {
            label->setAnchorPoint(CCPoint(0.5f, 0.f));
        }
        labels.push_back(label);
    }
    if (row) {
        spaceRewardRow(row, labels, labelDrop);
    }
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        ThumbnailSprite* thumbnail = thumbnails[i];
        CCLabelBMFont* label = labels[i];
        thumbnail->setPositionX(thumbnail->getPositionX() + 4.f);
        label->setPosition(CCPoint(thumbnail->getPositionX(), thumbnail->getPositionY() - labelDrop));
        // In the row's space, so that it stays under its thumbnail wherever the panel lays the row.
        (row ? static_cast<CCNode*>(row) : panel)->addChild(label);
    }
    addDivider(panel, "line2");
    panel->addItemTitleString(listInviteText("CCBSCENEPARTSLISTINVITE_225_0"), 1, 0, ccYELLOW, "info_3");
    panel->addItemString(listInviteText("CCBSCENEPARTSLISTINVITE_232_0"), 0, 0, ccWHITE, "info_5");
    panel->addItemString(listInviteText("CCBSCENEPARTSLISTINVITE_238_0"), 0, 0, ccWHITE, "info_6");
    roomForTheLifts(panel);

    panel->formationUpdate();
    const int rows = static_cast<int>(thumbnails.size()) / kThumbnailsPerRow;
    const CCPoint middle(window.width / 2, 29.f * rows + window.height / 2);
    panel->setPosition(middle);
    const float panelHeight = panel->getFrameSize().height;
    // The container reaches at least the panel's top, so a panel shorter than the window is not cut
    // off above the list's first page.
    setContentSize(CCSize(getContentSize().width, std::max(15.f * rows + panelHeight, middle.y + panelHeight / 2)));
    panel->addIconSpriteWithPoint(reply.getStringObject("invite_banner").c_str(), CCPoint(0.f, panelHeight / 2 - 10.f));
    addChild(panel);
    m_panel = panel;

    panel->open();
    const CCSize frame = panel->getFrameSize();
    panel->setFrameSize(CCSize(frame.width - kFrameNarrower, frame.height - kFrameShorter));
    if (DialogFrameObj* frameNode = panel->getFrameNode()) {
        frameNode->setPositionY(frameNode->getPositionY() + kFrameRise);
    }
    for (ThumbnailSprite* thumbnail : thumbnails) {
        thumbnail->setPositionY(thumbnail->getPositionY() + kThumbnailRise);
    }
    for (const InviteLift& lift : kInviteLifts) {
        moveUp(panel, lift.itemId, lift.by);
    }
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
