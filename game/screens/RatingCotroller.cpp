#include "game/screens/RatingCotroller.h"

#include "engine/prefs/PlayerPrefs.h"

bool RatingCotroller::isRated() { return engine::PlayerPrefs::GetInt(RATE_KEY, 0) == 1; }

void RatingCotroller::RedirectRate() {}

void RatingCotroller::Rate() {
    RedirectRate();
    if (!isRated()) engine::PlayerPrefs::SetInt(RATE_KEY, 1);
}
