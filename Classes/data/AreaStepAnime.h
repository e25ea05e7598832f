#pragma once
// The areas whose step animation has been shown.

#include <string>
#include <vector>

class AreaStepAnime {
public:
    static void clear();
    static bool isStepAnimeAreaId(const std::string& areaId);
    // Lists a new area and marks its save record ("stepAnime" 1).
    static void addFinishedStepAnime(const std::string& areaId);

    static std::vector<std::string> areaStepAnimeList;
};
