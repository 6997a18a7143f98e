#include "ads/ads.h"

void Ads::ShowInterstitial() {}

void Ads::ShowVideo() {}
