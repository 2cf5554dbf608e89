#pragma once

// The pages of the settings window's menu, in menu order.
enum class SettingsMenuButton { general, battery, icon, support, about, quit };
