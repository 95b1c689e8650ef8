#include "contract/editor/Uvk4TEAORPicker.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TEAORPickerTest, LinesSplitIntoCodeAndName)
{
    TTevékenységiKörList List;
    List.append({u"6201"_s, u"Számítógépes programozás"_s});
    List.append({u"6201"_s, u"Számítógépes programozás"_s});
    List.append({QString(), u"Egyéb"_s});
    TvkTEAORPicker Picker;
    Picker.FillListFromTevékenységiKörList(List);
    EXPECT_EQ(Picker.Lines().size(), 2);
    EXPECT_FALSE(Picker.Button1->isEnabled());
    Picker.Choose(u"6201 Számítógépes programozás"_s);
    EXPECT_EQ(Picker.TEÁOR(), u"6201"_s);
    EXPECT_EQ(Picker.Megnevezés(), u"Számítógépes programozás"_s);
    EXPECT_TRUE(Picker.Button1->isEnabled());
}

TEST(TEAORPickerTest, XMLFillSkipsDeletedAndHeldActivities)
{
    const auto Request = vk::xml::Document::parseString(
        u"<Kérelem><CégbejegyzésiKérelem><ÁltalánosAdatok><CégTevékenységiKöre>"
        u"<Alrovat><TEÁOR25> 6201 </TEÁOR25><TevékenységiKörMegnevezés> Programozás </TevékenységiKörMegnevezés></Alrovat>"
        u"<Alrovat1><TEÁOR25>4711</TEÁOR25><TevékenységiKörMegnevezés>Bolt</TevékenységiKörMegnevezés></Alrovat1>"
        u"<Alrovat Törölve=\"true\"><TEÁOR25>0111</TEÁOR25><TevékenységiKörMegnevezés>Gabona</TevékenységiKörMegnevezés></Alrovat>"
        u"<Alrovat><TevékenységiKörMegnevezés>Kód nélkül</TevékenységiKörMegnevezés></Alrovat>"
        u"</CégTevékenységiKöre></ÁltalánosAdatok></CégbejegyzésiKérelem></Kérelem>"_s);
    const auto Template = vk::xml::Document::parseString(
        u"<SzerződésMinta><ÁltalánosAdatok><CégTevékenységiKöre><Főtevékenység><TEÁOR_08>4711</TEÁOR_08>"
        u"<TevékenységiKörMegnevezés>Bolt</TevékenységiKörMegnevezés></Főtevékenység></CégTevékenységiKöre>"
        u"</ÁltalánosAdatok></SzerződésMinta>"_s);
    ASSERT_TRUE(Request);
    ASSERT_TRUE(Template);
    TvkTEAORPicker Picker;
    Picker.FillListFromXML(Request.document->documentElement(), Template.document->documentElement());
    EXPECT_EQ(Picker.Lines(), (QStringList{u"6201 Programozás"_s, u"Kód nélkül"_s}));
    Picker.Choose(u"Kód nélkül"_s);
    EXPECT_TRUE(Picker.TEÁOR().isEmpty());
    EXPECT_EQ(Picker.Megnevezés(), u"Kód nélkül"_s);
}

TEST(TEAORPickerTest, ToolbarFloatsAboveItsInput)
{
    QWidget Area;
    Area.resize(600, 400);
    QWidget Input(&Area);
    Input.setGeometry(100, 200, 300, 21);
    TvkTEAORToolbar Toolbar(&Area);
    Toolbar.SetReferenceControl(&Input);
    Area.show();
    Toolbar.show();
    Toolbar.AlignToReferenceControl();
    EXPECT_EQ(Toolbar.pos(), QPoint(100, 200 - Toolbar.height()));
    EXPECT_TRUE(Toolbar.isVisible());
}
