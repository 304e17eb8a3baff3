/*
 * Turns a type_info name into a short readable one by demangling it and then cutting out the
 * namespaces.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string PlainTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Must go first: its '(' and space would move segmentStart below and leave "(anonymous "
    // behind.
    for (size_t at = full.find("(anonymous namespace)::"); at != std::string::npos;
         at = full.find("(anonymous namespace)::")) {
        full.erase(at, 23);
    }
    // Drop every namespace qualifier, also inside template arguments: "a::B<c::D>" -> "B<D>".
    std::string plain;
    // Where the current name starts in plain; "::" cuts back to here. In "a::B<c::D>", '<' moves
    // it to 2, so only "c" is dropped.
    size_t segmentStart = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            plain.resize(segmentStart);
            ++i;
            continue;
        }
        plain.push_back(c);
        if (c == '<' || c == ',' || c == ' ' || c == '(') {
            segmentStart = plain.size();
        }
    }
    return plain;
}

}  // namespace engine
