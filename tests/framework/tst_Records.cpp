// Address and person records with their one-line texts.

#include "framework/model/Uvk4CimCollector.h"
#include "framework/model/Uvk4SzemelyCollector.h"

#include "platform/xml/Dom.h"

#include <gtest/gtest.h>

namespace {

// A parse error is recorded as a failure without stopping the test. ADD_FAILURE is used because
// the fatal assertions return without a value and so do not compile in a function that returns
// one.
vk::xml::DocumentPtr Parse(const QString &Xml)
{
    auto result = vk::xml::Document::parseString(Xml);
    if (!result)
        ADD_FAILURE() << result.error.toStdString();
    return result.document;
}

// Adds the same street to each address, so the expected texts below end in "Fő utca 1". Without a
// country the address counts as Hungarian and prints without a country prefix.
TCím Cím(const QString &Irsz, const QString &Hely, const QString &Ország = QString())
{
    TCím cím;
    cím.Ország = Ország;
    cím.Irsz = Irsz;
    cím.Hely = Hely;
    cím.Terület = QStringLiteral("Fő");
    cím.Jelleg = QStringLiteral("utca");
    cím.Hsz = QStringLiteral("1");
    return cím;
}

} // namespace

TEST(Records, CollectAddressFindsTheFirstNonEmptyStructuredAddress)
{
    struct Case {
        const char *name;
        QString xml;
        QString want;
    };
    // In the first row the town is a single blank, which is trimmed to nothing, so the address is
    // empty and the search goes on to the next. In the second, Pécs lies deeper than Győr but
    // comes first in document order. Of two equal children the later one wins, and an unknown
    // child is ignored.
    const Case cases[] = {
        {"first address empty, the next one taken",
         "<Személy><Lakóhely><TagoltCím><Irsz/><Hely> </Hely></TagoltCím></Lakóhely>"
         "<Levelezési><TagoltCím><Irsz>1011</Irsz><Hely>Budapest</Hely><Ker>I</Ker><Terület>Fő</Terület>"
         "<Jelleg>utca</Jelleg><Hsz>1</Hsz></TagoltCím></Levelezési></Személy>",
         "1011 Budapest I ker. Fő utca 1"},
        {"depth first in document order",
         "<A><B><C><TagoltCím><Hely>Pécs</Hely></TagoltCím></C></B><TagoltCím><Hely>Győr</Hely></TagoltCím></A>", "Pécs"},
        {"blanks and control characters trimmed",
         "<TagoltCím><Ország>\tAT </Ország><Irsz> 1010</Irsz><Hely>Wien\r\n</Hely></TagoltCím>", "AT-1010 Wien"},
        {"a repeated child overwrites",
         "<TagoltCím><Hely>Eger</Hely><Hely>Vác</Hely><Ismeretlen>x</Ismeretlen></TagoltCím>", "Vác"},
        {"every detail", "<TagoltCím><Irsz>7621</Irsz><Hely>Pécs</Hely><Terület>Király</Terület><Jelleg>utca</Jelleg>"
         "<Hsz>5</Hsz><Épület>A</Épület><Lépcsőház>2</Lépcsőház><Szint>3</Szint><Ajtó>4</Ajtó></TagoltCím>",
         "7621 Pécs Király utca 5 A ép. 2 lph. 3 em. 4 ajtó"},
        {"no structured address", "<Személy><Név>Kiss Péter</Név></Személy>", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Parse(c.xml);
        // The text is taken before the call so that the comparison at the end proves the search
        // leaves the document unchanged.
        const QByteArray before = doc->serialize();
        // Starts with an old address. The last row finds nothing and still expects an empty text,
        // so the target must be cleared even when there is no match.
        TCím cím = Cím(QStringLiteral("9999"), QStringLiteral("Régi"));
        CollectAddress(doc->documentElement(), cím);
        EXPECT_EQ(cím.AsString(), c.want);
        EXPECT_EQ(doc->serialize(), before);
    }
    TCím cím = Cím(QStringLiteral("9999"), QStringLiteral("Régi"));
    // A null node is a valid argument and clears the target in the same way.
    CollectAddress(vk::xml::Node(), cím);
    EXPECT_TRUE(cím.IsEmpty());
}

TEST(Records, HungarianAddress)
{
    struct Case {
        QString ország;
        bool want;
    };
    // Letter case is ignored but blanks are not trimmed, so "hu" matches and "HU " does not.
    const Case cases[] = {{"", true}, {"HU", true}, {"hu", true}, {"HU ", false}, {"AT", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ország.toStdString());
        EXPECT_EQ(Cím(QString(), QStringLiteral("X"), c.ország).IsHungarian(), c.want);
    }
}

TEST(Records, NaturalPersonText)
{
    TTSzemély személy;
    személy.AddCím(Cím(QStringLiteral("1011"), QStringLiteral("Budapest")));
    EXPECT_EQ(személy.AsString(), "") << "a person without a name prints as nothing";
    EXPECT_FALSE(személy.IsEmpty());
    // The empty address is stored, as the size of 3 below shows, but both texts leave it out and
    // print no stray separator for it.
    személy.AddCím(TCím());
    személy.AddCím(Cím(QStringLiteral("1010"), QStringLiteral("Wien"), QStringLiteral("AT")));
    személy.Név = QStringLiteral("Kovács Éva");
    EXPECT_EQ(személy.AsString(), "Kovács Éva; 1011 Budapest Fő utca 1; AT-1010 Wien Fő utca 1");
    // This form has one address per line, separated by CR LF, where AsString uses a semicolon and
    // a blank.
    EXPECT_EQ(személy.CímekAsString(), "1011 Budapest Fő utca 1\r\nAT-1010 Wien Fő utca 1");
    TTSzemély copy = személy;
    személy.Clear();
    EXPECT_TRUE(személy.IsEmpty());
    EXPECT_EQ(copy.Címek.size(), 3) << "records are copied, not shared";
}

TEST(Records, NonNaturalPersonText)
{
    TNTSzemély cég;
    cég.NyilvántartásiSzám = QStringLiteral("123");
    cég.Székhely = Cím(QStringLiteral("1011"), QStringLiteral("Budapest"));
    // The name decides whether anything is printed, while IsEmpty looks at the other fields too;
    // the two must not be used in place of each other.
    EXPECT_EQ(cég.AsString(), "") << "an organisation without a name prints as nothing";
    EXPECT_FALSE(cég.IsEmpty());

    cég.Elnevezés = QStringLiteral("Példa Kft.");
    cég.Cégjegyzékszám = QStringLiteral("01-09-123456");
    cég.KépviseletreJogosult.AddCím(Cím(QStringLiteral("2000"), QStringLiteral("Szentendre")));
    EXPECT_EQ(cég.AsString(), "Példa Kft.; ny. sz.: 123; cjsz.: 01-09-123456; 1011 Budapest Fő utca 1")
        << "a representative without a name is left out";
    cég.KépviseletreJogosult.Név = QStringLiteral("Kiss Péter");
    // Once named, the representative is added as a nested text with its own semicolons, so the
    // line cannot be split back into fields reliably.
    EXPECT_EQ(cég.AsString(), "Példa Kft.; ny. sz.: 123; cjsz.: 01-09-123456; 1011 Budapest Fő utca 1; "
                              "képv.: Kiss Péter; 2000 Szentendre Fő utca 1");
    cég.Clear();
    EXPECT_TRUE(cég.IsEmpty());
}
