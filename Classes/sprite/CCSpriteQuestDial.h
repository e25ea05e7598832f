#pragma once
// The dial sprite of a quest-menu row: a tap (a touch that ends on it without leaving it or
// holding for a long touch) and a long touch are told to its delegate (not retained), with
// the dial as sender. While m_bTouchAccept is false a touch that begins on it is not taken.

#include "sprite/CCSpriteButtonBase.h"
#include "sprite/SpriteQuestDialDelegate.h"

class CCSpriteQuestDial : public CCSpriteButtonBase {
public:
    CCSpriteQuestDial() = default;
    ~CCSpriteQuestDial() override = default;
    CREATE_FUNC(CCSpriteQuestDial);

    void setDelegate(SpriteQuestDialDelegate* delegate) { m_dialDelegate = delegate; }
    SpriteQuestDialDelegate* getDelegate() const { return m_dialDelegate; }

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override
    {
        return m_bTouchAccept && CCSpriteButtonBase::ccTouchBegan(touch, event);
    }

    bool m_bTouchAccept = true;

protected:
    void reportEnded(engine::CCTouch*) override
    {
        if (m_dialDelegate && !touchLeft() && !longTouched()) {
            m_dialDelegate->eventDialTouch(this);
        }
    }
    void reportLongTouch() override
    {
        if (m_dialDelegate) {
            m_dialDelegate->eventDialLongTouch(this);
        }
    }

private:
    SpriteQuestDialDelegate* m_dialDelegate = nullptr;
};

CCB_DECLARE_LOADER(CCSpriteQuestDialLoader, CCSpriteQuestDial, engine::CCSpriteLoader);
