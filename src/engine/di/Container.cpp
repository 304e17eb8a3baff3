/*
 * Resolves services through a tree of scopes and manages the lifetime of what it builds. A request
 * climbs from the asking scope to the nearest binding; Instance then picks the scope that keeps
 * the object, and Create builds it while a frame on the root's build stack guards against cycles.
 * Entry points are all created, then registered for ticking, then started. Dispose undoes this in
 * reverse: it cancels, stops ticking, disposes child scopes, then its own objects from newest to
 * oldest.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerTicker.h"

namespace engine {
namespace {

// Keeps a frame on the build stack for exactly as long as its construction runs, errors included.
template <class Stack>
class PushedFrame {
public:
    PushedFrame(Stack& stack, typename Stack::value_type frame) : _stack(stack) { _stack.push_back(frame); }
    ~PushedFrame() { _stack.pop_back(); }
    PushedFrame(const PushedFrame&) = delete;
    PushedFrame& operator=(const PushedFrame&) = delete;

private:
    Stack& _stack;
};

// A start that ignores its token may still be running when the container lets go of the entry point; the
// coroutine then must not be left with a dangling `this`.
Task<> KeepAliveWhileRunning([[maybe_unused]] std::shared_ptr<void> entryPoint, Task<> start) {
    // The coroutine's frame holds its by-value parameters, entryPoint included, until the awaited
    // start has finished.
    co_await std::move(start);
}

}  // namespace

// Links between parent and child are raw pointers and own nothing; whoever holds the unique_ptr
// from CreateScope owns the child. Detach removes the link again.
Container::Container(Container* parent) : _parent(parent) {
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
}

Container::~Container() {
    Dispose();
}

std::unique_ptr<Container> Container::CreateScope(const std::function<void(ContainerBuilder&)>& configure) {
    if (_disposed) {
        throw GameError("Can't create a scope of a disposed container");
    }
    ContainerBuilder builder;
    if (configure) {
        configure(builder);
    }
    return builder.Build(this);
}

void Container::Install(std::vector<std::unique_ptr<Registration>> registrations,
                        std::unordered_map<std::type_index, Binding> bindings) {
    // The bindings point to Registration objects, which stay in place when the vector of
    // unique_ptrs moves.
    _registrations = std::move(registrations);
    _bindings = std::move(bindings);
    for (const auto& registration : _registrations) {
        if (registration->preset) {
            // Presets go into _instances but not _created, so this container hands them out
            // without calling their Dispose().
            _instances.emplace(registration.get(), registration->preset);
        }
    }
}

void Container::StartEntryPoints() {
    std::vector<std::pair<const Registration*, std::shared_ptr<void>>> entryPoints;
    // Everything is created before anything starts, so a Start() may rely on every entry point existing.
    for (const auto& registration : _registrations) {
        if (registration->entryPoint) {
            entryPoints.emplace_back(registration.get(), Instance(*registration, *this));
        }
    }
    for (const auto& [registration, object] : entryPoints) {
        if (ITickable* tickable = registration->findTickable(object.get())) {
            // This shared_ptr points to the ITickable part but shares ownership of the whole
            // object.
            _tickables.push_back(std::shared_ptr<ITickable>(object, tickable));
        }
    }
    // Without a current ticker the container still works, but its tickables aren't registered for
    // ticking.
    if (!_tickables.empty() && ContainerTicker::TryCurrent() != nullptr) {
        _ticker = ContainerTicker::TryCurrent();
        _tickerId = _ticker->Add(*this);
    }
    for (const auto& [registration, object] : entryPoints) {
        // An earlier start may have disposed this container, which destroys the registrations
        // listed here, so the remaining entry points are not started.
        if (_disposed) {
            return;
        }
        if (IStartable* startable = registration->findStartable(object.get())) {
            // An exception from Start() leaves this method, unlike one from StartAsync, which is
            // logged.
            startable->Start();
        }
        if (IAsyncStartable* asyncStartable = registration->findAsyncStartable(object.get())) {
            StartAsync(*asyncStartable, object, *registration->name);
        }
    }
}

void Container::StartAsync(IAsyncStartable& entryPoint, const std::shared_ptr<void>& object, const std::string& name) {
    // A coroutine's error ends up in its task and is logged by Forget; one thrown before any task exists is
    // treated the same, so an asynchronous start never fails the build.
    try {
        KeepAliveWhileRunning(object, entryPoint.StartAsync(_cancellation.Token())).Forget();
    } catch (const std::exception& error) {
        Log::Error("StartAsync of {} failed: {}", name, error.what());
    }
}

// The nearest scope with a binding wins, so a child can override its parent's service. With
// `required` false, a missing registration gives null, but a disposed container or a failing
// construction still throws.
std::shared_ptr<void> Container::ResolveKey(const ServiceKey& key, bool required) {
    if (_disposed) {
        throw GameError("Can't resolve " + *key.name + " from a disposed container");
    }
    for (Container* scope = this; scope != nullptr; scope = scope->_parent) {
        auto found = scope->_bindings.find(key.type);
        if (found != scope->_bindings.end()) {
            // Instance runs on the asking scope and is told where the binding was found. The cast
            // then turns the stored pointer into one for the requested type, which may have a
            // different address.
            return found->second.cast(Instance(*found->second.registration, *scope));
        }
    }
    if (!required) {
        return nullptr;
    }
    const std::vector<BuildFrame>& stack = BuildStack();
    if (stack.empty()) {
        throw GameError("No registration for " + *key.name);
    }
    // The last frame is the innermost type under construction, the one that asked for the missing
    // service.
    throw GameError("No registration for " + *key.name + " (while building " + *stack.back().name + ")");
}

void Container::RunInjection(const std::string& typeName, const std::function<void()>& construct) {
    if (_disposed) {
        throw GameError("Can't inject " + typeName + " from a disposed container");
    }
    // A frame without a registration never matches the cycle check; it only puts the injected
    // type's name into error messages.
    PushedFrame frame(BuildStack(), BuildFrame{nullptr, &typeName});
    construct();
}

std::shared_ptr<void> Container::Instance(Registration& registration, Container& registrar) {
    // Transients are built anew for each request and not recorded, so Dispose() of the container
    // doesn't reach them.
    if (registration.lifetime == Lifetime::Transient) {
        return Create(registration);
    }
    // Say the root registers a service and a child scope asks for it: a singleton is kept by the
    // root and shared, while a scoped object is kept by the child, so a sibling scope gets
    // another.
    Container& owner = registration.lifetime == Lifetime::Singleton ? registrar : *this;
    auto found = owner._instances.find(&registration);
    if (found != owner._instances.end()) {
        return found->second;
    }
    // The owner builds it, so a singleton's dependencies are resolved from the scope that
    // registered it, not from the child that happened to ask first.
    std::shared_ptr<void> object = owner.Create(registration);
    owner._instances.emplace(&registration, object);
    // Recorded only after construction succeeded. Dependencies built on the way finish earlier and
    // so come earlier in _created, which lets the reverse order of disposal end the dependent
    // object first.
    owner._created.push_back({object, registration.findDisposable(object.get()), registration.name});
    return object;
}

// A registration already on the stack is waiting for its own construction to finish; without this
// check the recursion wouldn't end. Transients are checked too.
std::shared_ptr<void> Container::Create(Registration& registration) {
    std::vector<BuildFrame>& stack = BuildStack();
    for (const BuildFrame& frame : stack) {
        if (frame.registration == &registration) {
            ThrowCycle(registration);
        }
    }
    PushedFrame frame(stack, BuildFrame{&registration, registration.name});
    return registration.create(*this);
}

std::vector<Container::BuildFrame>& Container::BuildStack() {
    // One chain for the whole tree: a scope's object may need a parent's singleton, which may need more.
    Container* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    return root->_buildStack;
}

void Container::ThrowCycle(const Registration& registration) {
    const std::vector<BuildFrame>& stack = BuildStack();
    auto first = std::find_if(stack.begin(), stack.end(),
                              [&](const BuildFrame& frame) { return frame.registration == &registration; });
    std::string chain;
    // The chain starts at the first occurrence, leaving out what merely led to it: with X, A, B on
    // the stack and A requested again, it reads "A -> B -> A".
    for (auto frame = first; frame != stack.end(); ++frame) {
        chain += *frame->name + " -> ";
    }
    throw GameError("Circular dependency: " + chain + *registration.name);
}

void Container::Dispose() {
    if (_disposed) {
        return;
    }
    // Set first, so a nested Dispose() returns at once and objects being torn down can't resolve
    // new services from here.
    _disposed = true;
    try {
        // Cancelled while all objects still exist, so asynchronous starts that react to the token
        // can still use them.
        _cancellation.Cancel();
    } catch (const std::exception& error) {
        Log::Error("Cancelling the entry points failed: {}", error.what());
    }
    if (_ticker != nullptr) {
        _ticker->Remove(_tickerId);
        _ticker = nullptr;
    }
    _tickables.clear();
    while (!_children.empty()) {
        // A child's Dispose() ends in Detach, which takes it out of _children; that is what moves
        // this loop on.
        _children.back()->Dispose();
    }
    // Every Dispose() call comes before any object is released, so a service may still use its
    // dependencies in it.
    DisposeCreated();
    // These references go first, so that popping _created drops the container's last hold on each
    // object, newest first. Clearing the map alone would release them in no particular order.
    _instances.clear();
    while (!_created.empty()) {
        _created.pop_back();
    }
    // The bindings point into the registrations, so they are cleared before them.
    _bindings.clear();
    _registrations.clear();
    Detach();
}

void Container::DisposeCreated() {
    for (auto created = _created.rbegin(); created != _created.rend(); ++created) {
        // Null when the object's type has no Dispose() to call.
        if (created->disposable == nullptr) {
            continue;
        }
        try {
            created->disposable->Dispose();
        } catch (const std::exception& error) {
            Log::Error("Dispose of {} failed: {}", *created->name, error.what());
        }
    }
}

void Container::Detach() {
    if (_parent == nullptr) {
        return;
    }
    // Otherwise the parent would keep a pointer to a destroyed scope and call Dispose() on it
    // later.
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

}  // namespace engine
