/*
 * Finds the fixture streams on disk, splits their names into key and variant, and gives the tests
 * their order, printed form and names.
 */
#include "SaveFixtures.h"

#include <algorithm>
#include <cctype>

namespace clamber::testing {

void PrintTo(const SaveFixture& fixture, std::ostream* out) {
    *out << fixture.stream.filename().string();
}

std::vector<SaveFixture> AllFixtures() {
    std::vector<SaveFixture> fixtures;
    std::filesystem::path folder = std::filesystem::path(CLAMBER_SOURCE_DIR) / "tests/fixtures/nrbf";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".nrbf") {
            continue;
        }
        std::string name = entry.path().stem().string();
        // "Currencies.default.nrbf" has the stem "Currencies.default", split at its first dot into
        // the key "Currencies" and the variant "default". Without a dot, both would be the whole
        // stem.
        size_t dot = name.find('.');
        std::filesystem::path dump = entry.path();
        dump.replace_extension(".txt");
        fixtures.push_back({name.substr(0, dot), name.substr(dot + 1), entry.path(), dump});
    }
    // Directory order is unspecified; sorting keeps the order of the tests the same from run to
    // run.
    std::sort(fixtures.begin(), fixtures.end(),
              [](const SaveFixture& a, const SaveFixture& b) { return a.stream < b.stream; });
    return fixtures;
}

bool IsAsTheGameWritesIt(const SaveFixture& fixture) {
    constexpr std::string_view kOtherForms[] = {"grown", "shared", "intenum", "nulls", "badutf8"};
    return std::find(std::begin(kOtherForms), std::end(kOtherForms), fixture.variant) == std::end(kOtherForms);
}

std::string TestNameOf(const SaveFixture& fixture) {
    std::string name = fixture.key + "_" + fixture.variant;
    // GoogleTest allows only letters, digits and underscores in a parameterised test's name.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

}  // namespace clamber::testing
