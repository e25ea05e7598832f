#pragma once
// The message window of map events and the navigator: its messages one at a time, one page a
// touch; after the last one it reports done and its owner removes it.

#include <string>
#include <vector>

#include "engine/core/CCLayer.h"
#include "engine/core/CCScene.h"
#include "engine/sprites/CCSprite.h"
#include "engine/labels/CCLabelBMFont.h"

enum MESSAGE_STATUS { MESSAGE_STATUS_SHOWING = 0, MESSAGE_STATUS_FINISHED = 1 };

class PopupMessageLayer : public engine::CCLayer {
public:
    static constexpr int kLayerTag = 1;       // the layer in its scene
    static constexpr int kTapMarkerTag = 10;  // the tap marker in the window

    // The look of the next layer made: 0 the plain window, 1 the navigator with its name plate.
    static int POPUPMESSAGELAYER_STORYTELLER;

    CREATE_FUNC(PopupMessageLayer);
    ~PopupMessageLayer() override;
    // One message, the window placed for the screen's design height.
    static engine::CCScene* scene(const char* text, int storyteller);
    // One message in the plain window at the point.
    static engine::CCScene* scene(const char* text, const engine::CCPoint& point);
    // The plain window without messages.
    static engine::CCScene* scene();

    void addMessage(const char* text);
    void setMessages(const std::vector<std::string>& list) { m_messages = list; }
    const std::vector<std::string>& getMessages() const { return m_messages; }
    // Where the window is; a zero rectangle before it exists.
    engine::CCRect getWinRect();
    void soundEffectStart() {}

    virtual int getStatus() { return m_status; }
    virtual void setStatus(int status) { m_status = status; }
    virtual engine::CCPoint getPoint() { return m_point; }
    virtual void setPoint(engine::CCPoint point) { m_point = point; }
    virtual std::string getSoundFileName() { return m_soundFileName; }
    virtual void setSoundFileName(std::string name) { m_soundFileName = name; }
    virtual std::string getSoundFileExtension() { return m_soundFileExtension; }
    virtual void setSoundFileExtension(std::string extension) { m_soundFileExtension = extension; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    engine::CCSprite* getWindow() const { return m_window; }
    engine::CCLabelBMFont* getMessageLabel() const { return m_label; }
    unsigned int getCurrentIndex() const { return m_index; }

private:
    static engine::CCScene* sceneWith(PopupMessageLayer* layer);
    static const char* windowFile(int storyteller);
    void finish();

    int m_storyteller = 0;
    std::vector<std::string> m_messages;
    unsigned int m_index = 0;
    int m_status = MESSAGE_STATUS_SHOWING;
    engine::CCPoint m_point;
    engine::CCSprite* m_window = nullptr;
    engine::CCLabelBMFont* m_label = nullptr;
    std::string m_soundFileName;
    std::string m_soundFileExtension;
};
