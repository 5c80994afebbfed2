#pragma once
// The `type` member of every stand-in reply, by the async kind it arrives as.
namespace lf::reply {

// AsyncKind::Service
inline constexpr const char* kPushToken = "push_token";            // {success, value}
inline constexpr const char* kConfigDefaults = "config_defaults";  // {success}
inline constexpr const char* kConfigFetch = "config_fetch";        // {success}
// AsyncKind::Social
inline constexpr const char* kPushNewToken = "push_new_token";  // {value}
inline constexpr const char* kGamesAvailable = "games_available";
inline constexpr const char* kGamesAuthenticated = "games_is_authenticated";
inline constexpr const char* kGamesSignIn = "games_sign_in";
inline constexpr const char* kGamesPlayer = "games_player";
inline constexpr const char* kGamesSavedList = "games_saved_list";
inline constexpr const char* kGamesSavedOpen = "games_saved_open";
inline constexpr const char* kGamesSavedCommit = "games_saved_commit";
inline constexpr const char* kGamesPicturePath = "games_picture_path";
// AsyncKind::Push: {type, status "0" or "1", ...the message's members as texts}
inline constexpr const char* kPushRemote = "remote";
inline constexpr const char* kPushLocal = "local";
// AsyncKind::Ads
inline constexpr const char* kAdsInitialized = "ads_initialized";
inline constexpr const char* kAdsLoaded = "ads_loaded";
inline constexpr const char* kAdsLoadFailed = "ads_load_failed";
inline constexpr const char* kAdsShowFailed = "ads_show_failed";
inline constexpr const char* kAdsFullyShown = "ads_fully_shown";
inline constexpr const char* kAdsReward = "ads_reward";
inline constexpr const char* kAdsDismissed = "ads_dismissed";
inline constexpr const char* kAdsPaid = "ads_paid";
// AsyncKind::Review: {success}
inline constexpr const char* kReview = "review";

}  // namespace lf::reply
