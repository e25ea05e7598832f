#pragma once
// A card of a monster obtained on a quest ("interface/obj/CCBGetCardIconObj.ccbi"): placed by
// its index in rows of four, it shows the monster's icon picture in "_ccbCardIcon" once
// turned over ("CardOpen"), and a new monster's mark "_ccbNew". The delegate hears when the
// card has opened and when an opened new monster's card is tapped; "CardOut" is its exit.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/TimelineHandlerNode.h"
#include "engine/core/CCTouch.h"

class CCBGetCardIconObj;
class QuorvathAddCharacter;
namespace engine {
class CCSprite;
}

class CCBGetCardIconObjDelegate {
public:
    virtual ~CCBGetCardIconObjDelegate() = default;
    virtual void getNewCharacter(CCBGetCardIconObj* card) { (void)card; }
    virtual void compCharacterOpen(CCBGetCardIconObj* card) { (void)card; }
    virtual void compItemOpen(CCBGetCardIconObj* card) { (void)card; }
};

class CCBGetCardIconObj : public TimelineHandlerNode, public engine::CCTouchDelegate {
public:
    static const char* const kFile;
    static constexpr float kDefaultOutSeconds = 0.3f;

    CCBGetCardIconObj() = default;
    ~CCBGetCardIconObj() override;
    CCB_CREATE_WITHOUT_INIT(CCBGetCardIconObj)
    // A card read from its file; null when the file has none.
    static CCBGetCardIconObj* readObjFile();
    // The place of the card of that index (rows of four) in its parent.
    static engine::CCPoint placeOfIndex(int index);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void setDelegate(CCBGetCardIconObjDelegate* delegate) { m_delegate = delegate; }
    // Keeps the monster (retained) and adds the card to the parent at its index's place.
    void initWithCharacterData(QuorvathAddCharacter* character, engine::CCNode* parent, int index, int count,
                               bool isNew);
    void openAction();
    // Starts the exit and returns its length.
    float endOutAction();

    QuorvathAddCharacter* getCharacter() const { return m_character; }
    int getIndex() const { return m_index; }
    int getCount() const { return m_count; }
    bool isNew() const { return m_new; }
    bool isOpened() const { return m_opened; }
    engine::CCSprite* getCardIcon() const { return m_cardIcon; }
    engine::CCNode* getNewMark() const { return m_newMark; }

private:
    CCBGetCardIconObjDelegate* m_delegate = nullptr;
    QuorvathAddCharacter* m_character = nullptr;  // retained
    BoundMembers boundMembers();

    engine::CCSprite* m_cardIcon = nullptr;       // members, retained
    engine::CCNode* m_newMark = nullptr;
    int m_index = 0;
    int m_count = 0;
    bool m_new = false;
    bool m_opened = false;
};

CCB_DECLARE_LOADER(CCBGetCardIconObjLoader, CCBGetCardIconObj, engine::CCNodeLoader);
