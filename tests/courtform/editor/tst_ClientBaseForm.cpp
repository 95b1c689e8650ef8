/*
 * Drives the person and organisation dialogs of the client database against a real database file
 * in a temporary folder. The fixture saves two persons and keeps the file's bytes, so a test can
 * show that a refused or cancelled step left the file alone. A form first gets its mode (add, edit
 * choice or delete), then field values or a chosen list line, and then a FormCloseQuery call whose
 * result tells whether the dialog may close. Outcomes are read from the form, from the in-memory
 * tree under ClientDatabaseRoot, and from the file itself, decrypted and parsed anew. The messages
 * a step should raise are scripted beforehand in a ScriptedPresenter.
 */
#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4ClientBaseForm.h"
#include "support/LayoutChecks.h"
#include "support/ScriptedPresenter.h"
#include "support/WindowInput.h"

#include "courtform/editor/Uvk4NemTermSzemelyXAdo.h"
#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdo.h"
#include "courtform/model/Uvk4XMLElementTypes.h"

#include "framework/model/Cipher.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Memo.h"
#include "platform/AppPaths.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Uvk4XMLGenerator;

namespace {

// Makes the UTF-16 message constants comparable with QString. No length is passed, so fromUtf16
// reads up to the terminating zero and Text has to have one.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

QByteArray ReadBytes(const QString &Path)
{
    QFile file(Path);
    // A file that cannot be opened yields an empty array, the same result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a person's entry in which only name and city vary. Birth date, mother's name and tax
// identifier are the same for all persons made here, so giving one of them the other's name and
// city makes the two equal in every field; the duplicate test relies on this. The values go into
// the XML unescaped and must not contain markup characters such as < or &.
QString Person(const QString &Name, const QString &City)
{
    return u"<Személymutató><Név>%1</Név><SzületésiIdő>1970.01.02</SzületésiIdő><AnyjaNeve>Kiss Mária</AnyjaNeve>"
           u"<AdóazonosítóJel>8123456789</AdóazonosítóJel><KülföldiAdóazonosítóJel/><Ország/>"
           u"<Lakóhely><TagoltCím><Ország>HU</Ország><Irsz>7621</Irsz><Hely>%2</Hely></TagoltCím></Lakóhely>"
           u"<KülföldiLakóhely><TagoltCím/></KülföldiLakóhely></Személymutató>"_s.arg(Name, City);
}

// Each test gets its own folder and starts with Nagy Péter of Pécs as the first entry and Kovács
// Anna of Győr as the last. Tests address entries by this order, for example through lastChild().
class ClientBaseFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // qgetenv gives a null array for a variable that is not set, which TearDown uses to tell
        // "unset" from "set but empty". The variable is redirected before the database is opened,
        // so that the test works in the temporary folder.
        m_SavedRoot = qgetenv(vk::kDataRootVariable);
        qputenv(vk::kDataRootVariable, QFile::encodeName(m_Root.path()));
        OpenClientDatabase();
        vktest::ScriptedPresenter presenter;
        // One message for each of the two saves below.
        presenter.expect(S(SShowPersonSaved)).expect(S(SShowPersonSaved));
        for (const QString &xml : {Person(u"Nagy Péter"_s, u"Pécs"_s), Person(u"Kovács Anna"_s, u"Győr"_s)}) {
            vk::xml::ParseResult parsed = vk::xml::Document::parseString(xml);
            // A fatal failure here leaves SetUp, and the test framework then skips the test body
            // but still runs TearDown.
            ASSERT_TRUE(parsed);
            SaveEntryToClientDatabase(parsed.document->documentElement());
        }
        // Taken after both saves, so it is the state of the file at the start of the test body.
        m_Before = ReadBytes(ClientDatabasePath());
    }
    // The database is closed while the variable still points at the temporary folder, and only
    // then is the old environment put back. The folder itself goes later, when the fixture object
    // and its m_Root are destroyed.
    void TearDown() override
    {
        CloseClientDatabase();
        if (m_SavedRoot.isNull())
            qunsetenv(vk::kDataRootVariable);
        else
            qputenv(vk::kDataRootVariable, m_SavedRoot);
    }

    // The database as its file holds it.
    vk::xml::DocumentPtr Stored()
    {
        // Reads around the in-memory tree: the file is decrypted into a buffer and parsed into a
        // new document, so a change that was never saved does not appear here. Callers keep the
        // returned pointer in a variable while they walk the nodes.
        QByteArray plain;
        DecryptFileToStream(ClientDatabasePath(), plain);
        vk::xml::ParseResult parsed = vk::xml::Document::parse(plain);
        // EXPECT and not ASSERT, because ASSERT macros return without a value and cannot stand in
        // a function that returns one.
        EXPECT_TRUE(parsed) << parsed.error.toStdString();
        return parsed.document;
    }

    // Gives the names in file order, so a comparison also checks the position of the entries.
    QStringList StoredNames()
    {
        const vk::xml::DocumentPtr stored = Stored();
        QStringList names;
        // A person has its Név directly under the entry, an organisation has it one level deeper
        // under CégAzonosító. The missing direct child decides which path is taken.
        for (vk::xml::Node child = stored->documentElement().firstChild(); !child.isNull();
             child = child.nextSibling())
            names << (child.findChild(u"Név"_s).isNull() ? child.findChild(u"CégAzonosító"_s).findChild(u"Név"_s)
                                                          : child.findChild(u"Név"_s)).peekText();
        return names;
    }

    // Finds the first list line that begins with Name, so a distinctive start of the entry is
    // enough. The list must have been filled before, by FillEditList or by showing the dialog.
    // Without a match the test is marked as failed but goes on with an empty string, which is why
    // callers that need a row number check it before use.
    QString LineOf(const QString &Name, TvkClientBaseFormBase &Form)
    {
        for (const QString &line : Form.vkEditList->GetLines())
            if (line.startsWith(Name))
                return line;
        ADD_FAILURE() << "no line for " << Name.toStdString();
        return QString();
    }

    QTemporaryDir m_Root;
    QByteArray m_SavedRoot;
    QByteArray m_Before;
};

TEST_F(ClientBaseFormTest, AddModeThenCancelLeavesMemoryAndFileUnchanged)
{
    {
        // The inner block destroys the form before the last checks, so they see what remains once
        // the dialog is gone.
        TvkClientBaseForm form;
        form.SetAddMode();
        EXPECT_EQ(form.windowTitle(), S(SÜgyféladatokÚj));
        EXPECT_TRUE(form.btnOK->isEnabled());
        EXPECT_EQ(ClientDatabaseRoot().childCount(), 3) << "the new entry lives in memory while the dialog is open";
        form.vkNév->SetText(u"Új Ügyfél"_s);
        // Rejecting has to take the unfinished entry out of the shared tree again: 2 seeded
        // entries, 3 while the dialog is open, 2 afterwards.
        EXPECT_TRUE(form.FormCloseQuery(QDialog::Rejected));
    }
    EXPECT_EQ(ClientDatabaseRoot().childCount(), 2);
    EXPECT_EQ(ReadBytes(ClientDatabasePath()), m_Before);
}

// The first OK has only a name and is refused with a message; the form stays usable, so the same
// entry is then completed and accepted. It passes without a birth date, a tax identifier or a
// Hungarian residence.
TEST_F(ClientBaseFormTest, AddModeStoresACompleteNewPersonOnly)
{
    TvkClientBaseForm form;
    form.SetAddMode();
    form.vkNév->SetText(u"Szabó Éva"_s);
    {
        // The presenter lives only for the refused attempt, which keeps its one expected message
        // tied to that call.
        vktest::ScriptedPresenter presenter;
        presenter.expect(S(SShowPersonFieldsRequired));
        EXPECT_FALSE(form.FormCloseQuery(QDialog::Accepted));
    }
    form.vkAnyjaNeve->SetText(u"Tóth Ilona"_s);
    form.vkKülföldiLakóhely->vkHely->SetText(u"Wien"_s); // a foreign residence alone is enough
    form.vkSzületésiHely->SetText(u"Sopron"_s);
    EXPECT_TRUE(form.FormCloseQuery(QDialog::Accepted));
    EXPECT_EQ(StoredNames(), (QStringList{u"Nagy Péter"_s, u"Kovács Anna"_s, u"Szabó Éva"_s}));
    // Read from the in-memory tree this time, where the new entry stands last, after the two
    // seeded ones.
    EXPECT_EQ(ClientDatabaseRoot().lastChild().findChild(u"SzületésiHely"_s).peekText(), u"Sopron"_s);
}

TEST_F(ClientBaseFormTest, EditingIntoADuplicateIsRefusedAndTheDialogStaysOpen)
{
    TvkClientBaseForm form;
    form.SetEditModeChoice();
    EXPECT_EQ(form.btnOK->text(), S(SSzerkesztés));
    // The form is not shown in this test, so the list is filled by hand; otherwise showing the
    // dialog does it.
    form.FillEditList();
    form.ChooseLine(LineOf(u"Kovács Anna"_s, form));
    EXPECT_EQ(form.vkLakóhely->vkHely->GetText(), u"Győr"_s);
    // OK has two meanings in this mode. The first accepted close moves the form from choosing to
    // editing and returns false; the next one tries to save. A test that wants to save therefore
    // calls it twice.
    EXPECT_FALSE(form.FormCloseQuery(QDialog::Accepted)) << "OK on the choice starts editing";
    EXPECT_EQ(form.Mode(), bfmEditEdit);
    EXPECT_FALSE(form.vkEditList->isEnabled());
    // With name and city changed, this entry equals the first one in every field that Person()
    // writes.
    form.vkNév->SetText(u"Nagy Péter"_s);
    form.vkLakóhely->vkHely->SetText(u"Pécs"_s);
    {
        vktest::ScriptedPresenter presenter;
        presenter.expect(S(SShowPersonAlreadyInDatabase));
        EXPECT_FALSE(form.FormCloseQuery(QDialog::Accepted));
    }
    EXPECT_EQ(ReadBytes(ClientDatabasePath()), m_Before);
    // Cancelling then drops the refused input from memory as well.
    EXPECT_TRUE(form.FormCloseQuery(QDialog::Rejected));
    // The description begins with the name, and "Kovács Anna" is 11 characters long: 6 for the
    // surname, the space and 4 for the first name.
    EXPECT_EQ(PersonDescription(ClientDatabaseRoot().lastChild()).left(11), u"Kovács Anna"_s);
}

TEST_F(ClientBaseFormTest, DeleteAsksAndRemovesTheEntryFromTheFileOnYes)
{
    struct Case { const char *name; vk::MessageButton answer; bool closes; QStringList stored; };
    // Both cases work on the same database, so their order matters: "No" has to come first because
    // "Yes" removes the entry that both of them look up.
    const Case cases[] = {
        {"No keeps it", vk::No, false, {u"Nagy Péter"_s, u"Kovács Anna"_s}},
        {"Yes removes it", vk::Yes, true, {u"Kovács Anna"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvkClientBaseForm form;
        form.SetDeleteMode();
        EXPECT_EQ(form.windowTitle(), S(SÜgyféladatokTörlés));
        form.FillEditList();
        form.ChooseLine(LineOf(u"Nagy Péter"_s, form));
        vktest::ScriptedPresenter presenter;
        // The scripted answer stands in for the user's click, and the result of FormCloseQuery
        // follows it: "No" keeps the dialog open, "Yes" lets it close.
        presenter.expect(S(SAskDeleteClient), c.answer);
        EXPECT_EQ(form.FormCloseQuery(QDialog::Accepted), c.closes);
        EXPECT_EQ(StoredNames(), c.stored);
    }
}

TEST_F(ClientBaseFormTest, AnOrganisationNeedsATaxNumberOrAForeignOneWithItsCountry)
{
    TvkClientBaseNTForm form;
    form.SetAddMode();
    form.vkNév->SetText(u"Gamma GmbH"_s);
    form.vkSzékhely->vkHely->SetText(u"Graz"_s);
    // Only the foreign number is given here, without a country, so the first OK is refused. Adding
    // the country completes the pair, and the entry is saved although vkAdószám was never filled.
    form.vkKülföldiAdószám->SetText(u"ATU123"_s);
    {
        vktest::ScriptedPresenter presenter;
        presenter.expect(S(SShowFirmFieldsRequired));
        EXPECT_FALSE(form.FormCloseQuery(QDialog::Accepted));
    }
    form.vkOrszág->SetText(u"AT"_s);
    EXPECT_TRUE(form.FormCloseQuery(QDialog::Accepted));
    EXPECT_EQ(StoredNames().last(), u"Gamma GmbH"_s);
}

// Typing reaches the block's controls as the user's keys, through the window;
// every field keeps only what it takes, on the screen and in the node it is
// bound to, and each next key lands after what was kept.
TEST_F(ClientBaseFormTest, TypedIdentifiersKeepOnlyWhatTheirFieldTakes)
{
    struct Case
    {
        const char *name;
        bool firm;
        // A function and not a pointer, because each case builds its own form and the field exists
        // only after that. The casts are to references, so a case whose firm flag does not match
        // its field throws std::bad_cast instead of going on with a null pointer.
        std::function<TvkEdit *(TvkClientBaseFormBase &)> field;
        QString typed, kept;
    };
    auto person = [](TvkEdit *TvkClientBaseForm::*Field) {
        return [Field](TvkClientBaseFormBase &Form) { return dynamic_cast<TvkClientBaseForm &>(Form).*Field; };
    };
    // The member pointer's type is left open so that this serves fields of different edit types;
    // the declared return type converts them to TvkEdit *. The person helper above accepts only
    // members declared as TvkEdit *.
    auto firm = [](auto Field) {
        return [Field](TvkClientBaseFormBase &Form) -> TvkEdit * {
            return dynamic_cast<TvkClientBaseNTForm &>(Form).*Field;
        };
    };
    // Worked values: "84x12-73" loses x and the dash and leaves 841273; of the twelve digits
    // 841273123999 the first ten stay, 8412731239; 12345676-2-42 keeps its eleven digits without
    // the dashes. The EUID keeps its dot and dashes and is only raised to upper case, as is the
    // country.
    const Case cases[] = {
        {"a letter alone into the tax identifier", false, person(&TvkClientBaseForm::vkAdóazonosítóJel), u"a"_s, QString()},
        {"a letter among digits of the tax identifier", false, person(&TvkClientBaseForm::vkAdóazonosítóJel),
         u"84x12-73"_s, u"841273"_s},
        {"more than ten digits", false, person(&TvkClientBaseForm::vkAdóazonosítóJel), u"841273123999"_s,
         u"8412731239"_s},
        {"the country in lower case", false,
         [](TvkClientBaseFormBase &Form) -> TvkEdit * { return dynamic_cast<TvkClientBaseForm &>(Form).vkOrszág; },
         u"de"_s, u"DE"_s},
        {"a tax number written with dashes", true, firm(&TvkClientBaseNTForm::vkAdószám), u"12345676-2-42"_s,
         u"12345676242"_s},
        {"an EUID in lower case", true, firm(&TvkClientBaseNTForm::vkEUID), u"huoccsz.01-09-123456"_s,
         u"HUOCCSZ.01-09-123456"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TvkClientBaseFormBase> form;
        if (c.firm)
            form = std::make_unique<TvkClientBaseNTForm>();
        else
            form = std::make_unique<TvkClientBaseForm>();
        form->SetAddMode();
        // The form has to be on screen, since the click and the keys below go through its window
        // and need a field that can take the focus.
        form->show();
        TvkEdit *field = c.field(*form);
        // The user types into the field that has the focus.
        vktest::WindowClick(field, field->rect().center());
        ASSERT_TRUE(field->hasFocus());
        vktest::WindowType(field, c.typed);
        EXPECT_EQ(field->GetText(), c.kept);
        // Fatal, because the next line reads item 0. Comparing that item's node as well shows that
        // rejected characters were kept out of the data and not merely out of the display.
        ASSERT_EQ(field->GetTextChangeNotificationList().Count(), 1) << "the field is bound";
        EXPECT_EQ(field->GetTextChangeNotificationList().Items(0)->GetXMLNode().peekText(), c.kept);
        // Drops this case's new entry, so the next case does not start with a leftover in the
        // tree.
        EXPECT_TRUE(form->FormCloseQuery(QDialog::Rejected));
    }
    EXPECT_EQ(ReadBytes(ClientDatabasePath()), m_Before);
}

// A person added through the dialog is stored as a request needs it: the date
// boxes give the model's date form and the tax identifier fits the birth date.
TEST_F(ClientBaseFormTest, APersonSavedFromTheDialogHoldsTheModelsDateForm)
{
    TvkClientBaseForm form;
    form.SetAddMode();
    form.vkNév->SetText(u"Szabó Éva"_s);
    form.vkAnyjaNeve->SetText(u"Tóth Ilona"_s);
    // Eight bare digits are typed and the stored value read further down is 1980-01-02, so the
    // separators come from the date box. The seeded persons use the dotted form, which makes the
    // difference visible.
    QTest::keyClicks(form.vkSzületésiIdő, u"19800102"_s);
    // The identifier is chosen to fit the birth date typed just before; change the two together,
    // or the error checks below no longer describe a valid person.
    QTest::keyClicks(form.vkAdóazonosítóJel, u"8412731239"_s);
    form.vkLakóhely->vkHely->SetText(u"Pécs"_s);
    EXPECT_FALSE(form.vkSzületésiIdő->GetXMLErrorShown());
    EXPECT_FALSE(form.vkAdóazonosítóJel->GetXMLErrorShown());
    EXPECT_TRUE(form.FormCloseQuery(QDialog::Accepted));
    const vk::xml::DocumentPtr file = Stored();
    const vk::xml::Node stored = file->documentElement().lastChild();
    EXPECT_EQ(stored.findChild(u"Név"_s).peekText(), u"Szabó Éva"_s);
    EXPECT_EQ(stored.findChild(u"SzületésiIdő"_s).peekText(), u"1980-01-02"_s);
    EXPECT_EQ(stored.findChild(u"AdóazonosítóJel"_s).peekText(), u"8412731239"_s);
    EXPECT_EQ(stored.findChild(u"Lakóhely"_s).findChild(u"TagoltCím"_s).findChild(u"Hely"_s).peekText(), u"Pécs"_s);
    // Only what the database keeps: no element of the request model besides.
    EXPECT_TRUE(stored.findChild(u"NincsAdóazonosítóJel"_s).isNull());
}

// A record stored by an older dialog with a malformed value opens with the
// model's error on its field, and nothing is written until the user saves;
// saving other changes keeps the value the user did not touch.
TEST_F(ClientBaseFormTest, AStoredMalformedValueOpensWithItsErrorAndIsKeptUntilChanged)
{
    // The widget and its error state are fetched by separate functions: toolTip() is available on
    // any QWidget, while GetXMLErrorShown() has to be called on the field's own type.
    struct Case
    {
        const char *name;
        bool firm;
        QString entry, element;
        std::function<QWidget *(TvkClientBaseFormBase &)> field;
        std::function<bool(TvkClientBaseFormBase &)> errorShown;
        const char16_t *message;
    };
    auto firmEntry = [](const QString &Number, const QString &TaxNumber) {
        return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>%1</Cégjegyzékszám><Név>Delta Kft.</Név>"
               u"<TagoltCím><Ország>HU</Ország><Irsz>1011</Irsz><Hely>Budapest</Hely></TagoltCím>"
               u"<Adószám>%2</Adószám></CégAzonosító></Cégmutató>"_s.arg(Number, TaxNumber);
    };
    auto nt = [](TvkClientBaseFormBase &Form) -> TvkClientBaseNTForm & {
        return dynamic_cast<TvkClientBaseNTForm &>(Form);
    };
    auto np = [](TvkClientBaseFormBase &Form) -> TvkClientBaseForm & {
        return dynamic_cast<TvkClientBaseForm &>(Form);
    };
    // Each case holds one malformed value and expects its message. 1234567 has seven digits;
    // 12345678242 differs from 12345676242, the number used in the registration case, only in the
    // eighth digit; 01-09-12345 is one digit short of a form like 01-09-123456; and 81234X6789 has
    // a letter in place of the sixth digit.
    const Case cases[] = {
        {"a tax number too short", true, firmEntry(u"0109123456"_s, u"1234567"_s), u"Adószám"_s,
         [nt](TvkClientBaseFormBase &F) -> QWidget * { return nt(F).vkAdószám; },
         [nt](TvkClientBaseFormBase &F) { return nt(F).vkAdószám->GetXMLErrorShown(); }, SAdószámHibás},
        {"a tax number with a wrong check digit", true, firmEntry(u"0109123456"_s, u"12345678242"_s), u"Adószám"_s,
         [nt](TvkClientBaseFormBase &F) -> QWidget * { return nt(F).vkAdószám; },
         [nt](TvkClientBaseFormBase &F) { return nt(F).vkAdószám->GetXMLErrorShown(); }, SAdószámHibás},
        {"a registration number too short", true, firmEntry(u"01-09-12345"_s, u"12345676242"_s),
         u"Cégjegyzékszám"_s, [nt](TvkClientBaseFormBase &F) -> QWidget * { return nt(F).vkCégjegyzékszám; },
         [nt](TvkClientBaseFormBase &F) { return nt(F).vkCégjegyzékszám->GetXMLErrorShown(); },
         SCégjegyzékszámHibás},
        {"a tax identifier with a letter", false, Person(u"Delta Dóra"_s, u"Pécs"_s).replace(u"8123456789"_s, u"81234X6789"_s),
         u"AdóazonosítóJel"_s, [np](TvkClientBaseFormBase &F) -> QWidget * { return np(F).vkAdóazonosítóJel; },
         [np](TvkClientBaseFormBase &F) { return np(F).vkAdóazonosítóJel->GetXMLErrorShown(); },
         SAdóazonosítóJelHibás},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReloadClientDatabase();
        vk::xml::ParseResult parsed = vk::xml::Document::parseString(c.entry);
        ASSERT_TRUE(parsed);
        // The returned node is kept so that the entry in memory can be watched while the form has
        // it open.
        const vk::xml::Node added = AddEntryToClientDatabase(parsed.document->documentElement());
        SaveClientDatabase();
        // A new baseline for each case, because m_Before was taken before this entry was written.
        const QByteArray before = ReadBytes(ClientDatabasePath());
        const QString name = c.firm ? u"Delta Kft."_s : u"Delta Dóra"_s;
        // Looks the element up where the kind of entry keeps it: under CégAzonosító for an
        // organisation, directly under the entry for a person.
        auto valueIn = [&](const vk::xml::Node &Entry) {
            const vk::xml::Node holder = c.firm ? Entry.findChild(u"CégAzonosító"_s) : Entry;
            return holder.findChild(c.element).peekText();
        };
        const QString malformed = valueIn(parsed.document->documentElement());

        std::unique_ptr<TvkClientBaseFormBase> form;
        if (c.firm)
            form = std::make_unique<TvkClientBaseNTForm>();
        else
            form = std::make_unique<TvkClientBaseForm>();
        form->SetEditModeChoice();
        form->FillEditList();
        form->ChooseLine(LineOf(name, *form));
        EXPECT_TRUE(c.errorShown(*form));
        EXPECT_EQ(c.field(*form)->toolTip(), S(c.message));
        EXPECT_EQ(valueIn(added), malformed) << "opening writes nothing into the entry";
        EXPECT_EQ(ReadBytes(ClientDatabasePath()), before) << "opening writes nothing to the file";

        EXPECT_FALSE(form->FormCloseQuery(QDialog::Accepted)) << "OK on the choice starts editing";
        EXPECT_EQ(ReadBytes(ClientDatabasePath()), before);
        // The edit touches a field unrelated to the malformed one. The file must change after the
        // save, which proves that something was written, while the malformed value must come back
        // unaltered; its error does not block saving.
        if (c.firm)
            dynamic_cast<TvkClientBaseNTForm &>(*form).vkEUID->SetText(u"HUOCCSZ.01-09-123456"_s);
        else
            dynamic_cast<TvkClientBaseForm &>(*form).vkSzületésiHely->SetText(u"Eger"_s);
        EXPECT_TRUE(form->FormCloseQuery(QDialog::Accepted));
        EXPECT_NE(ReadBytes(ClientDatabasePath()), before);
        const vk::xml::DocumentPtr file = Stored();
        EXPECT_EQ(valueIn(file->documentElement().lastChild()), malformed)
            << "a value the user did not touch is kept as it was stored";
    }
}

// The entry list of the edit dialog closes without a choice as a popup does,
// through the window system: Esc closes the list and not the dialog; a press
// on "Mégse" closes the list, and "Mégse" closes the dialog at the latest on
// the next click. Nothing is chosen and the database stays as it was.
TEST_F(ClientBaseFormTest, TheOpenEntryListClosesWithoutAChoiceAndMégseStillWorks)
{
    TvkClientBaseForm form;
    form.SetEditModeChoice();
    form.show();
    TvkEditWithList *list = form.vkEditList;
    ASSERT_TRUE(list->GetButtonVisible());
    // Remembered before anything is opened; an unchanged text later shows that closing the list
    // chose nothing.
    const QString shown = list->GetText();
    // An ASSERT inside a lambda returns only from the lambda. The calls are therefore wrapped in
    // ASSERT_NO_FATAL_FAILURE, which ends the test as well if the list did not open.
    auto open = [&] {
        vktest::WindowClick(list, list->ButtonRect().center());
        ASSERT_TRUE(list->IsListOpen());
        ASSERT_EQ(QApplication::activePopupWidget(), list->GetDropList());
    };

    ASSERT_NO_FATAL_FAILURE(open());
    vktest::WindowKey(list, Qt::Key_Escape);
    EXPECT_FALSE(list->IsListOpen());
    EXPECT_TRUE(form.isVisible()) << "Esc belongs to the open list";
    EXPECT_EQ(list->GetText(), shown);

    ASSERT_NO_FATAL_FAILURE(open());
    vktest::WindowClick(form.btnCancel, form.btnCancel->rect().center());
    // Lets queued events run before the state is checked, since closing may be finished only by
    // the event loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->IsListOpen());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(list->GetText(), shown);
    // Whether the press that closes a popup also reaches the button beneath it may differ between
    // window systems. Both outcomes are accepted: the dialog is gone already, or a second click
    // closes it.
    if (form.isVisible())
        vktest::WindowClick(form.btnCancel, form.btnCancel->rect().center());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(ReadBytes(ClientDatabasePath()), m_Before);
}

// The edit dialogs' open lists show long entries in rows of their full height
// without scrolling sideways, and the chosen entry shows from its start.
TEST_F(ClientBaseFormTest, TheOpenListShowsWholeRowsAndTheChoiceFromItsStart)
{
    const QString longAddress =
        u"<TagoltCím><Ország>HU</Ország><Irsz>1052</Irsz><Hely>Budapest</Hely><Ker>V</Ker>"
        u"<Terület>Szentgyörgyvölgyi-Hosszúmezei</Terület><Jelleg>körönd</Jelleg><Hsz>123/B</Hsz>"
        u"<Épület>C</Épület><Lépcsőház>4</Lépcsőház><Szint>5</Szint><Ajtó>67</Ajtó></TagoltCím>"_s;
    const QStringList entries{
        u"<Személymutató><Név>Dr. Szentgyörgyvölgyi-Hosszúmezei Kristóf Zsigmond Ödön</Név>"
        u"<SzületésiIdő>1980.05.12</SzületésiIdő><AnyjaNeve>Kisfaludy-Szentgyörgyvölgyi Erzsébet</AnyjaNeve>"
        u"<AdóazonosítóJel>8123456789</AdóazonosítóJel><Lakóhely>"_s + longAddress + u"</Lakóhely></Személymutató>"_s,
        u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám><Név>Szentgyörgyvölgyi és "
        u"Hosszúmezei Ingatlanfejlesztő és Vagyonkezelő Korlátolt Felelősségű Társaság</Név>"_s + longAddress
            + u"<Adószám>12345678-2-42</Adószám></CégAzonosító></Cégmutató>"_s};
    {
        vktest::ScriptedPresenter presenter;
        // The same message is expected twice, for the person and for the organisation alike.
        presenter.expect(S(SShowPersonSaved)).expect(S(SShowPersonSaved));
        for (const QString &xml : entries) {
            vk::xml::ParseResult parsed = vk::xml::Document::parseString(xml);
            ASSERT_TRUE(parsed);
            SaveEntryToClientDatabase(parsed.document->documentElement());
        }
    }
    TvkClientBaseForm person;
    TvkClientBaseNTForm firm;
    const std::pair<TvkClientBaseFormBase *, QString> forms[] = {{&person, u"Dr. Szentgyörgyvölgyi"_s},
                                                                 {&firm, u"Szentgyörgyvölgyi és"_s}};
    for (const auto &[form, longEntry] : forms) {
        SCOPED_TRACE(form == &person ? "natural persons" : "organisations");
        form->SetEditModeChoice();
        form->show(); // the list is filled when the dialog shows
        TvkEditWithList *list = form->vkEditList;
        // Lines of the list and rows of the dropped list run in parallel, so this index serves for
        // both. It is -1 when no line matches, and the check below stops the test before such a
        // row is used.
        const int row = int(list->GetLines().indexOf(LineOf(longEntry, *form)));
        ASSERT_GE(row, 0);
        list->DropListDown();
        QListWidget *drop = list->GetDropList();
        const QStringList problems = vktest::ListRowProblems(drop);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        // visualItemRect gives viewport coordinates, so the click must go to the viewport and not
        // to the list widget.
        QTest::mouseClick(drop->viewport(), Qt::LeftButton, {}, drop->visualItemRect(drop->item(row)).center());
        EXPECT_EQ(list->GetText(), list->GetLines().at(row));
        EXPECT_EQ(list->cursorPosition(), 0) << "the box shows the entry's start";
        // An enabled OK shows that the click counted as a choice and did not merely copy the text
        // into the box.
        EXPECT_TRUE(form->btnOK->isEnabled());
        form->hide();
    }
}

// Long values stand in the dialogs as their reader meets them, seen on the
// dialogs' pixels: a name or an address longer than its box shows from its
// start once the entry is chosen and when editing starts, and a firm name of
// three lines shows all three whole, chosen or typed.
TEST_F(ClientBaseFormTest, LongNamesShowFromTheirStartAndAThreeLineFirmNameStandsWhole)
{
    const QString firmName =
        u"Pannon-Alföldi Mezőgazdasági Termelő, Feldolgozó és Kereskedelmi Zártkörűen Működő Részvénytársaság"_s;
    const QString address = u"<TagoltCím><Ország>HU</Ország><Irsz>1111</Irsz><Hely>Budapest</Hely><Ker>XI</Ker>"
                            u"<Terület>Szent Gellért rakparti Villányi</Terület><Jelleg>út</Jelleg><Hsz>3</Hsz>"
                            u"</TagoltCím>"_s;
    {
        vktest::ScriptedPresenter presenter;
        presenter.expect(S(SShowPersonSaved)).expect(S(SShowPersonSaved));
        for (const QString &xml :
             {u"<Személymutató><Név>Dr. Kisfaludy-Wesselényi Szentgyörgyvölgyi Ferenc Zsigmond Ödön</Név>"
              u"<SzületésiIdő>1980.05.12</SzületésiIdő><AnyjaNeve>Hosszúmezei-Kisfaludy Erzsébet Katalin Mária</AnyjaNeve>"
              u"<AdóazonosítóJel>8123456789</AdóazonosítóJel><Lakóhely>"_s + address + u"</Lakóhely></Személymutató>"_s,
              u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-10-123456</Cégjegyzékszám><Név>"_s + firmName + u"</Név>"_s
                  + address + u"<Adószám>12345678-2-42</Adószám></CégAzonosító></Cégmutató>"_s}) {
            vk::xml::ParseResult parsed = vk::xml::Document::parseString(xml);
            ASSERT_TRUE(parsed);
            SaveEntryToClientDatabase(parsed.document->documentElement());
        }
    }
    // Pending layout and paint events are handled first, as the checks judge what the dialog
    // displays. Both lists of problems are joined, so one failure reports everything found in the
    // form.
    const auto expectShownWhole = [](TvkClientBaseFormBase &form) {
        QCoreApplication::processEvents();
        const QStringList problems = vktest::ValueStartProblems(&form) + vktest::TextAreaLineCutProblems(&form);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    };

    TvkClientBaseForm person;
    TvkClientBaseNTForm firm;
    const std::pair<TvkClientBaseFormBase *, QString> forms[] = {{&person, u"Dr. Kisfaludy"_s}, {&firm, u"Pannon"_s}};
    for (const auto &[form, entry] : forms) {
        SCOPED_TRACE(form == &person ? "natural persons" : "organisations");
        form->SetEditModeChoice();
        form->show();
        TvkEditWithList *list = form->vkEditList;
        const int row = int(list->GetLines().indexOf(LineOf(entry, *form)));
        ASSERT_GE(row, 0);
        vktest::WindowClick(list, list->ButtonRect().center());
        QListWidget *drop = list->GetDropList();
        ASSERT_TRUE(drop && drop->isVisible());
        QTest::mouseClick(drop->viewport(), Qt::LeftButton, {}, drop->visualItemRect(drop->item(row)).center());
        ASSERT_TRUE(form->btnOK->isEnabled());
        expectShownWhole(*form);
        vktest::WindowClick(form->btnOK, form->btnOK->rect().center()); // "Szerkesztés"
        ASSERT_EQ(form->Mode(), bfmEditEdit);
        // Checked a second time because starting to edit can move the caret and scroll a box, even
        // if the value stood right after the choice.
        expectShownWhole(*form);
        form->hide();
    }
    // The firm form is only hidden, not destroyed, so its box still holds the chosen name and its
    // layout.
    ASSERT_EQ(firm.vkNév->toPlainText(), firmName);
    // Counts the lines as wrapped, not the paragraphs: the name has no line break and is a single
    // block, and its layout knows how many lines the box width made of it. The result depends on
    // the box's width and font.
    int lines = 0;
    for (QTextBlock block = firm.vkNév->document()->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    EXPECT_EQ(lines, 3) << "the name takes three lines in its box";

    // Typed into a new entry: the box follows the caret, still three whole lines.
    TvkClientBaseNTForm added;
    added.SetAddMode();
    added.show();
    vktest::WindowClick(added.vkNév, added.vkNév->rect().center());
    ASSERT_TRUE(added.vkNév->hasFocus());
    vktest::WindowType(added.vkNév, firmName);
    EXPECT_EQ(added.vkNév->toPlainText(), firmName);
    expectShownWhole(added);
    vktest::WindowClick(added.btnCancel, added.btnCancel->rect().center());
}

// The dialogs hold the blocks whole, above the buttons, with the fields the
// user edits shown.
TEST_F(ClientBaseFormTest, TheBlockFitsTheDialogAboveItsButtons)
{
    TvkClientBaseForm person;
    TvkClientBaseNTForm firm;
    for (TvkClientBaseFormBase *form : {static_cast<TvkClientBaseFormBase *>(&person),
                                        static_cast<TvkClientBaseFormBase *>(&firm)}) {
        form->SetAddMode();
        // childrenRect is relative to the panel; moving it by the panel's position brings it into
        // the coordinates in which the button's y is given. Hidden children do not count towards
        // it.
        const QRect block = form->pnlBlock->childrenRect().translated(form->pnlBlock->pos());
        EXPECT_TRUE(form->rect().contains(block));
        EXPECT_LE(block.bottom(), form->btnOK->y());
    }
    // The forms are never shown here, so isVisible would be false throughout. isVisibleTo and
    // isEnabledTo answer whether the field would be visible and enabled if the form were.
    EXPECT_TRUE(person.vkSzületésiHely->isVisibleTo(&person));
    EXPECT_TRUE(person.vkSzületésiHely->isEnabledTo(&person));
    // The birth place has its own row: nothing else starts on it.
    for (QWidget *other : person.vkTermSzemely->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != person.vkSzületésiHely && other->isVisibleTo(&person) && !other->isWindow())
            EXPECT_FALSE(other->geometry().intersects(person.vkSzületésiHely->geometry())) << other->metaObject()->className();
    EXPECT_FALSE(person.vkTermSzemely->vkKézbesítésiMegbízott->isVisibleTo(&person));
    EXPECT_FALSE(firm.vkNemTermSzemely->vkKézbesítésiMegbízott->isVisibleTo(&firm));
    EXPECT_TRUE(firm.vkSzékhely->HungarianLook());
}

} // namespace
