#pragma once

#include <string>

#include "engine/serialization/NrbfRecord.h"
#include "engine/serialization/SurrogateSelector.h"

namespace clamber::testing {

// A record as text, one "path = value" line per value in field order: the same text the reference program prints
// for the same record (tools/nrbf-reference), so two dumps are equal exactly when the records are.
std::string DumpRecord(const engine::nrbf::Descriptor& type, const void* record,
                       const engine::SurrogateSelector& surrogates);

template <engine::NrbfRecord T>
std::string DumpRecord(const T& record, const engine::SurrogateSelector& surrogates) {
    return DumpRecord(engine::nrbf::DescriptorOf<T>(), &record, surrogates);
}

}  // namespace clamber::testing
