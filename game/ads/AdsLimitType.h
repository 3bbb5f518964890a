/*
 * Selects the interstitial rule: ad-break timer, interval timer or lowest level.
 */
#pragma once

namespace VUzizuzezo::Ads {

enum class AdsLimitType { AdBreak = 0, Normal = 1, Level = 2 };

}  // namespace VUzizuzezo::Ads
