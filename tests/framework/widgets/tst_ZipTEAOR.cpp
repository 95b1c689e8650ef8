/*
 * Feeds clicks and keys to the postal code and TEÁOR controls and checks what the two fillers then
 * write into the neighbouring fields. A fixture binds five controls to five document nodes and
 * gives the filler both nodes and controls, so a typed digit travels from control to node, through
 * the change event to the filler, and from there into town, district, list and focus. The tables
 * are run with a new fixture for each case, since the filler's result depends on what was stored
 * or copied in before. Starting values have to go in after the binding and before the first key.
 */
#include "ControlsTestSupport.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4TEAOR.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

// The values are indexes into Doc and into the Controls array of the fixture, so the captions, the
// array and this list have to keep one order.
enum { ZipNode, CityNode, DistrictNode, StreetNode, CountryNode };

// An address as the address stripe binds it: postal code, city, district,
// street and country, with the filler watching the postal code and country.
struct AddressFixture
{
    // The controls below are raw pointers with the window as their parent, so nothing here deletes
    // them. Members are destroyed in reverse order: the document goes first, then the window with
    // the controls still on it.
    TTestWindow Window;
    TTestDocument Doc{{u"Irányítószám"_s, u"Település"_s, u"Kerület"_s, u"Közterület"_s, u"Ország"_s}};
    TvkZipNoHandler *Zip = new TvkZipNoHandler(&Window);
    TvkEditWithList *City = new TvkEditWithList(&Window);
    TvkEdit *District = new TvkEdit(&Window);
    TvkEdit *Street = new TvkEdit(&Window);
    TvkEdit *Country = new TvkEdit(&Window);
    TvkZipNoFiller *Filler = new TvkZipNoFiller(&Window);

    AddressFixture()
    {
        // Same order as the node enum, because the loop binds Controls[I] to Doc[I]; swapping two
        // entries would store the town under the district.
        QWidget *Controls[] = {Zip, City, District, Street, Country};
        for (int I = 0; I < 5; ++I) {
            Controls[I]->move(10, 10 + 32 * I);
            Controls[I]->show();
            // A cross-cast from the widget to the binding interface. It yields null for a control
            // that does not implement that interface, and the node would then be bound to nothing.
            Doc[I]->SetXMLInputControl(dynamic_cast<IvkXMLInputControl *>(Controls[I]));
        }
        Filler->SetZipNoNode(Doc[ZipNode]);
        Filler->SetCountryNode(Doc[CountryNode]);
        Filler->SetZipNoControl(Zip);
        Filler->SetCity(City);
        Filler->SetDistrict(District);
        Filler->SetControlAfterAutofill(Street);
        // One event serves both nodes, so a changed country is handed to the filler just as a
        // changed code is.
        Doc[ZipNode]->SubscribeToOnChange(Filler->ZipOrCountryChangedEvent());
        Doc[CountryNode]->SubscribeToOnChange(Filler->ZipOrCountryChangedEvent());
    }
    // Clicks into the first box before typing, so the digits start at box 0. The keys all go to
    // the code control itself, while the tests further down follow the focus from key to key.
    void TypeZip(const QString &Code)
    {
        QTest::mouseClick(Zip, Qt::LeftButton, {}, Zip->BoxRect(0).center());
        TypeText(Zip, Code);
    }
};

} // namespace

TEST(ZipNoFillerTest, TypingAPostalCodeFillsCityAndDistrictFromTheLists)
{
    struct Case
    {
        const char *Name;
        QString Code;
        // The lines the town's list must hold afterwards. An empty list is a real expectation,
        // because each case starts with two stale lines.
        QStringList Suggestions;
        QString City;
        QString District;
        const char *Focus; // object name of the control with the focus (the city's open list)
    };
    // The number of towns decides the outcome: 1011 has one town and a district, so both are
    // filled and the focus lands on the street; 2000 has one town without a district, so the focus
    // stops at the district to have it typed; 7838 has eight, so the list opens. With 101 or 0001
    // the old texts stay, yet the list is emptied.
    const Case Cases[] = {
        {"Budapest with its district", u"1011"_s, {u"Budapest"_s}, u"Budapest"_s, u"I."_s, "Street"},
        {"one settlement, no district", u"2000"_s, {u"Szentendre"_s}, u"Szentendre"_s, QString(), "District"},
        // A town that is none of the code's is not kept while the user chooses.
        {"several settlements",
         u"7838"_s,
         {u"Vajszló"_s, u"Besence"_s, u"Hirics"_s, u"Lúzsok"_s, u"Nagycsány"_s, u"Páprád"_s, u"Piskó"_s, u"Vejti"_s},
         QString(), QString(), "DropList"},
        {"three digits", u"101"_s, {}, u"régi"_s, u"régi"_s, "Zip"},
        {"unknown code", u"0001"_s, {}, u"régi"_s, u"régi"_s, "Zip"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        AddressFixture F;
        F.Zip->setObjectName(u"Zip"_s);
        F.City->setObjectName(u"City"_s);
        F.District->setObjectName(u"District"_s);
        F.Street->setObjectName(u"Street"_s);
        // Old texts that no code would produce, so a field left alone can be told from one that
        // was filled or cleared.
        F.City->SetText(u"régi"_s);
        F.District->SetText(u"régi"_s);
        F.City->SetLines({u"x"_s, u"y"_s});
        F.TypeZip(C.Code);
        // Three digits leave the fourth box empty, and an empty box is stored as a blank; trimming
        // lets "101" be compared as typed.
        EXPECT_EQ(F.Doc.Text(ZipNode).trimmed(), C.Code);
        EXPECT_EQ(F.City->GetLines(), C.Suggestions);
        EXPECT_EQ(F.Doc.Text(CityNode), C.City);
        EXPECT_EQ(F.Doc.Text(DistrictNode), C.District);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(C.Focus));
        EXPECT_EQ(F.City->IsListOpen(), C.Suggestions.size() > 1);
        // The open list holds the focus, so it is closed before the fixture and its window go
        // away.
        if (F.City->IsListOpen())
            F.City->CloseList(-1);
    }
}

// A stored code typed over box by box, each key to the control that has the
// keyboard: the town is the one of the code the user made, never that of a
// listed code met on the way.
TEST(ZipNoFillerTest, ACodeRetypedBoxByBoxFillsTheTownOfTheCodeMade)
{
    struct TStep
    {
        int Box; // clicked into; -1: Tab
        // Null for a Tab step; the loop handles Tab and goes on before this is read.
        const char16_t *Typed;
    };
    struct Case
    {
        const char *Name;
        std::vector<TStep> Steps;
        QString Code;
        QString City;
        const char *Focus;
    };
    // From 7621 the first case passes through 7620, 2620 and 2120 before it reaches 2100. Its last
    // key goes into the third box, so the focus is still on the code and Tab takes it to the town.
    // The second case ends in the last box, and the fill itself moves the focus on.
    const Case Cases[] = {
        // 2120 Dunakeszi on the way.
        {"its last box first, then the first three, then Tab", {{3, u"0"}, {0, u"210"}, {-1, nullptr}},
         u"2100"_s, u"Gödöllő"_s, "City"},
        {"from its first box to its end", {{0, u"2100"}}, u"2100"_s, u"Gödöllő"_s, "District"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        AddressFixture F;
        F.City->setObjectName(u"City"_s);
        F.District->setObjectName(u"District"_s);
        // The code goes in before the town, so a fill set off by the code's change cannot
        // overwrite the town the case starts with.
        F.Zip->SetXMLValue(u"7621"_s);
        F.City->SetText(u"Pécs"_s);
        for (const TStep &Step : C.Steps) {
            if (Step.Box < 0) {
                PressKey(QApplication::focusWidget(), Qt::Key_Tab);
                continue;
            }
            QTest::mouseClick(F.Zip, Qt::LeftButton, {}, F.Zip->BoxRect(Step.Box).center());
            // The focus is asked for again before each digit, because a digit may have moved it; a
            // digit typed too late would then land in another field and show up in the
            // expectations.
            for (const QChar Digit : QString::fromUtf16(Step.Typed))
                TypeText(QApplication::focusWidget(), QString(Digit));
        }
        EXPECT_EQ(F.Doc.Text(ZipNode).toStdString(), C.Code.toStdString());
        EXPECT_EQ(F.Doc.Text(CityNode).toStdString(), C.City.toStdString());
        EXPECT_EQ(F.Doc.Text(DistrictNode).toStdString(), "");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), C.Focus);
    }
}

// A stored code changed box by box, each key to the control that has the
// keyboard: at every change the town and district are the code's own, a town
// filled on the way is never kept, and only a key into the last box moves the
// keyboard on. An address copied in whole meanwhile stays as copied, and is
// what an unknown code then keeps. The town followed the code only when the
// last box was typed or the boxes were left.
TEST(ZipNoFillerTest, AChangedCodeHasItsOwnTownAtOnceAndNoneMetOnTheWay)
{
    struct TStep
    {
        int Box; // clicked into; -1: Tab; -2: an address copied in (Typed is its code, Budapest XIII.)
        const char16_t *Typed;
    };
    struct Case
    {
        const char *Name;
        // The address before the first step. Town and district are also what an unknown or
        // incomplete code has to bring back.
        QString Stored, Town, District;
        std::vector<TStep> Steps;
        QString Code;
        QString City, DistrictAfter;
        const char *Focus;
        bool Dropped = false;
    };
    // Changing 9021 to 2021 fills Tahitótfalu; deleting the third digit then gives "20 1", and the
    // stored Győr returns, not the town met on the way. For 7628 to 7668 Pécs is among the new
    // code's towns and stays, while Kazincbarcika is not among those of 3780 and is cleared.
    const Case Cases[] = {
        {"one digit in the first box", u"9021"_s, u"Győr"_s, {}, {{0, u"2"}}, u"2021"_s, u"Tahitótfalu"_s, {}, "Zip"},
        {"Budapest and its district", u"9021"_s, u"Győr"_s, {}, {{0, u"1"}}, u"1021"_s, u"Budapest"_s, u"II."_s, "Zip"},
        {"a Budapest district left", u"1052"_s, u"Budapest"_s, u"V."_s, {{0, u"3"}}, u"3052"_s, u"Csécse"_s, {}, "Zip"},
        {"several towns, the old one not among them", u"3700"_s, u"Kazincbarcika"_s, {}, {{2, u"8"}}, u"3780"_s, {}, {},
         "Zip"},
        {"several towns, the old one among them", u"7628"_s, u"Pécs"_s, {}, {{2, u"6"}}, u"7668"_s, u"Pécs"_s, {}, "Zip"},
        // 7011 Alap and 7831 Pellérd on the way.
        {"several towns typed to the end", u"1011"_s, u"Budapest"_s, u"I."_s, {{0, u"7838"}}, u"7838"_s, {}, {},
         "DropList", true},
        // 9011 Győr on the way.
        {"an unknown code", u"1011"_s, u"Budapest"_s, u"I."_s, {{0, u"9001"}}, u"9001"_s, u"Budapest"_s, u"I."_s, "Zip"},
        {"an incomplete code", u"9021"_s, u"Győr"_s, {}, {{0, u"2"}, {2, u"\b"}}, u"20 1"_s, u"Győr"_s, {}, "Zip"},
        {"an address copied in after a digit, then Tab", u"9021"_s, u"Győr"_s, {}, {{0, u"2"}, {-2, u"1007"}, {-1, nullptr}},
         u"1007"_s, u"Budapest"_s, u"XIII."_s, "City"},
        {"an unknown code after a copy keeps the copied town", u"9021"_s, u"Győr"_s, {},
         {{0, u"2"}, {-2, u"1007"}, {3, u"9"}}, u"1009"_s, u"Budapest"_s, u"XIII."_s, "Zip"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        AddressFixture F;
        F.Zip->setObjectName(u"Zip"_s);
        F.City->setObjectName(u"City"_s);
        F.Zip->SetXMLValue(C.Stored);
        F.City->SetText(C.Town);
        F.District->SetText(C.District);
        for (const TStep &Step : C.Steps) {
            if (Step.Box == -1) {
                PressKey(QApplication::focusWidget(), Qt::Key_Tab);
            } else if (Step.Box == -2) {
                // Focus changes are switched off around the copy, which also keeps the filler from
                // filling the town by itself while the three values arrive one after another.
                F.Filler->SetChangesFocus(false);
                F.Zip->SetXMLValue(QString::fromUtf16(Step.Typed));
                F.City->SetText(u"Budapest"_s);
                F.District->SetText(u"XIII."_s);
                // Called once code, town and district are all in place, since from here on the
                // copied address is the one to return to: 1007 changed to the unknown 1009 keeps
                // Budapest XIII. and not Győr.
                F.Filler->AddressCopiedIn();
                F.Filler->SetChangesFocus(true);
            } else {
                QTest::mouseClick(F.Zip, Qt::LeftButton, {}, F.Zip->BoxRect(Step.Box).center());
                // A backspace character in the table stands for a press of the Delete key, which
                // empties the clicked box; other characters are typed.
                for (const QChar Key : QString::fromUtf16(Step.Typed))
                    if (Key == u'\b')
                        PressKey(QApplication::focusWidget(), Qt::Key_Delete);
                    else
                        TypeText(QApplication::focusWidget(), QString(Key));
            }
        }
        EXPECT_EQ(F.Doc.Text(ZipNode).toStdString(), C.Code.toStdString());
        EXPECT_EQ(F.Doc.Text(CityNode).toStdString(), C.City.toStdString());
        EXPECT_EQ(F.Doc.Text(DistrictNode).toStdString(), C.DistrictAfter.toStdString());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), C.Focus);
        EXPECT_EQ(F.City->IsListOpen(), C.Dropped);
        if (F.City->IsListOpen())
            F.City->CloseList(-1);
    }
}

TEST(ZipNoFillerTest, AForeignCountryOrAPickerCopyFillsNothing)
{
    struct Case
    {
        const char *Name;
        QString Country;
        bool ChangesFocus;
        bool Suggested;
        bool Filled;
    };
    // Suggesting and filling are separate: a foreign country stops both, while a picker copy still
    // gets the list for 1011 but leaves town and district alone. An empty country counts as
    // Hungary, and the country code is matched without regard to case.
    const Case Cases[] = {
        {"Germany", u"DE"_s, true, false, false},
        {"lower-case hu", u"hu"_s, true, true, true},
        {"no country", QString(), true, true, true},
        {"picker copies", QString(), false, true, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        AddressFixture F;
        F.Country->SetText(C.Country);
        F.Filler->SetChangesFocus(C.ChangesFocus);
        F.TypeZip(u"1011"_s);
        EXPECT_EQ(F.City->GetLines().contains(u"Budapest"_s), C.Suggested);
        EXPECT_EQ(F.Doc.Text(CityNode) == u"Budapest"_s, C.Filled);
        EXPECT_EQ(F.Doc.Text(DistrictNode) == u"I."_s, C.Filled);
        // A fill moves the focus off the code, so the focus stays there exactly when nothing was
        // filled.
        EXPECT_EQ(F.Zip->hasFocus(), !C.Filled);
    }
}

// The filler holds pointers to controls and nodes it does not own. Each is freed here while the
// filler lives on, and its getters must then give null.
TEST(ZipNoFillerTest, ForgetsFreedFieldsAndNodes)
{
    AddressFixture F;
    delete F.City;
    F.TypeZip(u"1011"_s); // would reach the freed city field
    EXPECT_EQ(F.Filler->GetCity(), nullptr);
    F.Doc.Document.reset();
    EXPECT_EQ(F.Filler->GetZipNoNode(), nullptr);
    EXPECT_EQ(F.Filler->GetCountryNode(), nullptr);
}

TEST(TEAORTest, TheDescriptionFollowsTheTypedCode)
{
    TTestWindow Window;
    TTestDocument Doc({u"TEÁOR25"_s, u"Megnevezés"_s});
    auto *Code = new TvkTEAOR(&Window);
    auto *Text = new TvkMemo(&Window);
    Text->move(0, 40);
    Code->show();
    Text->show();
    Doc[0]->SetXMLInputControl(Code);
    Doc[1]->SetXMLInputControl(Text);
    EXPECT_EQ(Code->GetXMLValue(), u"    "_s) << "an empty code is four blanks";
    EXPECT_EQ(Doc.Text(0), QString()) << "binding writes nothing";
    // Declared after the window and the document, so it is destroyed first, while the controls it
    // points to still exist.
    TTEAORFiller Filler;
    Filler.SetTEAOR(Code);
    Filler.SetTextControl(Text);

    QTest::mouseClick(Code, Qt::LeftButton, {}, Code->BoxRect(0).center());
    TypeText(Code, u"62"_s);
    // The two boxes not yet typed are stored as blanks, so a half-typed code is four characters
    // long and has no description.
    EXPECT_EQ(Doc.Text(0), u"62  "_s);
    EXPECT_EQ(Doc.Text(1), QString());
    TypeText(Code, u"10"_s);
    EXPECT_EQ(Doc.Text(0), u"6210"_s);
    EXPECT_EQ(Doc.Text(1), u"Számítógépes programozás"_s);
    // With the four boxes full, another digit replaces the last one: 6210 becomes 6219.
    TypeText(Code, u"9"_s);
    EXPECT_EQ(Doc.Text(0), u"6219"_s) << "the fixed year boxes take nothing";
    EXPECT_EQ(Doc.Text(1), TTEAORList::TextFromTEAOR(u"6219"_s));
}
