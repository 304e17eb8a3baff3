// Every fixture under tests/fixtures/nrbf was written by the runtime's own binary formatter (tools/nrbf-reference)
// together with a dump of the record it holds (a few then damaged on purpose, and dumped as our reader repairs
// them). Our reader must read each to that record, our writer must write the record back in a form the standard
// reader reads to the same record, and byte for byte as the standard writer did wherever the fixture holds the
// record as the game builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "RecordDump.h"
#include "ReferenceProgram.h"
#include "SaveFixtures.h"
#include "SurrogateSample.h"
#include "meta/BinarySerializer.h"
#include "meta/SaveFileTable.h"

namespace clamber::testing {
namespace {

template <class Visitor>
decltype(auto) VisitFixtureType(std::string_view key, Visitor&& visit) {
    if (key == "SurrogateSample") {
        return visit(std::type_identity<SurrogateSample>{});
    }
    if (key == "SurrogatePath") {
        return visit(std::type_identity<SurrogatePath>{});
    }
    return VisitRecordTypeOfKey(key, visit);
}

const engine::SurrogateSelector& Surrogates() {
    return BinarySerializer::GetSurrogateSelector();
}

engine::NrbfWriteOptions WriteOptions() {
    return {BinarySerializer::kRecordLibrary, &Surrogates()};
}

class SaveFixtureTest : public ::testing::TestWithParam<SaveFixture> {};

TEST_P(SaveFixtureTest, ReadsToTheRecordTheStandardWriterWrote) {
    const SaveFixture& fixture = GetParam();
    std::string bytes = ReadFileBytes(fixture.stream);
    VisitFixtureType(fixture.key, [&]<class T>(std::type_identity<T>) {
        T record = engine::NrbfDecode<T>(engine::AsBytes(bytes), &Surrogates());
        EXPECT_EQ(DumpRecord(record, Surrogates()), ReadFileBytes(fixture.dump));
    });
}

TEST_P(SaveFixtureTest, WritesTheRecordBackAsTheStandardWriterWould) {
    const SaveFixture& fixture = GetParam();
    std::string bytes = ReadFileBytes(fixture.stream);
    VisitFixtureType(fixture.key, [&]<class T>(std::type_identity<T>) {
        T record = engine::NrbfDecode<T>(engine::AsBytes(bytes), &Surrogates());
        std::string written = engine::NrbfEncode(record, WriteOptions());
        T reread = engine::NrbfDecode<T>(engine::AsBytes(written), &Surrogates());
        EXPECT_EQ(DumpRecord(reread, Surrogates()), DumpRecord(record, Surrogates()));
        if (IsAsTheGameWritesIt(fixture)) {
            EXPECT_TRUE(written == bytes) << "our stream differs from the standard writer's for the same record";
        }
    });
}

TEST_P(SaveFixtureTest, StandardReaderReadsWhatWeWrite) {
    std::string whyNot;
    std::optional<ReferenceProgram> reference = ReferenceProgram::Find(whyNot);
    if (!reference) {
        GTEST_SKIP() << "Skipped: " << whyNot;
    }
    const SaveFixture& fixture = GetParam();
    std::string bytes = ReadFileBytes(fixture.stream);
    TemporaryFolder folder;
    VisitFixtureType(fixture.key, [&]<class T>(std::type_identity<T>) {
        T record = engine::NrbfDecode<T>(engine::AsBytes(bytes), &Surrogates());
        WriteFileBytes(folder.path() / "written", engine::NrbfEncode(record, WriteOptions()));
    });
    ReferenceProgram::Result result = reference->Dump(folder.path() / "written");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, ReadFileBytes(fixture.dump));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SaveFixtureTest, ::testing::ValuesIn(AllFixtures()),
                         [](const auto& info) { return TestNameOf(info.param); });

}  // namespace
}  // namespace clamber::testing
