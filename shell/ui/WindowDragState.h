#pragma once

namespace shell {

// The one process-wide flag that keeps drags of floating windows apart: set while any window is being dragged
// by its handle, whichever kind of handle that is. Main thread only.
struct WindowDragState {
    static inline bool isDragging = false;
};

} // namespace shell
