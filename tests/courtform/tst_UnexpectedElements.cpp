// Every composite type refuses an element it does not know.

#include "CourtFormTestSupport.h"

#include <gtest/gtest.h>

using namespace courtformtest;

namespace {

using TBuilder = void (*)(TTestDocument &, const QString &);

// Turns the type argument into an ordinary function, so that builders of unrelated types share the
// one pointer type TBuilder and fit in one table. The handler that Build returns is dropped,
// because these tests only look at whether building raises.
template <class T>
void BuildOf(TTestDocument &Doc, const QString &Name)
{
    Doc.Build<T>(Name);
}

struct TCompositeCase
{
    // Shown in the failure trace. It must tell rows apart on its own, since many rows share the
    // element name Alrovat.
    const char *name;
    // Used twice: as the name handed to the builder and as the tag of the hand-written XML, so
    // both always agree.
    const char16_t *element;
    TBuilder build;
};

// Nothing enumerates the types, so a new composite type is covered only once it gets a row here.
// TAlrovat_09 has two rows because it is built under two element names, Alrovat and Alrovat1.
const TCompositeCase CComposites[] = {
    {"TTagoltCím", u"TagoltCím", BuildOf<TTagoltCím>},
    {"TLakóhelyType", u"Lakóhely", BuildOf<TLakóhelyType>},
    {"TSzemélymutató", u"Személymutató", BuildOf<TSzemélymutató>},
    {"TTisztség", u"Tisztség", BuildOf<TTisztség>},
    {"TRészvény", u"Részvény", BuildOf<TRészvény>},
    {"TRészvényX", u"RészvényAdatok", BuildOf<TRészvényX>},
    {"TKötvény", u"Kötvény", BuildOf<TKötvény>},
    {"TNyilvántartóHatóság", u"NyilvántartóHatóság", BuildOf<TNyilvántartóHatóság>},
    {"TSzolgálatiHely", u"SzolgálatiHely", BuildOf<TSzolgálatiHely>},
    {"TKözjegyzőTagokAdatai", u"KözjegyzőTagokAdatai", BuildOf<TKözjegyzőTagokAdatai>},
    {"TCégazonosító", u"CégAzonosító", BuildOf<TCégazonosító>},
    {"TKézbesítésiMegbízott", u"KézbesítésiMegbízott", BuildOf<TKézbesítésiMegbízott>},
    {"TKépviselőAdatai", u"KépviselőAdatai", BuildOf<TKépviselőAdatai>},
    {"TKiskorúKépviselője", u"KiskorúKépviselője", BuildOf<TKiskorúKépviselője>},
    {"TTermészetesSzemély", u"TermészetesSzemély", BuildOf<TTermészetesSzemély>},
    {"TCégmutató", u"Cégmutató", BuildOf<TCégmutató>},
    {"TJogviszony", u"Jogviszony", BuildOf<TJogviszony>},
    {"TZálogkötelezett", u"Zálogkötelezett", BuildOf<TZálogkötelezett>},
    {"TZálogjogosult", u"Zálogjogosult", BuildOf<TZálogjogosult>},
    {"TAlrovat_02", u"Alrovat", BuildOf<TAlrovat_02>},
    {"TAlrovat_03", u"Alrovat", BuildOf<TAlrovat_03>},
    {"TAlrovat_04", u"Alrovat", BuildOf<TAlrovat_04>},
    {"TAlrovat_05", u"Alrovat", BuildOf<TAlrovat_05>},
    {"TAlrovat_06", u"Alrovat", BuildOf<TAlrovat_06>},
    {"TAlrovat_07", u"Alrovat", BuildOf<TAlrovat_07>},
    {"TAlrovat_08", u"Alrovat", BuildOf<TAlrovat_08>},
    {"TAlrovat_09", u"Alrovat", BuildOf<TAlrovat_09>},
    {"TAlrovat_09 as the main activity", u"Alrovat1", BuildOf<TAlrovat_09>},
    {"TAlrovat_10", u"Alrovat", BuildOf<TAlrovat_10>},
    {"TAlrovat_11", u"Alrovat", BuildOf<TAlrovat_11>},
    {"TAlrovat_13", u"Alrovat", BuildOf<TAlrovat_13>},
    {"TAlrovat_14", u"Alrovat", BuildOf<TAlrovat_14>},
    {"TAlrovat_15", u"Alrovat", BuildOf<TAlrovat_15>},
    {"TAlrovat_16", u"Alrovat", BuildOf<TAlrovat_16>},
    {"TAlrovat_18", u"Alrovat", BuildOf<TAlrovat_18>},
    {"TAlrovat_22", u"Alrovat", BuildOf<TAlrovat_22>},
    {"TAlrovat_25", u"Alrovat", BuildOf<TAlrovat_25>},
    {"TAlrovat_26", u"Alrovat", BuildOf<TAlrovat_26>},
    {"TAlrovat_45", u"Alrovat", BuildOf<TAlrovat_45>},
    {"TAlrovat_46", u"Alrovat", BuildOf<TAlrovat_46>},
    {"TAlrovat_47", u"Alrovat", BuildOf<TAlrovat_47>},
    {"TAlrovat_48", u"Alrovat", BuildOf<TAlrovat_48>},
    {"TAlrovat_50", u"Alrovat", BuildOf<TAlrovat_50>},
    {"TAlrovat_51", u"Alrovat", BuildOf<TAlrovat_51>},
    {"TAlrovat_52", u"Alrovat", BuildOf<TAlrovat_52>},
    {"TAlrovat_53", u"Alrovat", BuildOf<TAlrovat_53>},
    {"TAlrovat_54", u"Alrovat", BuildOf<TAlrovat_54>},
    {"TAlrovat_56", u"Alrovat", BuildOf<TAlrovat_56>},
    {"TAlrovat_63", u"Alrovat", BuildOf<TAlrovat_63>},
    {"TAlrovat_64", u"Alrovat", BuildOf<TAlrovat_64>},
};

// Each row is tried twice: first with XML the type produced itself, which must load, then with an
// element whose only child is foreign. The first half shows that the refusal in the second is
// caused by the child and not by the wrapper element.
TEST(UnexpectedElements, EveryCompositeTypeRefusesAForeignElement)
{
    for (const TCompositeCase &c : CComposites) {
        SCOPED_TRACE(c.name);
        const QString element = Q(c.element);
        {
            // Built over its own output, each type accepts what it made.
            TTestDocument doc(dtChange);
            c.build(doc, element);
            // The document started without content, so the element just built is the first child
            // of the root.
            const QString made = doc.Root()->GetXMLNode().child(0).toXml();
            // A second document parsed from the text makes the builder meet existing children
            // instead of creating them.
            TTestDocument reloaded(dtChange, made);
            EXPECT_EQ(RaisedMessage([&] { c.build(reloaded, element); }), QStringLiteral("<no exception>"));
        }
        // One arg call fills both places of %1, giving for example <Részvény><Idegen/></Részvény>.
        TTestDocument doc(dtChange, QStringLiteral("<%1><Idegen/></%1>").arg(element));
        // The message has to name the foreign child, not the element that holds it.
        EXPECT_EQ(RaisedMessage([&] { c.build(doc, element); }), QStringLiteral("Hibás XML elem: <Idegen>"));
    }
}

TEST(UnexpectedElements, ForeignContentAnywhereAmongTheChildren)
{
    struct Case
    {
        const char *name;
        QString content;
        QString want;
    };
    // The second Hely is refused although Hely is a known part, so the message names a valid
    // element. Stray text has no element name, hence the shorter message. The last row also shows
    // that an address without Irsz still loads.
    const Case cases[] = {
        {"between two parts", "<TagoltCím><Irsz>1011</Irsz><Idegen/><Hely>Budapest</Hely></TagoltCím>",
         "Hibás XML elem: <Idegen>"},
        {"a part twice", "<TagoltCím><Hely>Budapest</Hely><Hely>Pécs</Hely></TagoltCím>", "Hibás XML elem: <Hely>"},
        {"text instead of parts", "<TagoltCím>Budapest</TagoltCím>", "Hibás XML elem"},
        {"comments are no content", "<TagoltCím><Hely>Budapest</Hely><!-- megjegyzés --></TagoltCím>",
         "<no exception>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange, c.content);
        // Only Build runs inside the lambda, so an exception from creating the document would not
        // be compared with the expected message.
        EXPECT_EQ(RaisedMessage([&] { doc.Build<TTagoltCím>(QStringLiteral("TagoltCím")); }), c.want);
    }
}

} // namespace
