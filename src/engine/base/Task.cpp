/*
 * Completing a signal or task moves its waiters into the ready queue of the current TaskQueue, and
 * ResumeReady runs them later. The suspended list holds a waiting task's state strongly; the
 * waiter lists and the ready queue hold it weakly, so a task that has ended is passed over.
 * Waiting needs a TaskQueue and throws without one.
 */
#include "engine/base/Task.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace throng {

namespace {

TaskQueue* currentQueue = nullptr;

// A task whose owner was never set belongs to nobody and cannot lose it.
bool HasLostOwner(const std::shared_ptr<detail::TaskState>& task) {
    return task->Owner.IsSet() && !task->Owner.IsAlive();
}

}  // namespace

void detail::Completion::Complete() {
    IsComplete = true;
    if (currentQueue)
        currentQueue->_ready.insert(currentQueue->_ready.end(), Waiters.begin(), Waiters.end());
    Waiters.clear();
}

void detail::Completion::AddWaiter(std::shared_ptr<TaskState> waiter) {
    if (!currentQueue)
        throw std::logic_error("a task cannot wait without a TaskQueue");
    Waiters.push_back(waiter);
    currentQueue->_suspended.push_back(std::move(waiter));
}

detail::TaskState::~TaskState() {
    if (!Failure || IsFailureSeen)
        return;
    try {
        std::rethrow_exception(Failure);
    } catch (const std::exception& error) {
        Log::Error("A task failed: {}", error.what());
    }
}

TaskQueue::TaskQueue() {
    currentQueue = this;
}

TaskQueue::~TaskQueue() {
    Abandon();
    currentQueue = nullptr;
}

void TaskQueue::ResumeReady() {
    while (!_ready.empty()) {
        const std::shared_ptr<detail::TaskState> task = _ready.front().lock();
        _ready.pop_front();
        if (task && task->Frame && !HasLostOwner(task)) {
            // Taken out before it resumes, since the task may wait again at once and AddWaiter
            // would then list it anew.
            std::erase(_suspended, task);
            task->Frame.resume();
        }
    }
    // Searches from the start each time, since ending one task may end the owner of another.
    while (true) {
        const auto orphan = std::ranges::find_if(_suspended, HasLostOwner);
        if (orphan == _suspended.end())
            break;
        const std::coroutine_handle<> frame = (*orphan)->Frame;
        _suspended.erase(orphan);
        frame.destroy();
    }
}

void TaskQueue::Abandon() {
    // The member is emptied first, so destructors run by a dying frame do not change the list
    // being walked.
    for (const auto& task : std::exchange(_suspended, {}))
        task->Frame.destroy();
    _ready.clear();
}

}  // namespace throng
