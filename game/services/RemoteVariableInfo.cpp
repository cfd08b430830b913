/*
 * Moves one remote key's value between the save store, the fetched configuration and its readers,
 * with TypeVariable choosing the field to touch. LoadData fills the value from the store, SetValue
 * replaces it in memory only, and SaveData writes it out, so a fetched value outlasts the run only
 * if SaveData follows SetValue. Name must be set before a load or save, since the store key is
 * built from it.
 */
#include "game/services/RemoteVariableInfo.h"

#include "engine/core/Log.h"
#include "engine/data/SaveStore.h"
#include "platform/RemoteConfig.h"

// The default is handed to the store as the fallback: with Name "level_show_rate", a default of 2
// and nothing saved under "RemoteVariable_level_show_rate", ValueLong becomes 2.
void RemoteVariableInfo::LoadData() {
    auto& store = engine::SaveStore::Current();
    const std::string key = SaveKey();
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: ValueBoolean = store.GetBool(key, DefaultValueBoolean); break;
        case EnumVariable::DoubleValue: ValueDouble = store.GetDouble(key, DefaultValueDouble); break;
        case EnumVariable::LongValue: ValueLong = store.GetInt64(key, DefaultValueLong); break;
        case EnumVariable::StringValue: ValueString = store.GetText(key, DefaultValueString); break;
    }
}

void RemoteVariableInfo::SaveData() const {
    auto& store = engine::SaveStore::Current();
    const std::string key = SaveKey();
    bool ok = true;
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: ok = store.SetBool(key, ValueBoolean); break;
        case EnumVariable::DoubleValue: ok = store.SetDouble(key, ValueDouble); break;
        case EnumVariable::LongValue: ok = store.SetInt64(key, ValueLong); break;
        case EnumVariable::StringValue: ok = store.SetText(key, ValueString); break;
    }
    // A failed write is logged and not reported to the caller; the value in memory stays in use.
    if (!ok) engine::Log::Error("RemoteConfig: could not save ", key);
}

// A failed reading puts the default in place of the current value, not beside it: a long key
// holding 45 with a default of 30 ends at 30, and the result is false.
bool RemoteVariableInfo::SetValue(const platform::ConfigValue& value) {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: {
            const auto v = value.BooleanValue();
            ValueBoolean = v.value_or(DefaultValueBoolean);
            return v.has_value();
        }
        case EnumVariable::DoubleValue: {
            const auto v = value.DoubleValue();
            ValueDouble = v.value_or(DefaultValueDouble);
            return v.has_value();
        }
        case EnumVariable::LongValue: {
            const auto v = value.LongValue();
            ValueLong = v.value_or(DefaultValueLong);
            return v.has_value();
        }
        case EnumVariable::StringValue: ValueString = value.StringValue(); return true;
    }
    // Reached only when TypeVariable is none of the four enumerators; no field has been changed
    // then.
    return false;
}

RemoteValue RemoteVariableInfo::GetValue() const {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: return ValueBoolean;
        case EnumVariable::DoubleValue: return ValueDouble;
        case EnumVariable::LongValue: return ValueLong;
        case EnumVariable::StringValue: return ValueString;
    }
    return ValueBoolean;
}

RemoteValue RemoteVariableInfo::GetDefault() const {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue: return DefaultValueBoolean;
        case EnumVariable::DoubleValue: return DefaultValueDouble;
        case EnumVariable::LongValue: return DefaultValueLong;
        case EnumVariable::StringValue: return DefaultValueString;
    }
    return DefaultValueBoolean;
}

const char* RemoteVariableInfo::TypeName(EnumVariable type) {
    switch (type) {
        case EnumVariable::BooleanValue: return "bool";
        case EnumVariable::DoubleValue: return "double";
        case EnumVariable::LongValue: return "long";
        case EnumVariable::StringValue: return "text";
    }
    return "bool";
}
