// A ".CSI" file written by the builder, read by an outside reader
// (python3-olefile) and by our own reader from disc.
#include "TemplateFixtures.h"

#include "model/TemplateHead.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "tests/support/ShellCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace templatetest;

namespace {

// The builder stays a member after the file is written, so a test can write the same template
// again into memory and compare streams byte for byte.
struct TemplateFile : ::testing::Test {
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which TearDown removes whole.
        folder = std::filesystem::temp_directory_path() / ("homelex-csi-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        path = folder / "WILL.CSI";
        buildSample(builder);
        ASSERT_EQ(builder.writeFile(path), platform::StorageStatus::Ok);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Error output is merged into the result, so a Python traceback shows up in the failed
    // comparison instead of being lost.
    std::string runPython(const std::string& script)
    {
        const std::filesystem::path file = folder / "check.py";
        std::ofstream(file) << script;
        return testsupport::commandOutput("/usr/bin/python3 " + testsupport::shellQuoted(file.string()) + " "
                                          + testsupport::shellQuoted(path.string()) + " 2>&1");
    }

    TemplateBuilder builder;
    std::filesystem::path folder;
    std::filesystem::path path;
};

TEST_F(TemplateFile, OutsideReaderSeesTheStreamsTheHeadAndThePaddedFaceName)
{
    // The head is a version word, then a length byte and the base name, six skipped bytes, and the
    // title behind its own length byte. For "WILL" the title's length is at 3 + 4 + 6 = 13. A face
    // name is a length byte of 32 and 32 characters padded with zeros: 5 + 27 for Arial, 15 + 17
    // for Times New Roman.
    const std::string script = R"(
import struct, sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
names = sorted('/'.join(e) for e in ole.listdir())
expected = sorted(['DocInfo Stream', 'Screens Stream', 'Fields Stream', 'FMathStream',
                   'IvqTemplates Stream', 'ExtMethodsStream', 'PickLists Stream'])
if names != expected:
    print('streams', names); sys.exit()
doc = ole.openstream('DocInfo Stream').read()
version, = struct.unpack_from('<H', doc, 0)
n = doc[2]
base = doc[3:3 + n].decode('cp1252')
pos = 3 + n + 6
t = doc[pos]
title = doc[pos + 1:pos + 1 + t].decode('cp1252')
face = b'\x20Arial' + b'\x00' * 27
times = b'\x20Times New Roman' + b'\x00' * 17
print('OK' if (version, base, title) == (3, 'WILL', 'Simple Will') and face in doc and times in doc
      else ('head', version, base, title, face in doc, times in doc))
)";
    EXPECT_EQ(runPython(script), "OK\n");
}

TEST_F(TemplateFile, GsfReadsEveryStreamAsWritten)
{
    // The expected bytes come from a second write by the same builder, so writing must give the
    // same streams each time.
    auto memory = temporaryStorage();
    builder.writeStreams(*memory);
    for (const char* name : streamNames()) {
        // Error output is dropped here, because anything mixed in would count as stream bytes.
        const std::string output = testsupport::commandOutput("gsf cat " + testsupport::shellQuoted(path.string()) + " "
                                                              + testsupport::shellQuoted(name) + " 2>/dev/null");
        EXPECT_EQ(Bytes(output.begin(), output.end()), readStream(*memory, name)) << name;
    }
}

TEST_F(TemplateFile, OwnReaderLoadsTheFileAndFindsTheSameStreams)
{
    std::shared_ptr<platform::Storage> root;
    ASSERT_EQ(
        platform::CompoundFile::open(path, platform::StorageMode::Read | platform::StorageMode::ShareDenyWrite, root),
        platform::StorageStatus::Ok);
    auto loaded = load(*root);
    EXPECT_EQ(loaded->GetTitle(), "Simple Will");
    auto memory = temporaryStorage();
    builder.writeStreams(*memory);
    for (const char* name : streamNames())
        EXPECT_EQ(readStream(*root, name), readStream(*memory, name)) << name;
}

// The second argument asks for the description as well; with false it stays empty while the other
// parts are still read.
TEST_F(TemplateFile, CatalogueHeadIsReadWithoutTheModel)
{
    std::shared_ptr<platform::Storage> root;
    ASSERT_EQ(
        platform::CompoundFile::open(path, platform::StorageMode::Read | platform::StorageMode::ShareDenyWrite, root),
        platform::StorageStatus::Ok);
    const CTemplateHead head = ReadTemplateHead(*root, true);
    EXPECT_EQ(head.version, 3);
    EXPECT_EQ(head.title, "Simple Will");
    EXPECT_EQ(head.variantName, "Standard");
    EXPECT_EQ(head.categoryCode, "ALL");
    EXPECT_EQ(head.description, "A will for one person.");
    EXPECT_EQ(ReadTemplateHead(*root, false).description, "");

    auto empty = temporaryStorage();
    // A storage without the head's stream fails as a file error, while a stream that ends too
    // early fails as an archive error. The bytes below announce a name of four characters and hold
    // one.
    EXPECT_THROW(ReadTemplateHead(*empty, false), platform::CFileException);
    writeStream(*empty, CcsiDocInfo::docInfoStreamName, Bytes{3, 0, 4, 'W'});
    EXPECT_THROW(ReadTemplateHead(*empty, false), platform::CArchiveException);
}

} // namespace
