/*
 * Checks the dialogs that let a user pick a person or an organisation out of the open request, the
 * client database or a second document. Small builders put together XML text, Parse turns it into
 * a document, and the fixture saves one person of the request to a database in a temporary
 * directory. A typical test then gives a picker the request, fills its lists, chooses a line by
 * its text and reads the picker's boxes. The database, the data root variable and the second
 * documents outlive a picker, so the fixture sets them up and puts them back around a test.
 */
#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4CegfPages.h"
#include "courtform/editor/Uvk4ClientBaseForm.h"
#include "courtform/editor/Uvk4NaturalPersonBlock.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "courtform/editor/Uvk4RovatPage.h"
#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdo.h"
#include "courtform/model/Uvk4XMLPersons.h"
#include "courtform/model/Uvk4XMLGenerator.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "support/LayoutChecks.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"
#include "platform/AppPaths.h"

#include <QFile>
#include <QListWidget>
#include <QScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Uvk4XMLGenerator;

namespace {

// The fixed parts make Address("HU", "Budapest") read 1011 Budapest, Fő utca 1. The values go into
// the markup unescaped, so they must not contain XML special characters.
QString Address(const QString &Country, const QString &City)
{
    return u"<TagoltCím><Ország>%1</Ország><Irsz>1011</Irsz><Hely>%2</Hely><Terület>Fő</Terület>"
           u"<Jelleg>utca</Jelleg><Hsz>1.</Hsz></TagoltCím>"_s.arg(Country, City);
}

// Home and ForeignHome are XML fragments, not plain text: pass the result of Address or
// EmptyAddress. Birth date, mother's name and tax number are fixed, so two calls with the same
// arguments give identical persons, which is how Request makes its duplicate.
QString Person(const QString &Name, const QString &Home, const QString &ForeignHome)
{
    // The three values go in through one arg call, which replaces the markers in a single pass; a
    // percent sign within an inserted address is not taken for a marker, as it could be with
    // chained calls.
    return u"<Személymutató><Név>%1</Név><SzületésiIdő>1970.01.02</SzületésiIdő><AnyjaNeve>Kiss Mária</AnyjaNeve>"
           u"<AdóazonosítóJel>8123456789</AdóazonosítóJel><KülföldiAdóazonosítóJel/><Ország/>"
           u"<Lakóhely>%2</Lakóhely><KülföldiLakóhely>%3</KülföldiLakóhely></Személymutató>"_s.arg(Name, Home, ForeignHome);
}

// The address elements are there but hold no text. Person writes both residences every time, so
// this marks the one a person does not have.
const QString EmptyAddress = u"<TagoltCím><Ország/><Irsz/><Hely/></TagoltCím>"_s;

// A request with two persons in different rovats (one typed twice) and two
// organisations, one without a filled seat.
QString Request()
{
    // Order matters to the tests: the first child of the first rovat is the person SetUp saves,
    // and Müller Hans comes after Nagy Péter here but before him in the pickers' lists. The second
    // organisation has address elements too, with nothing but a space in them, so the presence of
    // a seat element does not make a seat.
    return u"<Cégbejegyzés><Rovat1>"_s + Person(u"Nagy Péter"_s, Address(u"HU"_s, u"Budapest"_s), EmptyAddress)
        + u"</Rovat1><Rovat2><Tag>"_s + Person(u"Nagy Péter"_s, Address(u"HU"_s, u"Budapest"_s), EmptyAddress)
        + Person(u"Müller Hans"_s, EmptyAddress, Address(u"DE"_s, u"München"_s))
        + u"</Tag><Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám><Név>Alfa Kft.</Név>"_s
        + Address(u"HU"_s, u"Budapest"_s)
        + u"</CégAzonosító></Cégmutató><Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-000002</Cégjegyzékszám>"_s
          u"<Név>Üres Székhely Kft.</Név><TagoltCím><Ország> </Ország><Hely/></TagoltCím></CégAzonosító></Cégmutató>"_s
          u"</Rovat2></Cégbejegyzés>"_s;
}

// A founding document names things differently from a request: persons stand under
// TermészetesSzemély or Cégvezető, and the firm has its name in Elnevezés and its address in
// Székhely. One person has an empty name and must not be listed; Fehér Anna has no address and
// must still be.
const QString FoundingDocument =
    u"<LétesítőOkirat><Tagok><TermészetesSzemély><Név>Tóth Ödön</Név><Lakcím><TagoltCím><Ország>AT</Ország>"
    u"<Hely>Wien</Hely><Terület>Ring</Terület></TagoltCím></Lakcím></TermészetesSzemély>"
    u"<TermészetesSzemély><Név></Név></TermészetesSzemély></Tagok>"
    u"<Vezetés><Cégvezető><Név>Fehér Anna</Név></Cégvezető></Vezetés>"
    u"<Cégmutató><Elnevezés>Béta Zrt.</Elnevezés><Cégjegyzékszám>01-10-000001</Cégjegyzékszám>"
    u"<Székhely><TagoltCím><Ország>HU</Ország><Hely>Pécs</Hely></TagoltCím></Székhely></Cégmutató>"
    u"</LétesítőOkirat>"_s;

// Keeps the order of the entries, so comparing the result with a list checks the sorting as well
// as the contents.
QStringList Texts(const QList<TPickableEntry> &Entries)
{
    QStringList texts;
    for (const TPickableEntry &entry : Entries)
        texts << entry.Text;
    return texts;
}

// A parse error is reported with EXPECT because the ASSERT macros need a function returning void.
// The caller goes on with whatever document the result carries, so look at the first failure in
// the output.
vk::xml::DocumentPtr Parse(const QString &Text)
{
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(Text);
    EXPECT_TRUE(parsed) << parsed.error.toStdString();
    return parsed.document;
}

class PartyPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A null array means the variable was not set at all, which TearDown tells apart from a
        // variable set to an empty value.
        m_SavedRoot = qgetenv(vk::kDataRootVariable);
        // Must come before the database is opened, so that the test works in its temporary
        // directory and not in the data of whoever runs it.
        qputenv(vk::kDataRootVariable, QFile::encodeName(m_Root.path()));
        OpenClientDatabase();
        m_Request = Parse(Request());
        // The request's first person is in the client database too.
        vktest::ScriptedPresenter presenter;
        // Saving reports success with a message; the expectation has to be in place before the
        // save.
        presenter.expect(QString::fromUtf16(SShowPersonSaved));
        SaveEntryToClientDatabase(m_Request->documentElement().firstChild().firstChild());
    }
    // Runs after a failed ASSERT in a test body too, so the database and the second documents do
    // not leak into the next test. The database is closed while the variable still points to the
    // temporary directory.
    void TearDown() override
    {
        CloseClientDatabase();
        SetPersonDualPickerDocument(nullptr);
        SetFirmDualPickerDocument(nullptr);
        if (m_SavedRoot.isNull())
            qunsetenv(vk::kDataRootVariable);
        else
            qputenv(vk::kDataRootVariable, m_SavedRoot);
    }

    // GoogleTest creates a new fixture object for every test, so every test has its own directory.
    // It is removed when the fixture is destroyed, after TearDown has closed the database.
    QTemporaryDir m_Root;
    QByteArray m_SavedRoot;
    vk::xml::DocumentPtr m_Request;
};

// The request holds three person entries, two of them the same Nagy Péter, and must give two lines
// sorted by text. The copy in the database must produce exactly the text it has in the request.
TEST_F(PartyPickerTest, APersonInTheDatabaseAndTheRequestIsListedOnceInEach)
{
    TvkPersonPicker picker;
    picker.SetXML(m_Request);
    picker.FillLists();
    const QStringList request = Texts(picker.DocumentEntries());
    const QStringList database = Texts(picker.DatabaseEntries());
    ASSERT_EQ(request.size(), 2);
    EXPECT_TRUE(request[0].startsWith(u"Müller Hans"_s));
    EXPECT_TRUE(request[1].startsWith(u"Nagy Péter"_s));
    EXPECT_EQ(database, QStringList{request[1]});
    EXPECT_EQ(picker.vkEditWithList1->GetLines(), request);
}

TEST_F(PartyPickerTest, ChoosingALineShowsThePersonAndEmptiesTheOtherList)
{
    TvkPersonPicker picker;
    picker.SetXML(m_Request);
    picker.FillLists();
    EXPECT_FALSE(picker.btnOK->isEnabled());
    // Entry 0 is Müller Hans, because the lists are sorted.
    picker.ChooseFrom(picker.vkEditWithList1, picker.DocumentEntries()[0].Text);
    EXPECT_TRUE(picker.btnOK->isEnabled());
    // A foreign-only person: the foreign residence holds the address and says so.
    EXPECT_EQ(picker.vkNév->GetText(), u"Müller Hans"_s);
    EXPECT_EQ(picker.vkKülföldiLakóhely->vkHely->GetText(), u"München"_s);
    EXPECT_EQ(picker.GetOneAddressType(), atForeign);
    EXPECT_FALSE(picker.HasLocalAddress());

    // The second choice replaces the first person altogether: the name changes, the other list's
    // box is emptied and the address kind goes from foreign to local.
    picker.ChooseFrom(picker.vkEDBPersons, picker.DatabaseEntries()[0].Text);
    EXPECT_EQ(picker.vkEditWithList1->GetText(), QString());
    EXPECT_EQ(picker.vkNév->GetText(), u"Nagy Péter"_s);
    EXPECT_EQ(picker.vkAnyjaNeve->GetText(), u"Kiss Mária"_s);
    EXPECT_EQ(picker.vkAdóazonosítóJel->GetText(), u"8123456789"_s);
    EXPECT_TRUE(picker.HasLocalAddress());
}

TEST_F(PartyPickerTest, TheDualPickerListsTheFoundingDocumentsPersons)
{
    // The test keeps no handle to this document, so a reference held here cannot hide a picker
    // that depends on it after the reset below.
    SetPersonDualPickerDocument(Parse(FoundingDocument));
    TvkPersonDualPicker picker;
    picker.SetXML(m_Request);
    picker.FillLists();
    // Sorted, although Tóth Ödön comes first in the document. The nameless person is missing, and
    // a person without an address is listed by name alone, with no separator after it.
    EXPECT_EQ(Texts(picker.SecondEntries()), (QStringList{u"Fehér Anna"_s, u"Tóth Ödön; AT- Wien Ring"_s}));
    picker.ChooseFrom(picker.vkEditWithList2, u"Tóth Ödön; AT- Wien Ring"_s);
    EXPECT_EQ(picker.vkNév->GetText(), u"Tóth Ödön"_s);
    // The founding document gives one address without saying which residence it is. The country AT
    // sends it to the foreign residence, and the local one stays empty.
    EXPECT_EQ(picker.vkKülföldiLakóhely->vkHely->GetText(), u"Wien"_s);
    EXPECT_EQ(picker.vkAnyjaNeve->GetText(), QString());
    EXPECT_EQ(picker.vkLakóhely->vkHely->GetText(), QString());

    // The shell closes the founding document while the picker lives: the picker
    // keeps what it listed, and nothing dangles.
    SetPersonDualPickerDocument(nullptr);
    ReloadClientDatabase();
    picker.ChooseFrom(picker.vkEditWithList2, u"Fehér Anna"_s);
    EXPECT_EQ(picker.vkNév->GetText(), u"Fehér Anna"_s);
}

TEST_F(PartyPickerTest, AFirmWithoutAFilledSeatIsNotOffered)
{
    TvkFirmPicker picker;
    picker.SetXML(m_Request);
    picker.FillLists();
    // Of the request's two organisations the one with the blank seat is left out, so one entry
    // remains.
    ASSERT_EQ(picker.DocumentEntries().size(), 1);
    EXPECT_TRUE(picker.DocumentEntries()[0].Text.startsWith(u"Alfa Kft."_s));
    picker.ChooseFrom(picker.vkEditWithList1, picker.DocumentEntries()[0].Text);
    EXPECT_EQ(picker.GetCjszOrNysz(), u"01-09-123456"_s);
    EXPECT_EQ(picker.vkSzékhely->vkHely->GetText(), u"Budapest"_s);

    SetFirmDualPickerDocument(Parse(FoundingDocument));
    TvkFirmDualPicker dual;
    dual.SetXML(m_Request);
    dual.FillLists();
    ASSERT_EQ(dual.SecondEntries().size(), 1);
    // The name comes from Elnevezés here, and the number must be found in an element beside it
    // rather than in a CégAzonosító.
    EXPECT_TRUE(dual.SecondEntries()[0].Text.startsWith(u"Béta Zrt.; cjsz.: 01-10-000001; "_s));
    EXPECT_TRUE(dual.SecondEntries()[0].Text.endsWith(u"Pécs"_s));
}

// An agent sheet's organisation is saved from its "CégAzonosító" and offered
// like any organisation of the database.
TEST_F(PartyPickerTest, AnAgentsOrganisationSavedToTheDatabaseIsOffered)
{
    const vk::xml::DocumentPtr sheet = Parse(
        u"<KézbesítésiMegbízott><CégAzonosító><Cégjegyzékszám>01-09-777777</Cégjegyzékszám><Név>Posta Kft.</Név>"_s
        + Address(u"HU"_s, u"Szeged"_s) + u"</CégAzonosító></KézbesítésiMegbízott>"_s);
    {
        // The presenter lives in its own block, so its script covers this one save and nothing
        // after it.
        vktest::ScriptedPresenter presenter;
        presenter.expect(QString::fromUtf16(SShowPersonSaved));
        SaveFirmIdentityToClientDatabase(sheet->documentElement().firstChild());
    }
    ReloadClientDatabase();
    TvkFirmPicker picker;
    picker.SetXML(m_Request);
    picker.FillLists();
    // SetUp saved a person, not a firm, so the agent's organisation is the single entry.
    ASSERT_EQ(picker.DatabaseEntries().size(), 1);
    EXPECT_TRUE(picker.DatabaseEntries()[0].Text.startsWith(u"Posta Kft.; cj: 01-09-777777"_s));
    // The agent's own element must not turn up in the database; the organisation is stored without
    // its former role.
    EXPECT_EQ(ClientDatabaseRoot().findChild(u"KézbesítésiMegbízott"_s), vk::xml::Node());
}

// A person entered in the client dialog, picked into a member's block of a
// request page: the picker shows the page's own block with the date boxes
// filled, and the member copied from it passes the request's checks.
TEST_F(PartyPickerTest, APersonFromTheClientDialogPickedIntoAPageValidates)
{
    {
        TvkClientBaseForm form;
        form.SetAddMode();
        form.vkNév->SetText(u"Szabó Éva"_s);
        form.vkAnyjaNeve->SetText(u"Tóth Ilona"_s);
        // Typed as keys rather than set as text, so the box's own input handling turns 19800102
        // into the date read back below as 1980-01-02.
        QTest::keyClicks(form.vkSzületésiIdő, u"19800102"_s);
        QTest::keyClicks(form.vkAdóazonosítóJel, u"8412731239"_s);
        QTest::keyClicks(form.vkLakóhely->vkIrszBoxes, u"7621"_s);
        form.vkLakóhely->vkHely->SetText(u"Pécs"_s);
        form.vkLakóhely->vkTerület->SetText(u"Király"_s);
        QTest::keyClicks(form.vkLakóhely->vkJelleg, u"utca"_s);
        QTest::keyClicks(form.vkLakóhely->vkHsz, u"1."_s);
        // Takes the path of closing the dialog with OK. The person has to be in the database
        // afterwards, as the picker is expected to list it.
        ASSERT_TRUE(form.FormCloseQuery(QDialog::Accepted));
    }
    // The least a page needs: a change request of company form 09 with one empty Alrovat, to which
    // the member's page is bound.
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(
        u"<Nyomtatvány><VáltozásbejegyzésiKérelem Cégforma=\"09\"><CégformátólFüggőAdatok><KftTagokAdatai>"
        u"<Alrovat/></KftTagokAdatai></CégformátólFüggőAdatok></VáltozásbejegyzésiKérelem></Nyomtatvány>"_s);
    ASSERT_TRUE(parsed);
    TvkDocument request(parsed.document);
    TvkParentedNodeHandler *kérelem = BindCourtFormRequest(&request);
    // Error marks are switched on, otherwise the checks at the end that no box shows an error
    // would prove nothing.
    request.SetXMLInputErrorsDisplayed(true);
    auto *rovat = dynamic_cast<TRovat *>(
        TvkRovatPage::HandlerAt(TvkRovatPage::HandlerAt(kérelem, u"CégformátólFüggőAdatok"_s), u"KftTagokAdatai"_s)
            ->GetComponent());
    ASSERT_NE(rovat, nullptr);
    TvkCegf09_1 page;
    // The handler has to be set before AssignControls connects the page's boxes with it.
    // UnassignControls at the end undoes this while the request still exists.
    page.SetNodeHandler(rovat->GetAlrovatok().value(0));
    page.AssignControls();
    QList<TvkNaturalPersonBlock *> blocks;
    // The block is found by a C++ cast over all child widgets, which works whether or not its
    // class has a meta-object of its own. Exactly one is expected, so taking the first is
    // unambiguous.
    for (QWidget *child : page.findChildren<QWidget *>())
        if (auto *found = dynamic_cast<TvkNaturalPersonBlock *>(child))
            blocks << found;
    ASSERT_EQ(blocks.size(), 1);
    TvkNaturalPersonBlock &block = *blocks.first();
    ASSERT_NE(block.GetTermészetesSzemély(), nullptr);

    TvkPersonPicker picker;
    picker.SetXML(parsed.document);
    picker.FillLists();
    // The database also holds the person from SetUp, so the line is looked up by name instead of
    // by position.
    QString line;
    for (const TPickableEntry &entry : picker.DatabaseEntries())
        if (entry.Text.startsWith(u"Szabó Éva"_s))
            line = entry.Text;
    ASSERT_FALSE(line.isEmpty());
    picker.ChooseFrom(picker.vkEDBPersons, line);
    EXPECT_EQ(picker.vkSzületésiIdő, picker.vkTermSzemely->vkSzületésiIdő);
    // The picker is never shown in this test, so isVisible would be false; isVisibleTo tells
    // whether the box would show along with the picker.
    EXPECT_TRUE(picker.vkSzületésiIdő->isVisibleTo(&picker));
    EXPECT_EQ(picker.vkSzületésiIdő->GetXMLValue(), u"1980-01-02"_s);
    EXPECT_EQ(picker.vkLakóhely->vkHely->GetText(), u"Pécs"_s);
    // The block in the picker displays the choice and is not open to editing.
    EXPECT_FALSE(picker.vkTermSzemely->isEnabled());

    block.CopyFromPicker(picker);
    TSzemélymutató *person = block.GetSzemélymutató();
    // Reads the XML nodes, not the boxes: the values must have reached the request's document in
    // the form it stores.
    EXPECT_EQ(person->SzületésiIdő->GetXMLNode().peekText(), u"1980-01-02"_s);
    EXPECT_EQ(person->AdóazonosítóJel->GetXMLNode().peekText(), u"8412731239"_s);
    EXPECT_NE(block.GetTermészetesSzemély()->GetState(), vksError) << block.GetTermészetesSzemély()->GetStateString().toStdString();
    EXPECT_FALSE(block.vkSzületésiIdő->GetXMLErrorShown());
    EXPECT_FALSE(block.vkAdóazonosítóJel->GetXMLErrorShown());
    page.UnassignControls();
}

// The open lists show every entry in a row of its full height: a line longer
// than the field widens the list (no sideways scrolling where the screen has
// room), a line longer than the screen scrolls without covering the rows. A
// chosen line shows in its box from its start.
TEST_F(PartyPickerTest, OpenListsShowWholeRowsAndAChoiceFromItsStart)
{
    const QString shortAddress = u"<TagoltCím><Ország>HU</Ország><Irsz>7621</Irsz><Hely>Pécs</Hely>"
                                 u"<Terület>Király</Terület><Jelleg>utca</Jelleg><Hsz>1.</Hsz></TagoltCím>"_s;
    const QString longAddress =
        u"<TagoltCím><Ország>HU</Ország><Irsz>1052</Irsz><Hely>Budapest</Hely><Ker>V</Ker>"
        u"<Terület>Szentgyörgyvölgyi-Hosszúmezei</Terület><Jelleg>körönd</Jelleg><Hsz>123/B</Hsz><Épület>C</Épület>"
        u"<Lépcsőház>4</Lépcsőház><Szint>5</Szint><Ajtó>67</Ajtó></TagoltCím>"_s;
    // Builds its own entries instead of using Person, since here the length of the resulting line
    // is what counts.
    auto personEntry = [](const QString &Name, const QString &Home) {
        return u"<Személymutató><Név>%1</Név><SzületésiIdő>1970.01.02</SzületésiIdő><AnyjaNeve>Kiss Mária</AnyjaNeve>"
               u"<Lakóhely>%2</Lakóhely></Személymutató>"_s.arg(Name, Home);
    };
    auto firmEntry = [](const QString &Name, const QString &Seat) {
        return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám><Név>%1</Név>%2"
               u"</CégAzonosító></Cégmutató>"_s.arg(Name, Seat);
    };
    // The request's entries are longer than the field, the database's longer than the screen.
    const vk::xml::DocumentPtr request =
        Parse(u"<Cégbejegyzés>"_s + personEntry(u"Szentgyörgyvölgyi Kristóf Zsigmond"_s, shortAddress)
              + firmEntry(u"Hosszúmezei Ingatlanfejlesztő Kft."_s, shortAddress) + u"</Cégbejegyzés>"_s);
    const vk::xml::DocumentPtr database = Parse(
        u"<Adatok>"_s + personEntry(u"Dr. Szentgyörgyvölgyi-Hosszúmezei Kristóf Zsigmond Ödön"_s, longAddress)
        + firmEntry(u"Szentgyörgyvölgyi és Hosszúmezei Ingatlanfejlesztő és Vagyonkezelő Korlátolt Felelősségű "
               u"Társaság"_s, longAddress)
        + u"</Adatok>"_s);
    {
        vktest::ScriptedPresenter presenter;
        presenter.expect(QString::fromUtf16(SShowPersonSaved)).expect(QString::fromUtf16(SShowPersonSaved));
        SaveEntryToClientDatabase(database->documentElement().firstChild());
        SaveEntryToClientDatabase(database->documentElement().lastChild());
    }
    TvkPersonPicker person;
    TvkFirmPicker firm;
    // Both pickers have vkEditWithList1 for the request, but the database list is a different
    // member in each, so the lists are paired with their picker by hand.
    const std::pair<TvkPartyPickerBase *, QList<TvkEditWithList *>> pickers[] = {
        {&person, {person.vkEditWithList1, person.vkEDBPersons}}, {&firm, {firm.vkEditWithList1, firm.vkEDBFirms}}};
    for (const auto &[picker, lists] : pickers) {
        picker->SetXML(request);
        picker->show(); // the lists are filled when the picker shows
        for (TvkEditWithList *list : lists) {
            const bool fromRequest = list == picker->vkEditWithList1;
            SCOPED_TRACE(picker->windowTitle().toStdString() + (fromRequest ? ": request" : ": database"));
            // The longest line of the list.
            QString line;
            // Compares widths in pixels, because in a proportional font the line with the most
            // characters need not be the widest.
            for (const QString &each : list->GetLines())
                if (list->fontMetrics().horizontalAdvance(each) > list->fontMetrics().horizontalAdvance(line))
                    line = each;
            const int width = list->fontMetrics().horizontalAdvance(line);
            // This and the two checks below are conditions of the test, not of the widget. If a
            // font or screen makes one fail, adjust the sample names or addresses: the request's
            // line must be wider than the field yet fit the screen with 20 pixels to spare, the
            // database's line must be wider than the screen.
            ASSERT_GT(width, list->width());
            if (fromRequest)
                ASSERT_LT(width + 20, list->screen()->availableGeometry().width()) << "a line the screen has room for";
            else
                ASSERT_GT(width, list->screen()->availableGeometry().width()) << "a line wider than the screen";
            list->DropListDown();
            QListWidget *drop = list->GetDropList();
            const QStringList problems = vktest::ListRowProblems(drop);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
            const int row = int(list->GetLines().indexOf(line));
            // Item views receive their mouse events through the viewport, and visualItemRect gives
            // viewport coordinates, so the click goes there.
            QTest::mouseClick(drop->viewport(), Qt::LeftButton, {}, drop->visualItemRect(drop->item(row)).center());
            EXPECT_EQ(list->GetText(), line);
            // With the cursor left at the end, a line edit would scroll a long text and hide the
            // name at its start.
            EXPECT_EQ(list->cursorPosition(), 0) << "the box shows the entry's start";
            EXPECT_TRUE(picker->btnOK->isEnabled());
        }
        picker->hide();
    }
}

// Needs no fixture, as it calls the collecting function directly, without a picker or the
// database.
TEST(PartyPickerSources, AnUnknownSecondDocumentOffersNothing)
{
    // The same person is put under two different root elements: Valami yields nothing and
    // SzerződésMinta yields one entry, so the root's name decides whether a document is searched.
    // A null document is a valid argument and gives an empty list.
    const vk::xml::DocumentPtr other = Parse(u"<Valami>"_s + Person(u"Nagy Péter"_s, Address(u"HU"_s, u"Pécs"_s), EmptyAddress) + u"</Valami>"_s);
    EXPECT_TRUE(CollectSecondDocumentPersons(other.get()).isEmpty());
    const vk::xml::DocumentPtr contract = Parse(u"<SzerződésMinta>"_s + Person(u"Nagy Péter"_s, Address(u"HU"_s, u"Pécs"_s), EmptyAddress) + u"</SzerződésMinta>"_s);
    EXPECT_EQ(CollectSecondDocumentPersons(contract.get()).size(), 1);
    EXPECT_TRUE(CollectSecondDocumentPersons(nullptr).isEmpty());
}

} // namespace
