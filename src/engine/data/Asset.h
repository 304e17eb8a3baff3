#pragma once

#include <string>

namespace engine {

// Anything loadable by address from the content catalogue: data assets, images, sounds, templates.
// Shared by reference count; whoever holds a std::shared_ptr to one keeps it loaded.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& address() const { return _address; }
    void SetAddress(std::string address) { _address = std::move(address); }

private:
    std::string _address;
};

}  // namespace engine
