#pragma once

namespace engine {

// A service that releases what it holds when the container that created it is disposed.
class IDisposableService {
public:
    virtual ~IDisposableService() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
