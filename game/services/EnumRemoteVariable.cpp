/*
 * Maps remote keys to their text and back through one table whose index is the enum value.
 * ToString indexes it, and RemoteVariableFromName searches it for an exact match.
 */
#include "game/services/EnumRemoteVariable.h"

namespace {

// Entry i must be the name of the member with value i: MEDIA_SOURCE_NON_ORGANIC is 30, so it
// stands at index 30. Too many names fail to compile, but too few leave empty views at the end
// without an error.
constexpr std::array<std::string_view, kRemoteVariableCount> kNames = {
    "open_ad_on_off",
    "inter_ad_on_off_user_organic",
    "inter_ad_on_off_user_paid",
    "mrec_ad_on_off",
    "banner_ad_on_off",
    "native_ad_on_off",
    "offline_play_on_off",
    "inter_ad_capping_time_user_organic",
    "inter_ad_capping_time_user_paid",
    "open_ad_capping_time",
    "time_pause_to_show_AOA",
    "time_refresh_banner",
    "OPEN_AD_UNIT_ID",
    "OPEN_AD_UNIT_ID_IOS",
    "NATIVE_AD_UNIT_ID",
    "NATIVE_AD_UNIT_ID_IOS",
    "MAX_MREC_AD_UNIT_ID",
    "MREC_AD_UNIT_ID_IOS",
    "time_auto_close_collap_banner",
    "INTER_IMAGE_AD_UNIT_ID",
    "BANNER_AD_UNIT_ID_COLLAPSIBLE",
    "collapsible_ad_on_off",
    "inter_image_ad_on_off",
    "time_refresh_native_ads",
    "open_ad_ingame_on_off",
    "banner_native_on_off",
    "banner_native_refresh_time",
    "banner_native_size_json",
    "banner_native_time_capping_json",
    "time_auto_close_normal_banner",
    "MEDIA_SOURCE_NON_ORGANIC",
    "BANNER_NATIVE_AD_UNIT_ID",
    "level_show_rate",
    "IsPassLevelWhenLose",
    "list_level_index",
    "IsUseNewBoss",
    "mrec_banner_on_off_user_organic",
    "mrec_banner_on_off_user_paid",
    "time_refresh_mrec_banner",
    "time_auto_close_mrec_banner",
    "force_update_game_info",
    "rating_filter_on_off",
    "native_inter_frequency_capping",
};

}  // namespace

std::string_view ToString(EnumRemoteVariable key) {
    // A negative value turns into a huge index, so it fails the range test too and gives an empty
    // view.
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : std::string_view();
}

std::optional<EnumRemoteVariable> RemoteVariableFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<EnumRemoteVariable>(i);
    return std::nullopt;
}

// A substring test, so OPEN_AD_UNIT_ID_IOS and BANNER_AD_UNIT_ID_COLLAPSIBLE both match.
// RemoteConfigControl registers the values of matching keys as secrets.
bool IsAdUnitKey(std::string_view name) { return name.find("AD_UNIT_ID") != std::string_view::npos; }
