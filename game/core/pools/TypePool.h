#pragma once

// Pool keys are plain numbers; the enumeration names none.
enum class TypePool : int {};
