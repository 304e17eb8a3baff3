#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Registration.h"
#include "engine/tasks/CancellationTokenSource.h"

namespace engine {

class ContainerTicker;

// A built scope: resolves services registered here or in a parent scope, owns the singletons and scoped
// objects it created, and keeps its entry points started and ticked until it is disposed.
// Single-threaded, like the rest of the engine.
class Container final : public IObjectResolver {
public:
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // A child scope with this container as its parent. The child is disposed with this container at the latest.
    std::unique_ptr<Container> CreateScope(const std::function<void(ContainerBuilder&)>& configure = {});

    // Disposes the child scopes (newest first), then calls Dispose() of every IDisposableService this container
    // created, newest first, then releases its objects. Errors of single Dispose() calls are logged so that
    // the others still run. Resolving from a disposed container fails. Idempotent.
    void Dispose();

    bool disposed() const { return _disposed; }
    Container* parent() const { return _parent; }

    std::shared_ptr<void> ResolveKey(const ServiceKey& key, bool required) override;
    Container& scope() override { return *this; }

protected:
    void RunInjection(const std::string& typeName, const std::function<void()>& construct) override;

private:
    friend class ContainerBuilder;
    friend class ContainerTicker;

    struct Binding {
        Registration* registration;
        Registration::Cast cast;
    };
    struct Created {
        std::shared_ptr<void> object;
        IDisposableService* disposable;
        const std::string* name;
    };
    // A type under construction in the current resolution chain; registration is null for Inject().
    struct BuildFrame {
        const Registration* registration;
        const std::string* name;
    };

    explicit Container(Container* parent);

    void Install(std::vector<std::unique_ptr<Registration>> registrations,
                 std::unordered_map<std::type_index, Binding> bindings);
    void StartEntryPoints();
    void StartAsync(IAsyncStartable& entryPoint, const std::shared_ptr<void>& object, const std::string& name);
    std::shared_ptr<void> Instance(Registration& registration, Container& registrar);
    std::shared_ptr<void> Create(Registration& registration);
    std::vector<BuildFrame>& BuildStack();
    [[noreturn]] void ThrowCycle(const Registration& registration);
    void DisposeCreated();
    void Detach();

    Container* _parent;
    std::vector<Container*> _children;
    std::vector<std::unique_ptr<Registration>> _registrations;
    std::unordered_map<std::type_index, Binding> _bindings;
    // Objects this container keeps, by registration: its own singletons, instances and components, and the
    // scoped objects it built (also for registrations of its ancestors).
    std::unordered_map<const Registration*, std::shared_ptr<void>> _instances;
    std::vector<Created> _created;  // in order of completed construction
    std::vector<std::shared_ptr<ITickable>> _tickables;
    CancellationTokenSource _cancellation;  // handed to the asynchronous entry points
    std::vector<BuildFrame> _buildStack;    // used on the root of a scope tree only
    ContainerTicker* _ticker = nullptr;
    uint64_t _tickerId = 0;
    bool _disposed = false;
};

}  // namespace engine
