// Tokens, question templates and their stored forms.
#include "model/CIVQTemplate.h"
#include "model/CcsiIVQTemplates.h"
#include "model/TemplateClasses.h"

#include "platform/archive/MemoryStream.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The object is not const because Serialize works in both directions, and storing can change it: a
// question template read as format 0 is format 1 afterwards. The archive is closed before the
// bytes are taken.
template <class T>
Bytes stored(T& object)
{
    platform::MemoryStream stream;
    platform::Archive ar(stream, platform::Archive::Mode::Store);
    object.Serialize(ar);
    ar.close();
    return stream.bytes();
}

// Loads over whatever the object already holds. Bytes left after the object are not checked, so a
// test wanting that must store the object again and compare.
template <class T>
void loadFrom(T& object, const Bytes& bytes)
{
    platform::MemoryStream stream(bytes);
    platform::Archive ar(stream, platform::Archive::Mode::Load);
    object.Serialize(ar);
}

TEST(Token, SuccessorCountsUpWithCarry)
{
    struct Case {
        const char* from;
        const char* to;
    };
    // The carry runs from the last letter to the left, and ZZZZ wraps round to AAAA. In the last
    // case letters outside A to Z are clamped first: a@[Y becomes ZAZY, whose successor is ZAZZ.
    const Case cases[] = {{"AAAA", "AAAB"}, {"AAAZ", "AABA"}, {"AZZZ", "BAAA"}, {"ZZZZ", "AAAA"}, {"a@[Y", "ZAZZ"}};
    for (const Case& c : cases) {
        CAtoken token;
        token.FromText(c.from);
        // Successor also advances the token it is called on, so the old value has to be saved
        // beforehand if it is still needed.
        CAtoken next = token.Successor();
        EXPECT_EQ(next.ToText(), c.to) << c.from;
        EXPECT_EQ(token.ToText(), c.to) << "advanced too";
    }
    CAtoken fresh;
    EXPECT_EQ(fresh.ToText(), "AAAA");
}

TEST(Token, QuestionTokenClampsWhenStoredAndPlainTokenDoesNot)
{
    const Bytes outOfRange{'a', '@', 'Z', '1'};
    CIvqToken question;
    loadFrom(question, outOfRange);
    EXPECT_EQ(question.GetLetters()[0], 'a'); // kept as read
    // Above Z becomes Z and below A becomes A: 'a' gives Z, '@' and '1' give A. Clamping happens
    // on the way out, so the letters in memory may still be out of range.
    EXPECT_EQ(stored(question), (Bytes{'Z', 'A', 'Z', 'A'}));
    CAtoken plain;
    loadFrom(plain, outOfRange);
    EXPECT_EQ(stored(plain), outOfRange);
}

TEST(Token, EqualityClampsBothSides)
{
    CAtoken a, b;
    a.FromText("ABCD");
    loadFrom(b, Bytes{'A', 'B', 'C', 'D'});
    EXPECT_TRUE(CAtoken::IsEqual(a, b));
    // Lower-case 'd' lies above Z and clamps to Z, not to D; the comparison is therefore not one
    // that ignores case.
    loadFrom(b, Bytes{'A', 'B', 'C', 'd'});
    EXPECT_FALSE(CAtoken::IsEqual(a, b));
}

TEST(QuestionTemplate, FormatZeroHasNoTextsFourAndFiveAndIsWrittenAsFormatOne)
{
    // Format 0, no lines, token, question, text 3, text 1.
    Bytes formatZero{0, 0, 0, 0, 'Q', 'R', 'S', 'T', 1, 'q', 1, '3', 1, '1'};
    CIVQTemplate read;
    loadFrom(read, formatZero);
    EXPECT_EQ(read.GetIdWord(), 0);
    EXPECT_EQ(read.GetRefCount(), 0);
    EXPECT_EQ(read.GetQuestion(), "q");
    EXPECT_EQ(read.GetText3(), "3");
    EXPECT_EQ(read.GetText1(), "1");
    EXPECT_EQ(read.GetText4(), "");
    // Same bytes as before except for the leading 1 and the two zeros at the end, the empty texts
    // 4 and 5.
    Bytes expected{1, 0, 0, 0, 'Q', 'R', 'S', 'T', 1, 'q', 1, '3', 1, '1', 0, 0};
    EXPECT_EQ(stored(read), expected);
    // The id word doubles as the format number, and storing raised it in the object itself.
    EXPECT_EQ(read.GetIdWord(), 1);
}

TEST(QuestionTemplate, TemplatesDifferingOnlyInTokensAreEqual)
{
    CIVQTemplate a, b;
    a.SetQuestion("Who?");
    b.SetQuestion("Who?");
    a.GetToken().FromText("AAAA");
    b.GetToken().FromText("ZZZZ");
    EXPECT_TRUE(a.IsEqual(b));
    // One line is enough to make them unequal, although the tokens were not.
    b.GetLines().push_back("line");
    EXPECT_FALSE(a.IsEqual(b));
    std::unique_ptr<CStorageItem> clone(a.Clone());
    EXPECT_TRUE(a.IsEqual(*clone));
    EXPECT_EQ(clone->GetIdWord(), 0);
    // The clone does carry the token, even though equality ignores it.
    EXPECT_EQ(static_cast<CIVQTemplate*>(clone.get())->GetToken().ToText(), "AAAA");
}

TEST(QuestionTemplates, LaterPairWithTheSameNameReplacesTheEarlier)
{
    RegisterTemplateClasses();
    CcsiIVQTemplates map;
    auto first = std::make_unique<CIVQTemplate>();
    first->SetQuestion("first");
    map.SetAt("A", std::move(first));
    auto second = std::make_unique<CIVQTemplate>();
    second->SetQuestion("second");
    map.SetAt("B", std::move(second));
    Bytes bytes = stored(map);
    // Append a second "A": count 3 now; the class is already known (0x8001).
    bytes[0] = 3;
    // One pair: the name, the class reference, format 1, no lines, the token AAAA, the question
    // "later" and four empty texts.
    const Bytes extra{1, 'A', 0x01, 0x80, 1, 0, 0, 0, 'A', 'A', 'A', 'A', 5, 'l', 'a', 't', 'e', 'r', 0, 0, 0, 0};
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    CcsiIVQTemplates read;
    loadFrom(read, bytes);
    EXPECT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read.Lookup("A")->GetQuestion(), "later");
    // The replaced entry keeps its place in front of "B" and does not move to the end.
    EXPECT_EQ(read.GetEntries()[0].first, "A");
}

} // namespace
