#include "engine/desktop/QuitKeeper.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

#include <fmt/format.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <exception>

namespace throng {

namespace {

/// Once the game has been asked to end, it has this long to go. Past it, it is stuck, in a call to a display that
/// will never answer, say, and the process ends itself, with the save made by then.
constexpr unsigned LongestEndSeconds = 10;
/// A loop that is not held by its display quits by itself within a frame of a signal; it is given this long first.
constexpr long LoopsOwnQuitNanoseconds = 300'000'000;
/// For the lines that the log held back, as the process ends without its usual end. A log that another thread holds
/// longer is stuck writing, and what it held is lost.
constexpr std::chrono::milliseconds LongestLogWait{200};
/// For the last words of an end that cannot wait, which may be stuck writing too.
constexpr unsigned LongestLastWordsSeconds = 2;

// Signal handlers and Xlib's handler of a lost connection reach the keeper through these. The semaphore is what a
// signal handler may wake a thread with.
std::atomic<QuitKeeper*> ActiveKeeper{nullptr};
std::atomic<int> ReceivedSignal{0};
std::atomic<bool> IsEnding{false};
/// The loop is over with its quit made and saved, not left by an error.
std::atomic<bool> IsEndingCleanly{false};
std::atomic<bool> IsBoundArmed{false};
std::atomic<bool> IsDisplayLost{false};
/// And that loss came to a close of the window.
std::atomic<bool> IsLossAClose{false};
std::atomic<bool> IsStopping{false};
std::atomic<int> EndingStatus{EXIT_FAILURE};
sem_t Wakeup;
sem_t BoundArming;
/// The loop's thread holds it with the engine, and lets go of both for its calls to the display; another thread takes
/// it for its own calls to the display. So whatever thread finds the display lost, the loop is not in the middle of a
/// frame meanwhile, and the keeper can take the engine and save.
std::mutex FrameTurn;
thread_local bool IsInAsideCall = false;

void ArmBound() {
    if (!IsBoundArmed.exchange(true))
        sem_post(&BoundArming);
}

void Say(std::string_view message) {
    (void)write(STDERR_FILENO, message.data(), message.size());
}

extern "C" void OnLastWordsTakingTooLong(int /*number*/) {
    _exit(EndingStatus.load());
}

/// Where the end is not the program's usual one, which would print what the log held back.
[[noreturn]] void EndNow(int status, std::string_view lastWords = {}) {
    EndingStatus = status;
    // Standard error may be a pipe that nobody reads, and a write to it wait for ever.
    struct sigaction action{};
    action.sa_handler = &OnLastWordsTakingTooLong;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    alarm(LongestLastWordsSeconds);
    (void)Log::PrintHeldBackWithin(LongestLogWait);
    Say(lastWords);
    _exit(status);
}

/// The bound has a thread of its own, which waits on nothing else, so that it ends a process whose every other thread
/// is stuck, on the display, on the engine or on the log. It is never stopped, and ends with the process.
[[noreturn]] void KeepTheBound() {
    while (sem_wait(&BoundArming) != 0 && errno == EINTR) {
    }
    timespec due{};
    clock_gettime(CLOCK_MONOTONIC, &due);
    due.tv_sec += LongestEndSeconds;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
    }
    const int signal = ReceivedSignal.load();
    EndNow(signal != 0 ? 128 + signal : EXIT_FAILURE,
           "error: the game did not end within 10 s of being asked to, and ends now\n");
}

/// The first signal asks for the quit, as a close does. A second one, or one that comes once the loop is over, ends
/// the process at once, whatever it is waiting for.
extern "C" void OnEndingSignal(int number) {
    if (IsEnding.load() || ReceivedSignal.exchange(number) != 0)
        _exit(128 + number);
    ArmBound();
    sem_post(&Wakeup);
}

void TakeEndingSignals() {
    static const bool isBoundKept = [] {
        sem_init(&Wakeup, 0, 0);
        sem_init(&BoundArming, 0, 0);
        std::thread(&KeepTheBound).detach();
        return true;
    }();
    (void)isBoundKept;
    struct sigaction action{};
    action.sa_handler = &OnEndingSignal;
    sigemptyset(&action.sa_mask);
    // A hang-up is the terminal that started the game going away, or the player logging out.
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &action, nullptr);
}

/// Until it is woken or the time has passed.
void AwaitWakeup(long nanoseconds) {
    timespec due{};
    clock_gettime(CLOCK_REALTIME, &due);
    due.tv_nsec += nanoseconds;
    due.tv_sec += due.tv_nsec / 1'000'000'000;
    due.tv_nsec %= 1'000'000'000;
    while (sem_timedwait(&Wakeup, &due) != 0 && errno == EINTR) {
    }
}

}  // namespace

QuitKeeper::QuitKeeper(Engine& engine) : _engine(engine) {
    TakeEndingSignals();
    FrameTurn.lock();
    _hold.lock();
    ActiveKeeper = this;
    _keeper = std::thread([this] { Keep(); });
}

QuitKeeper::~QuitKeeper() {
    IsEndingCleanly = std::uncaught_exceptions() == 0;
    IsEnding = true;
    // What is left is to let go of the engine, the window and the display, which must not take long either.
    ArmBound();
    ActiveKeeper = nullptr;
    IsStopping = true;
    sem_post(&Wakeup);
    _hold.unlock();
    FrameTurn.unlock();
    _keeper.join();
}

bool QuitKeeper::IsAsked() {
    return ReceivedSignal.load() != 0;
}

void QuitKeeper::EndForLostDisplay(std::string_view displayName, DisplayLoss loss) {
    // A display that goes while the window is let go of after a clean quit costs nothing: the save is made.
    if (IsEnding.load() && IsEndingCleanly.load())
        EndNow(EXIT_SUCCESS);
    QuitKeeper* keeper = ActiveKeeper.load();
    const bool isLoopThread = keeper && std::this_thread::get_id() == keeper->_loopThread;
    // The loop had made the quit that the player or a signal asked for, with its save, when the display went; or the
    // player closed the window, as far as the player can tell. Either ends as a close does, once it has saved.
    const bool isAClose = loss == DisplayLoss::WindowClosed || (isLoopThread && keeper->_engine.HasQuit());
    IsLossAClose = isAClose;
    static std::atomic<bool> isSaid{false};
    if (!isAClose && !isSaid.exchange(true))
        Say(fmt::format("error: the connection to the display {} is lost, and the game ends\n", displayName));
    ArmBound();
    const int status = isAClose ? EXIT_SUCCESS : EXIT_FAILURE;
    if (!keeper || IsEnding.load())
        EndNow(status);
    if (isLoopThread) {
        // The loop's own call found it, in the middle of a frame or while the engine was let go for the display.
        std::unique_lock hold(keeper->_hold, std::defer_lock);
        if (keeper->_isLoopWaiting)
            hold.lock();
        keeper->QuitWithSave();
        EndNow(status);
    }
    // Another thread, which holds the display's lock until the process ends. Its call to the display was an aside
    // one, so the loop's thread is not in the middle of a frame, where a call to the display would wait for ever on
    // that lock with the engine held: it waits on the display or for its turn, with the engine let go of, and the
    // keeper takes it. The threads of this program that talk to the display are the loop's and those that make a side
    // context current or let go of it; the driver's drawing threads and its cache's, and SDL's, do not.
    IsDisplayLost = true;
    sem_post(&Wakeup);
    for (;;)
        pause();
}

void QuitKeeper::Keep() {
    for (;;) {
        while (sem_wait(&Wakeup) != 0 && errno == EINTR) {
        }
        if (IsStopping.load())
            return;
        if (!IsDisplayLost.load())
            AwaitWakeup(LoopsOwnQuitNanoseconds);
        if (IsStopping.load())
            return;
        const std::lock_guard hold(_hold);
        QuitWithSave();
        if (IsDisplayLost.load())
            EndNow(IsLossAClose.load() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
}

void QuitKeeper::QuitWithSave() {
    if (!_engine.HasQuit())
        _engine.Quit();
}

QuitKeeper::DisplayWait::DisplayWait(QuitKeeper& keeper) : _keeper(keeper) {
    _keeper._isLoopWaiting = true;
    _keeper._hold.unlock();
    FrameTurn.unlock();
}

QuitKeeper::DisplayWait::~DisplayWait() {
    // The turn first: an aside call that found the display lost keeps it, and the keeper must still get the engine.
    FrameTurn.lock();
    _keeper._hold.lock();
    _keeper._isLoopWaiting = false;
}

QuitKeeper::AsideDisplayCall::AsideDisplayCall() {
    const QuitKeeper* keeper = ActiveKeeper.load();
    // The loop's thread has its turn whenever it is not waiting on the display.
    _isTurnTaken = !IsInAsideCall && !(keeper && std::this_thread::get_id() == keeper->_loopThread);
    if (_isTurnTaken) {
        FrameTurn.lock();
        IsInAsideCall = true;
    }
}

QuitKeeper::AsideDisplayCall::~AsideDisplayCall() {
    if (_isTurnTaken) {
        IsInAsideCall = false;
        FrameTurn.unlock();
    }
}

}  // namespace throng
