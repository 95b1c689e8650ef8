/*
 * Checks text routines for addresses, descriptions of persons and firms read from XML, e-mail
 * addresses, numbers in words, Base64, packing, digests, timestamps and letter numbering. Most
 * tests walk a local table of inputs and expected results and name the failing row through
 * SCOPED_TRACE. The identity test also needs the XML helper, which turns a literal into a document
 * whose child elements then serve as inputs. The tests share no data, but the timestamp test
 * changes the process-wide default locale and has to put it back. Expected strings are exact, down
 * to separators, blanks and letter case.
 */
#include "framework/model/Cipher.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4TevekenysegiKorCollector.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace {

// A parse error is only recorded here, since ADD_FAILURE does not end the test, and the document
// is returned either way. The caller therefore has to assert that it is there before using it.
vk::xml::DocumentPtr parse(const QString &xml)
{
    auto result = vk::xml::Document::parseString(xml);
    if (!result)
        ADD_FAILURE() << result.error.toStdString();
    return result.document;
}

} // namespace

TEST(UTextUtils, FormatAddress)
{
    struct Case {
        const char *name;
        // The fields stand in the argument order of FormatAddress, with door, floor, staircase and
        // building before the house number. The printed line turns them round: door 4, floor 3,
        // staircase 2, building A and house 5 give "5 A ép. 2 lph. 3 em. 4 ajtó". All are QString,
        // so two swapped arguments still compile.
        QString ország, irsz, hely, ajtó, szint, lépcsőház, épület, hsz, jelleg, terület, ker;
        QString want;
    };
    const QString e;
    // Blanks around a part go, and a part of blanks alone leaves no separator: " 1051 " comes out
    // as "1051" and the building "   " as nothing. U+00A0 is content, so the house number keeps
    // it. The last row ends in twelve e: eleven empty parts and the empty expected text.
    const Case cases[] = {
        {"district and floor", e, e, QStringLiteral("Budapest"), e, QStringLiteral("2"), e, e, QStringLiteral("1"),
         QStringLiteral("utca"), QStringLiteral("Fő"), QStringLiteral("V"),
         QStringLiteral("Budapest V ker. Fő utca 1 2 em.")},
        {"country joins the postal code", QStringLiteral("HU"), QStringLiteral("1051"), QStringLiteral("Budapest"), e, e, e,
         e, QStringLiteral("7"), QStringLiteral("utca"), QStringLiteral("Nádor"), e,
         QStringLiteral("HU-1051 Budapest Nádor utca 7")},
        {"every detail in order", e, QStringLiteral("7621"), QStringLiteral("Pécs"), QStringLiteral("4"),
         QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("utca"),
         QStringLiteral("Király"), e, QStringLiteral("7621 Pécs Király utca 5 A ép. 2 lph. 3 em. 4 ajtó")},
        {"blank parts skipped, no-break space kept", e, QStringLiteral(" 1051 "), QStringLiteral("Budapest"), e, e, e,
         QStringLiteral("   "), QStringLiteral("\u00A07"), e, QStringLiteral("Nádor"), QStringLiteral(" "),
         QStringLiteral("1051 Budapest Nádor \u00A07")},
        {"nothing at all", e, e, e, e, e, e, e, e, e, e, e, e},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatAddress(c.ország, c.irsz, c.hely, c.ajtó, c.szint, c.lépcsőház, c.épület, c.hsz, c.jelleg,
                                c.terület, c.ker),
                  c.want);
    }
}

// A floor gets " em." only when it does not say what it is already: the
// one-line text is read on screen, in pickers and on every paper.
TEST(UTextUtils, FormatAddressNamesAFloorOnlyOnce)
{
    struct Case {
        QString floor, want;
    };
    // The floor comes back as written apart from its outer blanks; only the " em." is decided. A
    // digit right before the word does not hide it, so "3em" stays, while "temp" merely contains
    // the letters and becomes "temp em.".
    const Case cases[] = {
        {QStringLiteral("3"), QStringLiteral("3 em.")},
        {QStringLiteral("III"), QStringLiteral("III em.")},
        {QStringLiteral("3."), QStringLiteral("3. em.")},
        {QStringLiteral("fszt."), QStringLiteral("fszt.")},
        {QStringLiteral("FSZT"), QStringLiteral("FSZT")},
        {QStringLiteral("földszint"), QStringLiteral("földszint")},
        {QStringLiteral("Földszint"), QStringLiteral("Földszint")},
        {QStringLiteral("mfszt."), QStringLiteral("mfszt.")},
        {QStringLiteral("2. em."), QStringLiteral("2. em.")},
        {QStringLiteral("2. EM."), QStringLiteral("2. EM.")},
        {QStringLiteral("2. em"), QStringLiteral("2. em")},
        {QStringLiteral("2. emelet"), QStringLiteral("2. emelet")},
        {QStringLiteral("félemelet"), QStringLiteral("félemelet")},
        // The half floor and the mezzanine by their short forms.
        {QStringLiteral("félem."), QStringLiteral("félem.")},
        {QStringLiteral("Félem"), QStringLiteral("Félem")},
        {QStringLiteral("mf."), QStringLiteral("mf.")},
        {QStringLiteral("MF"), QStringLiteral("MF")},
        {QStringLiteral("tetőtér"), QStringLiteral("tetőtér")},
        {QStringLiteral("alagsor"), QStringLiteral("alagsor")},
        {QStringLiteral(" fszt. "), QStringLiteral("fszt.")},
        // The usual short forms, with or without the full stop, in any case.
        {QStringLiteral("fsz."), QStringLiteral("fsz.")},
        {QStringLiteral("fsz"), QStringLiteral("fsz")},
        {QStringLiteral("Fsz."), QStringLiteral("Fsz.")},
        {QStringLiteral("mfsz."), QStringLiteral("mfsz.")},
        {QStringLiteral("mfszt"), QStringLiteral("mfszt")},
        {QStringLiteral("magasföldszint"), QStringLiteral("magasföldszint")},
        {QStringLiteral("tt."), QStringLiteral("tt.")},
        {QStringLiteral("TT"), QStringLiteral("TT")},
        {QStringLiteral("padlás"), QStringLiteral("padlás")},
        {QStringLiteral("padlástér"), QStringLiteral("padlástér")},
        {QStringLiteral("galéria"), QStringLiteral("galéria")},
        {QStringLiteral("szuterén"), QStringLiteral("szuterén")},
        {QStringLiteral("pince"), QStringLiteral("pince")},
        {QStringLiteral("-1. szint"), QStringLiteral("-1. szint")},
        // A number with the word written on it.
        {QStringLiteral("3em"), QStringLiteral("3em")},
        {QStringLiteral("3.em."), QStringLiteral("3.em.")},
        {QStringLiteral("3. EM"), QStringLiteral("3. EM")},
        // Numbers, and letters that are no floor word, still get it.
        {QStringLiteral("12"), QStringLiteral("12 em.")},
        {QStringLiteral("IV."), QStringLiteral("IV. em.")},
        {QStringLiteral("2/A"), QStringLiteral("2/A em.")},
        {QStringLiteral("temp"), QStringLiteral("temp em.")},
        // A short form names the floor only as a whole word.
        {QStringLiteral("mfx"), QStringLiteral("mfx em.")},
        {QStringLiteral("félemx"), QStringLiteral("félemx em.")},
    };
    const QString e;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.floor.toStdString());
        // A door follows the floor here, so the row also fixes the blank after it: floor "3" gives
        // "utca 7 3 em. 4 ajtó". Both sides go through std::string because gtest prints that as
        // text when they differ.
        EXPECT_EQ(FormatAddress(e, QStringLiteral("1051"), QStringLiteral("Budapest"), QStringLiteral("4"), c.floor, e, e,
                                QStringLiteral("7"), QStringLiteral("utca"), QStringLiteral("Nádor"), e)
                      .toStdString(),
                  (QStringLiteral("1051 Budapest Nádor utca 7 ") + c.want + QStringLiteral(" 4 ajtó")).toStdString());
        // With nothing after the floor no blank may trail: "3" gives "Pécs 3 em.".
        EXPECT_EQ(FormatAddress(e, e, QStringLiteral("Pécs"), e, c.floor, e, e, e, e, e, e).toStdString(),
                  (QStringLiteral("Pécs ") + c.want).toStdString())
            << "the floor last in the line";
    }
}

TEST(UTextUtils, IdentityStringsOfElements)
{
    // The cases below pick these children by position: persons are 0 to 2, firms 3 to 5 and the
    // lone address 6. An element put in the middle shifts the later rows, so new ones belong at
    // the end.
    auto doc = parse(QStringLiteral(R"(<Adatok>
<Személy>
  <Név> Kovács Éva </Név><SzületésiIdő>1980-05-06</SzületésiIdő><AnyjaNeve>Nagy Ilona</AnyjaNeve>
  <Lakóhely><TagoltCím><Irsz>1051</Irsz><Hely>Budapest</Hely><Ker>V</Ker><Terület>Nádor</Terület><Jelleg>utca</Jelleg><Hsz>7</Hsz></TagoltCím></Lakóhely>
  <AdóazonosítóJel>8123456789</AdóazonosítóJel>
</Személy>
<Személy>
  <Név>Hans Müller</Név><SzületésiIdő/><AnyjaNeve/>
  <KülföldiLakóhely><TagoltCím><Ország>DE</Ország><Irsz>10115</Irsz><Hely>Berlin</Hely><Terület>Invaliden</Terület><Jelleg>straße</Jelleg><Hsz>3</Hsz></TagoltCím></KülföldiLakóhely>
  <AdóazonosítóJel> </AdóazonosítóJel><KülföldiAdóazonosítóJel>12345678901</KülföldiAdóazonosítóJel><Ország>DE</Ország>
</Személy>
<Személy><Név><Vezetéknév>Kovács</Vezetéknév></Név></Személy>
<Cégmutató><CégAzonosító>
  <Név>Példa Kft.</Név><Cégjegyzékszám>01-09-123456</Cégjegyzékszám>
  <TagoltCím><Irsz>1051</Irsz><Hely>Budapest</Hely><Terület>Nádor</Terület><Jelleg>utca</Jelleg><Hsz>7</Hsz></TagoltCím>
  <Adószám>12345678-2-41</Adószám>
</CégAzonosító></Cégmutató>
<Cégmutató><CégAzonosító>
  <Név>Beispiel GmbH</Név><KülföldiNyilvántartásiSzám>HRB 1234</KülföldiNyilvántartásiSzám>
  <KülföldiNyilvántartóHatóságNeve>Amtsgericht Berlin</KülföldiNyilvántartóHatóságNeve>
  <KülföldiAdószám>DE999</KülföldiAdószám><Ország>DE</Ország>
</CégAzonosító></Cégmutató>
<Cégmutató><Név>Nincs azonosító</Név></Cégmutató>
<TagoltCím><Irsz>1051</Irsz><Hely><Rész>Budapest</Rész></Hely></TagoltCím>
</Adatok>)"));
    // Has to be an ASSERT, because the next line dereferences the document and parse may have
    // returned none.
    ASSERT_TRUE(doc);
    // Taken before the first description is built and compared at the end, so that a lookup which
    // creates a missing element shows up.
    const QString before = doc->toString();
    const vk::xml::Node root = doc->documentElement();
    auto nth = [&](int i) { return root.child(i); };

    // The descriptions are worked out while the array is being filled, before the loop sets its
    // trace. The loop only compares.
    struct Case { const char *name; QString got; QString want; };
    // A person's empty items vanish together with their labels, and a blank tax number gives way
    // to the foreign one with its country in front. A firm without an address keeps the empty
    // place instead, hence "GmbH; ; asz.". A name that holds an element instead of text empties
    // the whole description.
    const Case cases[] = {
        {"person", PersonDescription(nth(0)),
         QStringLiteral("Kovács Éva; szül.: 1980-05-06; an.: Nagy Ilona; 1051 Budapest V ker. Nádor utca 7; aaj.: 8123456789")},
        {"foreign person", PersonDescription(nth(1)),
         QStringLiteral("Hans Müller; DE-10115 Berlin Invaliden straße 3; aaj.: DE 12345678901")},
        {"name that is not a text", PersonDescription(nth(2)), QString()},
        {"no element", PersonDescription(vk::xml::Node()), QString()},
        {"firm", FirmDescription(nth(3)),
         QStringLiteral("Példa Kft.; cj: 01-09-123456; 1051 Budapest Nádor utca 7; asz.: 12345678-2-41; cjsz.: 01-09-123456")},
        {"foreign firm, address always", FirmDescription(nth(4)),
         QStringLiteral("Beispiel GmbH; ; asz.: DE999 (DE); ny. sz.: HRB 1234 (Amtsgericht Berlin)")},
        {"firm without identifier", FirmDescription(nth(5)), QString()},
        {"address", AddressToText(nth(0).findChild(QStringLiteral("Lakóhely")).findChild(QStringLiteral("TagoltCím"))),
         QStringLiteral("1051 Budapest V ker. Nádor utca 7")},
        {"address with a structured part", AddressToText(nth(6)), QString()},
        {"person element read as address", AddressToText(nth(0)), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
    // Reading never adds nodes: empty elements stay childless, missing ones missing.
    EXPECT_EQ(doc->toString(), before);
}

TEST(UTextUtils, EmailAddresses)
{
    struct Case { const char *address; bool valid; };
    const Case cases[] = {
        {"a@pelda.hu", true},
        {"info@x.hu", true}, // short domains are real domains
        {"b@b.hu", true},
        {"kovacs.eva+iroda@ugyved-iroda.pelda.hu", true},
        {"x!#$%&*+-/=?^_`{|}~@pelda.hu", true},
        {"a@x.y.z", true}, // only the first dot must stand before the last two characters
        {"a@sub.pelda.h", true},
        {"a@pelda.h", false},
        {"a@x.y", false},
        {"a..b@pelda.hu", false},
        {"a@pelda..hu", false},
        {"a@b@pelda.hu", false},
        {"o'brien@pelda.hu", false},
        {"@pelda.hu", false},
        {"a@", false},
        {"pelda.hu", false},
        {"a@peldahu", false},
        {"a@.pelda.hu", false},
        {"a@pelda.hu.", false},
        {"á@pelda.hu", false},
        {"a@példa.hu", false},
        {"a b@pelda.hu", false},
        {"a@pelda_1.hu", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        // The table holds UTF-8 bytes. Read as Latin-1, the "á" of one row would become two other
        // characters and the row would test something else.
        EXPECT_EQ(IsValidEmailAddress(QString::fromUtf8(c.address)), c.valid);
    }
}

TEST(UTextUtils, NumberWords)
{
    // Zero and negative values have no words and give an empty text. The smallest qint64 is listed
    // because its negative does not fit in a qint64, so turning the sign first would overflow.
    struct Case { qint64 value; const char *words; };
    // The number is read in groups of three digits: 12345678901 is 12, 345, 678 and 901, named
    // with milliárd, millió, ezer and nothing. A group of zeros is left out, so 1000001 goes
    // straight from "egymillió" to "egy". The digit one is spoken before száz and ezer too, as in
    // "egyszáz" and "egyezer".
    const Case cases[] = {
        {0, ""},
        {-1, ""},
        {std::numeric_limits<qint64>::min(), ""},
        {1, "egy"},
        {2, "kettő"},
        {10, "tíz"},
        {11, "tizenegy"},
        {20, "húsz"},
        {25, "huszonöt"},
        {99, "kilencvenkilenc"},
        {100, "egyszáz"},
        {1000, "egyezer"},
        {1999, "egyezerkilencszázkilencvenkilenc"},
        {2000, "kettőezer"},
        {2001, "kettőezeregy"},
        {21000, "huszonegyezer"},
        {150000, "egyszázötvenezer"},
        {1000000, "egymillió"},
        {1000001, "egymillió-egy"},
        {1500000, "egymillió-ötszázezer"},
        {2001001, "kettőmillió-egyezer-egy"},
        {1000000000, "egymilliárd"},
        {12345678901, "tizenkettőmilliárdháromszáznegyvenötmillió-hatszázhetvennyolcezer-kilencszázegy"},
        {1000000000000000, "egybilliárd"},
        {1000000000000000000, "egytrillió"},
        {std::numeric_limits<qint64>::max(),
         "kilenctrilliókettőszázhuszonhárombilliárd-háromszázhetvenkettőbillió-harminchatmilliárd-"
         "nyolcszázötvennégymillió-hétszázhetvenötezer-nyolcszázhét"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberToWords(c.value), QString::fromUtf8(c.words));
    }
}

TEST(UTextUtils, ForintAmounts)
{
    struct Case { qint64 value; const char *words; };
    // An amount without words must not leave a bare " forint" behind, so zero and negative amounts
    // give an empty text as well.
    const Case cases[] = {
        {150000, "egyszázötvenezer forint"},
        {1500000, "egymillió-ötszázezer forint"},
        {1, "egy forint"},
        {0, ""},
        {-150000, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AmountToWords(c.value), QString::fromUtf8(c.words));
    }
}

TEST(UTextUtils, Base64OfTexts)
{
    struct Case { QString text; bool utf8; const char *base64; };
    // The flag chooses the bytes that get encoded. "ő" is C5 91 in UTF-8, which gives "xZE=", but
    // the single byte F5 in Windows-1250, which gives "9Q==".
    const Case cases[] = {
        {QStringLiteral("ő"), true, "xZE="},
        {QStringLiteral("ő"), false, "9Q=="},
        {QStringLiteral("Ω"), false, "Pw=="}, // not in Windows-1250: '?'
        {QString(), true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.base64);
        EXPECT_EQ(Base64EncodeText(c.text, c.utf8), QLatin1String(c.base64));
    }
    EXPECT_EQ(Base64DecodeText(QStringLiteral("xZE="), true), QStringLiteral("ő"));
    EXPECT_EQ(Base64DecodeText(QStringLiteral("9Q=="), false), QStringLiteral("ő"));
    // A character outside the Base64 alphabet raises an exception here, whereas UnpackText answers
    // bad input with an empty text.
    EXPECT_THROW(Base64DecodeText(QStringLiteral("xZE*"), true), EInvalidBase64);
}

TEST(UTextUtils, PackedTexts)
{
    // The repetition gives the compression enough to work on; a short text could come out longer
    // than it went in. The accented letters are ones that survive packing, unlike the Ω below,
    // which comes back as "?".
    const QString text = QStringLiteral("Hash=1F\r\nSaver=Kővári Űrsula\r\nHistory=Šimon, Žofia\r\n").repeated(20);
    const QString packed = PackText(text);
    EXPECT_LT(packed.size(), text.size()); // compressed indeed
    EXPECT_EQ(UnpackText(packed), text);
    EXPECT_EQ(UnpackText(PackText(QStringLiteral("Ω"))), QStringLiteral("?"));
    for (const char *bad : {"", "!!!", "Zm9v", "eNo="}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(UnpackText(QLatin1String(bad)), QString());
    }
}

TEST(UTextUtils, SHA1OfUtf16CodeUnits)
{
    // Digests of the UTF-16LE bytes, computed independently.
    EXPECT_EQ(SHA1Hex(QString()), QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
    // Three letters are hashed as the six bytes 61 00 62 00 63 00, so hashing UTF-8 instead would
    // give another digest. The empty text has no bytes in either form and mainly fixes the capital
    // hex digits.
    EXPECT_EQ(SHA1Hex(QStringLiteral("abc")), QStringLiteral("9F04F41A848514162050E3D68C1A7ABB441DC2B5"));
    EXPECT_EQ(SHA1Hex(QStringLiteral("árvíztűrő")), QStringLiteral("2029F223251E820C753101D4C9EB58D4A9133BF7"));
}

TEST(UTextUtils, IndexOfTextFindsTheLastExactMatch)
{
    // The doubled "b" tells the two search directions apart: a search from the front would answer
    // 1, not 2.
    const QStringList list = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")};
    EXPECT_EQ(IndexOfText(QStringLiteral("b"), list), 2);
    EXPECT_EQ(IndexOfText(QStringLiteral("a"), list), 0);
    EXPECT_EQ(IndexOfText(QStringLiteral("B"), list), -1);
    EXPECT_EQ(IndexOfText(QStringLiteral("a"), {}), -1);
}

TEST(UTextUtils, SetUTF8Encoding)
{
    // The document starts with another encoding, so the check cannot pass unless the call changes
    // it.
    auto doc = vk::xml::Document::create(QStringLiteral("ISO-8859-2"));
    SetUTF8Encoding(*doc);
    EXPECT_EQ(doc->encoding().toUpper(), QStringLiteral("UTF-8"));
}

TEST(UTextUtils, UTCTimestampUsesColonsInEveryLocale)
{
    // A default-constructed QLocale copies the current default, which the last line sets again.
    // Only EXPECT checks stand in between, since an ASSERT would leave the test early and later
    // tests would run in Finnish.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland)); // writes times with dots
    struct Case { const char *name; QDateTime moment; };
    // The three rows are one moment. 10:05:07 less one hour is 09:05:07, and 23:05:07 on 28
    // February plus ten hours is 09:05:07 on 1 March, as 2025 has no 29 February.
    const Case cases[] = {
        {"UTC", QDateTime(QDate(2025, 3, 1), QTime(9, 5, 7), QTimeZone::utc())},
        {"one hour east", QDateTime(QDate(2025, 3, 1), QTime(10, 5, 7), QTimeZone(3600))},
        {"crossing midnight", QDateTime(QDate(2025, 2, 28), QTime(23, 5, 7), QTimeZone(-36000))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UTCTimestampOf(c.moment), QStringLiteral("2025-03-01T09:05:07Z"));
    }
    // The current time cannot be compared with a fixed text, so only its form is checked.
    const QRegularExpression shape(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$)"));
    EXPECT_TRUE(shape.match(UTCTimestamp()).hasMatch()) << UTCTimestamp().toStdString();
    QLocale::setDefault(saved);
}

TEST(UTextUtils, ActivityListSortsByNameOrdinally)
{
    TTevékenységiKörList list;
    for (const char *name : {"b", "Á", "a", "B"})
        list.append({QStringLiteral("0000"), QString::fromUtf8(name)});
    // The order follows the code units: B is U+0042, a is U+0061, b is U+0062 and Á is U+00C1.
    list.Sort();
    QStringList names;
    for (const auto &activity : list)
        names.append(activity.Megnevezés);
    // Code units, not collation: capitals first, accented letters last.
    EXPECT_EQ(names, (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Á")}));

    TRTevékenységiKör one{QStringLiteral("6210"), QStringLiteral("Számítógépes programozás")};
    one.Clear();
    EXPECT_TRUE(one.TEÁOR.isEmpty() && one.Megnevezés.isEmpty());
}

TEST(UTextUtils, TrimSpacesAndControlsDropsOnlyUpToU0020)
{
    // QString::trimmed() would not do here: it also takes off U+00A0 and U+2003, which must stay,
    // and it leaves U+0001, which must go.
    const struct {
        QString in, want;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
        {QStringLiteral(" \t\r\nalma\x01 "), QStringLiteral("alma")},
        {QStringLiteral("a  b"), QStringLiteral("a  b")},
        // The Hungarian thousands separator is content, not blank.
        {QStringLiteral("\u00A01\u00A0000\u00A0"), QStringLiteral("\u00A01\u00A0000\u00A0")},
        {QStringLiteral(" \u2003x\u2003 "), QStringLiteral("\u2003x\u2003")},
        {QStringLiteral("őű "), QStringLiteral("őű")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrimSpacesAndControls(c.in), c.want) << qPrintable(c.in);
}

TEST(UTextUtils, IntToLettersCountsInBase26)
{
    struct Case
    {
        int N;
        const char *Want;
    };
    // Here a is the digit 0 and z is 25. 26 is 1·26 + 0, hence "ba", 675 is 25·26 + 25, hence
    // "zz", and 676 needs a third digit. Negative numbers take a minus sign before the letters of
    // their absolute value.
    const Case Cases[] = {
        {0, "a"}, {1, "b"}, {25, "z"}, {26, "ba"}, {27, "bb"}, {675, "zz"}, {676, "baa"}, {-27, "-bb"}, {-1, "-b"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.N);
        EXPECT_EQ(IntToLetters(C.N), QString::fromLatin1(C.Want));
    }
    // The smallest int has no positive twin in an int.
    EXPECT_TRUE(IntToLetters(std::numeric_limits<int>::min()).startsWith(u'-'));
}

TEST(UTextUtils, IntToItemLettersCountsInBijectiveBase26)
{
    // Here a is 1 and z is 26, with no zero digit, so 26 is "z" where IntToLetters gives "ba". 52
    // is 1·26 + 26, hence "az", and 703 is 676 + 26 + 1, hence "aaa". Zero and negative numbers
    // have no letters.
    const struct {
        int N;
        const char *Want;
    } Cases[] = {
        {-5, ""}, {0, ""}, {1, "a"}, {26, "z"}, {27, "aa"}, {28, "ab"}, {52, "az"}, {53, "ba"}, {702, "zz"}, {703, "aaa"},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(IntToItemLetters(C.N), QString::fromLatin1(C.Want)) << C.N;
}
