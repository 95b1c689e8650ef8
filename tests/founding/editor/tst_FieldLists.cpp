// Every drop-down list of the founding document's address editor and person
// pickers, driven through the window system: Esc, a press outside and a click
// on a row, each after a press that opens the list.

#include "EditorTestSupport.h"

#include "courtform/editor/ClientBase.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LONTSzemelyPicker.h"
#include "founding/editor/Uvk4LOTSzemelyPicker.h"

#include "framework/model/Cipher.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "platform/AppPaths.h"
#include "platform/DataFolders.h"
#include "support/FieldListDriver.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace lotest;
using namespace vktest;
using namespace Qt::StringLiterals;

namespace {

// A limited company's deed with two named members, their addresses filled, and
// the fixture client database.
class FieldListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ClientBase.Open());
        m_Document = NewLODocument(tlotKftTársaságiSzerződés);
        m_Root0 = LODocumentRoot(*m_Document);
        m_Tagok = m_Root0->KftTársaságiSzerződés->Tagok;
        const std::pair<QString, QString> Members[] = {{u"Tóth Ede"_s, u"Szeged"_s}, {u"Arany Éva"_s, u"Budapest"_s}};
        for (int I = 0; I < 2; ++I) {
            auto *Person = Tag(I)->SzemélyAdatok->TermészetesSzemély;
            Person->Név->SetXMLNodeText(Members[I].first);
            TCím Home;
            Home.Ország = u"HU"_s;
            Home.Irsz = u"7838"_s; // a code of several settlements
            Home.Hely = Members[I].second;
            Home.Terület = u"Fő"_s;
            Home.Jelleg = u"utca"_s;
            Home.Hsz = QString::number(I + 1);
            Person->Lakcím->TagoltCím->SetCím(Home);
        }
    }
    void TearDown() override
    {
        m_Document.reset();
        m_ClientBase.Close();
    }
    TKFTTag *Tag(int Index) { return static_cast<TKFTTag *>(m_Tagok->Tag->Items(Index)); }
    TTCTagoltCím *Home(int Index) { return Tag(Index)->SzemélyAdatok->TermészetesSzemély->Lakcím->TagoltCím; }
    TCím Read(int Index)
    {
        TCím Result;
        Home(Index)->GetCím(Result);
        return Result;
    }
    TListHost DialogHost(QWidget &Dialog)
    {
        TListHost Host;
        Host.Modified = [this] { return m_Document->IsDocumentModified(); };
        Host.Open = [&Dialog] { return Dialog.isVisible(); };
        return Host;
    }

    TFixtureClientBase m_ClientBase;
    vktest::ScriptedPresenter m_Messages;
    std::unique_ptr<TvkDocument> m_Document;
    TLétesítőOkirat *m_Root0 = nullptr;
    TKFTTagok *m_Tagok = nullptr;
};

int RowOf(const TvkEditWithList *Edit, const QString &Line)
{
    return static_cast<int>(Edit->GetLines().indexOf(Line));
}

} // namespace

// "Címszerkesztés...": the other addresses of the deed, the country and the
// settlements of the postal code. The editor writes the address at once: a
// choice reaches the node, and the editor stays open through all of it.
TEST_F(FieldListsTest, TheAddressEditorsListsCloseAndChooseWithTheEditorOpen)
{
    QWidget Window;
    Window.resize(700, 400);
    auto *Input = new TvkLOAddressInput(&Window);
    Input->move(10, 250);
    Input->SetNodeHandler(Home(0));
    Window.show();
    QApplication::setActiveWindow(&Window);
    Input->OpenEditor();
    Settle();
    TvkLOAddressEdit *Editor = Input->Editor();
    ASSERT_NE(Editor, nullptr);
    // The postal code typed again offers its settlements.
    Editor->vkedtIrsz->SetText(QString());
    Editor->vkedtIrsz->SetText(u"7838"_s);
    ASSERT_TRUE(Editor->vkedtwlCimek->GetButtonVisible()) << "two addresses are offered";
    ASSERT_TRUE(Editor->vkedtwlHelysegnev->GetButtonVisible()) << "the postal code has several settlements";
    ASSERT_FALSE(Editor->vkedtwlOrszagkod->isReadOnly());
    m_Document->StoreCurrentXML();

    const TCím Other = Read(1);
    const QString Settlement = Editor->vkedtwlHelysegnev->GetLines().value(1);
    ASSERT_FALSE(Settlement.isEmpty());
    auto In = [Input](TvkEditWithList *TvkLOAddressEdit::*Field) {
        return [Input, Field] {
            return Input->Editor() ? FieldListOf(Input->Editor()->*Field) : TFieldList();
        };
    };
    const TListCase Cases[] = {
        {"Címszerkesztés..., the deed's addresses", In(&TvkLOAddressEdit::vkedtwlCimek), TListOpens::Yes,
         RowOf(Editor->vkedtwlCimek, Other.AsString()), Other.AsString(), [this] { return Read(0).AsString(); },
         Other.AsString(), true},
        {"Címszerkesztés..., settlement", In(&TvkLOAddressEdit::vkedtwlHelysegnev), TListOpens::Yes, 1, Settlement,
         [this] { return Read(0).Hely; }, Settlement, true},
        {"Címszerkesztés..., country code", In(&TvkLOAddressEdit::vkedtwlOrszagkod), TListOpens::Yes,
         RowOf(Editor->vkedtwlOrszagkod, u"AT - Ausztria"_s), u"AT"_s, [this] { return Read(0).Ország; }, u"AT"_s,
         true},
    };
    TListHost Host;
    Host.Modified = [this] { return m_Document->IsDocumentModified(); };
    Host.Open = [Input] { return Input->Editor() && Input->Editor()->isVisible(); };
    Host.Reopen = [Input] { Input->OpenEditor(); };
    for (const TListCase &Case : Cases) {
        CheckFieldList(Host, Case);
        m_Document->StoreCurrentXML();
    }
    delete Input;
    Settle();
}

// The natural-person and firm pickers: the deed's parties and the client
// database's. A choice shows the party in the picker and writes nothing
// before OK; a list with nothing to offer changes nothing.
TEST_F(FieldListsTest, ThePickersListsCloseAndChooseWithThePickerOpen)
{
    m_Document->StoreCurrentXML();
    TvkLOTSzemelyPicker Persons(nullptr, m_Root0);
    Persons.show();
    Settle();
    ASSERT_EQ(Persons.vkewlOkiratSzemelyek->GetLines().size(), 2);
    ASSERT_EQ(Persons.vkewlAdatbazis->GetLines().size(), 2);
    const QString Deed1 = Persons.vkewlOkiratSzemelyek->GetLines().at(1);
    const QString Base0 = Persons.vkewlAdatbazis->GetLines().at(0);
    const TListCase PersonCases[] = {
        {"natural-person picker, the deed's persons", [&] { return FieldListOf(Persons.vkewlOkiratSzemelyek); },
         TListOpens::Yes, 1, Deed1, nullptr, QString(), false},
        {"natural-person picker, the database's persons", [&] { return FieldListOf(Persons.vkewlAdatbazis); },
         TListOpens::Yes, 0, Base0, nullptr, QString(), false},
    };
    for (const TListCase &Case : PersonCases)
        CheckFieldList(DialogHost(Persons), Case);
    EXPECT_TRUE(Persons.vkewlOkiratSzemelyek->text().isEmpty()) << "a choice in one list empties the other";
    EXPECT_TRUE(Persons.ledtNev->text().startsWith(Base0.left(4)));
    Persons.hide();

    TvkLONTSzemelyPicker Firms(nullptr, m_Root0);
    Firms.show();
    Settle();
    ASSERT_TRUE(Firms.vkewlOkiratSzemelyek->GetLines().isEmpty()) << "the deed names no firm";
    ASSERT_EQ(Firms.vkewlAdatbazis->GetLines().size(), 2);
    const QString Firm1 = Firms.vkewlAdatbazis->GetLines().at(1);
    const TListCase FirmCases[] = {
        {"firm picker, the deed's firms (none)", [&] { return FieldListOf(Firms.vkewlOkiratSzemelyek); },
         TListOpens::Maybe, 0, QString(), nullptr, QString(), false},
        {"firm picker, the database's firms", [&] { return FieldListOf(Firms.vkewlAdatbazis); }, TListOpens::Yes,
         1, Firm1, nullptr, QString(), false},
    };
    for (const TListCase &Case : FirmCases)
        CheckFieldList(DialogHost(Firms), Case);
    EXPECT_TRUE(Firms.btnOK->isEnabled());
}
