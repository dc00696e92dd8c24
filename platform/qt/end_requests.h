// The session's requests to end: SIGTERM, SIGINT and SIGHUP, handled from the event loop once Qt
// has started.
#pragma once

#include <functional>

namespace platform {

// While one exists, SIGTERM, SIGINT and SIGHUP (log-out, Ctrl+C, a closed terminal) run
// `endRequested` from the event loop instead of killing the process, so the program ends as if
// its window were closed.
class EndRequests {
public:
    explicit EndRequests(std::function<void()> endRequested);
    ~EndRequests();
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

private:
    class Impl;
    Impl* Self;
};

} // namespace platform
