// The chapters of a filled Kft document, wrapped in the deed header and
// closing, as a word processor reads them back: accented captions intact,
// 7-bit text with balanced braces.

#include "DeedTestSupport.h"

#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFCommon.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace deedtest;
using namespace Uvk4LORTF;

namespace {

// Puts a chosen set of chapters into one list, in calling order, without going through
// BuildLODeed. The header opens the RTF group and the closing ends it, so both have to frame the
// chapters or the braces do not balance. Tagok is passed twice, for the members and for their
// shares. Kft is only read, and its document has to live through the call.
QStringList KftChapters(TKftTársaságiSzerződés *Kft)
{
    QStringList lines;
    AddRtfHeader(lines);
    AddRtfGeneralData(Kft->ÁltalánosAdatok, lines);
    AddRtfMembersKft(Kft->Tagok, lines);
    AddRtfActivities(Kft->TevékenységiKörök, lines);
    AddRtfDuration(Kft->MűködésIdőtartama, tlotKftTársaságiSzerződés, lines);
    AddRtfSupplementaryPaymentKft(Kft->Pótbefizetés, lines);
    AddRtfBusinessShare(Kft->Tagok, Kft->KözösÜzletrész, lines);
    AddRtfShareTransfer(Kft->ÜzletrészÁtruházás, tlotKftTársaságiSzerződés, lines);
    AddRtfClosing(lines);
    return lines;
}

TEST(DeedReadBack, SevenBitWithBalancedBraces)
{
    ScopedServices services;
    auto document = LoadLODocument(QStringLiteral(VK_FIXTURES_DIR "/founding/kft-typical.xml"));
    const QString rtf = KftChapters(Form<TKftTársaságiSzerződés>(*document)).join(QStringLiteral("\r\n"));
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // Stops at the first character outside 7 bits, since one bad escape usually brings many
        // more.
        ASSERT_LT(rtf.at(i).unicode(), 128) << "at " << i;
        if (rtf.at(i) == QLatin1Char('\\')) {
            ++i; // an escaped brace or backslash is no group
            continue;
        }
        if (rtf.at(i) == QLatin1Char('{'))
            ++depth;
        else if (rtf.at(i) == QLatin1Char('}'))
            ASSERT_GE(--depth, 0) << "at " << i;
    }
    // The loop has already refused a brace closed too early; this catches groups that are never
    // closed.
    EXPECT_EQ(depth, 0);
}

TEST(DeedReadBack, WordProcessorKeepsTheAccentedCaptions)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "no word processor to read the deed back";
    ScopedServices services;
    auto document = LoadLODocument(QStringLiteral(VK_FIXTURES_DIR "/founding/kft-typical.xml"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString rtfFile = dir.filePath(QStringLiteral("deed.rtf"));
    WriteRtfFile(rtfFile, KftChapters(Form<TKftTársaságiSzerződés>(*document)).join(QStringLiteral("\r\n")));

    QProcess process;
    // The profile lies in the temporary directory, so the run does not touch the user's own
    // settings or an office already open.
    process.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), dir.path(), rtfFile});
    // Waits up to three minutes, and a timeout ends the test here, before the output is looked
    // for.
    ASSERT_TRUE(process.waitForFinished(180000));
    // The converter keeps the base name and changes the ending, so deed.rtf comes back as deed.txt
    // in the output directory.
    QFile text(dir.filePath(QStringLiteral("deed.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << process.readAllStandardError().toStdString();
    const QString read = QString::fromUtf8(text.readAll());
    // Compared as plain text, so a caption passes only if its escapes were decoded to the right
    // letters. Captions, a company name and parts of sentences are mixed to reach several
    // chapters.
    for (const char16_t *caption : {u"A társaság cégneve", u"Alfa Kereskedelmi Kft.", u"Természetes személy adatai:",
                                    u"Főtevékenység", u"határozatlan időre", u"Az üzletrészek megoszlása:",
                                    u"pótbefizetést nem írhat elő.", u"Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen"})
        EXPECT_TRUE(read.contains(QString::fromUtf16(caption))) << QString::fromUtf16(caption).toStdString();
}

} // namespace
