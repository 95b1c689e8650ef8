/*
 * Fills one panel with many kinds of controls, binds most of them to nodes that already hold text,
 * and saves the rendered panel as a PNG in the current directory. The picture is for looking at;
 * the automatic checks cover only its size and whether one caption and one bound value change the
 * pixels. Node names, values and bindings are matched by index, so the three have to be kept in
 * the same order. The panel is rendered again after each change, and only the area of the changed
 * control is compared.
 */
#include "ControlsTestSupport.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Date.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4Panel.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/Uvk4Shape.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"
#include "framework/widgets/Uvk4TEAOR.h"
#include "framework/widgets/Uvk4TwoBoxes.h"
#include "framework/widgets/Uvk4XMLLabel.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

// Without W the control keeps its own default size, and H is then ignored; with W alone only the
// width changes. The parent owns the result.
template <class T>
T *Place(QWidget *Parent, int X, int Y, int W = -1, int H = -1)
{
    auto *Control = new T(Parent);
    Control->move(X, Y);
    if (W > 0)
        Control->resize(W, H > 0 ? H : Control->height());
    // A child added to a parent that is already visible stays hidden until it is shown, and a
    // hidden child is missing from the picture.
    Control->show();
    return Control;
}

TvkLabel *Caption(QWidget *Parent, int X, int Y, const QString &Text)
{
    // At 200 pixels a caption that starts at x = 10 reaches under the control at x = 150. Controls
    // are therefore created after their captions, because later siblings lie on top.
    auto *Label = Place<TvkLabel>(Parent, X, Y, 200, 20);
    Label->SetCaption(Text);
    return Label;
}

} // namespace

TEST(ControlsScreenshotTest, APanelWithEveryKindOfControlDrawsItsTexts)
{
    TTestWindow Window;
    auto *Panel = Place<TvkPanel>(&Window, 0, 0, 680, 470);
    // The panel paints its own white background, so the picture does not depend on what lies
    // behind it.
    Panel->setAutoFillBackground(true);
    Panel->setPalette(QPalette(Qt::white));
    TTestDocument Doc({u"Cégnév"_s, u"Tőke"_s, u"Ország"_s, u"Megjegyzés"_s, u"Törölve"_s, u"Mód"_s,
                       u"Cégjegyzékszám"_s, u"Dátum"_s, u"Kelt"_s, u"Irányítószám"_s, u"TEÁOR25"_s, u"Kód"_s});
    // Values[I] belongs to the name at the same place in Doc: 3000000.5 goes to the second node,
    // which is bound to the number edit. The texts are set first, so binding has something to
    // show.
    const QString Values[] = {u"Győri Űrkutató Kft."_s, u"3000000.5"_s, u"HU"_s, u"Első sor\nmásodik sor"_s,
                              u"true"_s, u"2"_s, u"0110123456"_s, u"2024-01-31"_s, u"2023-12-24"_s,
                              u"9021"_s, u"6210"_s, u"12"_s};
    for (int I = 0; I < 12; ++I)
        static_cast<TvkNodeHandler *>(Doc[I])->SetXMLNodeText(Values[I]);

    TvkLabel *NameCaption = Caption(Panel, 10, 10, u"Cégnév:"_s);
    auto *Name = Place<TvkEdit>(Panel, 150, 6, 300);
    Doc[0]->SetXMLInputControl(Name);
    Caption(Panel, 10, 44, u"Jegyzett tőke:"_s);
    auto *Capital = Place<TvkNumEdit>(Panel, 150, 40, 150);
    // Locale and decimal point are set before binding, since binding is what brings the node's
    // 3000000.5 into the edit.
    Capital->setLocale(Hungarian());
    Capital->SetDecimalPointAllowed(true);
    Doc[1]->SetXMLInputControl(Capital);
    Caption(Panel, 10, 78, u"Ország:"_s);
    auto *Country = Place<TvkEditWithList>(Panel, 150, 74, 200);
    // Filled before binding, so the node's "HU" meets a complete list.
    FillCountryCodeList(Country);
    Doc[2]->SetXMLInputControl(Country);
    auto *Memo = Place<TvkMemo>(Panel, 150, 108, 300);
    Doc[3]->SetXMLInputControl(Memo);
    auto *Deleted = Place<TvkCheckBox>(Panel, 470, 6, 150);
    Deleted->SetCaption(u"Törölve:"_s);
    Deleted->SetTxtChecked(u"true"_s);
    Doc[4]->SetXMLInputControl(Deleted);
    // The group is not placed or shown itself; only its buttons are seen. The node's "2" selects
    // the second one.
    auto *Group = new TvkRadioButtonGroup(Panel);
    for (int I = 0; I < 2; ++I) {
        auto *Button = Place<TvkRadioButton>(Panel, 470, 40 + 30 * I, 180);
        Button->SetCaption(I == 0 ? u"Egyéni"_s : u"Együttes"_s);
        // Set before joining, because a group refuses two members with the same text.
        Button->SetTxtChecked(QString::number(I + 1));
        Button->SetRadioButtonGroup(Group);
    }
    Doc[5]->SetXMLInputControl(Group);
    Caption(Panel, 10, 170, u"Cégjegyzékszám:"_s);
    Doc[6]->SetXMLInputControl(Place<TvkFirmRegNo>(Panel, 150, 166));
    Caption(Panel, 10, 204, u"Változás dátuma:"_s);
    Doc[7]->SetXMLInputControl(Place<TvkDate>(Panel, 150, 200));
    Caption(Panel, 10, 250, u"Kelt:"_s);
    Doc[8]->SetXMLInputControl(Place<TvkDateSimple>(Panel, 150, 250));
    Caption(Panel, 10, 284, u"Irányítószám:"_s);
    Doc[9]->SetXMLInputControl(Place<TvkZipNoHandler>(Panel, 150, 280));
    Caption(Panel, 10, 318, u"TEÁOR:"_s);
    Doc[10]->SetXMLInputControl(Place<TvkTEAOR>(Panel, 150, 314));
    Doc[11]->SetXMLInputControl(Place<TvkTwoBoxes>(Panel, 300, 314));
    auto *Title = Place<TvkXMLLabel>(Panel, 10, 360, 400, 20);
    // The first node moves from the edit to the title label, so its link to the edit is ended
    // before the label takes over.
    Doc[0]->SetXMLInputControl(nullptr);
    Doc[0]->SetXMLInputControl(Title);
    Place<TvkInfo>(Panel, 420, 362)->SetFormattedHint({u"Tájékoztatás"_s});
    Place<TvkStatusThumbnail>(Panel, 450, 355)->SetVKStateAndHint(vksError, u"Hiba"_s);
    Place<TvkStatusThumbnail>(Panel, 490, 355)->SetVKStateAndHint(vksWarning, u"Figyelem"_s);
    Place<TvkStatusThumbnail>(Panel, 530, 355)->SetVKStateAndHint(vksOK, QString());
    auto *Line = Place<vkShape>(Panel, 10, 400, 660, 2);
    Line->SetPenColor(clBlack);

    const QImage Shot = Panel->grab().toImage();
    // The name is fixed, so each run replaces the picture of the one before.
    const QString File = QDir::current().absoluteFilePath(u"controls-screenshot.png"_s);
    ASSERT_TRUE(Shot.save(File, "PNG"));
    // Reading the file back shows that it is a valid image. The exact size holds at a device pixel
    // ratio of 1, as grab scales the picture by that ratio.
    EXPECT_EQ(QImage(File).size(), QSize(680, 470));

    // Text is drawn: a different caption changes the pixels under it.
    const QRect CaptionArea = NameCaption->geometry();
    // The caption is a direct child of the panel, so its geometry is also its place in the
    // picture.
    const QImage Before = Shot.copy(CaptionArea);
    NameCaption->SetCaption(u"Székhely:"_s);
    const QImage After = Panel->grab().toImage().copy(CaptionArea);
    EXPECT_NE(Before, After);
    // Comparing both texts with an empty caption rules out that the first difference came from
    // anything but drawn text.
    NameCaption->SetCaption(QString());
    const QImage Blank = Panel->grab().toImage().copy(CaptionArea);
    EXPECT_NE(Before, Blank);
    EXPECT_NE(After, Blank);

    // The bound values are drawn too: an edit with its text differs from one without.
    const QRect EditArea = Capital->geometry();
    // Taken anew from the panel with the value still in place; frame and background are the same
    // in both pictures, so only the text can differ.
    const QImage Filled = Panel->grab().toImage().copy(EditArea);
    Capital->SetText(QString());
    EXPECT_NE(Panel->grab().toImage().copy(EditArea), Filled);
    EXPECT_EQ(Capital->text(), QString());
}
