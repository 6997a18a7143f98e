# The settings of the build. Change one with, for example,
#   cmake --preset release -DORCHARD_STORE_HOST=store.example.org
# They reach the code through src/app/build_settings.h.in.

set(ORCHARD_STORE_HOST "store.example" CACHE STRING "The host of the store's web page for the game")
set(ORCHARD_PRIVACY_HOST "brimworks.example" CACHE STRING "The host of the privacy page")
