#pragma once

// Delivers every event posted so far, and every event that those post in turn, until a pass of
// the event loop delivers none: after it, each queued call and each zero-time timer made until
// then has run. A test asserts that nothing more happened after this, never after a fixed wait,
// which a later deferral outlasts unseen. False when events kept coming (something loops).
[[nodiscard]] bool flushEvents();
