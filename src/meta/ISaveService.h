#pragma once

namespace clamber {

// Handed to the content unlock manager at construction; it has no operations.
class ISaveService {
public:
    virtual ~ISaveService() = default;
};

}  // namespace clamber
