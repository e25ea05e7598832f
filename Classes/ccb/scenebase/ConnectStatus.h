#pragma once
// A scene's request guard: whether a request is in flight, whether the last one failed, and
// its result code. Scenes send nothing while the flag is up and clear it in their completion.

#include "engine/base/CCObject.h"

class ConnectStatus : public engine::CCObject {
public:
    ConnectStatus() = default;
    ~ConnectStatus() override = default;
    // Autoreleased, every field cleared.
    static ConnectStatus* create();

    virtual bool getFlag() const { return m_flag; }
    virtual void setFlag(bool flag) { m_flag = flag; }
    virtual bool getError() const { return m_error; }
    virtual void setError(bool error) { m_error = error; }
    virtual int getResultCode() const { return m_resultCode; }
    virtual void setResultCode(int code) { m_resultCode = code; }

    // The battle scene writes these directly.
    bool m_flag = false;
    bool m_error = false;
    int m_resultCode = 0;
};
