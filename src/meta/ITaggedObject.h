/*
 * Interface for pairing a string tag with a value, both read by reference.
 */
#pragma once

#include <string>

namespace clamber {

template <class T>
class ITaggedObject {
public:
    virtual ~ITaggedObject() = default;
    virtual const std::string& Tag() const = 0;
    virtual const T& Value() const = 0;
};

}  // namespace clamber
