#pragma once

#include <mutex>
#include <string_view>
#include <thread>

namespace throng {

class Engine;

/// Sees that a game that is asked to end makes its quit, with the save, even while the loop's thread is held by a
/// display that has stopped answering or is gone, where nothing drawn can be shown any more but what the player earned
/// can still be kept. The loop's thread holds the engine but for the calls in which it may wait on the display; then a
/// thread of the keeper's may take the engine and quit it. Nothing that a quit does may wait on the display. Another
/// thread's call to the display is an AsideDisplayCall, which is made only while the loop's thread is let go of the
/// engine, so that the display found lost in it can still be saved from.
///
/// The first SIGINT, SIGTERM or SIGHUP asks for the quit and arms a bound of 10 s, past which the process ends itself
/// (with 128 + the signal) with the save made by then, and with the lines that the log held back; a second signal ends
/// it at once. A lost connection to the display ends the process with status 1 once the quit has saved, or with 0 when
/// the loop had already made the quit that was asked for. One keeper at a time, for the length of a loop.
class QuitKeeper {
public:
    /// Takes the signals, and gives the engine to the calling thread, which runs the loop.
    explicit QuitKeeper(Engine& engine);
    QuitKeeper(const QuitKeeper&) = delete;
    QuitKeeper& operator=(const QuitKeeper&) = delete;
    /// The engine must have quit. From here on a signal ends the process at once, and so does an end that takes more
    /// than 10 s.
    ~QuitKeeper();

    /// Whether a signal has asked the game to end.
    static bool IsAsked();
    /// How a connection to the display came to be lost.
    enum class DisplayLoss {
        Lost,          ///< The display went, or ended the connection.
        WindowClosed,  ///< The display destroyed the window, and the connection broke as the game drew on it.
    };
    /// For a connection to the display that is lost, on whichever thread found it: saves without the display, and
    /// ends the process, saying so unless it comes to a close. Before and after a loop it only ends the process, for
    /// there is nothing new to save.
    [[noreturn]] static void EndForLostDisplay(std::string_view displayName, DisplayLoss loss = DisplayLoss::Lost);

    /// For the length of a call that may wait on the display, the engine is not the loop's.
    class DisplayWait {
    public:
        explicit DisplayWait(QuitKeeper& keeper);
        DisplayWait(const DisplayWait&) = delete;
        DisplayWait& operator=(const DisplayWait&) = delete;
        ~DisplayWait();

    private:
        QuitKeeper& _keeper;
    };

    /// For the length of a call to the display on a thread other than the loop's: it waits for the loop's thread to
    /// be let go of the engine, at its next call to the display, and keeps it out of the frame meanwhile. Nothing to
    /// do on the loop's thread, and the same as a plain call before and after a loop.
    class AsideDisplayCall {
    public:
        AsideDisplayCall();
        AsideDisplayCall(const AsideDisplayCall&) = delete;
        AsideDisplayCall& operator=(const AsideDisplayCall&) = delete;
        ~AsideDisplayCall();

    private:
        bool _isTurnTaken;
    };

private:
    void Keep();
    /// With the engine held.
    void QuitWithSave();

    Engine& _engine;
    /// Whoever holds it may use the engine.
    std::mutex _hold;
    std::thread::id _loopThread = std::this_thread::get_id();
    bool _isLoopWaiting = false;  ///< On the display; only the loop's thread reads and writes it.

    std::thread _keeper;
};

}  // namespace throng
