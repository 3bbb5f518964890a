/*
 * Puts the shared configuration fields back to their starting values, with the texts that have no
 * default constant left empty.
 */
#include "game/services/FirebaseRemoteConfigMgr.h"

void FirebaseRemoteConfigMgr::ResetToDefaults() {
    enableCollection = DEFAULT_ENABLE_COLLECTION;
    coinToContinue = DEFAULT_COIN_TO_CONTINUE;
    continueWithTwoOption = DEFAULT_CONTINUE_WITH_TWO_OPTION;
    eventOffer.clear();
    minTimeMatchObject = DEFAULT_MIN_TIME_MATCH_OBJECT;
    repeatObject = std::string(DEFAULT_REPEAT_OBJECT);
    enableRepeatObject = DEFAULT_ENABLE_REPEAT_OBJECT;
    loopObjectInLevel = DEFAULT_LOOP_OBJECT_IN_LEVEL;
    customLevel.clear();
    optionLimitVideoContinue = DEFAULT_OPTION_LIMIT_VIDEO_CONTINUE;
    MatchPassData.clear();
    EnableDecor = DEFAULT_ENABLE_DECOR;
    isFinish = false;
    CustomLevelData.reset();
    // Cleared along with the parsed rules; left true, it would claim rules are loaded while the
    // pointer is null.
    CustomLevelDataLoaded = false;
}
