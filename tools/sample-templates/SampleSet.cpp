// The shipped samples (see SampleSet.h).
#include "tools/sample-templates/SampleSet.h"

#include "tools/sample-templates/BillOfSaleTemplate.h"
#include "tools/sample-templates/OlderBillOfSaleFiles.h"
#include "tools/sample-templates/PromissoryNoteTemplate.h"
#include "tools/sample-templates/QuestionnaireTemplate.h"
#include "tools/sample-templates/SimpleWillTemplate.h"

#include "platform/profile/Profile.h"
#include "platform/storage/StorageStatus.h"

#include <system_error>

namespace SampleSet {

// Holds the lists of shipped templates and categories and writes them, with the help files, into a
// program folder. writeAll walks both lists, building each template with its own function in a
// fresh builder, then adds the older data files and the INI file, and stops at the first failure.
// The lists are built on first use and handed out by reference afterwards.
const std::vector<SampleTemplate>& templates()
{
    static const std::vector<SampleTemplate> list = [] {
        std::vector<SampleTemplate> samples = {
            {PromissoryNote::FileName, PromissoryNote::HelpFile, &PromissoryNote::build},
            {SimpleWill::FileName, SimpleWill::HelpFile, &SimpleWill::build},
            {Questionnaire::FileName, Questionnaire::HelpFile, &Questionnaire::build},
            {BillOfSale::FileName, BillOfSale::HelpFile, &BillOfSale::build},
        };
        // Each lambda keeps a reference to its form. That works because stateForms returns a
        // reference to a static vector; with a vector returned by value the references would
        // dangle once the loop ended. The three forms bring the list to seven templates.
        for (const SimpleWill::StateForm& form : SimpleWill::stateForms())
            samples.push_back({form.fileName, SimpleWill::HelpFile,
                               [&form](TemplateBuilder& b) { SimpleWill::buildStateForm(b, form); }});
        return samples;
    }();
    return list;
}

// The wills and the questionnaire put these same CategoryCode constants into their identities,
// which is what ties a template to its category here.
const std::vector<CategoryFile>& categories()
{
    static const std::vector<CategoryFile> list = {
        {"LOANS.CAT", 'L', "Loans and Money", PromissoryNote::CategoryCode, "Loans", 10, QColor(0, 0, 128)},
        {"ESTATE.CAT", 'W', "Wills and Estates", SimpleWill::CategoryCode, "Wills", 20, QColor(128, 0, 0)},
        {"SUGGEST.CAT", 'S', "Document Suggestions", Questionnaire::CategoryCode, "Suggestions", 30, QColor(0, 128, 0)},
        {"SALES.CAT", 'B', "Buying and Selling", BillOfSale::CategoryCode, "Sales", 40, QColor(128, 64, 0)},
    };
    return list;
}

platform::StorageStatus writeTemplate(const SampleTemplate& sample, const std::filesystem::path& folder)
{
    TemplateBuilder builder;
    sample.build(builder);
    return builder.writeFile(folder / sample.fileName);
}

bool writeAll(const std::filesystem::path& programFolder, const std::filesystem::path& helpSource, std::string* error)
{
    // The error pointer may be null. Returning false from here lets each failing step report and
    // leave in one statement.
    auto fail = [error](const std::string& message) {
        if (error)
            *error = message;
        return false;
    };
    const std::filesystem::path csi = programFolder / "CSI";
    const std::filesystem::path hlp = programFolder / "HLP";
    std::error_code code;
    // A folder that already exists is no error but makes the call return false, so the error code
    // is tested and not the result.
    std::filesystem::create_directories(csi, code);
    if (code)
        return fail("cannot make " + csi.string() + ": " + code.message());
    std::filesystem::create_directories(hlp, code);
    if (code)
        return fail("cannot make " + hlp.string() + ": " + code.message());

    for (const SampleTemplate& sample : templates()) {
        platform::StorageStatus status = writeTemplate(sample, csi);
        if (!platform::isSuccess(status))
            return fail("cannot write " + (csi / sample.fileName).string() + ": status "
                        + std::to_string(static_cast<std::int32_t>(status)));
        const std::filesystem::path source = helpSource / sample.helpFile;
        // The four simple wills name the same help file, so one run copies it four times. Without
        // overwrite_existing the second copy would fail.
        std::filesystem::copy_file(source, hlp / sample.helpFile, std::filesystem::copy_options::overwrite_existing,
                                   code);
        if (code)
            return fail("cannot copy " + source.string() + ": " + code.message());
    }
    for (const CategoryFile& category : categories()) {
        platform::StorageStatus status = category.write(csi);
        if (!platform::isSuccess(status))
            return fail("cannot write " + (csi / category.fileName).string() + ": status "
                        + std::to_string(static_cast<std::int32_t>(status)));
    }
    // The older data files of the bill of sale, to open and convert.
    if (!OlderBillOfSaleFiles::writeAll(programFolder, error))
        return false;
    // Everything is installed beside the program: the start-up's catalogue
    // looks for the program disc once, without asking for it. The file is
    // the installation's and says only that; a user's settings that older
    // builds wrote into it would be read under the user's own.
    const std::filesystem::path ini = programFolder / "HOMELEX.INI";
    std::error_code removed;
    // A file that is not there is no error for remove. The removal has to come before the write
    // below, or it would take the new INSTALL entry away with the old contents.
    std::filesystem::remove(ini, removed);
    platform::Profile::clearCache();
    if (!platform::Profile::writeString(ini, "Customer Information", "INSTALL", "Custom"))
        return fail("cannot write " + ini.string());
    return true;
}

} // namespace SampleSet
