#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace clamber::testing {

// One stream of tests/fixtures/nrbf, "<key>.<variant>.nrbf", with the dump of its record beside it.
struct SaveFixture {
    std::string key;
    std::string variant;
    std::filesystem::path stream;
    std::filesystem::path dump;
};

void PrintTo(const SaveFixture& fixture, std::ostream* out);

std::vector<SaveFixture> AllFixtures();

// Whether the fixture holds its record exactly as our writer writes it. Lists grown item by item ("grown") keep
// spare capacity, and a "shared" fixture refers to one object twice; our writer does neither. The others hold what
// other writers leave: enumerations as plain numbers ("intenum"), and what our reader repairs, so that their dumps
// show the repaired record: null elements of a list of strings ("nulls"), ill-formed UTF-8 ("badutf8").
bool IsAsTheGameWritesIt(const SaveFixture& fixture);

// A name for a parameterised test.
std::string TestNameOf(const SaveFixture& fixture);

}  // namespace clamber::testing
