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

enum { ZipNode, CityNode, DistrictNode, StreetNode, CountryNode };

// An address as the address stripe binds it: postal code, city, district,
// street and country, with the filler watching the postal code and country.
struct AddressFixture
{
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
        QWidget *Controls[] = {Zip, City, District, Street, Country};
        for (int I = 0; I < 5; ++I) {
            Controls[I]->move(10, 10 + 32 * I);
            Controls[I]->show();
            Doc[I]->SetXMLInputControl(dynamic_cast<IvkXMLInputControl *>(Controls[I]));
        }
        Filler->SetZipNoNode(Doc[ZipNode]);
        Filler->SetCountryNode(Doc[CountryNode]);
        Filler->SetZipNoControl(Zip);
        Filler->SetCity(City);
        Filler->SetDistrict(District);
        Filler->SetControlAfterAutofill(Street);
        Doc[ZipNode]->SubscribeToOnChange(Filler->ZipOrCountryChangedEvent());
        Doc[CountryNode]->SubscribeToOnChange(Filler->ZipOrCountryChangedEvent());
    }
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
        QStringList Suggestions;
        QString City;
        QString District;
        const char *Focus; // object name of the control with the focus (the city's open list)
    };
    const Case Cases[] = {
        {"Budapest with its district", u"1011"_s, {u"Budapest"_s}, u"Budapest"_s, u"I."_s, "Street"},
        {"one settlement, no district", u"2000"_s, {u"Szentendre"_s}, u"Szentendre"_s, QString(), "District"},
        {"several settlements",
         u"7838"_s,
         {u"Vajszló"_s, u"Besence"_s, u"Hirics"_s, u"Lúzsok"_s, u"Nagycsány"_s, u"Páprád"_s, u"Piskó"_s, u"Vejti"_s},
         u"régi"_s, QString(), "DropList"},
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
        F.City->SetText(u"régi"_s);
        F.District->SetText(u"régi"_s);
        F.City->SetLines({u"x"_s, u"y"_s});
        F.TypeZip(C.Code);
        EXPECT_EQ(F.Doc.Text(ZipNode).trimmed(), C.Code);
        EXPECT_EQ(F.City->GetLines(), C.Suggestions);
        EXPECT_EQ(F.Doc.Text(CityNode), C.City);
        EXPECT_EQ(F.Doc.Text(DistrictNode), C.District);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(C.Focus));
        EXPECT_EQ(F.City->IsListOpen(), C.Suggestions.size() > 1);
        if (F.City->IsListOpen())
            F.City->CloseList(-1);
    }
}

// A stored code typed over box by box, each key to the control that has the
// keyboard: the town is the one of the code the user made, filled when its
// last box is typed or the field is left, never at a listed code met on the way.
TEST(ZipNoFillerTest, ACodeRetypedBoxByBoxFillsTheTownOfTheCodeMade)
{
    struct TStep
    {
        int Box; // clicked into; -1: Tab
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
        F.Zip->SetXMLValue(u"7621"_s);
        F.City->SetText(u"Pécs"_s);
        for (const TStep &Step : C.Steps) {
            if (Step.Box < 0) {
                PressKey(QApplication::focusWidget(), Qt::Key_Tab);
                continue;
            }
            QTest::mouseClick(F.Zip, Qt::LeftButton, {}, F.Zip->BoxRect(Step.Box).center());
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
        EXPECT_EQ(F.Zip->hasFocus(), !C.Filled);
    }
}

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
    TTEAORFiller Filler;
    Filler.SetTEAOR(Code);
    Filler.SetTextControl(Text);

    QTest::mouseClick(Code, Qt::LeftButton, {}, Code->BoxRect(0).center());
    TypeText(Code, u"62"_s);
    EXPECT_EQ(Doc.Text(0), u"62  "_s);
    EXPECT_EQ(Doc.Text(1), QString());
    TypeText(Code, u"10"_s);
    EXPECT_EQ(Doc.Text(0), u"6210"_s);
    EXPECT_EQ(Doc.Text(1), u"Számítógépes programozás"_s);
    TypeText(Code, u"9"_s);
    EXPECT_EQ(Doc.Text(0), u"6219"_s) << "the fixed year boxes take nothing";
    EXPECT_EQ(Doc.Text(1), TTEAORList::TextFromTEAOR(u"6219"_s));
}
