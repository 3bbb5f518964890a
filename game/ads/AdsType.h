/*
 * Numbers the ad kinds from zero so they can index arrays sized by NUM.
 */
#pragma once

namespace VUzizuzezo::Ads {

enum class AdsType { Banner = 0, Interstitial = 1, RewardedVideo = 2, NUM = 3 };

}  // namespace VUzizuzezo::Ads
