#pragma once

#include <memory>
#include <utility>

namespace engine {

// A loaded asset held for its user. The asset stays loaded while any handle (or other owner) holds it;
// Release() gives this one up early.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}

    T* get() const { return _asset.get(); }
    T& operator*() const { return *_asset; }
    T* operator->() const { return _asset.get(); }
    explicit operator bool() const { return _asset != nullptr; }
    const std::shared_ptr<T>& shared() const { return _asset; }
    void Release() { _asset.reset(); }

private:
    std::shared_ptr<T> _asset;
};

}  // namespace engine
