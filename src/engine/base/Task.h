#pragma once

#include "engine/base/Tracked.h"

#include <concepts>
#include <coroutine>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace throng {

namespace detail {

struct TaskState;

/// Something that happens once and that tasks wait for.
struct Completion {
    bool IsComplete = false;
    std::vector<std::weak_ptr<TaskState>> Waiters;

    void Complete();
    void AddWaiter(std::shared_ptr<TaskState> waiter);
};

struct TaskState : Completion {
    std::coroutine_handle<> Frame;  ///< Null once the coroutine has ended.
    Identity Owner;
    std::exception_ptr Failure;
    bool IsFailureSeen = false;

    ~TaskState();
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

template <class T>
struct TaskReturn {
    std::shared_ptr<TaskResult<T>> State = std::make_shared<TaskResult<T>>();
    void return_value(T value) { State->Value = std::move(value); }
};

template <>
struct TaskReturn<void> {
    std::shared_ptr<TaskResult<void>> State = std::make_shared<TaskResult<void>>();
    void return_void() {}
};

}  // namespace detail

/// Holds the suspended tasks and resumes those whose wait is over. The engine has one.
class TaskQueue {
public:
    TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;
    ~TaskQueue();

    void ResumeReady();
    /// Ends every suspended task where it stands.
    void Abandon();

private:
    friend struct detail::Completion;

    std::vector<std::shared_ptr<detail::TaskState>> _suspended;
    std::deque<std::weak_ptr<detail::TaskState>> _ready;
};

/// A flag that is set once; copies share it. Awaiting a set signal does not suspend. The waiters of an unset one
/// resume from the task queue, never inside Set.
class Signal {
public:
    void Set() const { _state->Complete(); }
    bool IsSet() const { return _state->IsComplete; }

    bool await_ready() const { return IsSet(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _state->AddWaiter(waiter.promise().State);
    }
    void await_resume() const {}

private:
    std::shared_ptr<detail::Completion> _state = std::make_shared<detail::Completion>();
};

/// A coroutine that starts at once and goes on whether or not its Task is kept. A failure passes to whoever awaits
/// it, and is logged if nobody does. A method of a Tracked object is not resumed after that object has died.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        promise_type() = default;
        template <class Self, class... Rest>
            requires std::derived_from<std::remove_const_t<Self>, Tracked>
        explicit promise_type(Self& self, Rest&...) {
            this->State->Owner = self.Id();
        }
        ~promise_type() { this->State->Frame = nullptr; }

        Task get_return_object() {
            this->State->Frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->State);
        }
        std::suspend_never initial_suspend() const { return {}; }
        std::suspend_never final_suspend() const noexcept {
            this->State->Complete();
            return {};
        }
        void unhandled_exception() const { this->State->Failure = std::current_exception(); }
    };

    bool IsCompleted() const { return _state->IsComplete; }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _state->AddWaiter(waiter.promise().State);
    }
    T await_resume() const {
        if (_state->Failure) {
            _state->IsFailureSeen = true;
            std::rethrow_exception(_state->Failure);
        }
        if constexpr (!std::is_void_v<T>)
            return *_state->Value;
    }

private:
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskResult<T>> _state;
};

}  // namespace throng
