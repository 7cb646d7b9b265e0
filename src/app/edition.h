// The edition of this installation: junior high or high school. It picks
// pictures, captions and version texts across the frame.
#pragma once

#include <string>

namespace kvr::app {

enum class Edition { kHighSchool, kJuniorHigh };

Edition CurrentEdition();
void SetCurrentEdition(Edition edition);
inline bool IsJuniorHighEdition() {
    return CurrentEdition() == Edition::kJuniorHigh;
}

// The caption of numbered messages: "Kavelo中学校" or "Kavelo高等学校".
std::string EditionMessageCaption();

}  // namespace kvr::app
