/*
 * Keeps the current asset resolver in a service of the running engine, so the setting belongs to
 * that engine and not to the process.
 */
#include "engine/data/AssetResolver.h"

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"

namespace engine {
namespace {

// The running engine's slot for its resolver.
struct CurrentAssetResolver {
    // Not owned: it must be replaced or set to null before the resolver dies.
    IAssetResolver* resolver = nullptr;
};

}  // namespace

IAssetResolver& IAssetResolver::Current() {
    IAssetResolver* resolver = TryCurrent();
    if (resolver == nullptr) {
        throw GameError("No IAssetResolver is current");
    }
    return *resolver;
}

IAssetResolver* IAssetResolver::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->Service<CurrentAssetResolver>().resolver : nullptr;
}

void IAssetResolver::SetCurrent(IAssetResolver* resolver) {
    Engine::CurrentService<CurrentAssetResolver>().resolver = resolver;
}

}  // namespace engine
