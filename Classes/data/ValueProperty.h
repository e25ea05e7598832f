#pragma once
// A property of the value classes: a member with its initial value and a virtual getter and
// setter named get and set followed by the property's name.

#define KV_VALUE_PROPERTY(type, name, initial)               \
protected:                                                   \
    type m_##name = initial;                                 \
                                                             \
public:                                                      \
    virtual type get##name() const { return m_##name; }      \
    virtual void set##name(type value) { m_##name = value; }
