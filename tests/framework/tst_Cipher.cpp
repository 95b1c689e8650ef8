/*
 * Checks file encryption, digests and Base64 against fixed vectors, round trips and deliberately
 * damaged input. The layout is pinned in memory, where the test supplies key and seed. The file
 * tests go through the routines that take only data and a path, and read the result back with
 * DecryptFileToStream. Small helpers read and write raw bytes beside those routines, so that a
 * file image can be compared or altered. Refusals are expected as exceptions whose type tells
 * damaged content, a failed file operation and invalid Base64 apart.
 */
#include "framework/model/Cipher.h"

#include "platform/xml/Dom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// fromHex skips characters that are not hex digits, so a typing error in a vector gives a shorter
// array and not a failure here.
QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// A file that cannot be opened gives the same empty array as an empty file, so a test that depends
// on the content has to check it.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper; the
// calling test is marked as failed but runs on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Truncate matters where one name is written repeatedly: a shorter image must not keep the
    // tail of a longer one.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray decrypt(const QString &path)
{
    QByteArray plain;
    DecryptFileToStream(path, plain);
    return plain;
}

// The test framework builds a new fixture for each test, so each has its own folder, which is
// removed with the fixture.
class CipherFiles : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Only joins the names and creates nothing, so it can also name files and folders that must
    // not exist.
    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace

TEST(Cipher, FileLayoutMatchesIndependentAes)
{
    // Expected images computed with the openssl command line: block 0 is the seed
    // enciphered alone (the FIPS-197 AES-128 vector), then CBC over the data and
    // the zero-filled final block whose last byte counts the bytes in it.
    const QByteArray key = hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray seed = hex("00112233445566778899aabbccddeeff");
    struct Case { const char *plain; const char *image; };
    // "Vendrik" has 7 bytes and fills no block, so its image is the seed block and the final
    // block, 32 bytes. The second text fills exactly one block and still gets a final block, with
    // a count of 0, which makes 48.
    const Case cases[] = {
        {"Vendrik", "69c4e0d86a7b0430d8cdb78070b4c55a" "37e5c57d657bb7f63773945b119b6f6d"},
        {"0123456789abcdef", "69c4e0d86a7b0430d8cdb78070b4c55a"
                             "6c3e77b0371f734dd6fb231bbaf476541725c96d6a132a1a8905e016f59415bf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plain);
        // With the seed given, the image is the same on each run and can be compared byte for
        // byte.
        const QByteArray image = EncipherBytes(c.plain, key, seed);
        EXPECT_EQ(image.toHex(), QByteArray(c.image));
        // A refusal comes back as no value; the substitute text makes it readable in the failure
        // message.
        EXPECT_EQ(DecipherBytes(image, key).value_or("<refused>"), QByteArray(c.plain));
    }
}

TEST_F(CipherFiles, EverySizeRoundTripsInWholeBlocks)
{
    // One copy is 37 bytes in UTF-8, too short for the largest size of 40, hence the repeat.
    // Cutting may split an accented letter, which is harmless as the data is treated as plain
    // bytes.
    const QByteArray source = QByteArray("Kővári Űrsula, Šimon és Žofia; ").repeated(2);
    // The range covers the empty input and both sides of the block limits at 16 and 32. Sizes 0
    // and 15 give a file of 32 bytes, 16 gives 48 and 40 gives 64.
    for (int size = 0; size <= 40; ++size) {
        SCOPED_TRACE(size);
        const QByteArray plain = source.left(size);
        const QString file = path(QStringLiteral("data%1.dat").arg(size));
        EncryptBytesToFile(plain, file);
        // Initialisation vector, the full plain blocks, one final block.
        EXPECT_EQ(QFileInfo(file).size(), 16 * (2 + size / 16));
        EXPECT_EQ(decrypt(file), plain);
    }
}

TEST_F(CipherFiles, SameTextGivesDifferentFilesWithTheSamePlainText)
{
    EncryptStringToFile(QStringLiteral("ugyanaz"), path("a.dat"));
    EncryptStringToFile(QStringLiteral("ugyanaz"), path("b.dat"));
    // Equal files would show that the seed is reused, which would let anyone see that two files
    // hold the same text.
    EXPECT_NE(readAll(path("a.dat")), readAll(path("b.dat")));
    EXPECT_EQ(decrypt(path("a.dat")), QByteArray("ugyanaz"));
    EXPECT_EQ(decrypt(path("b.dat")), QByteArray("ugyanaz"));
}

TEST_F(CipherFiles, DamagedFilesAreRefusedAndNeverReadPastTheEnd)
{
    const QByteArray plain = "<Ügyfelek>Kővári Űrsula</Ügyfelek>"; // 2 full blocks + 7 bytes
    // 39 bytes leave 7 in the final block. The row "count byte 16" uses this to hit its value
    // exactly: the mask is 7 xor 16 = 23, and 7 xor 23 = 16.
    const char count = char(plain.size() % 16);
    EncryptBytesToFile(plain, path("good.dat"));
    const QByteArray good = readAll(path("good.dat"));
    // The positions and cuts below rely on this size: 16 bytes of seed, 32 of full blocks and 16
    // of the final block.
    ASSERT_EQ(good.size(), 64);

    // CBC: changing a byte of the block before the last changes the same byte of
    // the last plain block, so the count byte and the fill can be hit exactly.
    auto flipped = [&](qsizetype at, char mask) {
        // Works on a copy, so each row starts from the undamaged image.
        QByteArray b = good;
        b[at] = char(b[at] ^ mask);
        return b;
    };
    const QByteArray otherKey = hex("ffeeddccbbaa99887766554433221100");
    // A fixed seed keeps the image of the last row the same on each run. With a random one,
    // garbage could now and then end in a valid count and be accepted.
    const QByteArray seed = hex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
    struct Case { const char *name; QByteArray image; };
    // Byte 47 is the last of the block before the final one, so it alters the count; byte 46
    // alters the fill beside it. The image cut to 48 bytes still has whole blocks, so its length
    // gives nothing away. Its last plain block then ends in the letter g, value 103, which is no
    // valid count.
    const Case cases[] = {
        {"count byte above 15", flipped(47, char(0x80))},
        {"count byte 16", flipped(47, char(count ^ 0x10))},
        {"fill after the data not zero", flipped(46, 0x01)},
        {"length not whole blocks", good.left(good.size() - 5)},
        {"one byte too many", good + 'x'},
        {"final block cut off", good.left(48)},
        {"only the initialisation vector", good.left(16)},
        {"empty file", QByteArray()},
        {"written with another key", EncipherBytes(plain, otherKey, seed)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path("bad.dat"), c.image);
        // Filled beforehand so that the check below proves the output is emptied on refusal and no
        // old content is taken for the file's.
        QByteArray stream = "left over from before";
        EXPECT_THROW(DecryptFileToStream(path("bad.dat"), stream), EDamagedDataFile);
        EXPECT_TRUE(stream.isEmpty());
    }
}

TEST_F(CipherFiles, OversizedFileIsRefusedAsDamagedBeforeItIsRead)
{
    // A whole file image behind a sparse run of zeros: read whole, it would
    // decipher (garbage, then the text), so only the size check refuses it.
    EncryptBytesToFile("<Ügyfelek/>", path("good.dat"));
    const QByteArray good = readAll(path("good.dat"));
    {
        // The inner block closes the file at its end, so everything is on disk before the routine
        // opens it.
        QFile f(path("huge.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Seeking past the end and then writing leaves a hole, so on file systems with sparse
        // files the large size takes hardly any disk space.
        ASSERT_TRUE(f.seek(MaxDataFileSize));
        ASSERT_EQ(f.write(good), good.size());
    }
    QByteArray stream = "left over from before";
    EXPECT_THROW(DecryptFileToStream(path("huge.dat"), stream), EDamagedDataFile);
    EXPECT_TRUE(stream.isEmpty());
}

TEST_F(CipherFiles, MissingFileIsAFileError)
{
    QByteArray stream;
    // A missing file has to raise a different type from a damaged one, so that callers can tell
    // the two apart.
    EXPECT_THROW(DecryptFileToStream(path("nincs.dat"), stream), ECipherFileError);
    EXPECT_THROW(EncryptBytesToFile("x", path("no/such/folder/x.dat")), ECipherFileError);
}

TEST_F(CipherFiles, FailedWriteLeavesThePreviousFileWhole)
{
    const QString file = path("Cb.dat");
    EncryptStringToFile(QStringLiteral("<régi/>"), file);
    // The raw bytes are kept because encrypting the same text again would give a different file;
    // equal bytes prove that the old one was not rewritten.
    const QByteArray before = readAll(file);

    // A file-size limit makes the write itself fail (root ignores permissions, not this).
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when the limit is passed. Ignored, it lets the write
    // return an error, which is what the routine has to handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again. 100000 bytes are far above 4096, so the write must fail.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(EncryptBytesToFile(QByteArray(100000, 'x'), file), ECipherFileError);
    // The limit holds for the whole process, so it is restored before the checks and before later
    // tests write their files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(decrypt(file), QByteArray("<régi/>"));
    // The listing shows that the failed attempt left no partial or temporary file next to the old
    // one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Cb.dat")});

    // An encoding that cannot be written is refused before anything is touched.
    EXPECT_THROW(EncryptStringToFile(QStringLiteral("<?xml version=\"1.0\" encoding=\"EBCDIC\"?><a/>"), file),
                 ECipherFileError);
    EXPECT_EQ(readAll(file), before);
}

TEST_F(CipherFiles, DocumentsKeepTheirDeclaredEncodingAndAccentedLetters)
{
    struct Case {
        const char *fixture;
        QStringList path; // below the root
        QString want;
        // Compared before any parsing, because a file silently converted to another encoding would
        // still give the right text once parsed.
        QByteArray plainBytesOfWant; // how the text must appear in the plain bytes
    };
    // The same name is F5, E1 and DB for its accented letters in the Latin-2 file but takes two
    // bytes for each of them in the UTF-8 file.
    const Case cases[] = {
        {"settings-latin2.xml", {QStringLiteral("Ügyvéd")}, QStringLiteral("Kővári Űrsula"), QByteArray("K\xF5v\xE1ri \xDBrsula")},
        {"settings-latin2.xml", {QStringLiteral("Iroda")}, QStringLiteral("Šimon és Žofia Iroda"), QByteArray("\xA9imon \xE9s \xAE" "ofia")},
        {"clients-utf8.xml", {QStringLiteral("Személy"), QStringLiteral("Név")}, QStringLiteral("Kővári Űrsula"), QStringLiteral("Kővári Űrsula").toUtf8()},
        {"clients-utf8.xml", {QStringLiteral("Személy"), QStringLiteral("Cím")}, QStringLiteral("Šimon és Žofia utca 1."), QStringLiteral("Šimon és Žofia").toUtf8()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.path.join(u'/').toStdString());
        auto loaded = vk::xml::Document::load(QStringLiteral(VK_FIXTURES_DIR "/cipher/") + QLatin1String(c.fixture));
        ASSERT_TRUE(loaded) << loaded.error.toStdString();
        // Through the text form (the string routine finds the encoding in the
        // declaration) and through the serialised bytes.
        EncryptStringToFile(loaded.document->toString(), path("s.dat"));
        EncryptBytesToFile(loaded.document->serialize(), path("b.dat"));
        for (const char *name : {"s.dat", "b.dat"}) {
            SCOPED_TRACE(name);
            const QByteArray plain = decrypt(path(name));
            EXPECT_TRUE(plain.contains(c.plainBytesOfWant));
            auto reread = vk::xml::Document::parse(plain);
            ASSERT_TRUE(reread) << reread.error.toStdString();
            // Encoding names do not depend on case, so both sides are raised to capitals first.
            EXPECT_EQ(reread.document->encoding().toUpper(), loaded.document->encoding().toUpper());
            vk::xml::Node element = reread.document->documentElement();
            for (const QString &step : c.path)
                element = element.findChild(step);
            ASSERT_FALSE(element.isNull());
            EXPECT_EQ(element.peekText(), c.want);
        }
    }
}

TEST_F(CipherFiles, CharactersOutsideTheDeclaredEncodingSurviveAsReferences)
{
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n<a>ár: 5 €, ő</a>");
    EncryptStringToFile(text, path("x.dat"));
    const QByteArray plain = decrypt(path("x.dat"));
    // ő exists in ISO-8859-2 as the byte F5, but the euro sign does not, so it is written as a
    // reference to its code point 8364. Parsing turns it back into the character.
    EXPECT_TRUE(plain.contains("\xE1r: 5 &#8364;, \xF5"));
    auto doc = vk::xml::Document::parse(plain);
    ASSERT_TRUE(doc) << doc.error.toStdString();
    EXPECT_EQ(doc.document->documentElement().peekText(), QStringLiteral("ár: 5 €, ő"));
}

// The expected digests are in capitals and the comparison minds case, so the routines must return
// capital letters.
TEST(Cipher, DigestsOfKnownVectors)
{
    struct Case { QByteArray data; const char *md5; const char *sha1; };
    const Case cases[] = {
        {QByteArray(), "D41D8CD98F00B204E9800998ECF8427E", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6",
         "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        EXPECT_EQ(StreamMD5Hex(c.data), QLatin1String(c.md5));
        EXPECT_EQ(StreamSHA1Hex(c.data), QLatin1String(c.sha1));
    }
}

TEST_F(CipherFiles, FileMD5ReadsTheWholeFile)
{
    // A million bytes is more than a typical read buffer holds, so a routine that digested only
    // the first part would give another value.
    writeAll(path("million.bin"), QByteArray(1000000, 'a'));
    EXPECT_EQ(GetFileMD5Hex(path("million.bin")), QLatin1String("7707D6AE4E027C70EEA2A935C2296F21"));
    writeAll(path("empty.bin"), QByteArray());
    EXPECT_EQ(GetFileMD5Hex(path("empty.bin")), QLatin1String("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_THROW(GetFileMD5Hex(path("nincs.bin")), ECipherFileError);
}

TEST(Cipher, Base64OfRfcVectors)
{
    // The lengths from 0 to 6 run through each kind of ending: one byte over a group of three
    // gives two padding signs, two give one, and a full group gives none.
    const std::pair<const char *, const char *> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto &[plain, encoded] : cases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64EncodeBytes(plain), QLatin1String(encoded));
        EXPECT_EQ(Base64DecodeBytes(QLatin1String(encoded)), QByteArray(plain));
    }
    // Every byte value survives.
    QByteArray all;
    // Includes the zero byte, which would end a C string, and the values above 127, which are
    // negative where char is signed.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(Base64DecodeBytes(Base64EncodeBytes(all)), all);
}

TEST(Cipher, Base64RefusesCharactersOutsideTheAlphabet)
{
    // The rows cover a foreign sign, a line break, data after the padding, a space, and the two
    // signs of the URL variant. Base64 text wrapped into lines must therefore be joined before
    // decoding.
    for (const char *bad : {"Zm9v!", "Zm9v\n", "Zg=a", "Zm 9v", "Zm9v-_"}) {
        SCOPED_TRACE(bad);
        // Caught by hand and not with EXPECT_THROW, because the message is checked as well as the
        // type.
        try {
            Base64DecodeBytes(QLatin1String(bad));
            ADD_FAILURE() << "accepted";
        } catch (const EInvalidBase64 &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Invalid Base64 Character"));
        }
    }
}

// Two letters become two bytes and so four characters with one padding sign. Taken as UTF-8 they
// would be four bytes and give eight characters.
TEST(Cipher, Base64StringsUseTheAnsiBytes)
{
    // ő and ű are the bytes F5 and FB in Windows-1250.
    EXPECT_EQ(Base64EncodeString(QStringLiteral("őű")), QStringLiteral("9fs="));
    EXPECT_EQ(Base64DecodeString(QStringLiteral("9fs=")), QStringLiteral("őű"));
}
