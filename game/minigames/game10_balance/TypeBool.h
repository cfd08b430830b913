#pragma once

namespace Game10 {

enum class TypeBool { None = 0, True = 1, False = 2 };

}  // namespace Game10
