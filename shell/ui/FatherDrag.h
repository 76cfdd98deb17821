#pragma once

#include "shell/ui/DragHolder.h"

namespace shell {

// The holders of the floating windows' handles, one class per kind of window.
class FatherDrag : public InstanceDragHolder<FatherDrag> {};
class FatherDragFeast : public InstanceDragHolder<FatherDragFeast> {};
class FatherDragPoker : public InstanceDragHolder<FatherDragPoker> {};
class FatherDragZombie : public InstanceDragHolder<FatherDragZombie> {};

} // namespace shell
