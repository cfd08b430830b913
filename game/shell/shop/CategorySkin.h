#pragma once

// The shop's tabs.
enum class CategorySkin : int { Normal = 0, Epic = 1 };
