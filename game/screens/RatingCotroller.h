// The store rating: whether the player rated, and the way to the app's store page.
#pragma once

#include <string>

class RatingCotroller {
public:
    RatingCotroller() = delete;

    static constexpr const char* RATE_KEY = "rate";

    // The preference "rate" is 1.
    static bool isRated();
    // Opens the app's page in the store.
    static void RedirectRate();
    // Opens the store page; marks the player as having rated.
    static void Rate();

    // The store's app-details address of this app.
    static std::string StoreLink();
};
