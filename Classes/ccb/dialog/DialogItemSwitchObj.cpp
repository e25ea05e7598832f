#include "ccb/dialog/DialogItemSwitchObj.h"

#include <algorithm>

#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/base/CCLog.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {
const float kBoxGap = 6.f;
const float kSwitchTitleFontSize = 12.f;
}

bool DialogItemSwitchObj::initSwitch(CCNode* dialog, const char* file, const std::string& title,
                                     const std::string& itemId, const std::string& groupId, float padding, bool on)
{
    m_groupId = groupId;
    m_padding = padding;
    m_box = dynamic_cast<DialogSwitchWidget*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
    if (m_box) {
        m_box->setListener(this);
        addChild(m_box);
    } else {
        Log::writef(LogLevel::Error, "dialog", "no box in %s", file);
    }
    m_label = CCLabelTTF::create(title.c_str(), "Helvetica", kSwitchTitleFontSize);
    m_label->setAnchorPoint(CCPoint(0.f, 0.5f));
    addChild(m_label);
    setCheck(on);
    formationUpdate();
    initWithNode(dialog, itemId);
    return true;
}

void DialogItemSwitchObj::setCheck(bool on)
{
    if (m_box) {
        m_box->setCheck(on);
    }
}

bool DialogItemSwitchObj::getCheck() const
{
    return m_box && m_box->getCheck();
}

void DialogItemSwitchObj::formationUpdate()
{
    CCSize size = getItemContentSize();
    setContentSize(size);
    float x = m_padding;
    if (m_box) {
        const CCSize& box = m_box->getContentSize();
        placeCentred(m_box, box, CCPoint(x + box.width / 2, 0.f));
        x += box.width + kBoxGap;
    }
    m_label->setPosition(CCPoint(x, 0.f));
}

CCSize DialogItemSwitchObj::getItemContentSize()
{
    CCSize box = m_box ? m_box->getContentSize() : CCSizeZero;
    CCSize text = m_label ? m_label->getContentSize() : CCSizeZero;
    return CCSize(m_padding + box.width + (box.width > 0.f ? kBoxGap : 0.f) + text.width,
                  std::max({box.height, text.height, m_rowHeight}));
}
