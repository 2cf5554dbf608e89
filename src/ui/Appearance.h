#pragma once

// The light or dark look in force, which picks each named colour's value.
enum class Appearance { light, dark };
