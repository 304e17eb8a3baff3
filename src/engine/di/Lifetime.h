#pragma once

namespace engine {

// How many objects a registration makes, and which container keeps them.
enum class Lifetime {
    // One object for the container that holds the registration, shared with every scope below it.
    Singleton,
    // One object for each container that resolves it; a child scope gets its own even when the
    // registration belongs to an ancestor.
    Scoped,
    // A new object for every resolution; it belongs to whoever resolved it.
    Transient,
};

}  // namespace engine
