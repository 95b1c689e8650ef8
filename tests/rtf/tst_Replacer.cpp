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
    // Only lower-case hex digits count as an escape. One written with upper-case letters stays in
    // the name with its backslash, and the name check in the test below then rejects it.
    static const QRegularExpression escape(QStringLiteral(R"(\\'([0-9a-f]{2}))"));
    QString name = stored;
    name.remove(QRegularExpression(QStringLiteral("^<+|>+$")));
    QString out;
    qsizetype from = 0;
    // Each round copies the text since the last escape and then the decoded letter. For
    // cjLak\'f3helyIrsz the match starts at 5 and ends at 9: "cjLak" and "ó" are appended, and the
    // tail "helyIrsz" is added by the return.
    for (auto it = escape.globalMatch(name); it.hasNext();) {
        const auto match = it.next();
        out += name.mid(from, match.capturedStart() - from);
        // The two hex digits are one byte of the ANSI code page: "f3" becomes 243, is narrowed to
        // a char and decoded as a one-byte string, which gives "ó".
        out += vk::fromAnsi(QByteArray(1, char(match.captured(1).toInt(nullptr, 16))));
        from = match.capturedEnd();
    }
    return out + name.mid(from);
}

} // namespace

// A mistyped escape in a stored tag would never match its template.
TEST(RtfReplacer, StoredTagsAreEscapedHungarianNames)
{
    // Besides digits and plain letters just the Hungarian accented letters pass, so a wrong code
    // that decodes to some other character, or an escape left undecoded, fails here.
    static const QRegularExpression hungarianName(QStringLiteral("^[0-9A-Za-zÁÉÍÓÖŐÚÜŰáéíóöőúüű]+$"));
    QSet<QString> seen;
    for (const TRtfTag *tag : RtfTemplateTags()) {
        SCOPED_TRACE(tag->Stored.toStdString());
        const bool list = tag->Stored.startsWith(QStringLiteral("<<"));
        const QString name = plainName(tag->Stored);
        EXPECT_TRUE(hungarianName.match(name).hasMatch()) << name.toStdString();
        const QString open = list ? QStringLiteral("<<") : QStringLiteral("<");
        const QString close = list ? QStringLiteral(">>") : QStringLiteral(">");
        // Escaping the decoded name again must give back the stored text exactly. This catches
        // spellings that decode to a proper name but differ from what RtfEscape writes, such as a
        // letter stored unescaped.
        EXPECT_EQ(tag->Stored, open + RtfEscape(name) + close);
        EXPECT_FALSE(seen.contains(tag->Stored)) << "listed twice";
        seen.insert(tag->Stored);
        // List tags are always given ready RTF.
        if (list) {
            EXPECT_EQ(tag->Treatment, TRtfTagTreatment::Ready);
        }
    }
    // The loop only compares decoding with encoding, so a mistake shared by both would pass. One
    // tag is therefore also held against a literal.
    EXPECT_EQ(RtfTag_cjLakóhelyIrsz.Stored, QStringLiteral(R"(<cjLak\'f3helyIrsz>)"));
}

TEST(RtfReplacer, TreatmentOfValues)
{
    QString rtf = QStringLiteral("[<cjNeve>] [<<TagokAdataiList\\'e1ja>>] [<Tiszts\\'e9gMegnevez\\'e9se>] "
                                 "[<jkKASZ>] [<TagNeve>]");
    ReplaceTag(rtf, RtfTag_cjNeve, QStringLiteral("Kovács Éva\nügyvezető")); // a break becomes a paragraph mark
    ReplaceTag(rtf, RtfTag_TagokAdataiListája, QString());                  // an empty list leaves no trace
    // An empty value is not handled alike for all tags: the list above vanishes, while this one
    // leaves its label and a dotted line.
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
    // The country is trimmed and joined to the postal code by one blank: " AT " and 1010 give "AT
    // 1010". When both are empty, one of the two blanks around the tag goes too, so that a single
    // blank is left between X and Y.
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
    // No floor is set, so its tag must go together with one neighbouring blank, leaving "12 3" and
    // not two blanks between the numbers.
    QString rtf = QStringLiteral(R"(<cjNeve>, an.: <cjAnyjaNeve>; ... 12 <cjLak\'f3helyEmelet> <cjLak\'f3helyAjt\'f3> sz\'e1m alatti; )"
                                 R"(<cj\'c1llampolg\'e1rs\'e1ga> <cjSzig> <cjLck\'e1rtya>)");
    p.Address.HouseNo.clear(); // the house number is written in the text above
    ReplaceSignatoryTags(p, rtf);
    EXPECT_EQ(rtf, QString("Kiss P\\'e9ter, an.: " + QString(56, u'.')
                           + R"(; ... 12 3 sz\'e1m alatti; magyar 123456AB 987654CD)"));
}

TEST(RtfReplacer, LawyerGroup)
{
    // The address group as the templates write it.
    const QString group = QStringLiteral(R"(<jkLak\'f3helyIrsz> <jkLak\'f3helyV\'e1ros>, )"
                                         R"(<jkLak\'f3helyK\'f6zter\'fcletNeve> <jkLak\'f3helyK\'f6zter\'fcletJellege> )"
                                         R"(<jkLak\'f3helyH\'e1zsz\'e1m> <jkLak\'f3hely\'c9p\'fclet> <jkLak\'f3helyEmelet> )"
                                         R"(<jkLak\'f3helyAjt\'f3>)");
    struct Case
    {
        const char *name;
        QString building, floor, door;
        QString rtf, want;
    };
    const QString start = QStringLiteral("<jkNeve> (KASZ: <jkKASZ>),");
    const QString named = QStringLiteral(R"(Dr. T\'f3th Anna (KASZ: ..............................),)");
    // The template's closing full stop must not double one that ends the address: "mfszt." before
    // it gives "mfszt.", while "galéria" gives "galéria.". Tags of empty parts go with their
    // blanks, so floor 3 and door 7 without a building read "5 3 em. 7 ajtó.".
    const Case cases[] = {
        // Floor and door with their words, never as bare numbers ("12. 3 7.").
        {"floor and door", QString(), QStringLiteral("3"), QStringLiteral("7"), start + u' ' + group + u'.',
         named + QStringLiteral(R"( 1052 Budapest V\'e1ci \'fat 5 3 em. 7 ajt\'f3.)")},
        // A ground floor says what it is: no " em." after it.
        {"ground floor", QString(), QStringLiteral("fszt."), QStringLiteral("7"), start + u' ' + group + u'.',
         named + QStringLiteral(R"( 1052 Budapest V\'e1ci \'fat 5 fszt. 7 ajt\'f3.)")},
        {"ground floor last", QString(), QStringLiteral("mfszt."), QString(), start + u' ' + group + u'.',
         named + QStringLiteral(R"( 1052 Budapest V\'e1ci \'fat 5 mfszt.)")},
        // The short forms and names of a floor say it too.
        {"ground floor short", QString(), QStringLiteral("fsz."), QStringLiteral("7"), start + u' ' + group + u'.',
         named + QStringLiteral(R"( 1052 Budapest V\'e1ci \'fat 5 fsz. 7 ajt\'f3.)")},
        {"raised ground floor short", QString(), QStringLiteral("mfsz"), QStringLiteral("2"), start + u' ' + group + u'.',
         named + QStringLiteral(R"( 1052 Budapest V\'e1ci \'fat 5 mfsz 2 ajt\'f3.)")},
        {"attic short", QString(), QStringLiteral("tt."), QString(), start + u' ' + group + u'.',
         named + QStringLiteral(R"( 1052 Budapest V\'e1ci \'fat 5 tt.)")},
        {"gallery", QString(), QStringLiteral("galéria"), QString(), start + u' ' + group + u'.',
         named + QStringLiteral(R"( 1052 Budapest V\'e1ci \'fat 5 gal\'e9ria.)")},
        {"floor with its word", QString(), QStringLiteral("3em"), QStringLiteral("7"), start + u' ' + group + u'.',
         named + QStringLiteral(R"( 1052 Budapest V\'e1ci \'fat 5 3em 7 ajt\'f3.)")},
        {"building only", QStringLiteral("B"), QString(), QString(), start + u' ' + group + u'.',
         named + QStringLiteral(R"( 1052 Budapest V\'e1ci \'fat 5 B \'e9p.)")},
        // A template that places the parts apart still gets each of them.
        {"parts apart", QString(), QStringLiteral("3"), QStringLiteral("7"),
         start + QStringLiteral(R"( <jkLak\'f3helyV\'e1ros>; emelet: <jkLak\'f3helyEmelet>, ajt\'f3: <jkLak\'f3helyAjt\'f3>)"),
         named + QStringLiteral(R"( Budapest; emelet: 3, ajt\'f3: 7)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TLawyer l;
        l.Name = QStringLiteral("Dr. Tóth Anna");
        // The address is filled by position: country, postal code, town, street, its kind, house
        // number, building, floor, door. The members take strings alike, so a changed order would
        // still compile and put values under the wrong tags.
        l.Address = {QStringLiteral("AT"), QStringLiteral("1052"), QStringLiteral("Budapest"), QStringLiteral("Váci"),
                     QStringLiteral("út"), QStringLiteral("5"), c.building, c.floor, c.door};
        QString rtf = c.rtf;
        ReplaceLawyerTags(l, rtf);
        // No chamber identifier gives 30 dots; the lawyer's country is never written.
        EXPECT_EQ(rtf, c.want);
    }
}

TEST(RtfReplacer, TodayDateText)
{
    // The date is read on both sides of the call, so a run that crosses midnight still finds its
    // text equal to one of them.
    const QDate before = QDate::currentDate();
    const QString text = TodayDateText();
    const QDate after = QDate::currentDate();
    // The papers' one date form: "2024. 03. 05." with no-break spaces.
    const QString form = QStringLiteral("yyyy.\u00A0MM.\u00A0dd.");
    EXPECT_TRUE(text == before.toString(form) || text == after.toString(form)) << text.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\.\u00A0\\d{2}\\.\u00A0\\d{2}\\.$")).match(text).hasMatch());
}
