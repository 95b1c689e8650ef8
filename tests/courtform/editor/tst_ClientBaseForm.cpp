#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4ClientBaseForm.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/Cipher.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "platform/AppPaths.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

QByteArray ReadBytes(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Person(const QString &Name, const QString &City)
{
    return u"<Személymutató><Név>%1</Név><SzületésiIdő>1970.01.02</SzületésiIdő><AnyjaNeve>Kiss Mária</AnyjaNeve>"
           u"<AdóazonosítóJel>8123456789</AdóazonosítóJel><KülföldiAdóazonosítóJel/><Ország/>"
           u"<Lakóhely><TagoltCím><Ország>HU</Ország><Irsz>7621</Irsz><Hely>%2</Hely></TagoltCím></Lakóhely>"
           u"<KülföldiLakóhely><TagoltCím/></KülföldiLakóhely></Személymutató>"_s.arg(Name, City);
}

class ClientBaseFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_SavedRoot = qgetenv(vk::kDataRootVariable);
        qputenv(vk::kDataRootVariable, QFile::encodeName(m_Root.path()));
        OpenClientDatabase();
        vktest::ScriptedPresenter presenter;
        presenter.expect(S(SShowPersonSaved)).expect(S(SShowPersonSaved));
        for (const QString &xml : {Person(u"Nagy Péter"_s, u"Pécs"_s), Person(u"Kovács Anna"_s, u"Győr"_s)}) {
            vk::xml::ParseResult parsed = vk::xml::Document::parseString(xml);
            ASSERT_TRUE(parsed);
            SaveEntryToClientDatabase(parsed.document->documentElement());
        }
        m_Before = ReadBytes(ClientDatabasePath());
    }
    void TearDown() override
    {
        CloseClientDatabase();
        if (m_SavedRoot.isNull())
            qunsetenv(vk::kDataRootVariable);
        else
            qputenv(vk::kDataRootVariable, m_SavedRoot);
    }

    QStringList StoredNames()
    {
        QByteArray plain;
        DecryptFileToStream(ClientDatabasePath(), plain);
        vk::xml::ParseResult parsed = vk::xml::Document::parse(plain);
        QStringList names;
        for (vk::xml::Node child = parsed.document->documentElement().firstChild(); !child.isNull();
             child = child.nextSibling())
            names << (child.findChild(u"Név"_s).isNull() ? child.findChild(u"CégAzonosító"_s).findChild(u"Név"_s)
                                                          : child.findChild(u"Név"_s)).peekText();
        return names;
    }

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
        TvkClientBaseForm form;
        form.SetAddMode();
        EXPECT_EQ(form.windowTitle(), S(SÜgyféladatokÚj));
        EXPECT_TRUE(form.btnOK->isEnabled());
        EXPECT_EQ(ClientDatabaseRoot().childCount(), 3) << "the new entry lives in memory while the dialog is open";
        form.vkNév->SetText(u"Új Ügyfél"_s);
        EXPECT_TRUE(form.FormCloseQuery(QDialog::Rejected));
    }
    EXPECT_EQ(ClientDatabaseRoot().childCount(), 2);
    EXPECT_EQ(ReadBytes(ClientDatabasePath()), m_Before);
}

TEST_F(ClientBaseFormTest, AddModeStoresACompleteNewPersonOnly)
{
    TvkClientBaseForm form;
    form.SetAddMode();
    form.vkNév->SetText(u"Szabó Éva"_s);
    {
        vktest::ScriptedPresenter presenter;
        presenter.expect(S(SShowPersonFieldsRequired));
        EXPECT_FALSE(form.FormCloseQuery(QDialog::Accepted));
    }
    form.vkAnyjaNeve->SetText(u"Tóth Ilona"_s);
    form.vkKülföldiLakóhely->vkHely->SetText(u"Wien"_s); // a foreign residence alone is enough
    form.vkSzületésiHely->SetText(u"Sopron"_s);
    EXPECT_TRUE(form.FormCloseQuery(QDialog::Accepted));
    EXPECT_EQ(StoredNames(), (QStringList{u"Nagy Péter"_s, u"Kovács Anna"_s, u"Szabó Éva"_s}));
    EXPECT_EQ(ClientDatabaseRoot().lastChild().findChild(u"SzületésiHely"_s).peekText(), u"Sopron"_s);
}

TEST_F(ClientBaseFormTest, EditingIntoADuplicateIsRefusedAndTheDialogStaysOpen)
{
    TvkClientBaseForm form;
    form.SetEditModeChoice();
    EXPECT_EQ(form.btnOK->text(), S(SSzerkesztés));
    form.FillEditList();
    form.ChooseLine(LineOf(u"Kovács Anna"_s, form));
    EXPECT_EQ(form.vkLakóhely->vkHely->GetText(), u"Győr"_s);
    EXPECT_FALSE(form.FormCloseQuery(QDialog::Accepted)) << "OK on the choice starts editing";
    EXPECT_EQ(form.Mode(), bfmEditEdit);
    EXPECT_FALSE(form.vkEditList->isEnabled());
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
    EXPECT_EQ(PersonDescription(ClientDatabaseRoot().lastChild()).left(11), u"Kovács Anna"_s);
}

TEST_F(ClientBaseFormTest, DeleteAsksAndRemovesTheEntryFromTheFileOnYes)
{
    struct Case { const char *name; vk::MessageButton answer; bool closes; QStringList stored; };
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

} // namespace
