/*
 * Opens the app's store page and remembers in a preference that the player was sent there to rate,
 * which isRated reads back.
 */
#include "game/screens/RatingCotroller.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/levels/Constant.h"
#include "game/screens/LinkOpener.h"

namespace {
constexpr std::string_view APP_ID_FIELD = "{0}";
}  // namespace

bool RatingCotroller::isRated() { return engine::PlayerPrefs::GetInt(RATE_KEY, 0) == 1; }

void RatingCotroller::RedirectRate() { LinkOpener::Open(StoreLink()); }

void RatingCotroller::Rate() {
    RedirectRate();
    if (!isRated()) engine::PlayerPrefs::SetInt(RATE_KEY, 1);
}

std::string RatingCotroller::StoreLink() {
    std::string link(Constant::RATE_LINK_WEB);
    const std::size_t field = link.find(APP_ID_FIELD);
    // A template without {0} is returned unchanged; otherwise its first {0} becomes the app id.
    if (field != std::string::npos) link.replace(field, APP_ID_FIELD.size(), Constant::APP_ID);
    return link;
}
