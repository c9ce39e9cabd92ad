// The archive's byte forms and object tagging, checked against the exact
// bytes, and its refusal of damaged input.
#include "platform/archive/Archive.h"
#include "platform/archive/ArchiveCollections.h"
#include "platform/archive/ClassRegistry.h"
#include "platform/archive/MemoryStream.h"
#include "platform/archive/StringList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::Archive;
using platform::CArchiveException;
using platform::MemoryStream;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A leaf with one word, and a node that owns a list of child objects: the
// two shapes every stored tree is made of.
class TestLeaf : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(TestLeaf)
public:
    std::uint16_t value = 0;
    void serialize(Archive& ar) override { ar.serializeWord(value); }
};
HOMELEX_IMPLEMENT_PERSISTENT(TestLeaf, "TestLeaf", 0)

class TestNode : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(TestNode)
public:
    std::vector<std::unique_ptr<platform::PersistentObject>> children;
    void serialize(Archive& ar) override
    {
        // Both branches must keep the same order and widths: a 16-bit count, then that many
        // objects. An empty list is therefore the single word 0.
        if (ar.isStoring()) {
            ar.writeWord(static_cast<std::uint16_t>(children.size()));
            for (auto& child : children)
                ar.writeObject(child.get());
        } else {
            // Each child is read inside its parent's serialize, so nesting in the data turns into
            // nested calls. The deep-nesting test below depends on this shape.
            for (std::uint16_t n = ar.readWord(); n > 0; --n)
                children.push_back(ar.readOwnedObject<platform::PersistentObject>());
        }
    }
};
// The schema is deliberately different from the leaf's 0, so a byte comparison shows that the
// class record carries the schema word.
HOMELEX_IMPLEMENT_PERSISTENT(TestNode, "TestNode", 3)

// A class whose stored name is 63 characters: the longest accepted.
class LongNamed : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(LongNamed)
public:
    void serialize(Archive&) override {}
};
HOMELEX_IMPLEMENT_PERSISTENT(LongNamed, "L23456789012345678901234567890123456789012345678901234567890123", 0)

class Registration : public ::testing::Environment {
public:
    // Loading finds a class by its stored name in the registry, and an unregistered name such as
    // NoSuchClass ends in badClass. GoogleTest runs this before the first test, so each test can
    // load these shapes.
    void SetUp() override
    {
        platform::ClassRegistry::add(&TestLeaf::persistentClass);
        platform::ClassRegistry::add(&TestNode::persistentClass);
        platform::ClassRegistry::add(&LongNamed::persistentClass);
    }
};
// The framework takes ownership of the environment and deletes it. The variable exists only so
// that the call runs during static initialization, before the tests start.
const auto* registration = ::testing::AddGlobalTestEnvironment(new Registration);

// Returns the bytes that a storing archive produces for the given writes. An exception from the
// callback passes through to the caller, which the oversized text test uses.
Bytes store(const std::function<void(Archive&)>& write)
{
    MemoryStream stream;
    Archive ar(stream, Archive::Mode::Store);
    write(ar);
    // Must come before the bytes are taken, because an archive that is not closed leaves its
    // buffered data out of the stream.
    ar.close();
    return stream.bytes();
}

// Low byte first, so 0x1234 becomes 34 12. Expected bytes are built by hand here, without the
// archive, so that an error in its writing cannot also hide in the expectation.
void appendWord(Bytes& b, std::uint16_t w)
{
    b.push_back(static_cast<std::uint8_t>(w));
    b.push_back(static_cast<std::uint8_t>(w >> 8));
}

// Builds the record that introduces a class: the tag 0xFFFF, the schema, the name length and the
// name with no terminator. For TestLeaf that is FF FF, 00 00, 08 00 and eight letters, 14 bytes in
// all. An object's own data follows directly after it.
void appendClassRecord(Bytes& b, std::uint16_t schema, const std::string& name)
{
    appendWord(b, 0xFFFF);
    appendWord(b, schema);
    appendWord(b, static_cast<std::uint16_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
}

// Runs the reads on a fresh loading archive and returns the cause of the first archive exception,
// or none if the reads finish. Bytes left over go unnoticed, and an exception of another type
// escapes and fails the test.
CArchiveException::Cause causeOfLoading(const Bytes& bytes, const std::function<void(Archive&)>& read)
{
    MemoryStream stream(bytes);
    Archive ar(stream, Archive::Mode::Load);
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        return e.cause();
    }
    return CArchiveException::none;
}

// Reads one owned object and drops it.
void readOne(Archive& ar)
{
    // The returned owner is a temporary, so the object is destroyed at the end of this statement.
    // Its number stays used up in the archive: a later owned read of the same number is refused.
    ar.readOwnedObject<platform::PersistentObject>();
}

} // namespace

TEST(ArchivePrimitives, WriteExactBytesAndReadThemBack)
{
    struct Case {
        const char* name;
        std::function<void(Archive&)> write;
        Bytes expected;
        std::function<bool(Archive&)> readsBack;
    };
    // Multi-byte values are stored low byte first: 1.5f is 0x3FC00000 and becomes 00 00 C0 3F. A
    // count that fits takes one word. 0x10000 does not, so the word 0xFFFF announces a 32-bit
    // count, 00 00 01 00. A null object is the word 0.
    const std::vector<Case> cases = {
        {"byte", [](Archive& a) { a.writeByte(0xAB); }, {0xAB}, [](Archive& a) { return a.readByte() == 0xAB; }},
        {"word",
         [](Archive& a) { a.writeWord(0x1234); },
         {0x34, 0x12},
         [](Archive& a) { return a.readWord() == 0x1234; }},
        {"dword",
         [](Archive& a) { a.writeDword(0x89ABCDEFu); },
         {0xEF, 0xCD, 0xAB, 0x89},
         [](Archive& a) { return a.readDword() == 0x89ABCDEFu; }},
        {"negative long",
         [](Archive& a) { a.writeLong(-2); },
         {0xFE, 0xFF, 0xFF, 0xFF},
         [](Archive& a) { return a.readLong() == -2; }},
        {"float",
         [](Archive& a) { a.writeFloat(1.5f); },
         {0x00, 0x00, 0xC0, 0x3F},
         [](Archive& a) { return a.readFloat() == 1.5f; }},
        {"double",
         [](Archive& a) { a.writeDouble(-2.0); },
         {0, 0, 0, 0, 0, 0, 0x00, 0xC0},
         [](Archive& a) { return a.readDouble() == -2.0; }},
        {"small count", [](Archive& a) { a.writeCount(3); }, {3, 0}, [](Archive& a) { return a.readCount() == 3; }},
        {"large count",
         [](Archive& a) { a.writeCount(0x10000); },
         {0xFF, 0xFF, 0, 0, 1, 0},
         [](Archive& a) { return a.readCount() == 0x10000; }},
        {"null object",
         [](Archive& a) { a.writeObject(nullptr); },
         {0, 0},
         [](Archive& a) { return a.readObject() == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = store(c.write);
        EXPECT_EQ(bytes, c.expected);
        MemoryStream stream(bytes);
        Archive ar(stream, Archive::Mode::Load);
        EXPECT_TRUE(c.readsBack(ar));
        // One more read must fail, which shows that reading took exactly as many bytes as writing
        // produced.
        EXPECT_THROW(ar.readByte(), CArchiveException); // nothing more
    }
}

TEST(ArchivePrimitives, TextLengthFormAtEveryBoundary)
{
    struct Case {
        std::size_t length;
        Bytes head;
    };
    // Lengths up to 254 take one byte. From 255 on, the byte 0xFF comes first and a 16-bit length
    // follows, so 255 is FF, FF 00 and 256 is FF, 00 01. The value 255 cannot use the short form
    // because its byte is the marker.
    const Case cases[] = {
        {0, {0}}, {254, {254}}, {255, {0xFF, 0xFF, 0x00}}, {256, {0xFF, 0x00, 0x01}}, {65535, {0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        // Calling back() on an empty string is undefined, so the zero-length case skips this.
        if (!text.empty())
            text.back() = '\xE9'; // bytes are carried as they are
        const Bytes bytes = store([&](Archive& a) { a.writeText(text); });
        // Has to stop the test on a mismatch, since the next line forms an iterator head.size()
        // bytes into the data.
        ASSERT_EQ(bytes.size(), c.head.size() + c.length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.head.size()), c.head);
        MemoryStream stream(bytes);
        Archive ar(stream, Archive::Mode::Load);
        EXPECT_EQ(ar.readText(), text);
    }
    // 65535 is the largest length the 16-bit field holds. One character more is refused while
    // storing and not cut short.
    EXPECT_THROW(store([](Archive& a) { a.writeText(std::string(65536, 'x')); }), CArchiveException);
}

TEST(ArchiveObjects, ClassesAndObjectsShareOneCounter)
{
    TestLeaf first, second;
    first.value = 7;
    second.value = 8;
    TestNode node;
    const Bytes bytes = store([&](Archive& a) {
        a.writeObject(&first); // class TestLeaf = 1, object = 2
        a.writeObject(&node); // class TestNode = 3, object = 4
        a.writeObject(&second); // class 1 again, object = 5
        a.writeObject(&first); // repeat reference to 2
        a.writeObject(nullptr);
    });
    // A first object of a class carries the full class record. A later one carries the class
    // number with the top bit set, 0x8001 for class 1, followed by its data. An object already
    // stored is just its number, here 2, with no data behind it, and null is 0.
    Bytes expected;
    appendClassRecord(expected, 0, "TestLeaf");
    appendWord(expected, 7);
    appendClassRecord(expected, 3, "TestNode");
    appendWord(expected, 0);
    appendWord(expected, 0x8001);
    appendWord(expected, 8);
    appendWord(expected, 2);
    appendWord(expected, 0);
    EXPECT_EQ(bytes, expected);

    MemoryStream stream(bytes);
    Archive ar(stream, Archive::Mode::Load);
    // Reads must follow the order of the writes. Each pointer that arrives for the first time gets
    // an owner here.
    std::unique_ptr<TestLeaf> a(ar.readObjectOf<TestLeaf>());
    std::unique_ptr<TestNode> n(ar.readObjectOf<TestNode>());
    std::unique_ptr<TestLeaf> b(ar.readObjectOf<TestLeaf>());
    // Stays a raw pointer because it is the object that a already owns. A second unique_ptr would
    // delete it twice.
    TestLeaf* repeat = ar.readObjectOf<TestLeaf>();
    EXPECT_EQ(ar.readObject(), nullptr);
    ASSERT_TRUE(a && n && b);
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(b->value, 8);
    EXPECT_EQ(repeat, a.get());
}

TEST(ArchiveObjects, ClassRecordAloneUsesTheSameTags)
{
    // A class written alone takes a number as well, so the second write shrinks to 0x8001. No
    // object data follows either of them.
    const Bytes bytes = store([](Archive& a) {
        a.writeClass(TestLeaf::persistentClass);
        a.writeClass(TestLeaf::persistentClass);
    });
    Bytes expected;
    appendClassRecord(expected, 0, "TestLeaf");
    appendWord(expected, 0x8001);
    EXPECT_EQ(bytes, expected);
    MemoryStream stream(bytes);
    Archive ar(stream, Archive::Mode::Load);
    EXPECT_EQ(ar.readClass(&TestLeaf::persistentClass), &TestLeaf::persistentClass);
    // The tag resolves to TestLeaf, which is not the class asked for, so the read throws even
    // though the reference itself is valid.
    EXPECT_THROW(ar.readClass(&TestNode::persistentClass), CArchiveException);
}

TEST(ArchiveObjects, DamagedTagsAreRefusedWithTheirCause)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(Archive&)> read;
        CArchiveException::Cause cause;
    };
    // One complete leaf: class number 1, object number 2, value 1. The cases that extend it rely
    // on these two numbers.
    Bytes leaf;
    appendClassRecord(leaf, 0, "TestLeaf");
    appendWord(leaf, 1);

    // Takes the bytes by value, so each case extends its own copy and leaf stays as it is.
    auto with = [](Bytes b, std::initializer_list<std::uint16_t> words) {
        for (auto w : words)
            appendWord(b, w);
        return b;
    };
    Bytes unknown, wrongSchema, tooLong, longest;
    appendClassRecord(unknown, 0, "NoSuchClass");
    appendClassRecord(wrongSchema, 1, "TestLeaf");
    appendClassRecord(tooLong, 0, std::string(64, 'L'));
    appendClassRecord(longest, 0, LongNamed::persistentClass.name);
    Bytes hugeName;
    appendWord(hugeName, 0xFFFF);
    appendWord(hugeName, 0);
    // Claims a name of 65520 bytes with none behind it. The expected cause is badClass and not
    // endOfFile, so the length has to be checked before the name is read.
    appendWord(hugeName, 0xFFF0);

    // After the leaf, number 1 is a class and 2 an object, and each may be referred to only in its
    // own role. So 0x8002 fails as a class reference and 1 fails as an object reference. The
    // number 2 would be a valid repeat for readObject, but readOwnedObject refuses it because the
    // object was already handed to an owner.
    const std::vector<Case> cases = {
        {"unknown class", unknown, readOne, CArchiveException::badClass},
        {"wrong schema", wrongSchema, readOne, CArchiveException::badSchema},
        {"class name of 64 characters", tooLong, readOne, CArchiveException::badClass},
        {"class name length far past the data", hugeName, readOne, CArchiveException::badClass},
        {"class name of 63 characters", longest, readOne, CArchiveException::none},
        {"reference to a number not given yet", with({}, {5}), readOne, CArchiveException::badIndex},
        {"class reference to nothing", with({}, {0x8003}), readOne, CArchiveException::badIndex},
        {"class reference to an object", with(leaf, {0x8002}),
         [](Archive& a) {
             readOne(a);
             readOne(a);
         },
         CArchiveException::badClass},
        {"object reference to a class", with(leaf, {1}),
         [](Archive& a) {
             readOne(a);
             a.readObject();
         },
         CArchiveException::badIndex},
        {"second owner of one object", with(leaf, {2}),
         [](Archive& a) {
             readOne(a);
             readOne(a);
         },
         CArchiveException::badIndex},
        {"object of another class", leaf, [](Archive& a) { a.readOwnedObject<TestNode>(); },
         CArchiveException::badClass},
        {"object of another class by record", leaf, [](Archive& a) { a.readObject(&TestNode::persistentClass); },
         CArchiveException::badClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(causeOfLoading(c.bytes, c.read), c.cause);
    }
}

TEST(ArchiveObjects, NoNewNumberOnceTheCounterReachesItsLimit)
{
    // Class 1 and objects 2 .. 0x3FFD fill the counter; one more is refused,
    // in both directions.
    const std::size_t fitting = Archive::maxMapCount - 2;
    // Each object needs its own address, because writing the same pointer again stores a reference
    // and uses no number. The extra leaf is the one to be refused.
    std::vector<TestLeaf> leaves(fitting + 1);
    {
        MemoryStream stream;
        Archive ar(stream, Archive::Mode::Store);
        for (std::size_t i = 0; i < fitting; ++i)
            ar.writeObject(&leaves[i]);
        try {
            ar.writeObject(&leaves[fitting]);
            FAIL() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause(), CArchiveException::badIndex);
        }
        ar.writeObject(&leaves[0]); // a repeat reference needs no new number
    }
    Bytes bytes;
    appendClassRecord(bytes, 0, "TestLeaf");
    appendWord(bytes, 0);
    // The record above already carries one leaf, so these make fitting + 1 objects. The data
    // therefore still holds an object when the counter is full.
    for (std::size_t i = 1; i <= fitting; ++i) {
        appendWord(bytes, 0x8001);
        appendWord(bytes, 0);
    }
    std::size_t read = 0;
    const auto cause = causeOfLoading(bytes, [&](Archive& a) {
        // Only an exception ends this loop. If the limit were not kept, the data would run out and
        // the cause would be endOfFile.
        for (;;) {
            readOne(a);
            ++read;
        }
    });
    EXPECT_EQ(cause, CArchiveException::badIndex);
    EXPECT_EQ(read, fitting);
}

TEST(ArchiveObjects, NestingDeeperThanAnyTreeIsRefusedWithoutExhaustingTheStack)
{
    Bytes bytes;
    appendClassRecord(bytes, 3, "TestNode");
    appendWord(bytes, 1);
    // Each level is a node with exactly one child: class reference 0x8001, then count 1. The
    // expected cause is generic, so the depth check must act before the object counter fills
    // (badIndex) and before the data ends (endOfFile).
    for (int i = 0; i < 100000; ++i) {
        appendWord(bytes, 0x8001);
        appendWord(bytes, 1);
    }
    EXPECT_EQ(causeOfLoading(bytes, readOne), CArchiveException::generic);

    // A shallow tree loads.
    TestNode root;
    auto child = std::make_unique<TestNode>();
    child->children.push_back(std::make_unique<TestLeaf>());
    root.children.push_back(std::move(child));
    const Bytes tree = store([&](Archive& a) { a.writeObject(&root); });
    EXPECT_EQ(causeOfLoading(tree, readOne), CArchiveException::none);
}

TEST(ArchiveLoading, EveryTruncationEndsWithEndOfFile)
{
    TestNode root;
    auto leaf = std::make_unique<TestLeaf>();
    leaf->value = 0x4242;
    root.children.push_back(std::move(leaf));
    // The 300-character text uses the three-byte length form, so some cuts fall inside that head
    // as well as inside text, tags and numbers.
    platform::StringList list({"one", std::string(300, 'y')});
    const Bytes full = store([&](Archive& a) {
        a.writeObject(&root);
        a.writeObject(&list);
        a.writeText("end");
        a.writeDouble(1.0);
    });
    auto readAll = [](Archive& a) {
        readOne(a);
        readOne(a);
        a.readText();
        a.readDouble();
    };
    // The uncut data must load first. Otherwise a failure in the loop could come from the data
    // itself and not from the cut.
    EXPECT_EQ(causeOfLoading(full, readAll), CArchiveException::none);
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(causeOfLoading(Bytes(full.begin(), full.begin() + cut), readAll), CArchiveException::endOfFile);
    }
}

TEST(ArchiveModes, MisuseAndCloseBehaviour)
{
    MemoryStream stream(Bytes{1, 2, 3, 4, 5, 6});
    {
        Archive ar(stream, Archive::Mode::Load);
        try {
            ar.writeWord(1);
            FAIL();
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause(), CArchiveException::readOnly);
        }
        // The refused write consumed nothing, so reading still starts at the first byte: 01 02
        // gives 0x0201.
        EXPECT_EQ(ar.readWord(), 0x0201);
        // The buffer read ahead; closing gives the rest back.
        ar.close();
        EXPECT_EQ(stream.position(), 2u);
    }
    {
        // Because the first archive returned its unread bytes, a second one on the same stream
        // continues at the third byte.
        Archive second(stream, Archive::Mode::Load);
        EXPECT_EQ(second.readByte(), 3);
    }
    MemoryStream out;
    {
        Archive ar(out, Archive::Mode::Store);
        try {
            ar.readByte();
            FAIL();
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause(), CArchiveException::writeOnly);
        }
        ar.writeWord(9);
        // Destroyed without close: an abandoned archive writes nothing.
    }
    EXPECT_EQ(out.length(), 0u);
}

TEST(ArchiveModes, DataLongerThanTheBufferPassesThrough)
{
    std::string big(5000, 'z');
    // A repeating alphabet makes a lost, repeated or shifted block visible, which a run of one
    // letter would hide.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 26);
    const Bytes bytes = store([&](Archive& a) {
        for (int i = 0; i < 300; ++i)
            a.writeWord(static_cast<std::uint16_t>(i));
        a.writeText(big);
        a.writeBytes(big.data(), big.size());
    });
    // 300 words make 600 bytes, the text adds a three-byte head and 5000 characters, and the raw
    // bytes have no head at all. Their reader must therefore know the length.
    ASSERT_EQ(bytes.size(), 600u + 3 + 5000 + 5000);
    MemoryStream stream(bytes);
    Archive ar(stream, Archive::Mode::Load);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(ar.readWord(), i);
    EXPECT_EQ(ar.readText(), big);
    std::string raw(5000, '\0');
    ar.readBytes(raw.data(), raw.size());
    EXPECT_EQ(raw, big);
}

TEST(ArchiveCollections, StringListAndArraysKeepTheirForms)
{
    platform::StringList list({"a", "bc"});
    std::vector<std::string> texts = {"x"};
    std::vector<std::uint16_t> words = {1, 0xFFFF};
    const Bytes bytes = store([&](Archive& a) {
        a.writeObject(&list);
        platform::serializeStringArray(a, texts);
        platform::serializeWordArray(a, words);
    });
    Bytes expected;
    appendClassRecord(expected, 0, "CStringList");
    // The list is count 2, then 01 a and 02 b c. The two arrays follow with no class record: count
    // 1 with 01 x, then count 2 with the words 1 and 0xFFFF. As an element, 0xFFFF is plain data;
    // only in the place of a count does it announce a longer form.
    expected.insert(expected.end(), {2, 0, 1, 'a', 2, 'b', 'c', 1, 0, 1, 'x', 2, 0, 1, 0, 0xFF, 0xFF});
    EXPECT_EQ(bytes, expected);

    MemoryStream stream(bytes);
    Archive ar(stream, Archive::Mode::Load);
    auto back = ar.readOwnedObject<platform::StringList>();
    std::vector<std::string> textsBack;
    std::vector<std::uint16_t> wordsBack;
    // The same function stores and loads; the archive's mode decides the direction.
    platform::serializeStringArray(ar, textsBack);
    platform::serializeWordArray(ar, wordsBack);
    EXPECT_EQ(back->items(), list.items());
    EXPECT_EQ(textsBack, texts);
    EXPECT_EQ(wordsBack, words);
}

TEST(ArchiveCollections, CountPastTheDataEndsInEndOfFile)
{
    // A count of 4 billion texts with three bytes behind it.
    Bytes bytes;
    appendClassRecord(bytes, 0, "CStringList");
    // FF FF announces the 32-bit count 0xFFFFFFFF, and the three zeros are three empty texts. The
    // fourth text finds no data.
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0});
    EXPECT_EQ(causeOfLoading(bytes, readOne), CArchiveException::endOfFile);
}
