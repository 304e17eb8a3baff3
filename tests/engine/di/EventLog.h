#pragma once

#include <string>
#include <vector>

namespace engine::test {

// What the objects of a test did, in order; registered as an instance so that injected objects can write to it.
struct EventLog {
    std::vector<std::string> events;

    void Add(std::string event) { events.push_back(std::move(event)); }
};

}  // namespace engine::test
