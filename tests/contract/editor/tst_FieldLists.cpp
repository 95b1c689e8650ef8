// Every drop-down list of the contract template's address editor and pickers,
// driven through the window system: Esc, a press outside and a click on a row,
// each after a press that opens the list.

#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/editor/Uvk4SZM_PersonPicker.h"
#include "contract/editor/Uvk4TEAORPicker.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "support/FieldListDriver.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Uvk4SZM;
using namespace vktest;
using namespace Qt::StringLiterals;

namespace {

// The row is looked up by its full text, so a case doesn't depend on where the list places it. A
// text the list lacks gives -1, and the list must already be filled when this is called.
int RowOf(const TvkEditWithList *Edit, const QString &Line)
{
    return static_cast<int>(Edit->GetLines().indexOf(Line));
}

// Only Open is set here; Modified and Reopen stay as TListHost leaves them, unlike in the address
// editor's test, which sets all three. The lambda holds the dialog by reference, so the dialog has
// to outlive the host.
TListHost DialogHost(QWidget &Dialog)
{
    TListHost Host;
    Host.Open = [&Dialog] { return Dialog.isVisible(); };
    return Host;
}

} // namespace

// The address editor of a seat: the template's known addresses, the country
// and the settlements of the postal code. It writes the address at once, so a
// choice reaches the node; the editor stays open through all of it.
TEST(ContractFieldLists, TheAddressEditorsListsCloseAndChooseWithTheEditorOpen)
{
    // The second seat is continued from the first, which gives the template two addresses: a full
    // one in Szeged and one that holds only the settlement Pécs.
    auto Document = std::make_unique<TvkDocument>(vk::xml::Document::create());
    TSzerződésminta *Root = InitContractTemplateDocument(Document.get(), SZMFirmFormWord(vkSZMKft));
    auto *Seats = Root->ÁltalánosAdatok->CégSzékhelye;
    auto *First = static_cast<TAlrovat_Székhely *>(Seats->GetAlrovatok().first());
    auto *Second = static_cast<TAlrovat_Székhely *>(Seats->ContinueAlrovat(First));
    ASSERT_NE(Second, nullptr);
    // The text goes into the node first, because SetControlValueFromXML takes the handler's value
    // from there.
    auto Write = [](TvkParentedInputNH *Part, const QString &Text) {
        Part->GetXMLNode().setText(Text);
        Part->SetControlValueFromXML();
    };
    Write(First->Cím->Hely, u"Szeged"_s);
    Write(First->Cím->Terület, u"Kárász"_s);
    Write(First->Cím->Jelleg, u"utca"_s);
    Write(Second->Cím->Hely, u"Pécs"_s);
    TSZM_TagoltCím *Cím = Second->Cím;
    // The cases read the node and not the control, so they check what has reached the document.
    auto Text = [](TvkParentedInputNH *Part) { return Part->GetXMLNode().peekText(); };

    QWidget Window;
    Window.resize(700, 400);
    auto *Field = new TvkSZM_Address_field(&Window);
    Field->move(10, 250);
    // The field edits the second seat's address. The first seat's stays untouched by the cases and
    // can be chosen from the known addresses.
    Field->SetNodeHandler(Cím);
    Window.show();
    QApplication::setActiveWindow(&Window);
    Field->DoEnter();
    Settle();
    TvkSZM_Address *Editor = Field->Editor();
    ASSERT_NE(Editor, nullptr);
    ASSERT_TRUE(Editor->isVisible());
    // Emptying the edit first makes the postal code arrive as a change, whatever the edit held
    // before.
    Editor->vkEdit1->SetText(QString());
    Editor->vkEdit1->SetText(u"7838"_s); // a postal code of several settlements
    ASSERT_TRUE(Editor->vkEditWithList2->GetButtonVisible());
    ASSERT_EQ(Editor->KnownAddresses().size(), 2);
    // The writes above have changed the document. Storing its XML here keeps them from counting as
    // a modification when the first case asks Host.Modified.
    Document->StoreCurrentXML();

    // Both expected texts are taken before any case runs, since the cases overwrite the second
    // address. Szeged is the whole address as text, not just the settlement, and is the row text
    // that RowOf looks for.
    const QString Szeged = AddressToText(First->Cím->GetXMLNode());
    const QString Settlement = Editor->vkEditWithList2->GetLines().value(1);
    // The member pointer is applied to Field->Editor() anew at each call, so an editor opened
    // again by Reopen is the one used. With no editor the result is an empty TFieldList and no
    // null pointer is followed.
    auto In = [Field](TvkEditWithList *TvkSZM_Address::*Member) {
        return [Field, Member] { return Field->Editor() ? FieldListOf(Field->Editor()->*Member) : TFieldList(); };
    };
    // RowOf runs while this table is built, but the lambdas run later, inside CheckFieldList. The
    // text shown and the text stored can differ from the row: "AT - Ausztria" leaves "AT" in both.
    // The last case chooses a whole address, yet its node check reads only Hely, which turns from
    // the settlement chosen in the first case to "Szeged".
    const TListCase Cases[] = {
        {"address editor, settlement", In(&TvkSZM_Address::vkEditWithList2), TListOpens::Yes, 1, Settlement,
         [&] { return Text(Cím->Hely); }, Settlement, true},
        {"address editor, country code", In(&TvkSZM_Address::vkEditWithList1), TListOpens::Yes,
         RowOf(Editor->vkEditWithList1, u"AT - Ausztria"_s), u"AT"_s, [&] { return Text(Cím->Ország); }, u"AT"_s,
         true},
        {"address editor, known addresses", In(&TvkSZM_Address::vkEditWithList3), TListOpens::Yes,
         RowOf(Editor->vkEditWithList3, Szeged), Szeged, [&] { return Text(Cím->Hely); }, u"Szeged"_s, true},
    };
    TListHost Host;
    Host.Modified = [&] { return Document->IsDocumentModified(); };
    Host.Open = [Field] { return Field->Editor() && Field->Editor()->isVisible(); };
    // Reopening repeats the two steps that first opened the editor: entering the field, then
    // letting the events settle.
    Host.Reopen = [Field] {
        Field->DoEnter();
        Settle();
    };
    for (const TListCase &Case : Cases) {
        CheckFieldList(Host, Case);
        // A choice modifies the document, so its XML is stored again before the next case;
        // otherwise that case would start out modified.
        Document->StoreCurrentXML();
    }
    // The field goes while the document and the window still exist. Deleting a child takes it off
    // its parent, so Window does not delete it again. The lambdas above hold Field and must not be
    // called after this.
    delete Field;
    Settle();
}

// The person picker over a template and the activity picker: a choice shows
// what was chosen in the picker, which stays open; a list with nothing to
// offer changes nothing.
TEST(ContractFieldLists, ThePickersListsCloseAndChooseWithThePickerOpen)
{
    // Two persons are enough to choose row 1, a row other than the first.
    const auto Parsed = vk::xml::Document::parseString(
        u"<SzerződésMinta><CégformátólFüggőAdatok><KftTagokAdatai>"
        u"<Alrovat><Személymutató><Név>Minta Márta</Név><SzületésiHely>Győr</SzületésiHely></Személymutató></Alrovat>"
        u"<Alrovat><Személymutató><Név>Kovács Béla</Név><SzületésiHely>Eger</SzületésiHely></Személymutató></Alrovat>"
        u"</KftTagokAdatai></CégformátólFüggőAdatok></SzerződésMinta>"_s);
    ASSERT_TRUE(Parsed);
    TvkSZMPersonPicker Persons;
    Persons.SetXML(Parsed.document);
    Persons.show();
    Settle();
    ASSERT_EQ(Persons.vkEditWithList1->GetLines().size(), 2);
    ASSERT_TRUE(Persons.vkEDBPersons->GetLines().isEmpty()) << "no client database here";
    const QString Person1 = Persons.vkEditWithList1->GetLines().at(1);
    // The three cases cover the three expectations: a filled list must open and takes a row and
    // its text, an empty one may or may not open, and a disabled one must not. The last two name
    // no row, as there is nothing to choose.
    const TListCase PersonCases[] = {
        {"template person picker, the template's persons", [&] { return FieldListOf(Persons.vkEditWithList1); },
         TListOpens::Yes, 1, Person1},
        {"template person picker, the database's persons (none)", [&] { return FieldListOf(Persons.vkEDBPersons); },
         TListOpens::Maybe},
        {"template person picker, the shown person's country (disabled)",
         [&] { return FieldListOf(Persons.vkOrszág); }, TListOpens::No},
    };
    for (const TListCase &Case : PersonCases)
        CheckFieldList(DialogHost(Persons), Case);
    EXPECT_TRUE(Persons.btnOK->isEnabled());
    // The row can hold more than the name, so the name shown is compared with its beginning only.
    EXPECT_TRUE(Person1.startsWith(Persons.vkNév->GetText())) << "the chosen person shows";
    Persons.hide();

    TTevékenységiKörList Activities;
    Activities.append({u"6201"_s, u"Számítógépes programozás"_s});
    Activities.append({u"4711"_s, u"Élelmiszer jellegű bolti vegyes kiskereskedelem"_s});
    TvkTEAORPicker Picker;
    Picker.FillListFromTevékenységiKörList(Activities);
    Picker.show();
    Settle();
    // The row's text is read from the picker rather than written out, so the case holds whichever
    // of the two activities comes first.
    const QString Activity0 = Picker.Lines().value(0);
    const TListCase PickerCases[] = {
        {"activity picker", [&] { return FieldListOf(Picker.vkEditWithList1); }, TListOpens::Yes, 0, Activity0},
    };
    for (const TListCase &Case : PickerCases)
        CheckFieldList(DialogHost(Picker), Case);
    // Choosing the row is what should leave OK enabled and a code to return; which of the two
    // codes it is stays open here.
    EXPECT_TRUE(Picker.Button1->isEnabled());
    EXPECT_FALSE(Picker.TEÁOR().isEmpty());
}
