#pragma once

// What the shop's one button does for the selected skin.
enum class TypeBuyEquip : int { Buy = 0, Equip = 1, Equipped = 2 };
