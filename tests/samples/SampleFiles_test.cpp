// The sample files that the build writes into the program folder: each
// template loads back through the model and writes the same streams again,
// names a category that a category file declares and a help file whose
// topics are all there; an outside reader (python3-olefile) finds the seven
// template streams, the category fields and well-formed BMP pictures, which
// Qt's own BMP reader opens in 16 and 256 colours.
#include "tools/sample-templates/BillOfSaleTemplate.h"
#include "tools/sample-templates/CategoryFile.h"
#include "tools/sample-templates/OlderBillOfSaleFiles.h"
#include "tools/sample-templates/SampleSet.h"

#include "model/CTleaf.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiField.h"
#include "model/CcsiFields.h"
#include "platform/help/HelpViewer.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "platform/storage/Stream.h"
#include "platform/storage/StorageMode.h"
#include "platform/ui/GuiApplication.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Holds the built samples: templates and category files lie in its CSI subfolder, help files in
// HLP. The tests compare against it and read it through copies or plain file streams, so they
// leave it unchanged.
const fs::path programFolder = HOMELEX_TEST_PROGRAM_DIR;

// Serves for the root in openFile and again for the streams inside it in streamBytes, so both are
// opened for reading with the same exclusive share mode.
constexpr std::uint32_t ReadMode = platform::StorageMode::Read | platform::StorageMode::ShareExclusive;

// The order here is free: the stream comparisons go name by name, and the outside reader's test
// sorts the names through a set before it compares a whole row.
const char* const TemplateStreams[] = {"DocInfo Stream",      "Screens Stream",   "Fields Stream",   "FMathStream",
                                       "IvqTemplates Stream", "ExtMethodsStream", "PickLists Stream"};

// The shipped files are read by many tests and programs at once, and a root
// opened exclusively is refused to every other opener; each test reads a copy
// of its own, which the locks of the others cannot touch.
std::shared_ptr<platform::Storage> openFile(const fs::path& path)
{
    // Set up once per process, on the first call. The process number in the name keeps test
    // programs that run side by side out of each other's copies.
    static const fs::path copies = [] {
        const fs::path folder = fs::temp_directory_path() / ("homelex-sample-copies-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The handler is registered before `copies` is fully constructed, so at exit it runs after
        // `copies` has been destroyed. It therefore captures nothing, as std::atexit's plain
        // function pointer requires, and builds the path again from the process number.
        std::atexit([] {
            fs::remove_all(fs::temp_directory_path() / ("homelex-sample-copies-" + std::to_string(::getpid())));
        });
        return folder;
    }();
    // Makes every opening a file of its own, even for the same sample twice in one test: a second
    // opening of QUESTN.CSI as the fifth call gets "5-QUESTN.CSI" and does not overwrite an
    // earlier copy that may still be open.
    static int copyNumber = 0;
    const fs::path copy = copies / (std::to_string(++copyNumber) + "-" + path.filename().string());
    std::error_code error;
    // With the error code a missing sample is reported as a failed expectation and not thrown as
    // an exception. The function still goes on to return a pointer, which callers test before use.
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error);
    EXPECT_FALSE(error) << path << ": " << error.message();
    std::shared_ptr<platform::Storage> storage;
    EXPECT_TRUE(platform::isSuccess(platform::CompoundFile::open(copy, ReadMode, storage))) << path;
    return storage;
}

// Reads a whole stream by name. An empty result stands both for a stream that does not open and
// for one without bytes.
std::vector<std::uint8_t> streamBytes(platform::Storage& storage, const std::string& name)
{
    std::shared_ptr<platform::Stream> stream;
    if (!platform::isSuccess(storage.openStream(name, ReadMode, stream)))
        return {};
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    for (;;) {
        // Reset on every pass, so a read that fails without setting the count ends the loop. Only
        // the counted bytes are appended: a stream of 5000 bytes, read in full blocks, comes as
        // 4096, then 904, then 0.
        std::size_t read = 0;
        stream->read(buffer, sizeof buffer, &read);
        if (read == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + read);
    }
    return bytes;
}

// Loads a template through the model; true makes SerializeStreams read, where false makes it
// write. Null means that the file did not open or that the model refused it, so callers assert the
// result before they use it.
std::unique_ptr<CcsiDocInfo> loadTemplate(const fs::path& path)
{
    auto storage = openFile(path);
    auto root = std::make_unique<CcsiDocInfo>();
    if (!storage || !root->SerializeStreams(*storage, true))
        return nullptr;
    return root;
}

// Runs the script once for all paths and returns one row per output line, split at tabs. If the
// pipe cannot be opened the result has no rows, which the caller's size check catches.
std::vector<std::vector<std::string>> readWithOlefile(const std::vector<fs::path>& paths)
{
    std::string command = "/usr/bin/python3 '" HOMELEX_TEST_SOURCE_DIR "/tests/samples/sample_files.py'";
    // The quotes keep a path with spaces as one argument to the shell.
    for (const auto& path : paths)
        command += " '" + path.string() + "'";
    std::vector<std::vector<std::string>> rows;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return rows;
    std::string output;
    char buffer[4096];
    // Output is drained to its end before pclose, so the script cannot stall on a full pipe, and
    // whatever it printed is at hand for the message if its exit status is not zero.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << output;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

// A text with its line breaks written as the outside reader shows them.
std::string escapedBreaks(const std::string& text)
{
    // A raw break in a description would split the reader's row in two, so both sides use the
    // visible form: "a", CR, LF, "b" becomes a\r\nb with four added characters in place of the two
    // breaks.
    std::string escaped;
    for (char c : text) {
        if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

std::string fileText(const fs::path& path)
{
    // Binary mode keeps the bytes as they are, which the help file comparison relies on. A file
    // that does not open yields an empty text.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SampleFiles, EveryTemplateLoadsBackAndWritesTheSameStreams)
{
    for (const auto& sample : SampleSet::templates()) {
        SCOPED_TRACE(sample.fileName);
        const fs::path path = programFolder / "CSI" / sample.fileName;
        auto root = loadTemplate(path);
        ASSERT_TRUE(root);
        // Ties the name stored inside the template to its file name, extension and capitals
        // included.
        EXPECT_EQ(root->GetTemplateName() + ".CSI", sample.fileName);
        EXPECT_EQ(root->GetHelpFile(), sample.helpFile);
        EXPECT_GT(root->GetFlowTable()->GetScreenCount(), 0);
        EXPECT_GT(root->GetQuestionTemplates()->GetCount(), 0u);

        // Written again, every stream comes out byte for byte as shipped:
        // nothing in the files depends on what a reader ignores.
        const fs::path copy = fs::temp_directory_path() / ("homelex-sample-copy-" + std::to_string(::getpid()));
        std::shared_ptr<platform::Storage> target;
        ASSERT_TRUE(platform::isSuccess(platform::CompoundFile::create(
            copy,
            platform::StorageMode::Create | platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive,
            target)));
        root->SerializeStreams(*target, false);
        // Committed before the streams are read back; the comparison below then reads them through
        // the same storage that is still open.
        ASSERT_TRUE(platform::isSuccess(target->commit()));
        // A second copy of the shipped file, opened straight from storage, so the expected bytes
        // have not passed through the model.
        auto shipped = openFile(path);
        for (const char* stream : TemplateStreams)
            EXPECT_EQ(streamBytes(*target, stream), streamBytes(*shipped, stream)) << stream;
        // Lets go of the storage before its file is deleted; the next template creates its file
        // under the same name.
        target.reset();
        fs::remove(copy);
    }
}

TEST(SampleFiles, TemplatesNameShippedCategoriesAndHelpTopics)
{
    // Collected from all category files first, since a template may name any one of them.
    std::set<std::string> codes;
    for (const auto& category : SampleSet::categories())
        codes.insert(category.code);
    for (const auto& sample : SampleSet::templates()) {
        SCOPED_TRACE(sample.fileName);
        auto root = loadTemplate(programFolder / "CSI" / sample.fileName);
        ASSERT_TRUE(root);
        EXPECT_TRUE(codes.count(root->GetCategoryCode())) << root->GetCategoryCode();

        // The help topics: the signing instructions, the checklist of an
        // interview (the questionnaire runs in the wizard instead) and the
        // header word of every field, which the panel opens as the topic of
        // the field's question.
        std::set<unsigned> topics = {root->GetHelpContext()};
        if (std::string(sample.fileName) != "QUESTN.CSI")
            topics.insert(1);
        CcsiFields* fields = root->GetFields();
        // Walks the tree below the field list until null; the second argument stays the list
        // throughout, as the root of the walk. Nodes that are not fields are passed over, and so
        // are fields whose header word is zero, which have no topic.
        for (CTleaf* node = CTleaf::GetNextInTree(fields, fields); node; node = CTleaf::GetNextInTree(node, fields))
            if (auto* field = dynamic_cast<CcsiField*>(node); field && field->GetHeaderWord())
                topics.insert(field->GetHeaderWord());
        const fs::path helpFile = programFolder / "HLP" / root->GetHelpFile();
        const std::string html = fileText(helpFile);
        for (unsigned topic : topics) {
            auto page = platform::resolveHelpPage({helpFile, platform::HelpCommand::Context, topic, {}});
            ASSERT_TRUE(page) << topic;
            EXPECT_EQ(page->anchor, std::to_string(topic));
            // The resolved anchor alone does not show that the page holds it, so the text is
            // searched too. The closing quote matters: topic 12 looks for name="12" and is not
            // satisfied by name="120".
            EXPECT_NE(html.find("name=\"" + std::to_string(topic) + "\""), std::string::npos) << topic;
        }
    }
}

// The rows are matched by position, in the order in which the paths were passed: two for each
// template (streams, head), then six for each category (streams, info, four pictures). With 3
// templates the first category would start at row 6.
TEST(SampleFiles, OutsideReaderSeesTheStreamsCategoriesAndPictures)
{
    std::vector<fs::path> paths;
    for (const auto& sample : SampleSet::templates())
        paths.push_back(programFolder / "CSI" / sample.fileName);
    for (const auto& category : SampleSet::categories())
        paths.push_back(programFolder / "CSI" / category.fileName);
    auto rows = readWithOlefile(paths);

    std::size_t row = 0;
    for (const auto& sample : SampleSet::templates()) {
        // Both rows of this template must exist before either is indexed; at row 0 that takes at
        // least two rows.
        ASSERT_LT(row + 1, rows.size());
        // The seven streams, and the conversion maps of the template that
        // converts older files.
        std::set<std::string> sorted(std::begin(TemplateStreams), std::end(TemplateStreams));
        if (std::string(sample.fileName) == BillOfSale::FileName)
            for (const auto& older : OlderBillOfSaleFiles::files())
                sorted.insert(older.mapStream);
        std::vector<std::string> streams = {"streams"};
        streams.insert(streams.end(), sorted.begin(), sorted.end());
        EXPECT_EQ(rows[row++], streams) << sample.fileName;
        // The head that the catalogue reads without loading the template.
        auto root = loadTemplate(programFolder / "CSI" / sample.fileName);
        ASSERT_TRUE(root);
        EXPECT_EQ(
            rows[row++],
            (std::vector<std::string>{"head", "3", root->GetTemplateName(), root->GetTitle(), root->GetVariantName(),
                                      root->GetCategoryCode(), escapedBreaks(root->GetDescription())}))
            << sample.fileName;
    }
    for (const auto& category : SampleSet::categories()) {
        SCOPED_TRACE(category.fileName);
        // Covers the six rows read below, from row to row + 5, so the increments need no further
        // check.
        ASSERT_LT(row + 5, rows.size());
        EXPECT_EQ(rows[row++],
                  (std::vector<std::string>{"streams", "16 Color Bitmap", "16 Color Goto Bitmap", "256 Color Bitmap",
                                            "256 Color Goto Bitmap", "Not A Tumor"}));
        EXPECT_EQ(rows[row++],
                  (std::vector<std::string>{"info", std::string(1, category.hotKey), category.description,
                                            category.code, category.name, std::to_string(category.orderKey), "0"}));
        // Pictures 0 and 1 are the 16-colour forms, 2 and 3 the 256-colour ones. The expected
        // cells agree with each other: 4 bits a pixel give 16 colours, 8 bits give 256.
        for (int picture = 0; picture < 4; ++picture) {
            const auto& cells = rows[row++];
            ASSERT_EQ(cells.size(), 7u);
            EXPECT_EQ(cells[1], CategoryFile::PictureStreams[picture]);
            EXPECT_EQ(cells[2], picture < 2 ? "4" : "8");
            EXPECT_EQ(cells[5], picture < 2 ? "16" : "256");
            EXPECT_EQ(cells[6], "1") << "the header's sizes fit the stream";
        }
    }
}

TEST(SampleFiles, CategoryPicturesOpenWithQtsBmpReader)
{
    platform::ensureGuiApplication();
    for (const auto& category : SampleSet::categories()) {
        SCOPED_TRACE(category.fileName);
        auto storage = openFile(programFolder / "CSI" / category.fileName);
        ASSERT_TRUE(storage);
        // Filled by pictures 0 and 1 and read by 2 and 3, so the loop must run in this order:
        // picture 2 is held against sizes[0], picture 3 against sizes[1].
        QSize sizes[2];
        for (int picture = 0; picture < 4; ++picture) {
            auto bytes = streamBytes(*storage, CategoryFile::PictureStreams[picture]);
            // Naming the format asks for the BMP reader. Bytes that it cannot decode give a null
            // image, and so does a stream that did not open.
            QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
            ASSERT_FALSE(image.isNull()) << CategoryFile::PictureStreams[picture];
            EXPECT_EQ(image.colorCount(), picture < 2 ? 16 : 256);
            // The 16- and 256-colour forms of a picture have one size.
            if (picture < 2)
                sizes[picture] = image.size();
            else
                EXPECT_EQ(image.size(), sizes[picture - 2]);
            // Not a blank plate: the description's text is drawn on it.
            std::set<QRgb> colours;
            // pixel() gives the colour itself and not its palette index, so two palette entries of
            // equal colour count once and an evenly filled picture yields just one.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    colours.insert(image.pixel(x, y));
            EXPECT_GE(colours.size(), 2u);
        }
    }
}

TEST(SampleFiles, BuilderProgramWritesAFreshFolderAlikeAndReportsWhatItCannotDo)
{
    const fs::path program = fs::path(HOMELEX_TEST_BINARY_DIR) / "tools" / "homelex-samples";
    const fs::path folder = fs::temp_directory_path() / ("homelex-samples-" + std::to_string(::getpid()));
    // Files left under the same process number could stand in for ones that the program failed to
    // write.
    fs::remove_all(folder);
    // Returns the program's exit code, or -1 if it did not end normally. Every run overwrites
    // "errors", so the file holds the messages of the latest run only.
    auto run = [&](const std::string& arguments) {
        const std::string command =
            "'" + program.string() + "' " + arguments + " 2>'" + (folder / "errors").string() + "'";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Must come before the first run: the shell opens "errors" in this folder, and without it the
    // program would not be started at all.
    fs::create_directories(folder);
    EXPECT_EQ(run(""), 2) << "no folders given";
    // A help folder that does not exist gives code 1, apart from the 2 for missing arguments, and
    // the message has to name the folder.
    EXPECT_EQ(run("'" + (folder / "bin").string() + "' '" + (folder / "no-such-help").string() + "'"), 1);
    EXPECT_NE(fileText(folder / "errors").find("no-such-help"), std::string::npos) << fileText(folder / "errors");

    ASSERT_EQ(run("'" + (folder / "bin").string() + "' '" HOMELEX_TEST_SOURCE_DIR "/samples/HLP'"), 0)
        << fileText(folder / "errors");
    // The same streams as the build's: the samples do not depend on when or
    // where they are written.
    for (const auto& sample : SampleSet::templates()) {
        auto fresh = openFile(folder / "bin" / "CSI" / sample.fileName);
        auto shipped = openFile(programFolder / "CSI" / sample.fileName);
        ASSERT_TRUE(fresh && shipped);
        for (const char* stream : TemplateStreams)
            EXPECT_EQ(streamBytes(*fresh, stream), streamBytes(*shipped, stream)) << sample.fileName << " " << stream;
        EXPECT_EQ(fileText(folder / "bin" / "HLP" / sample.helpFile),
                  fileText(programFolder / "HLP" / sample.helpFile));
    }
    for (const auto& category : SampleSet::categories()) {
        auto fresh = openFile(folder / "bin" / "CSI" / category.fileName);
        auto shipped = openFile(programFolder / "CSI" / category.fileName);
        ASSERT_TRUE(fresh && shipped);
        // Streams are compared one by one and not the files as a whole, so only the content counts
        // and not how the container lays it out.
        EXPECT_EQ(streamBytes(*fresh, CategoryFile::InfoStream), streamBytes(*shipped, CategoryFile::InfoStream));
        for (const char* stream : CategoryFile::PictureStreams)
            EXPECT_EQ(streamBytes(*fresh, stream), streamBytes(*shipped, stream)) << category.fileName << " " << stream;
    }
    fs::remove_all(folder);
}

} // namespace
