#pragma once

// The highlight of one menu entry.
enum class ButtonState { selected, hovered, none };
