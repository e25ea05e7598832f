#include "sprite/CCSpriteBattleMessageWindow.h"

#include <cstdio>

#include "common/CCLocalizedString.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {

const char* const kStepKey = "battleMessage";

// The text with its first "%s" replaced by the name and its first "%d" by the value.
std::string fill(std::string text, const std::string& name, int value)
{
    const size_t s = text.find("%s");
    if (s != std::string::npos) {
        text.replace(s, 2, name);
    }
    const size_t d = text.find("%d");
    if (d != std::string::npos) {
        text.replace(d, 2, std::to_string(value));
    }
    return text;
}

} // namespace

std::string CCSpriteBattleMessageWindow::messageKey(int number)
{
    char key[32];
    std::snprintf(key, sizeof key, "BATTLEMESSAGE_%02d", number);
    return key;
}

void CCSpriteBattleMessageWindow::onEnter()
{
    CCSprite::onEnter();
    schedule([this](float dt) { step(dt); }, kStepKey, 0.f);
}

void CCSpriteBattleMessageWindow::onExit()
{
    unschedule(kStepKey);
    CCSprite::onExit();
}

void CCSpriteBattleMessageWindow::display(const std::string& text)
{
    m_text = text;
    if (!m_label) {
        m_label = CCLabelTTF::create("", "Helvetica", 12.f);
        m_label->setPosition(CCPoint(getContentSize().width / 2.f, getContentSize().height / 2.f));
        addChild(m_label);
    }
    m_label->setString(text.c_str());
}

void CCSpriteBattleMessageWindow::queue(const std::string& text, float hold)
{
    if (m_queue.size() >= kQueueSize) {
        m_queue.pop_front();
    }
    m_queue.push_back(Message{text, hold});
    if (!m_showing) {
        showNext();
    }
}

void CCSpriteBattleMessageWindow::showNext()
{
    m_waited = 0.f;
    if (m_queue.empty()) {
        m_showing = false;
        m_fHoldTime = 0.f;
        return;
    }
    const Message next = m_queue.front();
    m_queue.pop_front();
    display(next.text);
    m_fHoldTime = next.hold;
    m_showing = true;
}

void CCSpriteBattleMessageWindow::setMessage(const std::string& text, float seconds) { queue(text, seconds); }

void CCSpriteBattleMessageWindow::setMessage(const std::string& text, bool)
{
    display(text);
    m_fHoldTime = 0.f;
    m_showing = true;
    m_waited = 0.f;
}

void CCSpriteBattleMessageWindow::setMessage(int number, const std::string& name)
{
    queue(fill(CCLocalizedString(messageKey(number).c_str(), ""), name, 0), kNumberedHold);
}

void CCSpriteBattleMessageWindow::setMessage(int number, const std::string& name, int value, bool, float seconds)
{
    queue(fill(CCLocalizedString(messageKey(number).c_str(), ""), name, value), seconds);
}

void CCSpriteBattleMessageWindow::setLargeMessage(int number, int round)
{
    m_largeText = fill(CCLocalizedString(messageKey(number).c_str(), ""), "", round);
}

void CCSpriteBattleMessageWindow::viewNextMessage()
{
    if (!m_bTapWait) {
        showNext();
    }
}

void CCSpriteBattleMessageWindow::viewNextMessageWithTap()
{
    m_bTapWait = false;
    showNext();
}

void CCSpriteBattleMessageWindow::step(float dt)
{
    if (!m_showing) {
        return;
    }
    if (m_fHoldTime > 0.f) {
        m_fHoldTime -= dt * m_fSpeed;
        if (m_fHoldTime > 0.f) {
            return;
        }
    }
    if (m_bAutoAdvance) {
        showNext();
        return;
    }
    m_bTapWait = true;
    m_waited += dt;
    if (m_bForceAuto && m_waited >= m_fForceAutoHold) {
        m_bTapWait = false;
        showNext();
    }
}
