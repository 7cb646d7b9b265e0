/*
 * Keeps one edition value for the whole process, high school until set, and derives the message
 * caption from it.
 */
#include "app/edition.h"

namespace kvr::app {

namespace {
Edition g_edition = Edition::kHighSchool;
}

Edition CurrentEdition() {
    return g_edition;
}

void SetCurrentEdition(Edition edition) {
    g_edition = edition;
}

std::string EditionMessageCaption() {
    return IsJuniorHighEdition() ? "Kavelo中学校" : "Kavelo高等学校";
}

}  // namespace kvr::app
