/*
 * Checks that a UnixSignalNotifier turns SIGTERM and SIGINT into its Received signal on the Qt
 * event loop instead of letting them end the process. Only one notifier is active at a time, and
 * the earlier SIGTERM handler is back once the active one is destroyed. Every test first calls App
 * so that a single QCoreApplication exists for the whole process; events are then pumped by hand
 * through ReceiveFor.
 */
#include "saver/qt/UnixSignalNotifier.h"

#include <csignal>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace tavones {
namespace {

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    // argc and argv are static because QCoreApplication keeps referring to them for as long as it
    // lives; the one instance is shared by every test in the process.
    static QCoreApplication app(argc, argv);
    return app;
}

// Connects a collector and then pumps events for the given time, so every Received emission queued
// meanwhile is recorded in arrival order.
std::vector<int> ReceiveFor(UnixSignalNotifier& notifier, int milliseconds) {
    std::vector<int> received;
    // The lambda captures received by reference, which is valid only while this call is pumping
    // events.
    QObject::connect(&notifier, &UnixSignalNotifier::Received, [&](int n) { received.push_back(n); });
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return received;
}

TEST(UnixSignalNotifierTest, TermAndIntArriveOnTheEventLoopInsteadOfEndingTheProcess) {
    App();
    UnixSignalNotifier notifier;
    ASSERT_TRUE(notifier.Active());
    // Raised synchronously in this thread; the test passes only if the process survives and both
    // numbers arrive, in raise order, within 200 ms.
    std::raise(SIGTERM);
    std::raise(SIGINT);
    EXPECT_EQ(ReceiveFor(notifier, 200), (std::vector<int>{SIGTERM, SIGINT}));
}

TEST(UnixSignalNotifierTest, OnlyOneIsActiveAndTheOldHandlersComeBack) {
    App();
    // The SIGTERM handler in place before any notifier exists is kept for comparison.
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    {
        UnixSignalNotifier first;
        UnixSignalNotifier second;
        EXPECT_TRUE(first.Active());
        // The second notifier is inactive while the first one lives.
        EXPECT_FALSE(second.Active());
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    // After both are destroyed, the original handler is back, and a new notifier can become active
    // again.
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    UnixSignalNotifier again;
    EXPECT_TRUE(again.Active());
}

}  // namespace
}  // namespace tavones
