#pragma once

namespace tween {

// How a tween with several loops runs each one after the first: from the start again, or back the way the
// previous loop came.
enum class LoopType { Restart, Yoyo };

// How a rotation reaches its end angle: turning through every degree between (full turns beyond 360 included),
// or the short way round.
enum class RotateMode { Beyond360, Shortest };

// What the tweening library writes to the log: errors only, warnings as well, or also its information lines.
enum class LogBehaviour { ErrorsOnly, Default, Verbose };

} // namespace tween
