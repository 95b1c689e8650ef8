// The tests that compare printed words and drawn pixels with what was written
// down before hold only with the fonts it was written with. These cases fail
// when the test run draws with anything else (a newer Liberation, DejaVu's
// extra faces, the machine's own font configuration), and never skip.

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString CLiberation = u"/usr/share/fonts/truetype/liberation/"_s;
const QString CDejaVu = u"/usr/share/fonts/truetype/dejavu/"_s;

// One table of a TrueType file, as its table directory places it.
std::optional<QByteArray> SfntTable(const QByteArray &Font, const char Tag[4])
{
    if (Font.size() < 12)
        return std::nullopt;
    const auto *Data = reinterpret_cast<const uchar *>(Font.constData());
    const int Count = qFromBigEndian<quint16>(Data + 4);
    for (int I = 0; I < Count && 12 + 16 * I + 16 <= Font.size(); ++I) {
        const uchar *Entry = Data + 12 + 16 * I;
        if (memcmp(Entry, Tag, 4) != 0)
            continue;
        const quint32 Offset = qFromBigEndian<quint32>(Entry + 8);
        const quint32 Length = qFromBigEndian<quint32>(Entry + 12);
        if (quint64(Offset) + Length > quint64(Font.size()))
            return std::nullopt;
        return Font.mid(Offset, Length);
    }
    return std::nullopt;
}

// A name of a font's name table (1 family, 5 version), in its Windows Unicode form.
QString FontName(const QByteArray &NameTable, int NameId)
{
    if (NameTable.size() < 6)
        return {};
    const auto *Data = reinterpret_cast<const uchar *>(NameTable.constData());
    const int Count = qFromBigEndian<quint16>(Data + 2);
    const int Strings = qFromBigEndian<quint16>(Data + 4);
    for (int I = 0; I < Count && 6 + 12 * I + 12 <= NameTable.size(); ++I) {
        const uchar *Record = Data + 6 + 12 * I;
        if (qFromBigEndian<quint16>(Record) != 3 || qFromBigEndian<quint16>(Record + 6) != NameId)
            continue;
        const int Length = qFromBigEndian<quint16>(Record + 8);
        const int Offset = Strings + qFromBigEndian<quint16>(Record + 10);
        if (Offset + Length > NameTable.size())
            return {};
        QString Name;
        for (int C = 0; C + 1 < Length; C += 2)
            Name += QChar(qFromBigEndian<quint16>(Data + Offset + C));
        return Name;
    }
    return {};
}

struct TDrawnFont
{
    QString Family;  // as the font file names itself
    QString Version; // its name table's version string
    QByteArray Head; // its header table: revision, dates and the whole file's checksum
};

TDrawnFont DrawnWith(const QFont &Font)
{
    const QRawFont Raw = QRawFont::fromFont(Font);
    const QByteArray Names = Raw.fontTable("name");
    return {FontName(Names, 1), FontName(Names, 5), Raw.fontTable("head")};
}

} // namespace

TEST(TestFonts, OnlyTheInstallScriptsFontFamiliesAreOffered)
{
    // fonts-liberation and fonts-dejavu-core, nothing of fonts-liberation2
    // ("Liberation Sans" 2 is told apart below), fonts-dejavu-extra, urw-base35...
    // Qt adds its three generic names to every font database.
    const QStringList Want{u"DejaVu Sans"_s,      u"DejaVu Sans Mono"_s, u"DejaVu Serif"_s,
                           u"Liberation Mono"_s,  u"Liberation Sans"_s,  u"Liberation Sans Narrow"_s,
                           u"Liberation Serif"_s, u"Monospace"_s,        u"Sans Serif"_s,
                           u"Serif"_s};
    QStringList Families = QFontDatabase::families();
    Families.sort();
    EXPECT_EQ(Families.join(u", "_s).toStdString(), Want.join(u", "_s).toStdString())
        << "FONTCONFIG_FILE=" << qEnvironmentVariable("FONTCONFIG_FILE").toStdString();
    // DejaVu's extra faces (oblique, condensed, light) share the core's folder.
    for (const QString &Family : {u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"DejaVu Sans Mono"_s}) {
        QStringList Styles = QFontDatabase::styles(Family);
        Styles.sort();
        EXPECT_EQ(Styles.join(u", "_s).toStdString(), "Bold, Book")
            << Family.toStdString();
    }
}

TEST(TestFonts, TheFontsTheProgramAsksForAreDrawnFromTheChosenFiles)
{
    auto Styled = [](const QString &Family, bool Bold, bool Italic) {
        QFont Font(Family);
        Font.setPixelSize(16);
        Font.setBold(Bold);
        Font.setItalic(Italic);
        return Font;
    };
    QFont Fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    struct Case
    {
        const char *Name;
        QFont Font;
        QString File;
        QString Family;
        QString Version;
    };
    const Case Cases[] = {
        {"Arial", Styled(u"Arial"_s, false, false), CLiberation + u"LiberationSans-Regular.ttf"_s,
         u"Liberation Sans"_s, u"Version 1.07"_s},
        {"Arial bold", Styled(u"Arial"_s, true, false), CLiberation + u"LiberationSans-Bold.ttf"_s,
         u"Liberation Sans"_s, u"Version 1.07"_s},
        {"Arial italic", Styled(u"Arial"_s, false, true), CLiberation + u"LiberationSans-Italic.ttf"_s,
         u"Liberation Sans"_s, u"Version 1.07"_s},
        {"Times New Roman", Styled(u"Times New Roman"_s, false, false), CLiberation + u"LiberationSerif-Regular.ttf"_s,
         u"Liberation Serif"_s, u"Version 1.07"_s},
        {"Times New Roman bold", Styled(u"Times New Roman"_s, true, false), CLiberation + u"LiberationSerif-Bold.ttf"_s,
         u"Liberation Serif"_s, u"Version 1.07"_s},
        {"Courier New", Styled(u"Courier New"_s, false, false), CLiberation + u"LiberationMono-Regular.ttf"_s,
         u"Liberation Mono"_s, u"Version 1.07"_s},
        // No metric twin: the default sans, whose italic is slanted from the upright face.
        {"Tahoma", Styled(u"Tahoma"_s, false, false), CDejaVu + u"DejaVuSans.ttf"_s, u"DejaVu Sans"_s,
         u"Version 2.37"_s},
        {"Tahoma italic", Styled(u"Tahoma"_s, false, true), CDejaVu + u"DejaVuSans.ttf"_s, u"DejaVu Sans"_s,
         u"Version 2.37"_s},
        {"Tahoma bold", Styled(u"Tahoma"_s, true, false), CDejaVu + u"DejaVuSans-Bold.ttf"_s, u"DejaVu Sans"_s,
         u"Version 2.37"_s},
        {"the application's font", QApplication::font(), CDejaVu + u"DejaVuSans.ttf"_s, u"DejaVu Sans"_s,
         u"Version 2.37"_s},
        {"the fixed-pitch font", Fixed, CDejaVu + u"DejaVuSansMono.ttf"_s, u"DejaVu Sans Mono"_s, u"Version 2.37"_s},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        QFile File(C.File);
        ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << C.File.toStdString() << " cannot be read";
        const std::optional<QByteArray> Head = SfntTable(File.readAll(), "head");
        ASSERT_TRUE(Head.has_value()) << C.File.toStdString() << " has no header table";

        const TDrawnFont Drawn = DrawnWith(C.Font);
        EXPECT_EQ(QFontInfo(C.Font).family().toStdString(), C.Family.toStdString());
        EXPECT_EQ(Drawn.Family.toStdString(), C.Family.toStdString());
        EXPECT_TRUE(Drawn.Version.startsWith(C.Version)) << Drawn.Version.toStdString();
        // The header holds the whole file's checksum: equal headers, the same file.
        EXPECT_TRUE(Drawn.Head == *Head) << "not drawn from " << C.File.toStdString();
    }
}
