// The game's settable values and hooks that outlive any one object, held by a few owners, each
// with one reset to a default-constructed struct:
//   FirebaseRemoteConfigMgr::values  remote-config values
//   AdsLimiter::values               ad rules and timers
//   AdsManager::values, RemoveAdChecker::values, SessionFlag::values
//                                    ad hooks, the ad network's maker and the app-open flag
//   PlatformServices::values         platform and service hooks and answers
//   MusicHooks::values               the music's reader of the remote decor setting
//   CustomButton::values, SoundList::values
//                                    the button and sound hooks of the match pass library
//   PlayState::values                per-run gameplay state
//   BackgroundMusicManager::values   the music switches' event
//   StateAdbreak, StateBoosterSelection, StateClear, StateEventOffer, StateNotEnoughLevel,
//   StateOpenChest, StatePiggyBank, StateSpecialOffer ::values
//                                    what one screen leaves for the next one it opens (the
//                                    ad break's completion action among them)
// A game scene starts by resetting only what belongs to it (from the match pass hooks on). The
// others are loaded or installed before the scene is built (the remote values in the loading
// scene, the ad network and platform hooks by the app or a test) and are kept for the run; the
// level controller sets its own ad rules and hooks over them when it wakes.
//
// Each owner declares `static Values values;` and defines it inline after its class, where the
// struct's default member initialisers can be used.
#pragma once

class SettableValues {
public:
    SettableValues() = delete;

    // What a game scene gathers or installs while it runs; the first step of building one.
    static void ResetForGameScene();
    // Every owner back to its defaults: a fresh run, and tests.
    static void ResetAll();
};
