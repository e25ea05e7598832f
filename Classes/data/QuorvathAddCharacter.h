#pragma once
// One monster just obtained, as the quest settlement and the magic-map skip hand it to the
// result scenes.

#include <cstdint>
#include <string>

#include "data/ParameterPlus.h"
#include "engine/base/CCObject.h"

namespace engine {
class CCArray;
} // namespace engine

class QuorvathAddCharacter : public engine::CCObject {
public:
    QuorvathAddCharacter();
    ~QuorvathAddCharacter() override;
    // A new autoreleased object: empty serial id, empty skill id array.
    static QuorvathAddCharacter* create();

    virtual std::string getSerialId() const { return m_serialId; }
    virtual void setSerialId(const std::string& v) { m_serialId = v; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int v) { m_level = v; }
    // The skill ids as engine strings; the setter copies the array.
    virtual engine::CCArray* getSkill_ids() const { return m_skillIds; }
    virtual void setSkill_ids(engine::CCArray* ids);
    virtual int64_t getGetTime() const { return m_getTime; }
    virtual void setGetTime(int64_t v) { m_getTime = v; }
    virtual bool getGetNew() const { return m_getNew; }
    virtual void setGetNew(bool v) { m_getNew = v; }
    virtual int getInventryID() const { return m_inventryID; }
    virtual void setInventryID(int v) { m_inventryID = v; }
    virtual int getSkillLevel() const { return m_skillLevel; }
    virtual void setSkillLevel(int v) { m_skillLevel = v; }
    virtual int getSkillExp() const { return m_skillExp; }
    virtual void setSkillExp(int v) { m_skillExp = v; }
    virtual int getExp() const { return m_exp; }
    virtual void setExp(int v) { m_exp = v; }
    virtual ParameterPlus getPlusParam() const { return m_plusParam; }
    virtual void setPlusParam(ParameterPlus v) { m_plusParam = v; }

private:
    int m_inventryID = 0;
    std::string m_serialId;
    int m_level = 0;
    int m_exp = 0;
    int m_skillLevel = 0;
    int m_skillExp = 0;
    engine::CCArray* m_skillIds;
    int64_t m_getTime = 0;
    bool m_getNew = false;
    ParameterPlus m_plusParam;
};
