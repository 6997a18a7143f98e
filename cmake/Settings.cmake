# The settings of the build. Change one with, for example,
#   cmake --preset release -DORCHARD_STORE_HOST=store.example.org
# They reach the code through src/app/build_settings.h.in.

set(ORCHARD_STORE_HOST "store.example" CACHE STRING "The host of the store's web page for the game")
set(ORCHARD_PRIVACY_HOST "brimworks.example" CACHE STRING "The host of the privacy page")

# The endpoints' hosts, each with its scheme, such as https://scores.example.org. Where one is empty, a stand-in
# inside the game answers.
set(ORCHARD_LEADERBOARD_HOST "" CACHE STRING "The host of the leaderboard service")
set(ORCHARD_AD_SETTINGS_HOST "" CACHE STRING "The host of the ad-settings endpoint")
set(ORCHARD_COUNTRY_CODE_HOST "" CACHE STRING "The host of the country-code endpoint")

# Anybody can read the default private code here, so orchard-services accepts it on loopback only.
set(ORCHARD_DEFAULT_PRIVATE_CODE "orchard-private")
set(ORCHARD_LEADERBOARD_PRIVATE_CODE ${ORCHARD_DEFAULT_PRIVATE_CODE} CACHE STRING "The code for changing the leaderboard")
set(ORCHARD_LEADERBOARD_PUBLIC_CODE "orchard-public" CACHE STRING "The code for reading the leaderboard")

# The advert networks' ids. These are made up, and the stand-in networks take any.
set(ORCHARD_FIRST_NETWORK_APP_ID "standin-1000000000000001~1000000001" CACHE STRING "The first network's application id")
set(ORCHARD_FIRST_NETWORK_BANNER_ID "standin-1000000000000001/2000000001" CACHE STRING "Its banner unit id")
set(ORCHARD_FIRST_NETWORK_INTERSTITIAL_ID "standin-1000000000000001/2000000002" CACHE STRING "Its interstitial unit id")
set(ORCHARD_MEDIATION_KEY "0123456789abcdef0123456789abcdef0123456789abcdef" CACHE STRING "The mediation network's key")
set(ORCHARD_VIDEO_NETWORK_APP_ID "0123456789abcdef01234567" CACHE STRING "The video network's application id")
