#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A handle to one disposal action, usually the end of a subscription. Copies share the action and compare
// equal, so a collection can find a handle it was given; Dispose() runs the action once, whichever copy asks.
// Dropping every handle does not run it: owners dispose explicitly, usually through a CompositeDisposable.
class Disposable {
public:
    // What a disposal does. Subscriptions derive their own so that a handle costs one allocation.
    class Action {
    public:
        virtual ~Action() = default;

    protected:
        virtual void Run() = 0;

    private:
        friend class Disposable;
        bool _disposed = false;
    };

    Disposable() = default;
    explicit Disposable(std::shared_ptr<Action> action) : _action(std::move(action)) {}

    static Disposable Create(std::function<void()> action);

    void Dispose() {
        if (_action && !_action->_disposed) {
            // Marked first: an action that disposes its own handle again must not run twice.
            _action->_disposed = true;
            _action->Run();
        }
    }

    // True once the action ran, and for an empty handle, which has nothing to run.
    bool IsDisposed() const { return !_action || _action->_disposed; }

    friend bool operator==(const Disposable& a, const Disposable& b) { return a._action == b._action; }

private:
    std::shared_ptr<Action> _action;
};

namespace detail {

class FunctionAction final : public Disposable::Action {
public:
    explicit FunctionAction(std::function<void()> action) : _action(std::move(action)) {}

protected:
    void Run() override {
        // Moved out so that what the action captured is released once it has run.
        std::function<void()> action = std::move(_action);
        if (action) {
            action();
        }
    }

private:
    std::function<void()> _action;
};

}  // namespace detail

inline Disposable Disposable::Create(std::function<void()> action) {
    return Disposable(std::make_shared<detail::FunctionAction>(std::move(action)));
}

}  // namespace engine
