/*
 * Builds the table of remote keys that the game starts from, each entry with a name, a type and a
 * default. Small helpers make one entry per declared type and take the name from the enum, so the
 * table and the enum cannot drift apart in spelling. Ad unit entries go through a lookup in the
 * settings, which must therefore be loaded before Default is called.
 */
#include "game/services/RemoteVariableInfoSO.h"

#include <string>

#include "game/services/EnumRemoteVariable.h"
#include "game/services/ServiceSettings.h"

namespace {

using K = EnumRemoteVariable;
using T = RemoteVariableInfo::EnumVariable;

// The three helpers set the current value along with the default, so an entry read before any load
// or fetch already gives its default. They also set TypeVariable to match the field they fill; a
// mismatch would make readers see the other type's untouched field.
RemoteVariableInfo Bool(K key, bool def) {
    RemoteVariableInfo info;
    info.Name = std::string(ToString(key));
    info.TypeVariable = T::BooleanValue;
    info.DefaultValueBoolean = info.ValueBoolean = def;
    return info;
}

RemoteVariableInfo Long(K key, std::int64_t def) {
    RemoteVariableInfo info;
    info.Name = std::string(ToString(key));
    info.TypeVariable = T::LongValue;
    info.DefaultValueLong = info.ValueLong = def;
    return info;
}

// The text is taken by value and moved into the current value, which is then copied to the
// default.
RemoteVariableInfo Text(K key, std::string def) {
    RemoteVariableInfo info;
    info.Name = std::string(ToString(key));
    info.TypeVariable = T::StringValue;
    info.DefaultValueString = info.ValueString = std::move(def);
    return info;
}

}  // namespace

RemoteVariableInfoSO RemoteVariableInfoSO::Default(const ServiceSettings& settings) {
    // An ad unit absent from the settings still gets its entry, with an empty default, so the key
    // stays known and a fetched value can fill it.
    auto unit = [&settings](K key) {
        // The map is keyed by std::string with the default ordering, so the name is made a
        // std::string before the search.
        const auto it = settings.remoteUnitDefaults.find(std::string(ToString(key)));
        return Text(key, it == settings.remoteUnitDefaults.end() ? std::string() : it->second);
    };
    RemoteVariableInfoSO so;
    // Structured values are kept as JSON text, with "{}" or "[]" as the default so that a reader
    // parsing them gets an empty object or array instead of a parse error.
    so._remoteVariableInfos = {
        Bool(K::open_ad_on_off, true),
        Bool(K::inter_ad_on_off_user_organic, true),
        Bool(K::inter_ad_on_off_user_paid, true),
        Bool(K::mrec_ad_on_off, true),
        Bool(K::banner_ad_on_off, true),
        Bool(K::native_ad_on_off, true),
        Bool(K::offline_play_on_off, false),
        Long(K::inter_ad_capping_time_user_organic, 30),
        Long(K::inter_ad_capping_time_user_paid, 20),
        Long(K::open_ad_capping_time, 30),
        Long(K::time_pause_to_show_AOA, 5),
        Long(K::time_refresh_banner, 15),
        unit(K::OPEN_AD_UNIT_ID),
        unit(K::OPEN_AD_UNIT_ID_IOS),
        unit(K::NATIVE_AD_UNIT_ID),
        unit(K::NATIVE_AD_UNIT_ID_IOS),
        unit(K::MAX_MREC_AD_UNIT_ID),
        unit(K::MREC_AD_UNIT_ID_IOS),
        Long(K::time_auto_close_collap_banner, 15),
        unit(K::INTER_IMAGE_AD_UNIT_ID),
        unit(K::BANNER_AD_UNIT_ID_COLLAPSIBLE),
        Bool(K::collapsible_ad_on_off, false),
        Bool(K::inter_image_ad_on_off, false),
        Long(K::time_refresh_native_ads, 30),
        Bool(K::open_ad_ingame_on_off, true),
        Bool(K::banner_native_on_off, true),
        Long(K::banner_native_refresh_time, 30),
        Text(K::banner_native_size_json, "{}"),
        Text(K::banner_native_time_capping_json, "{}"),
        Long(K::time_auto_close_normal_banner, 15),
        Text(K::MEDIA_SOURCE_NON_ORGANIC, "[]"),
        unit(K::BANNER_NATIVE_AD_UNIT_ID),
        Long(K::level_show_rate, 2),
        Bool(K::IsPassLevelWhenLose, false),
        Text(K::list_level_index, "[2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]"),
        Bool(K::IsUseNewBoss, false),
        Bool(K::mrec_banner_on_off_user_organic, true),
        Bool(K::mrec_banner_on_off_user_paid, true),
        Long(K::time_refresh_mrec_banner, 30),
        Long(K::time_auto_close_mrec_banner, 10),
        Text(K::force_update_game_info, "{}"),
        Bool(K::rating_filter_on_off, true),
        Long(K::native_inter_frequency_capping, 0),
    };
    return so;
}
