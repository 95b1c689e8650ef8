// The whole deed of each company form: chapter order, frame and signatures,
// and how a word processor reads it back.

#include "DeedTestSupport.h"

#include "support/PaperDates.h"
#include "support/RtfLint.h"

#include "founding/rtf/Uvk4LORTFDeed.h"
#include "founding/rtf/Uvk4LORTFLegalTexts.h"

#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace deedtest;
using namespace Uvk4LORTF;

namespace {

// One row for each company form. The file name stem picks the fixture, the form picks the expected
// headings and title, and the chapter count holds for the empty, typical and full fixtures alike.
struct TFormCase
{
    const char *file;
    TLOType form;
    int chapters;
};

// The read-back tests build their files in this order and later pair text number i with SForms[i],
// so the files, the texts and this table have to keep the same order. A new form needs a fixture
// for each of the three levels.
const TFormCase SForms[] = {
    {"bt", tlotBtTársaságiSzerződés, 19},
    {"kft", tlotKftTársaságiSzerződés, 18},
    {"ekft", tlotEgyszemélyesKftAlapítóOkirat, 18},
    {"zrt", tlotZrtAlapszabály, 18},
    {"ezrt", tlotEgyszemélyesZrtAlapszabály, 16},
    {"kkt", tlotKKTTársaságiSzerződés, 18},
    {"ec", tlotEgyéniCégAlapítóOkirat, 15},
    {"vhi", tlotVégrehajtóiIrodaAlapítóOkirat, 18},
    {"evhi", tlotEszVégrehajtóiIrodaAlapítóOkirat, 17},
};

// The form stem and the level make the file name: "kft" and "typical" give
// "/founding/kft-typical.xml" under VK_FIXTURES_DIR. Both parts are read as Latin-1, so they have
// to stay plain ASCII.
QString Fixture(const char *Form, const char *Level)
{
    return QStringLiteral(VK_FIXTURES_DIR "/founding/%1-%2.xml").arg(QLatin1String(Form), QLatin1String(Level));
}

QStringList DeedOf(const QString &File)
{
    // Held in a local until the deed is built, because the root passed on is taken from this
    // document. The lines returned carry no line ends; callers join them with "\r\n".
    auto document = LoadLODocument(File);
    return BuildLODeed(LODocumentRoot(*document));
}

QStringList Headings(const QStringList &Lines)
{
    // A line counts as a heading by its prefix alone; the suffix is cut off by its length and not
    // compared. What is left is still RTF-escaped, so it has to be compared with escaped text.
    QStringList headings;
    for (const QString &line : Lines)
        if (line.startsWith(RtfTitlePrefix))
            headings << line.mid(RtfTitlePrefix.size()).chopped(RtfTitleSuffix.size());
    return headings;
}

// Why the text is not a sound RTF file; empty when it is.
QString RtfFault(const QString &Rtf)
{
    // Open groups so far. It may never go below zero on the way and must be zero at the end:
    // "{a}}" goes 1, 0, -1 and is reported at index 3, although a plain count of braces would only
    // say they differ.
    int depth = 0;
    for (qsizetype i = 0; i < Rtf.size(); ++i) {
        if (Rtf.at(i).unicode() > 127)
            return QStringLiteral("8-bit character at %1").arg(i);
        if (Rtf.at(i) == QLatin1Char('\\')) {
            ++i; // an escaped brace or backslash is no group
            continue;
        }
        // In the branch below, the decrement sits behind the && and so runs for a closing brace
        // only; other characters leave the depth as it is.
        if (Rtf.at(i) == QLatin1Char('{'))
            ++depth;
        else if (Rtf.at(i) == QLatin1Char('}') && --depth < 0)
            return QStringLiteral("unopened brace at %1").arg(i);
    }
    return depth == 0 ? QString() : QStringLiteral("%1 unclosed braces").arg(depth);
}

// Checks the frame of each typical deed from the outside in: the RTF opening, the generator, the
// closing lines, the title, and the chapter headings in their order.
TEST(DeedAssembly, ChaptersOfTheTypicalDeeds)
{
    ScopedServices services;
    for (const TFormCase &c : SForms) {
        SCOPED_TRACE(c.file);
        const QStringList lines = DeedOf(Fixture(c.file, "typical"));
        const QStringList headings = Headings(lines);
        EXPECT_EQ(headings.size(), c.chapters);
        QStringList expected;
        // DeedChapterHeadings gives plain text while the deed's headings are escaped, so the
        // expected side is escaped here. Comparing whole lists catches a swapped chapter that the
        // count above would miss.
        for (const QString &heading : DeedChapterHeadings(c.form))
            expected << RtfEscape(heading);
        EXPECT_EQ(headings, expected);
        const QString rtf = lines.join(QStringLiteral("\r\n"));
        EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1250")));
        EXPECT_TRUE(rtf.contains(QStringLiteral("{\\*\\generator Vendrik ")));
        EXPECT_EQ(RtfFault(rtf), QString());
        // The last two lines are fixed: an empty paragraph, then the brace that closes the group
        // opened by "{\\rtf1".
        EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("\\par"));
        EXPECT_EQ(lines.last(), QStringLiteral("}"));
        // QStringList::contains compares whole lines, so the title has to stand in a paragraph of
        // its own with exactly this formatting.
        EXPECT_EQ(lines.contains(QStringLiteral("\\pard\\widctlpar\\sb100\\sa75\\qc\\fs32\\b ") + RtfEscape(DeedTitle(c.form))
                                 + QStringLiteral("\\par")),
                  true);
        // Comparing two booleans tests both directions: the phrase has to be in the deeds of eight
        // forms and must be missing from the "evhi" one.
        EXPECT_EQ(rtf.contains(RtfEscape(QStringLiteral(u"Együttes képviselet"))),
                  c.form != tlotEszVégrehajtóiIrodaAlapítóOkirat);
    }
}

TEST(DeedAssembly, EveryLevelOfEveryFormBuilds)
{
    ScopedServices services;
    for (const TFormCase &c : SForms)
        for (const char *level : {"empty", "typical", "full"}) {
            // The std::string is needed for the joining: two plain character pointers cannot be
            // added. The trace names the fixture, such as "kft-empty", in a failure message.
            SCOPED_TRACE(std::string(c.file) + "-" + level);
            // Declared outside the macro below, which runs its statement in a block of its own; a
            // list declared in there would be gone before the checks.
            QStringList lines;
            ASSERT_NO_THROW(lines = DeedOf(Fixture(c.file, level)));
            EXPECT_EQ(Headings(lines).size(), c.chapters);
            EXPECT_EQ(RtfFault(lines.join(QStringLiteral("\r\n"))), QString());
            EXPECT_EQ(vktest::RtfSwallowedText(lines.join(QStringLiteral("\r\n"))), QStringList());
        }
}

TEST(DeedAssembly, PrintsTheSlipsCorrected)
{
    ScopedServices services;
    // Pins the length of the list, so that the loop over it cannot pass by having nothing to
    // check. Whoever adds or removes an erratum has to change this number too.
    ASSERT_EQ(LegalErrata().size(), 10);
    QStringList deeds;
    // Nine forms at two levels give 18 deeds. The empty ones show the wording that needs no data,
    // the full ones the wording that comes with filled fields.
    for (const TFormCase &c : SForms)
        for (const char *level : {"empty", "full"})
            deeds << DeedOf(Fixture(c.file, level)).join(QStringLiteral("\r\n"));
    const QString all = deeds.join(QString());
    for (const TLegalErratum &erratum : LegalErrata()) {
        // The deeds hold accented letters as escapes, so an unescaped search text with an accent
        // would never be found and the check would pass for nothing.
        const QString printed = RtfEscape(QString::fromUtf16(erratum.Printed));
        EXPECT_FALSE(all.contains(printed)) << printed.toStdString();
    }
    // Those that sit in a deed whatever the data, corrected.
    for (const char16_t *corrected : {u"Az egyes tagokat megillető szavazatok megoszlása:",
                                      u"A végrehajtói iroda ügyvezetésére jogosult irodavezető végrehajtó:",
                                      u"A felügyelőbizottsági tag adatai:", u"A jelen alapító okiratban nem szabályozott",
                                      u"pénzforgalmi számlájára történő"})
        EXPECT_TRUE(all.contains(RtfEscape(QString::fromUtf16(corrected)))) << QString::fromUtf16(corrected).toStdString();
}

// A missing root and an unknown form both give an empty list, so a caller can test for emptiness
// instead of handling an error.
TEST(DeedAssembly, UnknownFormGivesNoDeed)
{
    EXPECT_TRUE(BuildLODeed(nullptr).isEmpty());
    EXPECT_TRUE(DeedChapterHeadings(tlotUnknown).isEmpty());
}

TEST(DeedAssembly, BtSignsGeneralPartnersFirstUnderOneCentring)
{
    ScopedServices services;
    // Two Beltag entries, the second without a name, and one Kültag that is a firm. This covers a
    // person's name, a blank signature and a firm's name in one run.
    auto document = FromXml(
        "BtTársaságiSzerződés",
        "<Beltagok><Tag><SzemélyAdatok><TermészetesSzemély><Név>Első Beltag</Név></TermészetesSzemély></SzemélyAdatok></Tag>"
        "<Tag><SzemélyAdatok/></Tag></Beltagok>"
        "<Kültagok><Tag><SzemélyAdatok><Cégmutató><Elnevezés>Kültag Kft.</Elnevezés></Cégmutató></SzemélyAdatok></Tag>"
        "</Kültagok>");
    const QStringList lines = BuildLODeed(LODocumentRoot(*document));
    const QString centring = QStringLiteral("\\pard\\widctlpar\\sl405\\slmult0\\qc");
    // Checked before the search below: with exactly one centring line, indexOf finds the one that
    // opens the whole signature block, and no signer can have brought another.
    ASSERT_EQ(lines.count(centring), 1);
    const qsizetype start = lines.indexOf(centring);
    EXPECT_EQ(lines.value(start - 1), QStringLiteral("\\par\\par"));
    // Skips the centring line and the one after it. Three signers at three lines each (dots, name,
    // empty paragraph) and the closing line make the ten.
    const QStringList signatures = lines.mid(start + 2, 10);
    // The nameless Beltag still gets its dots and a bare caption, with no bold or colour codes
    // around an empty value. The last line resets the paragraph from centred to justified.
    const QStringList expected = {
        "....\\par", "N\\'e9v: \\b\\cf1 Els\\'f5 Beltag\\cf0\\b0\\par", "\\par",
        "....\\par", "N\\'e9v:\\par", "\\par",
        "....\\par", "N\\'e9v: \\b\\cf1 K\\'fcltag Kft.\\cf0\\b0\\par", "\\par",
        "\\pard\\widctlpar\\sl405\\slmult0\\qj\\i (Okirati ellenjegyz\\'e9s / k\\'f6zjegyz\\'f5i okirat elemei)\\i0\\par\\par",
    };
    // Joined and converted so that a failure prints readable lines that can be compared one by
    // one.
    EXPECT_EQ(signatures.join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST(DeedAssembly, OneMemberFormsSignOnce)
{
    ScopedServices services;
    // The length of the dotted line differs by form: four dots for the one-member Zrt, three for
    // the other three forms.
    struct TCase
    {
        TLOType form;
        QString dots;
    } cases[] = {{tlotEgyszemélyesKftAlapítóOkirat, "...\\par"},
                 {tlotEgyszemélyesZrtAlapszabály, "....\\par"},
                 {tlotEgyéniCégAlapítóOkirat, "...\\par"},
                 {tlotEszVégrehajtóiIrodaAlapítóOkirat, "...\\par"}};
    for (const TCase &c : cases) {
        auto document = Filled(c.form);
        const QStringList lines = BuildLODeed(LODocumentRoot(*document));
        const qsizetype start = lines.indexOf(QStringLiteral("\\pard\\widctlpar\\sl405\\slmult0\\qc"));
        // indexOf gives -1 when the centring is missing. Zero is refused as well, since the deed's
        // own header has to come before the signatures.
        ASSERT_GT(start, 0) << int(c.form);
        // After one dotted line and one empty name the closing paragraph follows at once, which
        // proves that no second signer is printed. The documents are filled with no texts, so the
        // name stays blank.
        EXPECT_EQ(lines.mid(start + 1, 5), (QStringList{"\\par", c.dots, "N\\'e9v:\\par", "\\par",
                                                        "\\pard\\widctlpar\\sl405\\slmult0\\qj\\i (Okirati ellenjegyz\\'e9s / "
                                                        "k\\'f6zjegyz\\'f5i okirat elemei)\\i0\\par\\par"}))
            << int(c.form);
    }
}

TEST(DeedAssembly, FixedChapters)
{
    QStringList lines;
    AddRtfFixedChapter(1, lines);
    // An assertion and not an expectation, because the lines below are read by index. Only the
    // first of the five paragraphs carries the formatting; the others inherit it, as RTF keeps
    // paragraph settings until the next \pard.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab A beltag a t\\'e1rsas\\'e1g"));
    EXPECT_TRUE(lines[4].startsWith("5.\\tab Ha valamennyi beltag vagy valamennyi k\\'fcltag"));
    EXPECT_TRUE(lines[4].endsWith("megsz\\'fcntet\\'e9s\\'e9t elhat\\'e1rozta.\\par"));
    // Emptied between chapters so that the next size check counts the lines of one chapter only.
    lines.clear();
    AddRtfFixedChapter(3, lines);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("\\pard\\widctlpar\\sl405\\slmult0\\qj A t\\'e1rsas\\'e1g jogut\\'f3d n\\'e9lk\\'fcli"));
    EXPECT_TRUE(lines[0].endsWith("a vagyoni hozz\\'e1j\\'e1rul\\'e1suk ar\\'e1ny\\'e1ban kell felosztani.\\par"));
    lines.clear();
    AddRtfFixedChapter(12, lines);
    EXPECT_EQ(lines, (QStringList{"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab A legf\\'f5bb szerv "
                                  "hat\\'e1sk\\'f6r\\'e9be tartoz\\'f3 k\\'e9rd\\'e9sekben a tag \\'edr\\'e1sban hat\\'e1roz \\'e9s "
                                  "a d\\'f6nt\\'e9s az \\'fcgyvezet\\'e9ssel val\\'f3 k\\'f6zl\\'e9ssel v\\'e1lik "
                                  "hat\\'e1lyoss\\'e1.\\par",
                                  "2.\\tab A legf\\'f5bb szerv hat\\'e1sk\\'f6r\\'e9t a tag gyakorolja.\\par"}));
}

// Converts the files to text with the word processor; empty when it is missing.
QStringList ReadBack(const QTemporaryDir &Dir, const QStringList &Files)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return {};
    QProcess process;
    // A profile inside the temporary directory keeps the run apart from the user's settings and
    // from an office that is already open, which could otherwise take over the command.
    process.start(office, QStringList{QStringLiteral("-env:UserInstallation=file://") + Dir.filePath(QStringLiteral("profile")),
                                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                      QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), Dir.path()}
                          + Files);
    // Up to five minutes for the whole batch. The result is not looked at here: a file that was
    // not converted shows up below as an empty text.
    process.waitForFinished(300000);
    QStringList texts;
    for (const QString &file : Files) {
        // Dropping three characters keeps the dot: "kft.rtf" becomes "kft." and then "kft.txt".
        // The files have to lie directly in Dir, since that is where the converter writes. One
        // entry is added per file even if it cannot be opened, so texts and files stay paired.
        QFile text(file.chopped(3) + QStringLiteral("txt"));
        texts << (text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString());
    }
    return texts;
}

TEST(DeedAssembly, WordProcessorReadsTheKftDeedInOrder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "no word processor to read the deed back";
    ScopedServices services;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("kft.rtf"));
    WriteRtfFile(file, DeedOf(Fixture("kft", "typical")).join(QStringLiteral("\r\n")));
    const QString text = ReadBack(dir, {file}).value(0);
    // The search position moves behind each piece found, so a piece that is present but stands too
    // early fails. This makes it a test of order and not just of presence.
    qsizetype at = 0;
    QStringList expected = {QStringLiteral(u"Társasági szerződés"), DeedPreamble(tlotKftTársaságiSzerződés)};
    expected += DeedChapterHeadings(tlotKftTársaságiSzerződés);
    // The date is written with no-break spaces (U+00A0) before the month and the day; ordinary
    // blanks here would not match the text read back.
    expected += {QStringLiteral(u"Kelt: Pécs, 2025.\u00A0március\u00A01."), QStringLiteral(u"Név: Nagy Péter"),
                 QStringLiteral(u"Név: Béta Zrt."), QStringLiteral(u"Képviseletében eljár: Kovács Anna"),
                 QStringLiteral(u"(Okirati ellenjegyzés / közjegyzői okirat elemei)")};
    for (const QString &piece : expected) {
        const qsizetype found = text.indexOf(piece, at);
        // The message shows the 400 characters after the last piece found, which is where the
        // missing one was expected.
        ASSERT_GE(found, 0) << piece.toStdString() << "\n" << text.mid(at, 400).toStdString();
        at = found + piece.size();
    }
}

TEST(DeedAssembly, WordProcessorKeepsTheFullDeedsAccents)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "no word processor to read the deed back";
    ScopedServices services;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    for (const TFormCase &c : SForms) {
        // Files are added in the order of SForms, and one converter run takes all nine; starting
        // the office once per form would be much slower.
        files << dir.filePath(QLatin1String(c.file) + QStringLiteral(".rtf"));
        WriteRtfFile(files.last(), DeedOf(Fixture(c.file, "full")).join(QStringLiteral("\r\n")));
    }
    const QStringList texts = ReadBack(dir, files);
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(SForms[i].file);
        const QString &text = texts.value(i);
        // The text read back is plain Unicode, so the preamble and headings are compared
        // unescaped. A wrongly encoded accent makes them differ.
        EXPECT_TRUE(text.contains(DeedPreamble(SForms[i].form)));
        for (const QString &heading : DeedChapterHeadings(SForms[i].form))
            EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral(u"Kovács Anna")) || text.contains(QStringLiteral(u"Nagy Péter")));
        // Every date of the deed in the papers' short form, but the "Kelt:"
        // line's, which is dated in the long form.
        const testsupport::TPaperDates Dates = testsupport::PaperDates(text);
        // At least one short-form date is required, so that the empty list of other dates below
        // cannot come from a text without dates.
        EXPECT_GE(Dates.InForm, 1);
        EXPECT_EQ(Dates.LongForm, 1);
        EXPECT_EQ(Dates.Others, QStringList()) << text.toStdString();
    }
}

// The hyphens and dashes the deed's text holds as its writer meant it: every
// "-" of the body that is not the sign of a control word's number ("\\fi-360"),
// outside the groups a reader does not show ("{\\*...}"). A "-" that directly
// follows a control word without a digit after it is counted: it is text that
// a reader would take into the word.
qsizetype WrittenDashes(const QString &Rtf)
{
    qsizetype count = 0;
    // Counting starts at the first paragraph, which leaves out the header with its tables. Without
    // any \pard the loop starts at the end and the result is 0.
    const qsizetype body = Rtf.indexOf(QStringLiteral("\\pard"));
    for (qsizetype i = body < 0 ? Rtf.size() : body; i < Rtf.size(); ++i) {
        const QChar c = Rtf.at(i);
        if (c == u'{' && Rtf.mid(i + 1, 2) == QStringLiteral("\\*")) {
            // Starts on the opening brace, so the depth goes to 1 at once and nested groups are
            // passed over too. The break leaves i on the matching brace, and the outer loop steps
            // past it.
            for (int depth = 0; i < Rtf.size(); ++i) {
                if (Rtf.at(i) == u'\\')
                    ++i;
                else if (Rtf.at(i) == u'{')
                    ++depth;
                else if (Rtf.at(i) == u'}' && --depth == 0)
                    break;
            }
        } else if (c == u'\\') {
            qsizetype j = i + 1;
            while (j < Rtf.size() && Rtf.at(j).isLetter())
                ++j;
            // No letter after the backslash means a control symbol. "\\'e9" has four characters,
            // so i moves by 3 and the loop adds the last step; "\\~" has two and needs 1.
            if (j == i + 1) {
                i += Rtf.at(j) == u'\'' ? 3 : 1; // "\\'e9", or a symbol such as "\\~"
                continue;
            }
            // In "\\fi-360" the minus is followed by a digit and is taken as the sign. In "\\tab-"
            // it is not, so j stays on it and the main loop counts it on its next turn.
            if (j + 1 < Rtf.size() && Rtf.at(j) == u'-' && Rtf.at(j + 1).isDigit())
                ++j;
            while (j < Rtf.size() && Rtf.at(j).isDigit())
                ++j;
            // One short of the next unread character, because the loop's own increment follows.
            i = j - 1;
        } else if (c == u'-') {
            ++count;
        }
    }
    return count;
}

// A "-" right after a control word was read as part of it, so the first item of
// every dash pair of the contribution chapters lost its dash.
TEST(DeedAssembly, WordProcessorShowsEveryDashOfTheFullDeeds)
{
    // Unlike the two tests above, this one fails when the word processor is missing and does not
    // skip.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        << "LibreOffice reads the deeds back: scripts/test.sh installs it";
    ScopedServices services;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    QList<qsizetype> written;
    for (const TFormCase &c : SForms) {
        files << dir.filePath(QLatin1String(c.file) + QStringLiteral(".rtf"));
        const QString rtf = DeedOf(Fixture(c.file, "full")).join(QStringLiteral("\r\n"));
        // Counted from the same string that goes to the file, so both sides of the later
        // comparison come from one build.
        written << WrittenDashes(rtf);
        WriteRtfFile(files.last(), rtf);
    }
    const QStringList texts = ReadBack(dir, files);
    ASSERT_EQ(texts.size(), files.size());
    qsizetype dashItems = 0;
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(SForms[i].file);
        ASSERT_FALSE(texts[i].isEmpty());
        // Rules out a match of zero with zero, which would prove nothing.
        EXPECT_GT(written[i], 0);
        EXPECT_EQ(texts[i].count(u'-'), written[i]);
        // The first pattern finds a dash that opens a line, the second one that stands between two
        // tabs. The sum runs over all forms, so a form without such items does not fail by itself.
        dashItems += texts[i].count(QStringLiteral("\n-\t")) + texts[i].count(QStringLiteral("\t-\t"));
    }
    // The contribution chapters' dash pairs, both items of each shown.
    EXPECT_GT(dashItems, 0);
}

} // namespace
