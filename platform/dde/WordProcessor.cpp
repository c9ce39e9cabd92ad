// The word processor run headless for one conversion (see WordProcessor.h).
#include "platform/dde/WordProcessor.h"

#include "platform/files/PathLookup.h"
#include "platform/files/ReplacementFile.h"
#include "platform/files/WholeFile.h"
#include "platform/process/ProgramRun.h"
#include "platform/text/CaseMapping.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Folders usually carry the execute permission too, hence the test for a regular file beside the
// one for access.
bool isProgram(const fs::path& path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// A file URL for a local folder, every byte but the unreserved ones and '/'
// percent-encoded, as LibreOffice reads -env:UserInstallation.
std::string fileUrl(const fs::path& folder)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // The bytes are taken as unsigned because a negative char would give a negative index into the
    // digits. A blank (0x20) becomes %20, and an é in UTF-8 becomes %C3%A9.
    for (unsigned char c : folder.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// A folder only this user can enter, removed with all it holds when the
// conversion ends.
class PrivateFolder {
public:
    // mkdtemp makes the folder and puts its real name into the pattern in place of the X's. When
    // it fails the path stays empty, which convert tests before it goes on.
    PrivateFolder()
    {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "homelex-export-XXXXXX").string();
        if (error)
            pattern = "/tmp/homelex-export-XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~PrivateFolder()
    {
        std::error_code error;
        if (!m_path.empty())
            fs::remove_all(m_path, error);
    }
    // A copy would remove the folder while the other object still uses it.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

} // namespace

fs::path WordProcessor::find()
{
    // The variable decides alone once it is set: a bad value gives an empty path and does not fall
    // through to the search below.
    if (const char* chosen = std::getenv("HOMELEX_WORD_PROCESSOR"))
        return isProgram(chosen) ? fs::path(chosen) : fs::path();
    for (const char* name : {"soffice", "libreoffice"}) {
        if (fs::path found = findOnPath(name); !found.empty())
            return found;
    }
    const fs::path installed = "/usr/lib/libreoffice/program/soffice";
    return isProgram(installed) ? installed : fs::path();
}

// The path is not checked here; convert does that on each run, so an object made from an empty
// find() result answers NotStarted.
WordProcessor::WordProcessor(fs::path program) : m_program(std::move(program)) {}

WordProcessor::Format WordProcessor::formatOf(const fs::path& target)
{
    // The extension is compared with its dot: "letter.DOCX" gives Docx, while "letter.rtf" or a
    // bare "letter" gives Doc.
    return equalsNoCase(target.extension().string(), ".docx") ? Format::Docx : Format::Doc;
}

WordProcessor::Outcome WordProcessor::convert(const fs::path& rtf, const fs::path& target, Format format,
                                              std::chrono::milliseconds timeLimit) const
{
    if (!isProgram(m_program))
        return Outcome::NotStarted;
    // Lives until convert returns, by whichever way, so the result has to be read out of it before
    // then.
    PrivateFolder work;
    if (work.path().empty())
        return Outcome::Failed;
    // A folder apart from the profile, which lies beside it in the same private folder.
    const fs::path output = work.path() / "out";
    std::error_code error;
    fs::create_directory(output, error);
    if (error)
        return Outcome::Failed;

    const char* extension = format == Format::Docx ? "docx" : "doc";
    // Each argument reaches the program as one word, so the blanks in the filter names after the
    // colon need no quoting. The input path is made absolute so that it does not depend on the
    // folder the program runs in.
    const std::vector<std::string> arguments = {
        "--headless",
        "--invisible",
        "--nologo",
        "--nodefault",
        "--norestore",
        "--nolockcheck",
        "-env:UserInstallation=" + fileUrl(work.path() / "profile"),
        "--convert-to",
        format == Format::Docx ? "docx:MS Word 2007 XML" : "doc:MS Word 97",
        "--outdir",
        output.string(),
        fs::absolute(rtf, error).string(),
    };
    const ProgramRunResult run = runProgram(m_program, arguments, timeLimit, work.path());
    if (run.outcome == ProgramRunResult::Outcome::NotStarted)
        return Outcome::NotStarted;
    if (run.outcome == ProgramRunResult::Outcome::TimedOut)
        return Outcome::TimedOut;

    // LibreOffice names what it writes after the input file.
    const fs::path converted = output / (rtf.stem().string() + "." + extension);
    std::string bytes;
    // A successful run is not enough: the expected file must also be there and hold something, or
    // an existing target would be replaced by nothing.
    if (!run.succeeded() || !readWholeFile(converted, bytes) || bytes.empty())
        return Outcome::Failed;
    // The target is first touched here, after the whole result has been read. Passing the bytes
    // on, rather than renaming the converted file, also works when the temporary folder is on
    // another file system.
    ReplacementFile file(target);
    if (!file.write(bytes) || !file.commit())
        return Outcome::Failed;
    return Outcome::Converted;
}

} // namespace platform
