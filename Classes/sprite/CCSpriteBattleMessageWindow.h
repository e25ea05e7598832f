#pragma once
// The battle's message window: a queue of up to 20 messages shown one after the other, each
// for its hold time (run faster by the speed factor). With automatic advance off, a message
// whose hold is over waits for a tap (viewNextMessageWithTap), or, with the forced advance
// on, for the forced hold as well. Numbered messages take their text from the string table
// ("BATTLEMESSAGE_%02d"), the name in place of "%s" and a value in place of "%d".

#include <deque>
#include <string>

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"

namespace engine {
class CCLabelTTF;
}

class CCSpriteBattleMessageWindow : public engine::CCSprite {
public:
    static constexpr size_t kQueueSize = 20;
    static constexpr float kNumberedHold = 0.5f;

    CCSpriteBattleMessageWindow() = default;
    ~CCSpriteBattleMessageWindow() override = default;
    CREATE_FUNC(CCSpriteBattleMessageWindow);

    // The string-table key of a numbered message.
    static std::string messageKey(int number);

    void setMessage(const std::string& text, float seconds);
    // Shows the text at once, ahead of the queue.
    void setMessage(const std::string& text, bool immediate);
    void setMessage(int number, const std::string& name);
    void setMessage(int number, const std::string& name, int value, bool flag, float seconds);
    // The large banner (the round number in place of "%d").
    void setLargeMessage(int number, int round);
    void initQueue() { m_queue.clear(); }
    // Ends the hold so the next message shows at once, unless a tap is awaited.
    void viewNextMessage();
    // Ends the tap wait and the hold.
    void viewNextMessageWithTap();
    // True while messages are queued or one is showing.
    bool existMessage() const { return m_showing || !m_queue.empty(); }

    const std::string& getShownText() const { return m_text; }
    const std::string& getLargeText() const { return m_largeText; }
    size_t getQueuedCount() const { return m_queue.size(); }

    void onEnter() override;
    void onExit() override;

    // Written directly by the scenes.
    float m_fHoldTime = 0.f;       // what is left of the shown message's hold
    bool m_bTapWait = false;       // a tap is awaited
    float m_fSpeed = 1.f;          // 1, 3 or 5 by battle speed
    bool m_bAutoAdvance = true;
    bool m_bForceAuto = false;     // advance without a tap after m_fForceAutoHold
    float m_fForceAutoHold = 5.f;

private:
    struct Message {
        std::string text;
        float hold = 0.f;
    };
    void queue(const std::string& text, float hold);
    void showNext();
    void step(float dt);
    void display(const std::string& text);

    std::deque<Message> m_queue;
    std::string m_text;
    std::string m_largeText;
    bool m_showing = false;
    float m_waited = 0.f;  // time waited for a tap
    engine::CCLabelTTF* m_label = nullptr;  // child
};

CCB_DECLARE_LOADER(CCSpriteBattleMessageWindowLoader, CCSpriteBattleMessageWindow, engine::CCSpriteLoader);
