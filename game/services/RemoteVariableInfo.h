#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {
class ConfigValue;
}

// A remote value, boxed by its key's declared type.
using RemoteValue = std::variant<bool, double, std::int64_t, std::string>;

// One remote key: its declared type, its built-in default and its current value. Only the default and
// the value of the declared type are ever read or written.
struct RemoteVariableInfo {
    enum class EnumVariable { BooleanValue = 0, DoubleValue = 1, LongValue = 2, StringValue = 3 };

    std::string Name;
    EnumVariable TypeVariable = EnumVariable::BooleanValue;
    bool DefaultValueBoolean = false;
    double DefaultValueDouble = 0;
    std::int64_t DefaultValueLong = 0;
    std::string DefaultValueString;
    bool ValueBoolean = false;
    double ValueDouble = 0;
    std::int64_t ValueLong = 0;
    std::string ValueString;

    std::string SaveKey() const { return "RemoteVariable_" + Name; }
    // The cached value from the save store, else the default.
    void LoadData();
    void SaveData() const;
    // Takes the declared type's reading of a value as the service holds it. When it does not read as
    // that type the default is taken instead and false is returned.
    bool SetValue(const platform::ConfigValue& value);
    RemoteValue GetValue() const;
    RemoteValue GetDefault() const;
    static const char* TypeName(EnumVariable type);
};
