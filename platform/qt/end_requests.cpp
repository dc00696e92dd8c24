// The session's requests to end: a signal handler that only writes to a pipe, and the event loop
// reading that pipe.
#include "platform/qt/end_requests.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The write end of the pipe the signal handler writes to; a handler may do little else.
volatile std::sig_atomic_t SignalPipe = -1;

extern "C" void NoteEndRequest(int) {
    const int saved = errno;
    const char byte = 1;
    if (SignalPipe >= 0) {
        [[maybe_unused]] const auto written = ::write(SignalPipe, &byte, 1);
    }
    errno = saved;
}

constexpr std::array<int, 3> EndSignals = {SIGTERM, SIGINT, SIGHUP};

} // namespace

class EndRequests::Impl {
public:
    int Pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> Notifier;
    std::array<struct sigaction, EndSignals.size()> Previous{};
};

EndRequests::EndRequests(std::function<void()> endRequested) : Self(new Impl) {
    if (::pipe2(Self->Pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // the signals keep their default: the process ends at once
    }
    Self->Notifier = std::make_unique<QSocketNotifier>(Self->Pipe[0], QSocketNotifier::Read);
    QObject::connect(Self->Notifier.get(), &QSocketNotifier::activated,
                     [pipe = Self->Pipe[0], endRequested = std::move(endRequested)] {
                         char bytes[16];
                         while (::read(pipe, bytes, sizeof bytes) > 0) {
                         }
                         endRequested();
                     });
    SignalPipe = Self->Pipe[1];
    struct sigaction action {};
    action.sa_handler = NoteEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < EndSignals.size(); ++i) {
        sigaction(EndSignals[i], &action, &Self->Previous[i]);
    }
}

EndRequests::~EndRequests() {
    if (Self->Notifier != nullptr) {
        for (std::size_t i = 0; i < EndSignals.size(); ++i) {
            sigaction(EndSignals[i], &Self->Previous[i], nullptr);
        }
        SignalPipe = -1;
        Self->Notifier.reset();
        ::close(Self->Pipe[0]);
        ::close(Self->Pipe[1]);
    }
    delete Self;
}

} // namespace platform
