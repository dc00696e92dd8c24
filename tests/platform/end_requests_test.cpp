// The session's signals to end, handled from the event loop.
#include "platform/qt/end_requests.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <csignal>

using platform::EndRequests;

// A signal that arrives while an EndRequests lives is handled from the event loop, and once it is
// gone the signal's former handling is back.
TEST(EndRequestsTest, SessionSignalsRunTheHandlerFromTheEventLoop) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        int calls = 0;
        {
            const EndRequests requests([&calls] { ++calls; });
            ASSERT_EQ(std::raise(signal), 0);
            EXPECT_EQ(calls, 0) << "signal " << signal << ": not inside the signal handler";
            const QDeadlineTimer deadline(5000);
            while (calls == 0 && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            }
            EXPECT_EQ(calls, 1) << "signal " << signal;
        }
        struct sigaction after {};
        sigaction(signal, nullptr, &after);
        EXPECT_EQ(after.sa_handler, before.sa_handler) << "signal " << signal;
    }
}
