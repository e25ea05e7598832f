#pragma once
// A bitmap-font number that counts up or down to a target over time, in steps of 0.01 s,
// and tells its delegate when a count ends. Shown plain or with thousands separators.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLabelBMFontLoader.h"
#include "engine/labels/CCLabelBMFont.h"

class CCBCountNumObj;

class CCBCountNumObjDelegate {
public:
    virtual ~CCBCountNumObjDelegate() = default;
    virtual void CCBCountUpNumObjCountUpEnd(CCBCountNumObj* counter) { (void)counter; }
};

class CCBCountNumObj : public engine::CCLabelBMFont {
public:
    enum FormatType { kFormatPlain = 0, kFormatComma = 1 };
    static constexpr float kStepSeconds = 0.01f;

    CCBCountNumObj() = default;
    ~CCBCountNumObj() override = default;
    CREATE_FUNC(CCBCountNumObj);

    // Shows n at once; a running count stops without a notice.
    void setActionNumber(long long n);
    // Counts the shown number by the amount over the time. An amount of 0 (or no time) ends
    // at once, and every end is told to the delegate.
    void setActionAddNumber(long long amount, float seconds);
    // Shows 0 and forgets the count.
    void clear();

    void setDelegate(CCBCountNumObjDelegate* delegate) { m_delegate = delegate; }
    CCBCountNumObjDelegate* getDelegate() const { return m_delegate; }
    // The cue played when a count starts, while the switch is on.
    void setCountSe(const std::string& cue) { m_countSe = cue; }
    void setCountSeFl(bool on) { m_countSeOn = on; }
    void setFormatType(int type);
    int getFormatType() const { return m_formatType; }

    long long getNumber() const { return m_number; }
    long long getTargetNumber() const { return m_target; }
    bool isCounting() const { return m_counting; }

    // The number as the format type writes it.
    static std::string formatNumber(long long n, int formatType);

private:
    void show(long long n);
    void step(float dt);
    void finish();

    CCBCountNumObjDelegate* m_delegate = nullptr;
    long long m_number = 0;
    long long m_start = 0;
    long long m_target = 0;
    int m_steps = 0;  // of the running count
    float m_elapsed = 0.f;
    bool m_counting = false;
    std::string m_countSe;
    bool m_countSeOn = true;
    int m_formatType = kFormatPlain;
};

CCB_DECLARE_LOADER(CCBCountNumObjLoader, CCBCountNumObj, engine::CCLabelBMFontLoader);
