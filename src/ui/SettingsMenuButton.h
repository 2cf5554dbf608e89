#pragma once

// The pages of the settings window's menu, in menu order.
enum class SettingsMenuButton { general, icon, support, about, quit };
