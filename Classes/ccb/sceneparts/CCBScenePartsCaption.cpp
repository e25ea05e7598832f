#include "ccb/sceneparts/CCBScenePartsCaption.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/CCLocalizedString.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

constexpr int kChromeTouchPriority = -130;

// Caption ids whose icon or board is not the rule's (icon = id, board 1).
struct CaptionLook {
    int icon;  // -1: the id itself
    int board;
    std::initializer_list<int> ids;
};
const CaptionLook kLooks[] = {
    {-1, 2, {2, 3, 4, 5, 11, 13, 17, 29, 31, 32, 37}},
    {1, 1, {1, 48, 68, 69, 71}}, {1, 2, {53}}, {2, 1, {43, 44, 55}}, {3, 1, {41, 42, 57}}, {4, 2, {112}},
    {10, 2, {51, 52}}, {11, 1, {54}}, {29, 1, {49, 50}}, {32, 1, {46, 105}}, {32, 2, {45}}, {33, 1, {47}},
    {33, 2, {40}}, {37, 1, {56, 59}}, {37, 2, {39}}, {39, 1, {60, 64}}, {40, 2, {61, 62, 63}},
    {41, 1, {67, 70, 73, 75, 81}}, {42, 1, {77, 87, 88}}, {43, 1, {74}}, {44, 1, {90}}, {45, 1, {79, 82, 83}},
    {46, 1, {72, 76, 80, 93}}, {46, 2, {84}}, {47, 1, {85, 86}}, {48, 1, {66, 89}}, {49, 1, {78}},
    {50, 1, {97}}, {50, 2, {98}}, {51, 1, {65}}, {54, 1, {92, 99, 104}}, {55, 1, {100}}, {56, 1, {91}},
    {57, 1, {101}}, {58, 1, {102}}, {59, 1, {95}}, {60, 1, {116}}, {61, 1, {106, 117}}, {61, 2, {107}},
    {62, 1, {113, 118}}, {63, 1, {119}}, {65, 1, {109, 120}}, {66, 2, {110}}, {67, 2, {111}},
    {68, 1, {108}}, {69, 1, {35}}, {70, 1, {114}}, {71, 1, {96}}, {72, 1, {94}},
};

// The sort keys' names of one list kind: a caption key number, or a plain text.
struct SortName {
    int key;
    int number;        // 0: the text
    const char* text;
};
const SortName kMonsterSort[] = {{0, 119, nullptr}, {1, 120, nullptr}, {2, 121, nullptr}, {3, 122, nullptr},
                                 {4, 133, nullptr}, {5, 123, nullptr}, {6, 124, nullptr}, {7, 0, "HP"},
                                 {8, 0, "MP"},      {9, 127, nullptr}, {10, 128, nullptr}, {11, 129, nullptr},
                                 {12, 130, nullptr}};
const SortName kFriendSort[] = {{0, 119, nullptr}, {1, 134, nullptr}, {2, 135, nullptr}, {3, 136, nullptr},
                                {4, 137, nullptr}};
const SortName kMapSort[] = {{0, 138, nullptr}, {1, 121, nullptr}, {2, 133, nullptr}, {3, 141, nullptr},
                             {4, 142, nullptr}};
const SortName kHelperSort[] = {{0, 119, nullptr}, {1, 145, nullptr}, {2, 122, nullptr}, {3, 133, nullptr},
                                {4, 123, nullptr}, {5, 124, nullptr}, {6, 0, "HP"},      {7, 0, "MP"},
                                {8, 127, nullptr}, {9, 128, nullptr}, {10, 129, nullptr}, {11, 130, nullptr}};
const SortName kMaterialExtra[] = {{13, 131, nullptr}};
const SortName kSellExtra[] = {{13, 132, nullptr}};
const SortName kReferenceSort[] = {{0, 120, nullptr}, {1, 133, nullptr}, {2, 123, nullptr}, {3, 124, nullptr},
                                   {4, 0, "HP"},      {5, 0, "MP"},      {6, 127, nullptr}, {7, 128, nullptr},
                                   {8, 129, nullptr}, {9, 130, nullptr}};

template <size_t N>
const SortName* findName(const SortName (&names)[N], int key)
{
    for (const SortName& name : names) {
        if (name.key == key) {
            return &name;
        }
    }
    return nullptr;
}

// Null for an unknown kind; *name stays null for an unknown key.
bool sortName(int kind, int key, const SortName** name)
{
    *name = nullptr;
    switch (kind) {
    case 0: *name = findName(kMonsterSort, key); return true;
    case 1: *name = findName(kFriendSort, key); return true;
    case 2: *name = findName(kMapSort, key); return true;
    case 3: *name = findName(kHelperSort, key); return true;
    case 4: *name = key == 13 ? findName(kMaterialExtra, key) : findName(kMonsterSort, key); return true;
    case 5: *name = key == 13 ? findName(kSellExtra, key) : findName(kMonsterSort, key); return true;
    case 6: *name = findName(kReferenceSort, key); return true;
    default: return false;
    }
}

void setShown(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void setButton(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

void setButtonTouch(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setTouchEnabled(enabled);
    }
}

void setLabel(CCLabelBMFont* label, const char* text)
{
    if (label && text) {
        label->setString(text);
    }
}

} // namespace

CCBScenePartsCaption::~CCBScenePartsCaption() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsCaption::boundMembers()
{
    return {
        boundMember("_ccbBoard", _ccbBoard),
        boundMember("_ccbIcon", _ccbIcon),
        boundMember("_ccbResetSection", _ccbResetSection),
        boundMember("_ccbSortSection", _ccbSortSection),
        boundMember("_ccbWorldChangeNode", _ccbWorldChangeNode),
        boundMember("_ccbAllDeleteSection", _ccbAllDeleteSection),
        boundMember("_ccbAllReceiveSection", _ccbAllReceiveSection),
        boundMember("_ccbTransmigrationSection", _ccbTransmigrationSection),
        boundMember("_ccbTransmigrationMainSection", _ccbTransmigrationMainSection),
        boundMember("_ccbPartySection", _ccbPartySection),
        boundMember("_ccbMissionSection", _ccbMissionSection),
        boundMember("_ccbRecordSection", _ccbRecordSection),
        boundMember("_ccbInformationSection", _ccbInformationSection),
        boundMember("_ccbDailyBattleSection", _ccbDailyBattleSection),
        boundMember("_ccbCaptionText", _ccbCaptionText),
        boundMember("_ccbSortText", _ccbSortText),
        boundMember("_ccbTransmigrationMainText", _ccbTransmigrationMainText),
        boundMember("_ccbInformationText", _ccbInformationText),
        boundMember("_ccbDailyBattleRemainText", _ccbDailyBattleRemainText),
        boundMember("_ccbBackButton", _ccbBackButton),
        boundMember("_ccbResetButton", _ccbResetButton),
        boundMember("_ccbSortButton", _ccbSortButton),
        boundMember("_ccbAllDeleteButton", _ccbAllDeleteButton),
        boundMember("_ccbAllReceiveButton", _ccbAllReceiveButton),
        boundMember("_ccbTransmigrationButton", _ccbTransmigrationButton),
        boundMember("_ccbTransmigrationMainButton", _ccbTransmigrationMainButton),
        boundMember("_ccbPartyButton", _ccbPartyButton),
        boundMember("_ccbMissionButton", _ccbMissionButton),
        boundMember("_ccbRecordButton", _ccbRecordButton),
        boundMember("_ccbInformationButton", _ccbInformationButton),
        boundMember("_ccbGuide", _ccbGuide),
        boundMember("_ccbGuideText", _ccbGuideText),
    };
}

bool CCBScenePartsCaption::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_MenuHandler CCBScenePartsCaption::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    return CCBSceneLayer::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

SEL_CCControlHandler CCBScenePartsCaption::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBScenePartsCaption::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBScenePartsCaption::pressedSort);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedReset:", CCBScenePartsCaption::pressedReset);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedWorldChange:", CCBScenePartsCaption::pressedWorldChange);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllDelete:", CCBScenePartsCaption::pressedAllDelete);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllReceive:", CCBScenePartsCaption::pressedAllReceive);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTransmigration:", CCBScenePartsCaption::pressedTransmigration);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTransmigrationMain:", CCBScenePartsCaption::pressedTransmigrationMain);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedParty:", CCBScenePartsCaption::pressedParty);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMission:", CCBScenePartsCaption::pressedMission);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRecord:", CCBScenePartsCaption::pressedRecord);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedInformation:", CCBScenePartsCaption::pressedInformation);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsCaption::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    for (CCControlButton* button : {_ccbBackButton, _ccbSortButton, _ccbResetButton}) {
        if (button) {
            button->setTouchPriority(kChromeTouchPriority);
        }
    }
}

void CCBScenePartsCaption::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
}

// ---- Callbacks ----

void CCBScenePartsCaption::setCallbackFunc(CCLayer* target, SEL_MenuHandler back, SEL_MenuHandler sort,
                                           SEL_MenuHandler reset)
{
    m_target = target;
    m_slots[kBack] = back;
    m_slots[kSort] = sort;
    m_slots[kReset] = reset;
}

void CCBScenePartsCaption::setSlot(Slot slot, CCLayer* target, SEL_MenuHandler handler)
{
    if (!m_target) {
        m_target = target;
    }
    m_slots[slot] = handler;
}

void CCBScenePartsCaption::setWorldChangeCallback(CCLayer* target, SEL_MenuHandler slot)
{
    setSlot(kWorldChange, target, slot);
}

void CCBScenePartsCaption::setAllDeleteCallback(CCLayer* target, SEL_MenuHandler slot)
{
    setSlot(kAllDelete, target, slot);
}

void CCBScenePartsCaption::setAllReceiveCallback(CCLayer* target, SEL_MenuHandler slot)
{
    setSlot(kAllReceive, target, slot);
}

void CCBScenePartsCaption::setTransmigrationCallback(CCLayer* target, SEL_MenuHandler slot)
{
    setSlot(kTransmigration, target, slot);
}

void CCBScenePartsCaption::setTransmigrationMainCallback(CCLayer* target, SEL_MenuHandler slot)
{
    setSlot(kTransmigrationMain, target, slot);
}

void CCBScenePartsCaption::setPartyCallback(CCLayer* target, SEL_MenuHandler slot)
{
    setSlot(kParty, target, slot);
}

void CCBScenePartsCaption::setMissionCallback(CCLayer* target, SEL_MenuHandler slot)
{
    setSlot(kMission, target, slot);
}

void CCBScenePartsCaption::setRecordCallback(CCLayer* target, SEL_MenuHandler slot)
{
    setSlot(kRecord, target, slot);
}

void CCBScenePartsCaption::setInformationCallback(CCLayer* target, SEL_MenuHandler slot)
{
    setSlot(kInformation, target, slot);
}

void CCBScenePartsCaption::forward(Slot slot, CCObject* sender)
{
    if (m_target && m_slots[slot]) {
        (m_target->*m_slots[slot])(sender);
    }
}

void CCBScenePartsCaption::pressedBack(CCObject* sender, unsigned int)
{
    if (m_target && m_slots[kBack]) {
        m_target->setKeypadEnabled(false);
    }
    forward(kBack, sender);
}

void CCBScenePartsCaption::pressedTransmigration(CCObject* sender, unsigned int)
{
    setTransmigrationEnabled(false);
    forward(kTransmigration, sender);
}

void CCBScenePartsCaption::pressedSort(CCObject* sender, unsigned int)
{
    forward(kSort, sender);
}

void CCBScenePartsCaption::pressedReset(CCObject* sender, unsigned int)
{
    forward(kReset, sender);
}

void CCBScenePartsCaption::pressedWorldChange(CCObject* sender, unsigned int)
{
    forward(kWorldChange, sender);
}

void CCBScenePartsCaption::pressedAllDelete(CCObject* sender, unsigned int)
{
    forward(kAllDelete, sender);
}

void CCBScenePartsCaption::pressedAllReceive(CCObject* sender, unsigned int)
{
    forward(kAllReceive, sender);
}

void CCBScenePartsCaption::pressedTransmigrationMain(CCObject* sender, unsigned int)
{
    forward(kTransmigrationMain, sender);
}

void CCBScenePartsCaption::pressedParty(CCObject* sender, unsigned int)
{
    forward(kParty, sender);
}

void CCBScenePartsCaption::pressedMission(CCObject* sender, unsigned int)
{
    forward(kMission, sender);
}

void CCBScenePartsCaption::pressedRecord(CCObject* sender, unsigned int)
{
    forward(kRecord, sender);
}

void CCBScenePartsCaption::pressedInformation(CCObject* sender, unsigned int)
{
    forward(kInformation, sender);
}

// ---- Title, board and guide ----

void CCBScenePartsCaption::setCaptionText(const char* text)
{
    setLabel(_ccbCaptionText, text);
    fitCaptionText();
}

void CCBScenePartsCaption::fitCaptionText()
{
    if (!_ccbCaptionText || !_ccbBoard) {
        return;
    }
    const float board = _ccbBoard->getContentSize().width * _ccbBoard->getScaleX();
    const float title = _ccbCaptionText->getContentSize().width;
    _ccbCaptionText->setScale(board > 0.f && title > board ? board / title : 1.f);
}

void CCBScenePartsCaption::setCaptionIcon(int captionId)
{
    int icon = captionId;
    int board = 1;
    for (const CaptionLook& look : kLooks) {
        for (int id : look.ids) {
            if (id == captionId) {
                icon = look.icon < 0 ? captionId : look.icon;
                board = look.board;
            }
        }
    }
    char file[64];
    std::snprintf(file, sizeof file, "images/menu/icon_menu_%02d.png", icon);
    if (_ccbIcon) {
        iconpictures::setWholePicture(_ccbIcon, file);
    }
    setCaptionBoard(board);
}

void CCBScenePartsCaption::setCaptionBoard(int board)
{
    const char* file = board == 2   ? "images/layout/base_board_2.png"
                       : board == 3 ? "images/layout/base_board_3.png"
                                    : "images/layout/base_board_1.png";
    if (_ccbBoard) {
        iconpictures::setWholePicture(_ccbBoard, file);
    }
    fitCaptionText();
}

void CCBScenePartsCaption::setGuideVisible(bool visible)
{
    setShown(_ccbGuide, visible);
}

void CCBScenePartsCaption::setGuideText(const char* key)
{
    if (CCString* text = MessageManager().getTopGuideValue(key)) {
        setLabel(_ccbGuideText, text->getCString());
    }
}

// ---- Back, sort and reset ----

void CCBScenePartsCaption::setBackEnabled(bool enabled)
{
    setButton(_ccbBackButton, enabled);
}

void CCBScenePartsCaption::setBackVisible(bool visible)
{
    setButton(_ccbBackButton, visible);
    setShown(_ccbBackButton, visible);
}

void CCBScenePartsCaption::setBackButtonEnabled(bool visible)
{
    setShown(_ccbBackButton, visible);
}

bool CCBScenePartsCaption::isBackButtonHighLighted() const
{
    return _ccbBackButton && _ccbBackButton->isHighlighted();
}

void CCBScenePartsCaption::setSortVisible(bool visible)
{
    setButton(_ccbSortButton, visible);
    setShown(_ccbSortSection, visible);
}

bool CCBScenePartsCaption::isSortShown() const { return _ccbSortSection && _ccbSortSection->isVisible(); }

void CCBScenePartsCaption::setSortEnabled(bool enabled) { setButton(_ccbSortButton, enabled); }

void CCBScenePartsCaption::setResetVisible(bool visible)
{
    setButton(_ccbResetButton, visible);
    setShown(_ccbResetSection, visible);
}

void CCBScenePartsCaption::setResetEnabled(bool enabled) { setButton(_ccbResetButton, enabled); }

void CCBScenePartsCaption::setVisibleSortAndReset(bool visible)
{
    setSortVisible(visible);
    setResetVisible(visible);
}

void CCBScenePartsCaption::setToggleImage(int listKind, int sortKey)
{
    if (!_ccbSortText) {
        return;
    }
    _ccbSortText->setVisible(false);
    const SortName* name = nullptr;
    if (!sortName(listKind, sortKey, &name)) {
        return;
    }
    _ccbSortText->setVisible(true);
    if (!name) {
        return;
    }
    if (name->text) {
        _ccbSortText->setString(name->text);
        return;
    }
    char key[48];
    std::snprintf(key, sizeof key, "CCBSCENEPARTSCAPTION_%d_0", name->number);
    _ccbSortText->setString(CCLocalizedString(key, nullptr));
}

// ---- Optional sections ----

CCControlButton* CCBScenePartsCaption::worldChangeButton() const
{
    return _ccbWorldChangeNode ? dynamic_cast<CCControlButton*>(_ccbWorldChangeNode->getChildByTag(0)) : nullptr;
}

void CCBScenePartsCaption::setWorldButtonType(int type)
{
    setSortVisible(false);
    setResetVisible(false);
    if (type == -1) {
        setShown(_ccbWorldChangeNode, false);
        setCaptionBoard(1);
        return;
    }
    if (!_ccbWorldChangeNode) {
        return;
    }
    _ccbWorldChangeNode->setVisible(true);
    CCControlButton* button = worldChangeButton();
    if (button) {
        button->setEnabled(true);
        button->setVisible(true);
    }
    for (int tag = 1; tag <= 4; ++tag) {
        setShown(_ccbWorldChangeNode->getChildByTag(tag), false);
    }
    static const char* const pictures[] = {"images/layout/button_title_1.png", "images/layout/button_title_2.png",
                                           "images/layout/button_title_3.png",
                                           "images/layout/button_title_2_blank.png"};
    if (!button || type < 1 || type > 4) {
        return;
    }
    if (type == 4) {
        button->setEnabled(false);
    }
    for (CCControlState state : {CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled}) {
        if (CCSpriteFrame* frame = CCSpriteFrame::create(pictures[type - 1], CCRect(0, 0, 70, 35))) {
            button->setBackgroundSpriteFrameForState(frame, state);
        }
    }
}

void CCBScenePartsCaption::setAllDeleteButton()
{
    setVisibleSortAndReset(false);
    setShown(_ccbAllDeleteSection, true);
    setButton(_ccbAllDeleteButton, true);
}

void CCBScenePartsCaption::setAllReceiveButton()
{
    setVisibleSortAndReset(false);
    setShown(_ccbAllReceiveSection, true);
    setButton(_ccbAllReceiveButton, true);
}

void CCBScenePartsCaption::setAllReceiveVisible(bool visible)
{
    setShown(_ccbAllReceiveSection, visible);
    setButton(_ccbAllReceiveButton, visible);
    if (visible) {
        setCaptionBoard(3);
    }
}

void CCBScenePartsCaption::setAllDeleteEnabled(bool enabled) { setButton(_ccbAllDeleteButton, enabled); }
void CCBScenePartsCaption::setAllReceiveEnabled(bool enabled) { setButton(_ccbAllReceiveButton, enabled); }
bool CCBScenePartsCaption::isAllDeleteEnabled() const { return _ccbAllDeleteButton && _ccbAllDeleteButton->isEnabled(); }
bool CCBScenePartsCaption::isAllReceiveEnabled() const
{
    return _ccbAllReceiveButton && _ccbAllReceiveButton->isEnabled();
}

void CCBScenePartsCaption::setTransmigrationEnabled(bool enabled)
{
    setShown(_ccbTransmigrationSection, enabled);
    setButton(_ccbTransmigrationButton, enabled);
    setButtonTouch(_ccbTransmigrationButton, enabled);
}

void CCBScenePartsCaption::setTransmigrationMainEnabled(bool enabled)
{
    setShown(_ccbTransmigrationMainSection, enabled);
}

void CCBScenePartsCaption::setTransmigrationMainButtonType(int type)
{
    setLabel(_ccbTransmigrationMainText,
             CCLocalizedString(type == 0 ? "CCBSCENEPARTSCAPTION_527_0" : "CCBSCENEPARTSCAPTION_529_0", nullptr));
}

void CCBScenePartsCaption::setPartyEnabled(bool enabled)
{
    setShown(_ccbPartySection, enabled);
}

void CCBScenePartsCaption::setMissionEnabled(bool enabled)
{
    setShown(_ccbMissionSection, enabled);
}

void CCBScenePartsCaption::setRecordEnabled(bool enabled)
{
    setShown(_ccbRecordSection, enabled);
}

void CCBScenePartsCaption::setPartyTouchEnabled(bool enabled)
{
    setButtonTouch(_ccbPartyButton, enabled);
}

void CCBScenePartsCaption::setMissionTouchEnabled(bool enabled)
{
    setButtonTouch(_ccbMissionButton, enabled);
}

void CCBScenePartsCaption::setRecordTouchEnabled(bool enabled)
{
    setButtonTouch(_ccbRecordButton, enabled);
}

void CCBScenePartsCaption::setInformationEnabled(bool enabled)
{
    setShown(_ccbInformationSection, enabled);
    setButton(_ccbInformationButton, enabled);
    setButtonTouch(_ccbInformationButton, enabled);
}

void CCBScenePartsCaption::setInformationButtonType(int type)
{
    if (type != 1 || !_ccbInformationText) {
        return;
    }
    _ccbInformationText->setString(CCLocalizedString("CCBSCENEPARTSCAPTION_535_0", nullptr));
    _ccbInformationText->setFntFile(CCLocalizedString("LANGUAGEFONT_S", nullptr));
}

void CCBScenePartsCaption::setDailyBattleEnabled(bool enabled)
{
    setShown(_ccbDailyBattleSection, enabled);
}

void CCBScenePartsCaption::setDailyBattleRemain(const char* text)
{
    setLabel(_ccbDailyBattleRemainText, text);
}

// ---- Whole bar ----

template <class F>
void CCBScenePartsCaption::forEachSwitchedButton(F f)
{
    for (CCControlButton* button :
         {_ccbBackButton, _ccbResetButton, _ccbSortButton, _ccbAllDeleteButton, _ccbAllReceiveButton,
          worldChangeButton(), _ccbTransmigrationButton, _ccbTransmigrationMainButton, _ccbMissionButton,
          _ccbRecordButton, _ccbInformationButton}) {
        if (button) {
            f(button);
        }
    }
}

void CCBScenePartsCaption::setEnabled(bool enabled)
{
    forEachSwitchedButton([enabled](CCControlButton* button) { button->setEnabled(enabled); });
}

void CCBScenePartsCaption::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    forEachSwitchedButton([enabled](CCControlButton* button) { button->setTouchEnabled(enabled); });
}

void CCBScenePartsCaption::sceneIn()
{
    runTimeline("SceneIn");
}

void CCBScenePartsCaption::sceneIdle()
{
    runTimeline("SceneIdle");
}

void CCBScenePartsCaption::sceneOut()
{
    runTimeline("SceneOut");
}
