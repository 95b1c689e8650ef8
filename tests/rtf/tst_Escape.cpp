// RtfEscape: the fixed table's characters as the program writes them, and every other
// character kept (nothing of a name may vanish from a legal paper).
#include "RtfTestSupport.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Both strings are read up to their terminating zero, so an input holding U+0000 cannot be a row
// here; the sweep over all code units below covers that one.
struct EscapeCase
{
    const char16_t *input;
    const char *expected;
};

// Checks with EXPECT rather than ASSERT, so one wrong row does not hide the rows after it. The
// trace names the input, because the macro itself prints only the two outputs.
void expectEscapes(const EscapeCase *cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const QString input = QString::fromUtf16(cases[i].input);
        SCOPED_TRACE(input.toStdString());
        EXPECT_EQ(RtfEscape(input).toStdString(), std::string(cases[i].expected));
    }
}

} // namespace

TEST(RtfEscape, TableCharactersAsWritten)
{
    // The escapes hold code-page-1250 bytes, not Unicode values: ő is U+0151 but comes out as
    // \'f5. Braces get a backslash because a bare one would open or close an RTF group.
    static const EscapeCase cases[] = {
        {u"Székhely", R"(Sz\'e9khely)"},
        {u"Győr", R"(Gy\'f5r)"},
        {u"ŰRHAJÓ", R"(\'dbRHAJ\'d3)"},
        {u"§ 3:22.", R"(\'a7 3:22.)"},
        {u"\u00A0", R"(\~)"},
        {u"a b", "a b"},
        {u"{a}", R"(\{a\})"},
        {u"ÁÉÍÓŐÖÚŰÜáéíóőöúűüäÄß§",
         R"(\'c1\'c9\'cd\'d3\'d5\'d6\'da\'db\'dc\'e1\'e9\'ed\'f3\'f5\'f6\'fa\'fb\'fc\'e4\'c4\'df\'a7)"},
        {u"!\"#$%&'()*+,-./09:;<=>?@AZ[]^_az|~", "!\"#$%&'()*+,-./09:;<=>?@AZ[]^_az|~"},
        {u"", ""},
    };
    expectEscapes(cases, std::size(cases));
}

TEST(RtfEscape, CharactersOutsideTheTableAreKept)
{
    static const EscapeCase cases[] = {
        // Other code-page-1250 characters by their byte.
        {u"Třebíč", R"(T\'f8eb\'ed\'e8)"},
        {u"„idézet”", R"(\'84id\'e9zet\'94)"},
        {u"100 €", R"(100 \'80)"},
        {u"1990–2000", R"(1990\'962000)"},
        {u"Łódź", R"(\'a3\'f3d\'9f)"},
        {u"C:\\temp", R"(C:\'5ctemp)"},
        {u"a`b", R"(a\'60b)"},
        // Tab and line breaks as RTF controls.
        {u"a\tb", R"(a\tab b)"},
        {u"első sor\r\nmásodik", R"(els\'f5 sor\line m\'e1sodik)"},
        {u"a\rb\nc", R"(a\line b\line c)"},
        // The rest as signed 16-bit Unicode escapes with a readable fallback.
        {u"Muñoz", R"(Mu\u241noz)"},
        {u"Жуков", R"(\u1046?\u1091?\u1082?\u1086?\u1074?)"},
        {u"가", R"(\u-21504?)"},
        {u"\U0001F600", R"(\u-10179?\u-8704?)"},
        // Control characters and unpaired surrogates have no visible form.
        {u"a\u0001b\u007Fc\u0085d", "abcd"},
        {u"x\xD800y", "xy"},
    };
    expectEscapes(cases, std::size(cases));
}

TEST(RtfEscape, OutputIsAlwaysPlainAscii)
{
    // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString out = RtfEscape(QString(QChar(char16_t(c))));
        for (const QChar ch : out)
            ASSERT_LT(ch.unicode(), 0x80) << "U+" << std::hex << unsigned(c);
        // Only control characters other than tab and line breaks (and the two
        // noncharacters) may come out empty.
        const bool spacing = c == u'\t' || c == u'\r' || c == u'\n';
        const bool control = (c < 0x20 && !spacing) || (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF;
        // Equality checks both directions: a listed control character must vanish, and any other
        // character must leave something behind.
        ASSERT_EQ(out.isEmpty(), control) << "U+" << std::hex << unsigned(c);
    }
}

// LibreOffice reads the escaped text back as it was written. Skipped on machines
// without LibreOffice.
TEST(RtfEscape, LibreOfficeReadsTheTextBack)
{
    QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        soffice = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice/libreoffice) is not installed: the read-back check needs it";

    // No text contains a line break, since each must come back as exactly one line of the
    // converted file.
    const QStringList texts = {
        QStringLiteral("Třebíč"), QStringLiteral("„idézet”"), QStringLiteral("100 €"),
        QStringLiteral("a\tb"),   QStringLiteral("Árvíztűrő tükörfúrógép § 3:22."),
        QStringLiteral("C:\\temp {x}"), QStringLiteral("Muñoz Жуков"),
    };
    // The header opens the RTF group and the closing ends it, so the paragraphs have to be added
    // between the two calls. RtfPar ends each text's paragraph, which puts it on a line of its own
    // in the text output.
    QStringList lines;
    AddRtfHeader(lines);
    for (const QString &text : texts)
        lines << RtfJustifiedParagraph + RtfEscape(text) + RtfPar;
    AddRtfClosing(lines);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString rtfPath = dir.filePath(QStringLiteral("escape.rtf"));
    {
        // The inner scope closes and flushes the file before LibreOffice opens it. toLatin1 loses
        // nothing here, because the escaped text is plain ASCII.
        QFile file(rtfPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    QProcess process;
    // A profile inside the temporary directory keeps the run apart from the user's settings and
    // from an instance that is already open.
    process.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                            QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), dir.path(),
                            rtfPath});
    ASSERT_TRUE(process.waitForFinished(300000)) << "LibreOffice did not finish";
    QFile result(dir.filePath(QStringLiteral("escape.txt")));
    // A conversion that failed shows up here as a missing output file, and the process's error
    // text is then printed.
    ASSERT_TRUE(result.open(QIODevice::ReadOnly)) << process.readAllStandardError().toStdString();
    QString text = QString::fromUtf8(result.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList readBack = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    // The line end after the last paragraph leaves empty entries after the split, which would make
    // the lists differ in length.
    while (!readBack.isEmpty() && readBack.last().isEmpty())
        readBack.removeLast();
    EXPECT_EQ(readBack, texts);
}
