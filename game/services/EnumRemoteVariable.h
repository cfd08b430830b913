#pragma once

#include <array>
#include <optional>
#include <string_view>

// The remote keys; a member's name is the key's text on the service and in the save store.
enum class EnumRemoteVariable {
    open_ad_on_off = 0,
    inter_ad_on_off_user_organic = 1,
    inter_ad_on_off_user_paid = 2,
    mrec_ad_on_off = 3,
    banner_ad_on_off = 4,
    native_ad_on_off = 5,
    offline_play_on_off = 6,
    inter_ad_capping_time_user_organic = 7,
    inter_ad_capping_time_user_paid = 8,
    open_ad_capping_time = 9,
    time_pause_to_show_AOA = 10,
    time_refresh_banner = 11,
    OPEN_AD_UNIT_ID = 12,
    OPEN_AD_UNIT_ID_IOS = 13,
    NATIVE_AD_UNIT_ID = 14,
    NATIVE_AD_UNIT_ID_IOS = 15,
    MAX_MREC_AD_UNIT_ID = 16,
    MREC_AD_UNIT_ID_IOS = 17,
    time_auto_close_collap_banner = 18,
    INTER_IMAGE_AD_UNIT_ID = 19,
    BANNER_AD_UNIT_ID_COLLAPSIBLE = 20,
    collapsible_ad_on_off = 21,
    inter_image_ad_on_off = 22,
    time_refresh_native_ads = 23,
    open_ad_ingame_on_off = 24,
    banner_native_on_off = 25,
    banner_native_refresh_time = 26,
    banner_native_size_json = 27,
    banner_native_time_capping_json = 28,
    time_auto_close_normal_banner = 29,
    MEDIA_SOURCE_NON_ORGANIC = 30,
    BANNER_NATIVE_AD_UNIT_ID = 31,
    level_show_rate = 32,
    IsPassLevelWhenLose = 33,
    list_level_index = 34,
    IsUseNewBoss = 35,
    mrec_banner_on_off_user_organic = 36,
    mrec_banner_on_off_user_paid = 37,
    time_refresh_mrec_banner = 38,
    time_auto_close_mrec_banner = 39,
    force_update_game_info = 40,
    rating_filter_on_off = 41,
    native_inter_frequency_capping = 42,
};

inline constexpr int kRemoteVariableCount = 43;

// The key's text ("open_ad_on_off").
std::string_view ToString(EnumRemoteVariable key);
std::optional<EnumRemoteVariable> RemoteVariableFromName(std::string_view name);
// Keys that hold an ad unit identifier, which is never written in clear.
bool IsAdUnitKey(std::string_view name);
