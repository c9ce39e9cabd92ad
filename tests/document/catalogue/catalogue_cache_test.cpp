// The cache "filenew.cfg" that the first build writes, read back by an
// outside reader (python3-olefile and struct, read_config.py): every
// category, document, variant and index entry of the built catalogue, in
// the catalogue's order and byte for byte, and nothing after them.

#include "CatalogueStage.h"

#include "platform/message/MessageBoxRecorder.h"
#include "tests/support/ShellCommand.h"

#include <gtest/gtest.h>

using namespace cataloguetest;

namespace {

// The lines read_config.py prints for a catalogue.
std::string expectedLines(const CCatalogBuildDlg& catalogue)
{
    std::string text = "streams\tCONFIG\n";
    const CCategoryArray& categories = *catalogue.GetCategories();
    for (int i = 0; i < categories.GetCount(); ++i) {
        const CCatalogCategory& c = *categories.ElementPtr(i);
        // The flag at the end tells a null document array (0) from one that exists (1). An
        // existing but empty array gives 1 and no document lines, so the two stay apart in the
        // comparison.
        text += std::string("category\t") + c.GetFileName() + "\t" + std::to_string(c.GetOrderKey()) + "\t"
            + c.GetName() + "\t" + c.GetDescription() + "\t" + c.GetCode() + "\t" + std::to_string(c.GetHotKey()) + "\t"
            + (c.GetDocuments() ? "1" : "0") + "\n";
        // The pointer is tested in the loop condition because a category may have no document
        // array; it then adds its own line and nothing more. The variants below are walked the
        // same way.
        for (int j = 0; c.GetDocuments() && j < c.GetDocuments()->GetCount(); ++j) {
            const CCatalogDoc& d = *c.GetDocuments()->ElementPtr(j);
            text += std::string("document\t") + d.GetTitle() + "\t" + d.GetTemplateName() + "\t"
                + (d.GetVariants() ? "1" : "0") + "\n";
            for (int k = 0; d.GetVariants() && k < d.GetVariants()->GetCount(); ++k) {
                const CCatalogVariant& v = *d.GetVariants()->ElementPtr(k);
                text += std::string("variant\t") + v.GetName() + "\t" + v.GetTemplateName() + "\n";
            }
        }
    }
    const CTemplateIndex& index = *catalogue.GetTemplateIndex();
    for (int i = 0; i < index.GetCount(); ++i)
        text += std::string("index\t") + index.ElementPtr(i)->GetName() + "\n";
    // The comparison is for equality of the whole text, so anything the reader prints after this
    // line fails the test too.
    return text + "end\t0\n";
}

// Error output is merged into the result, so a script that cannot run or stops halfway shows its
// reason in the compared text.
std::string readByOutsideReader(const std::filesystem::path& cache)
{
    const std::string script = std::string(HOMELEX_TEST_SOURCE_DIR) + "/tests/document/catalogue/read_config.py";
    return testsupport::commandOutput("/usr/bin/python3 " + testsupport::shellQuoted(script) + " "
                                      + testsupport::shellQuoted(cache.string()) + " 2>&1");
}

TEST(CatalogueCache, TheFirstBuildWritesConfigAsAnOutsideReaderParsesIt)
{
    CatalogueStage stage;
    platform::MessageBoxRecorder boxes;
    // The shipped samples, and a category of two variants.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "CSI"))
        std::filesystem::copy_file(entry.path(), stage.csi() / entry.path().filename());
    stage.addCategory("DEEDS.CAT", "DEED", 40);
    // Both templates share title and code, so they must come out as one document with two
    // variants. Texas is added first but Ohio is expected first, which shows that the order of
    // adding does not decide. The document's own template name is empty, as the names belong to
    // the variants.
    stage.addTemplate("DEEDTX.CSI", "Quitclaim Deed", "Texas", "DEED");
    stage.addTemplate("DEEDOH.CSI", "Quitclaim Deed", "Ohio", "DEED");
    // A cache that already existed could satisfy the later checks without this build having
    // written it.
    ASSERT_FALSE(std::filesystem::exists(stage.cache()));

    ASSERT_TRUE(stage.build());
    ASSERT_TRUE(std::filesystem::exists(stage.cache()));
    const std::string outside = readByOutsideReader(stage.cache());
    // This proves only that the file and the catalogue in memory agree. The literal lines below
    // catch a mistake that both would share.
    EXPECT_EQ(outside, expectedLines(stage.catalogue()));
    // The fixed parts, as written by hand.
    EXPECT_NE(outside.find("category\tDEEDS.CAT\t40\tDEED help\tDEED documents\tDEED\t88\t1\n"
                           "document\tQuitclaim Deed\t\t1\n"
                           "variant\tOhio\tDEEDOH.CSI\n"
                           "variant\tTexas\tDEEDTX.CSI\n"),
              std::string::npos)
        << outside;
    EXPECT_NE(outside.find("category\tLOANS.CAT\t10\tLoans\tLoans and Money\t"), std::string::npos) << outside;
    EXPECT_TRUE(boxes.requests().empty());
}

} // namespace
