/*
 * Turns the registrations and callbacks gathered for one scope into a running container. Build
 * maps each service type to its registration, hands both to a new container, runs the callbacks on
 * it and then starts the entry points. A builder can be built only once.
 */
#include "engine/di/ContainerBuilder.h"

#include "engine/di/Container.h"

namespace engine {

void ContainerBuilder::RegisterBuildCallback(std::function<void(Container&)> callback) {
    if (!callback) {
        throw GameError("RegisterBuildCallback got no function");
    }
    _buildCallbacks.push_back(std::move(callback));
}

std::unique_ptr<Container> ContainerBuilder::Build() {
    return Build(nullptr);
}

std::unique_ptr<Container> ContainerBuilder::Build(Container* parent) {
    if (_built) {
        throw GameError("This ContainerBuilder was already built");
    }
    // Set before the checks, so a build that throws also spends the builder.
    _built = true;

    // Checked before anything exists, so a faulty installer leaves no half-built scope behind.
    std::unordered_map<std::type_index, Container::Binding> bindings;
    for (const auto& registration : _registrations) {
        for (const Registration::Key& key : registration->keys) {
            auto [existing, added] =
                bindings.try_emplace(key.service.type, Container::Binding{registration.get(), key.cast});
            if (!added) {
                throw GameError(*key.service.name + " is registered twice in one scope (by " +
                                *existing->second.registration->name + " and " + *registration->name + ")");
            }
        }
    }

    // On a failing callback or entry point the unique_ptr disposes what was built so far.
    std::unique_ptr<Container> container(new Container(parent));
    // The bindings point at the Registration objects, not at the vector's slots, so moving the
    // vector of unique_ptrs leaves them valid.
    container->Install(std::move(_registrations), std::move(bindings));
    for (const auto& callback : _buildCallbacks) {
        callback(*container);
    }
    _buildCallbacks.clear();
    container->StartEntryPoints();
    return container;
}

}  // namespace engine
