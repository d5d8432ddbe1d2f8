#pragma once
#include <utility>

#include "ui/Layer.h"

// Runs an event's handler, when it has one, through a copy of it. A handler may replace itself
// while it runs (a Start button whose click turns it into Stop): the assignment destroys the
// handler held by the event, and the code still running is then the copy's. Copying a handler
// that captures only `this`, as the forms' handlers do, allocates nothing.
template <typename Handler, typename... Args>
void RaiseEvent(const Handler& handler, Args&&... args) {
    if (!handler) return;
    Handler running = handler;
    running(std::forward<Args>(args)...);
}
