#include "engine/ccb/SceneFileWriter.h"

#include <cstdio>

namespace engine {

SceneFileWriter::SceneFileWriter(const std::string& rootClass) { m_doc.root.className = rootClass; }

int SceneFileWriter::addSequence(const std::string& name, float duration)
{
    SceneSequence seq;
    seq.name = name;
    seq.duration = duration;
    seq.id = static_cast<int>(m_doc.sequences.size());
    m_doc.sequences.push_back(seq);
    return seq.id;
}

SceneSequence* SceneFileWriter::find(const std::string& name)
{
    for (SceneSequence& seq : m_doc.sequences) {
        if (seq.name == name) {
            return &seq;
        }
    }
    return nullptr;
}

int SceneFileWriter::sequenceId(const std::string& name) const
{
    const SceneSequence* seq = m_doc.sequenceNamed(name);
    return seq ? seq->id : -1;
}

SceneFileWriter& SceneFileWriter::chain(const std::string& from, const std::string& to)
{
    if (SceneSequence* seq = find(from)) {
        seq->chainedId = sequenceId(to);
    }
    return *this;
}

SceneFileWriter& SceneFileWriter::callback(const std::string& sequence, float time, const std::string& name, int target)
{
    if (SceneSequence* seq = find(sequence)) {
        seq->callbacks.push_back({time, name, target});
    }
    return *this;
}

SceneFileWriter& SceneFileWriter::sound(const std::string& sequence, float time, const std::string& file)
{
    if (SceneSequence* seq = find(sequence)) {
        SceneSoundKeyframe s;
        s.time = time;
        s.file = file;
        seq->sounds.push_back(s);
    }
    return *this;
}

SceneFileWriter& SceneFileWriter::autoplay(const std::string& sequence)
{
    m_doc.autoplaySequenceId = sequenceId(sequence);
    return *this;
}

bool SceneFileWriter::writeTo(const std::string& path) const
{
    const std::vector<unsigned char> data = bytes();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

} // namespace engine
