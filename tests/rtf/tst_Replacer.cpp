// The template tags and the signatory and lawyer groups.
#include "RtfTestSupport.h"

#include "framework/model/AnsiCodec.h"
#include "rtf/URTFGeneratorCommon.h"
#include "rtf/URTFReplacer.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFEscape.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The plain name inside a stored tag ("<cjLak\'f3helyIrsz>" gives "cjLakóhelyIrsz").
QString plainName(const QString &stored)
{
    static const QRegularExpression escape(QStringLiteral(R"(\\'([0-9a-f]{2}))"));
    QString name = stored;
    name.remove(QRegularExpression(QStringLiteral("^<+|>+$")));
    QString out;
    qsizetype from = 0;
    for (auto it = escape.globalMatch(name); it.hasNext();) {
        const auto match = it.next();
        out += name.mid(from, match.capturedStart() - from);
        out += vk::fromAnsi(QByteArray(1, char(match.captured(1).toInt(nullptr, 16))));
        from = match.capturedEnd();
    }
    return out + name.mid(from);
}

} // namespace

// A mistyped escape in a stored tag would never match its template.
TEST(RtfReplacer, StoredTagsAreEscapedHungarianNames)
{
    static const QRegularExpression hungarianName(QStringLiteral("^[0-9A-Za-zÁÉÍÓÖŐÚÜŰáéíóöőúüű]+$"));
    QSet<QString> seen;
    for (const TRtfTag *tag : RtfTemplateTags()) {
        SCOPED_TRACE(tag->Stored.toStdString());
        const bool list = tag->Stored.startsWith(QStringLiteral("<<"));
        const QString name = plainName(tag->Stored);
        EXPECT_TRUE(hungarianName.match(name).hasMatch()) << name.toStdString();
        const QString open = list ? QStringLiteral("<<") : QStringLiteral("<");
        const QString close = list ? QStringLiteral(">>") : QStringLiteral(">");
        EXPECT_EQ(tag->Stored, open + RtfEscape(name) + close);
        EXPECT_FALSE(seen.contains(tag->Stored)) << "listed twice";
        seen.insert(tag->Stored);
        // List tags are always given ready RTF.
        if (list) {
            EXPECT_EQ(tag->Treatment, TRtfTagTreatment::Ready);
        }
    }
    EXPECT_EQ(RtfTag_cjLakóhelyIrsz.Stored, QStringLiteral(R"(<cjLak\'f3helyIrsz>)"));
}

TEST(RtfReplacer, TreatmentOfValues)
{
    QString rtf = QStringLiteral("[<cjNeve>] [<<TagokAdataiList\\'e1ja>>] [<Tiszts\\'e9gMegnevez\\'e9se>] "
                                 "[<jkKASZ>] [<TagNeve>]");
    ReplaceTag(rtf, RtfTag_cjNeve, QStringLiteral("Kovács Éva\nügyvezető")); // a break becomes a paragraph mark
    ReplaceTag(rtf, RtfTag_TagokAdataiListája, QString());                  // an empty list leaves no trace
    ReplaceTag(rtf, RtfTag_TisztségMegnevezése, QString());
    ReplaceTag(rtf, RtfTag_jkKASZ, QStringLiteral("  "));
    ReplaceTag(rtf, RtfTag_TagNeve, QStringLiteral("\\b X\\b0")); // ready RTF goes in as it is
    EXPECT_EQ(rtf, QStringLiteral(R"([Kov\'e1cs \'c9va\par \'fcgyvezet\'f5] [] [Tiszts\'e9g:..............................] [..............................] [\b X\b0])"));
}

TEST(RtfReplacer, SignatoryGroup)
{
    const QString postcode = QStringLiteral(R"(X <cjLak\'f3helyIrsz> Y)");
    struct Case
    {
        QString country, zip, expected;
    };
    const std::vector<Case> cases = {
        {"AT", "1010", "X AT 1010 Y"},
        {" AT ", "1010", "X AT 1010 Y"},
        {"", "1010", "X 1010 Y"},
        {"  ", "1010", "X 1010 Y"},
        {"", "", "X Y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(("[" + c.country + "] " + c.zip).toStdString());
        TProcurator p;
        p.Address.Country = c.country;
        p.Address.ZipNo = c.zip;
        QString rtf = postcode;
        ReplaceSignatoryTags(p, rtf);
        EXPECT_EQ(rtf, c.expected);
    }

    TProcurator p;
    p.Name = QStringLiteral("Kiss Péter");
    p.MothersName = QStringLiteral("   ");
    p.Address.HouseNo = QStringLiteral("12");
    p.Address.Door = QStringLiteral("3");
    p.Nationality = QStringLiteral("magyar");
    p.IDCardNo = QStringLiteral("123456AB");
    p.AddressCardNo = QStringLiteral("987654CD");
    QString rtf = QStringLiteral(R"(<cjNeve>, an.: <cjAnyjaNeve>; ... 12 <cjLak\'f3helyEmelet> <cjLak\'f3helyAjt\'f3> sz\'e1m alatti; )"
                                 R"(<cj\'c1llampolg\'e1rs\'e1ga> <cjSzig> <cjLck\'e1rtya>)");
    p.Address.HouseNo.clear(); // the house number is written in the text above
    ReplaceSignatoryTags(p, rtf);
    EXPECT_EQ(rtf, QString("Kiss P\\'e9ter, an.: " + QString(56, u'.')
                           + R"(; ... 12 3 sz\'e1m alatti; magyar 123456AB 987654CD)"));
}

TEST(RtfReplacer, LawyerGroup)
{
    QString rtf = QStringLiteral(R"(<jkNeve> (KASZ: <jkKASZ>), <jkLak\'f3helyIrsz> <jkLak\'f3helyV\'e1ros>, )"
                                 R"(<jkLak\'f3helyK\'f6zter\'fcletNeve> <jkLak\'f3helyK\'f6zter\'fcletJellege> )"
                                 R"(<jkLak\'f3helyH\'e1zsz\'e1m> <jkLak\'f3hely\'c9p\'fclet> <jkLak\'f3helyEmelet> )"
                                 R"(<jkLak\'f3helyAjt\'f3>.)");
    TLawyer l;
    l.Name = QStringLiteral("Dr. Tóth Anna");
    l.Address = {QStringLiteral("AT"), QStringLiteral("1052"), QStringLiteral("Budapest"), QStringLiteral("Váci"),
                 QStringLiteral("út"), QStringLiteral("5"), QStringLiteral("B"), QString(), QString()};
    ReplaceLawyerTags(l, rtf);
    // No chamber identifier gives 30 dots; the lawyer's country is never written.
    EXPECT_EQ(rtf, QStringLiteral(R"(Dr. T\'f3th Anna (KASZ: ..............................), 1052 Budapest, V\'e1ci )"
                                  R"(\'fat 5 B.)"));
}

TEST(RtfReplacer, TodayDateText)
{
    const QDate before = QDate::currentDate();
    const QString text = TodayDateText();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(text == before.toString(QStringLiteral("yyyy.MM.dd")) || text == after.toString(QStringLiteral("yyyy.MM.dd")))
        << text.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}\.\d{2}\.\d{2}$)")).match(text).hasMatch());
}
