#pragma once
// Tutorial comparison pop-up: the candidate beside the monster it would replace, with up and
// down arrows on level, HP, MP, attack, defence and speed, and top, middle and bottom buttons
// reported to a listener. At the party lesson the bottom button is off and the guide cursor
// sits on the top button.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopStatusPart.h"

class MonsterParameter;

class CCBScenePartsTutorialPopCompStatusDelegate {
public:
    virtual ~CCBScenePartsTutorialPopCompStatusDelegate() = default;
    virtual void completedPopStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsTutorialPopCompStatus : public PopDelegatePart<CCBScenePartsTutorialPopCompStatusDelegate> {
public:
    // The compared rows, each with an up and a down arrow.
    enum Row { kRowLv = 0, kRowHp, kRowMp, kRowAtk, kRowDef, kRowSpd, kRows };

    CCBScenePartsTutorialPopCompStatus() = default;
    ~CCBScenePartsTutorialPopCompStatus() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialPopCompStatus)

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event);

    // The candidate beside the current monster (-1 for none).
    void setParameter(int candidateInventoryId, int currentInventoryId);
    void addNavigationCursol();

    // What tests read.
    engine::CCSprite* getArrow(Row row, bool up) const { return up ? m_up[row] : m_down[row]; }
    engine::CCLabelBMFont* getLabel(bool candidate, Row row) const;
    engine::CCLabelBMFont* getLevelMaxLabel(bool candidate) const { return (candidate ? m_dst : m_src).lvMax; }
    engine::CCControlButton* getButtonTop() const { return _ccbButtonTop; }
    engine::CCControlButton* getButtonBottom() const { return _ccbButtonBottom; }

protected:
    BoundMembers memberSlots() override;

private:
    struct Column {
        engine::CCNode* thumbnailPos = nullptr;
        engine::CCLabelBMFont* lv = nullptr;
        engine::CCLabelBMFont* lvMax = nullptr;
        engine::CCLabelBMFont* params[kRows] = {};  // kRowLv unused
    };
    void fillColumn(Column& column, MonsterParameter& monster, int iconTag);

    Column m_src;  // members, retained
    Column m_dst;
    engine::CCSprite* m_up[kRows] = {};
    engine::CCSprite* m_down[kRows] = {};
    engine::CCSprite* _ccbSpriteDstFrame = nullptr;
    engine::CCControlButton* _ccbButtonTop = nullptr;
    engine::CCControlButton* _ccbButtonBottom = nullptr;
    engine::CCLabelBMFont* _ccbLabelButtonTop = nullptr;
    engine::CCLabelBMFont* _ccbLabelButtonBottom = nullptr;
    engine::CCNode* _ccbTutorialArrowNode = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialPopCompStatusLoader, CCBScenePartsTutorialPopCompStatus, engine::CCNodeLoader);
