// Company-register extracts converted into change requests: the whole import
// on hand-written extracts, then the building blocks one by one.

#include "UpgradeTestSupport.h"

#include "support/ScriptedPresenter.h"
#include "upgrade/ConvertSelection.h"
#include "upgrade/ExtractConversion.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace upgradetest;
using vk::xml::Node;

namespace {

// VK_FIXTURES_DIR has to be a string literal set by the build, as it is joined to the rest at
// compile time.
QString Fixture(const char *Name)
{
    return QStringLiteral(VK_FIXTURES_DIR "/upgrade/") + QString::fromUtf8(Name);
}

// Name[attr](children) with text as 'text' and comments as <!--text-->.
QString Shape(const Node &N)
{
    // Gives an absent element a text of its own, so that a table can expect absence and a failure
    // shows it plainly.
    if (N.isNull())
        return QStringLiteral("(none)");
    if (N.isComment())
        return QStringLiteral("<!--%1-->").arg(N.peekText());
    // Whatever is neither comment nor element is shown by its text in quotes.
    if (!N.isElement())
        return u'\'' + N.peekText() + u'\'';
    QString out = N.nodeName();
    QStringList attributes;
    // Attributes are listed in the order of the document, not sorted, so the expected strings
    // depend on that order.
    for (int i = 0; i < N.attributeCount(); ++i)
        attributes << N.attributeAt(i).nodeName() + u'=' + N.attributeAt(i).peekText();
    if (!attributes.isEmpty())
        out += u'[' + attributes.join(u',') + u']';
    QStringList children;
    for (Node c = N.firstChild(); c; c = c.nextSibling())
        children << Shape(c);
    if (!children.isEmpty())
        out += u'(' + children.join(u',') + u')';
    return out;
}

// Follows child names separated by "/" from From. Once a step finds nothing the node stays null to
// the end, which Shape prints as "(none)"; an empty path gives From itself.
Node At(const Node &From, const QString &Path)
{
    Node node = From;
    for (const QString &name : Path.split(u'/', Qt::SkipEmptyParts))
        node = node.isNull() ? Node() : node.findChild(name);
    return node;
}

Node RequestOf(const vk::xml::Document &Document)
{
    return Document.documentElement().findChild(QStringLiteral("VáltozásbejegyzésiKérelem"));
}

// Flattens the tree of groups, rovats and entries into the set that RemoveUnkeptEntries takes as
// the entries to keep. Passing it whole stands for a user who keeps everything.
QSet<Node> AllEntries(const Node &Request)
{
    QSet<Node> entries;
    for (const TConvertGroupItem &group : BuildConvertTree(Request))
        for (const TConvertRovatItem &rovat : group.Rovats)
            for (const TConvertEntryItem &entry : rovat.Entries)
                entries.insert(entry.Entry);
    return entries;
}

// Tries to bind Document as a court form request and returns the text of the exception, or an
// empty string when none was thrown. The bound document is dropped at the end: only whether
// binding works matters.
QString BindError(const vk::xml::DocumentPtr &Document)
{
    auto bound = std::make_unique<TvkDocument>(Document);
    try {
        Uvk4XMLGenerator::BindCourtFormRequest(bound.get());
    } catch (const std::exception &e) {
        return vk::exceptionText(e);
    }
    return QString();
}

// The expectation does not stop the test when it fails, and request may then be null, so callers
// assert the pointer before they use it.
vk::xml::DocumentPtr Imported(const char *Name)
{
    vk::xml::DocumentPtr request;
    QString reason;
    EXPECT_EQ(ImportExtractFile(Fixture(Name), request, &reason), TExtractImport::Converted) << reason.toStdString();
    return request;
}

TEST(ExtractImport, TheKftExtractBecomesAChangeRequestOfItsEntriesInForce)
{
    vktest::ScriptedPresenter presenter;
    vk::xml::DocumentPtr document = Imported("extract-a-kft.xml");
    ASSERT_TRUE(document);
    const Node request = RequestOf(*document);
    EXPECT_EQ(request.attribute(QStringLiteral("Cégforma")), QStringLiteral("09"));
    EXPECT_EQ(request.attribute(QStringLiteral("cégjegyzékszám")), QStringLiteral("0109123456"));

    struct Expect { const char16_t *Path; const char16_t *Shape; };
    // Each row is a path below the request and the exact shape expected there. The "(none)" row
    // says that no KépviseletMódja may stand directly in ÁltalánosAdatok, while the row after it
    // has that element inside the representative's entry. The comments about a converted address
    // are part of the result and are compared as well.
    const Expect expected[] = {
        {u"Adatlap", u"Adatlap(Cégjegyzékszám('0109123456'),Név('Alfa Kft.'),TagoltCím(<!--Konvertált ÖsszetettCím-->,"
                     u"Irsz('1051'),Hely('Budapest  Fő utca 1.')))"},
        {u"ÁltalánosAdatok/Cégnév", u"Cégnév[rovat=2,fejléc=A cég elnevezése](Alrovat[sorszám=2,VáltozásIdeje=2020-01-01]("
                                    u"Név('Alfa Kft.'),VáltozásIdőpontja('2020-01-01')))"},
        {u"ÁltalánosAdatok/CégTelephelye/Alrovat",
         u"Alrovat[sorszám=1](TagoltCím(<!--Konvertált ÖsszetettCím-->,Hely('Tiszaújváros hrsz. 12345')))"},
        {u"ÁltalánosAdatok/KépviseletMódja", u"(none)"},
        {u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat",
         u"Alrovat[sorszám=1](KépviseletMódja('önálló'),Tisztség(VezetőTisztségviselő('ügyvezető')),TermészetesSzemély("
         u"Személymutató(Név('Minta Anna'),SzületésiIdő('1980-01-01'),AnyjaNeve('Teszt Éva'),AdóazonosítóJel('8123456789'),"
         u"Lakóhely(TagoltCím(Irsz('1051'),Hely('Budapest'))))),Jogviszony(Kezdete('2020-01-01')))"},
        {u"CégformátólFüggőAdatok/KftTagokAdatai/Alrovat/SzavazatiJogMértéke", u"SzavazatiJogMértéke('51')"},
        {u"CégformátólFüggőAdatok/ÜzletrészenJelzálog/Alrovat",
         u"Alrovat[sorszám=1](Zálogkötelezett(TermészetesSzemély(Személymutató(Név('Zálog Zoltán'))),"
         u"CégjegyzékAlrovatszám('1')),VáltozásIdőpontja('2021-02-02'))"},
    };
    // The path is added to the message, as the shapes alone would not tell which row failed.
    for (const Expect &e : expected)
        EXPECT_EQ(Shape(At(request, QString::fromUtf16(e.Path))), QString::fromUtf16(e.Shape)) << QString::fromUtf16(e.Path).toStdString();
    // The table looks at one entry of this rovat; the count shows that there is no second one.
    EXPECT_EQ(request.findChild(QStringLiteral("CégformátólFüggőAdatok")).findChild(QStringLiteral("KftTagokAdatai")).childCount(), 1);

    const QList<TConvertGroupItem> tree = BuildConvertTree(request);
    ASSERT_EQ(tree.size(), 2);
    QStringList seat;
    for (const TConvertRovatItem &rovat : tree.at(0).Rovats)
        if (rovat.Rovat.nodeName() == QStringLiteral("CégSzékhelye"))
            for (const TConvertEntryItem &entry : rovat.Entries)
                seat << entry.Caption;
    // Comparing the whole list also shows that the seat has just one entry. The double spaces
    // belong to the caption.
    EXPECT_EQ(seat, QStringList{QStringLiteral("/1. Cím:  Irányítószám: 1051  Helységnév: Budapest  Fő utca 1.")});

    // With all entries kept, the request must still be one that the form can bind.
    RemoveUnkeptEntries(request, AllEntries(request));
    EXPECT_EQ(BindError(document), QString());
}

TEST(ExtractImport, KeepingOneRovatLeavesOnlyItAndBothContainers)
{
    vktest::ScriptedPresenter presenter;
    vk::xml::DocumentPtr document = Imported("extract-a-kft.xml");
    ASSERT_TRUE(document);
    const Node request = RequestOf(*document);
    QSet<Node> kept;
    // An entry's parent is its rovat, so this keeps the entries of Cégnév and no others.
    for (const Node &entry : AllEntries(request))
        if (entry.parent().nodeName() == QStringLiteral("Cégnév"))
            kept.insert(entry);
    RemoveUnkeptEntries(request, kept);
    QStringList shape;
    // Adatlap is shown by name alone, as its content is compared in the test above; the other
    // children are written out in full.
    for (Node c = request.firstChild(); c; c = c.nextSibling())
        shape << (c.nodeName() == QStringLiteral("Adatlap") ? c.nodeName() : Shape(c));
    // CégformátólFüggőAdatok has lost all its rovats but stays as an empty container.
    EXPECT_EQ(shape.join(u'|'),
              QStringLiteral("Adatlap|ÁltalánosAdatok(Cégnév[rovat=2,fejléc=A cég elnevezése](Alrovat[sorszám=2,"
                             "VáltozásIdeje=2020-01-01](Név('Alfa Kft.'),VáltozásIdőpontja('2020-01-01'))))|CégformátólFüggőAdatok"));
    EXPECT_EQ(BindError(document), QString());
}

// One extract and the company form expected from it. Answer is used only when Asked is not empty;
// the rows without a question carry vk::Ok just to fill the field.
struct TFormCase
{
    const char *Fixture;
    const char16_t *Asked; // empty: no question
    vk::MessageButton Answer;
    const char16_t *Cégforma;
};

class CompanyForm : public ::testing::TestWithParam<TFormCase>
{
};

TEST_P(CompanyForm, OfACompanyLimitedBySharesIsAskedOnlyWhenTheExtractDoesNotTell)
{
    const TFormCase &c = GetParam();
    vktest::ScriptedPresenter presenter;
    // An empty literal begins with its terminating zero, so this is false for the rows that expect
    // no question.
    if (*c.Asked)
        presenter.expect(QString::fromUtf16(c.Asked), c.Answer);
    vk::xml::DocumentPtr document = Imported(c.Fixture);
    ASSERT_TRUE(document);
    EXPECT_EQ(RequestOf(*document).attribute(QStringLiteral("Cégforma")), QString::fromUtf16(c.Cégforma));
}

// Two extracts settle the form themselves: 10/Z for the private company, 10/Ny for the public one.
// The undecided extract is there twice with the same question, so the result can only come from
// the answer: Yes gives 10/Z, No gives 10/Ny.
INSTANTIATE_TEST_SUITE_P(
    Extracts, CompanyForm,
    ::testing::Values(TFormCase{"extract-b-zrt-private.xml", u"", vk::Ok, u"10/Z"},
                      TFormCase{"extract-b-zrt-public.xml", u"", vk::Ok, u"10/Ny"},
                      TFormCase{"extract-b-zrt-undecided.xml", SAskPrivateCompanyLimitedByShares, vk::Yes, u"10/Z"},
                      TFormCase{"extract-b-zrt-undecided.xml", SAskPrivateCompanyLimitedByShares, vk::No, u"10/Ny"}));

// Two kinds of refusal are kept apart: NotImportable for a file that is no extract or does not
// exist, Failed for an extract without a company form in force. The request pointer is looked at
// after the first two and must still be null.
TEST(ExtractImport, RefusesWhatIsNoExtractOrHasNoCompanyFormInForce)
{
    vktest::ScriptedPresenter presenter;
    vk::xml::DocumentPtr request;
    EXPECT_EQ(ImportExtractFile(Fixture("chain-4.4.0.xml"), request), TExtractImport::NotImportable);
    EXPECT_FALSE(request);
    EXPECT_EQ(ImportExtractFile(Fixture("extract-d-no-company-form.xml"), request), TExtractImport::Failed);
    EXPECT_FALSE(request);
    EXPECT_EQ(ImportExtractFile(Fixture("no-such-file.xml"), request), TExtractImport::NotImportable);
}

// An extract whose one 100 KB entity is referenced 40,000 times would stand for
// 4 GB of text: it is refused as a damaged file before any of it is copied, and
// no request is made.
TEST(ExtractImport, RefusesAnExtractWhoseEntitiesStandForFarMoreThanTheFile)
{
    vktest::ScriptedPresenter presenter;
    QFile fixture(Fixture("extract-a-kft.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QByteArray text = fixture.readAll();
    const QByteArray root = QStringLiteral("<Cégjegyzék>").toUtf8();
    // QByteArray::replace does nothing when the text is not found. Without this check and the one
    // after the replacements, a changed fixture would leave the test without its entities.
    ASSERT_TRUE(text.contains(root));
    // The document type has to come before the root element and after any XML declaration, so it
    // is put right in front of the root's start tag. The entity is 102,400 bytes long.
    text.replace(root, "<!DOCTYPE C\xC3\xA9gjegyz\xC3\xA9k [<!ENTITY e \"" + QByteArray(100 * 1024, 'x') + "\">]>\n" + root);
    // 40,000 references of 3 bytes each add only 120,000 bytes to the file.
    text.replace("<N\xC3\xA9v>R\xC3\xA9gi Kft.", "<N\xC3\xA9v>" + QByteArray("&e;").repeated(40000));
    ASSERT_TRUE(text.contains("&e;&e;"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kivonat.xml"));
    {
        // The inner block closes the file, so that its content is on disk before the import reads
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // About 222,400 bytes for the entity and its references plus the fixture stay below 307,200,
    // so the size of the file itself gives no reason to refuse it.
    ASSERT_LT(QFileInfo(path).size(), 300 * 1024);
    vk::xml::DocumentPtr request;
    EXPECT_EQ(ImportExtractFile(path, request), TExtractImport::NotImportable);
    EXPECT_FALSE(request);
    // The import result does not tell the cause, so the file is loaded directly: the error must be
    // the one about entities and not some other mistake in the text made above.
    const vk::xml::ParseResult parsed = vk::xml::Document::load(path);
    EXPECT_FALSE(parsed);
    EXPECT_TRUE(parsed.error.contains(QStringLiteral("entity references stand for more than"))) << parsed.error.toStdString();
}

TEST(ExtractImport, DropsTheRovatOfThePreviousSeat)
{
    vktest::ScriptedPresenter presenter;
    vk::xml::DocumentPtr document = Imported("extract-c-eurt-previous-seat.xml");
    ASSERT_TRUE(document);
    const Node formData = RequestOf(*document).findChild(QStringLiteral("CégformátólFüggőAdatok"));
    QStringList rovats;
    for (Node c = formData.firstChild(); c; c = c.nextSibling())
        rovats << c.nodeName();
    // Comparing the full list shows both that the rovat of the previous seat is gone and that the
    // other one was kept.
    EXPECT_EQ(rovats, QStringList{QStringLiteral("EuRtHirdetményekKözzététele")});
}

TEST(ExtractImport, PersonsKeepAtMostTwoResidences)
{
    vktest::ScriptedPresenter presenter;
    vk::xml::DocumentPtr document = Imported("extract-e-residences.xml");
    ASSERT_TRUE(document);
    const Node rovat = At(RequestOf(*document), QStringLiteral("ÁltalánosAdatok/KépviseletreJogosultak"));
    QStringList persons;
    for (Node entry = rovat.firstChild(); entry; entry = entry.nextSibling())
        persons << Shape(At(entry, QStringLiteral("TermészetesSzemély/Személymutató")));
    // Each person ends with one Lakóhely in Hungary and one KülföldiLakóhely abroad. For the
    // second person " hu " stands under Lakóhely, so blanks and case do not make an address
    // foreign, and the text itself is left as it was written.
    EXPECT_EQ(persons, (QStringList{
                           QStringLiteral("Személymutató(Név('Hans Muster'),KülföldiAdóazonosítóJel('AT-998877'),Ország('at'),"
                                          "Lakóhely(TagoltCím(Ország('HU'),Irsz('9400'),Hely('Sopron'))),"
                                          "KülföldiLakóhely(TagoltCím(Ország('AT'),Hely('Wien'))))"),
                           QStringLiteral("Személymutató(Név('Eva Beispiel'),AdóazonosítóJel('8234567890'),"
                                          "Lakóhely(TagoltCím(Ország(' hu '),Hely('Győr'))),"
                                          "KülföldiLakóhely(TagoltCím(Ország('AT'),Hely('Graz'))))"),
                       }));
}

} // namespace
