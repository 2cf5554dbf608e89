#pragma once

// The sections of the dashboard's menu, in menu order.
enum class DashboardMenuButton { status, health, adapter, history, settings };
