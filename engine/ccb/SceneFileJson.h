#pragma once
// Scene documents as JSON: the one-line summary the scene-file-dump tool prints, and the
// small descriptions the sample resource pack is generated from.
//
// Summary: {"sequences":[{"name":S,"duration":F,"chained":N,"callbacks":[[time,name,target],...]},
// ...],"autoplay":N,"root":NODE}, NODE {"class":S,"assign":[type,name],"children":[NODE,...]}.
//
// Description: {"sequences":[{"name":S,"duration":F,"chained":S,"callbacks":[[time,name,target]],
// "sounds":[[time,file]]}],"autoplay":S,"root":NODE}, where a NODE is {"class":S,"assign":[type,
// name],"properties":[[name,type,field...]],"extra":[[name,type,field...]],"animations":
// [{"sequence":S,"property":S,"type":S,"keyframes":[[time,easing,option,field...]]}],
// "children":[NODE...]}. Every key but "class" may be left out; types are named as the
// SceneValue factories are, and fields follow the value's layout in the file.

#include <string>

#include "engine/ccb/SceneFile.h"

namespace engine {

std::string sceneFileSummaryJson(const SceneDocument& doc);
bool sceneDocumentFromJson(const std::string& text, SceneDocument& doc, std::string& error);

} // namespace engine
