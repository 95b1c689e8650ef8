/*
 * Checks that check boxes and radio groups translate between a node's text and a checked state in
 * both directions. A click or key passes through the veto event, changes the state and writes the
 * matching text to the bound node; a text set on the node selects the state or the group member
 * that carries it. A group acts as one input control for its members, so their texts must differ
 * from each other and from the group's unchecked text. Further tests cover painting, printing and
 * texts that no choice offers, which stay in the node and raise a warning until the user chooses.
 */
#include "ControlsTestSupport.h"
#include "WidgetTestSupport.h"

#include "framework/model/UValueNotShown.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4RadioButton.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

// The box belongs to its parent, so callers never delete it. It writes "true" when checked and an
// empty text when unchecked.
TvkCheckBox *NewCheckBox(QWidget *Parent, const QString &Caption)
{
    auto *Box = new TvkCheckBox(Parent);
    Box->SetCaption(Caption);
    Box->SetTxtChecked(u"true"_s);
    Box->SetTxtUnchecked(QString());
    Box->show();
    return Box;
}

void Click(QWidget *Control)
{
    // The point lies near the left end at half height, where the box stands ahead of its caption.
    QTest::mouseClick(Control, Qt::LeftButton, {}, QPoint(8, Control->height() / 2));
}

} // namespace

TEST(CheckBoxTest, ClicksAndSpaceWriteTheStateTextsIntoTheNode)
{
    TTestWindow Window;
    TTestDocument Doc({u"Törölve"_s});
    TvkCheckBox *Box = NewCheckBox(&Window, u"Törölve:"_s);
    Doc[0]->SetXMLInputControl(Box);

    Click(Box);
    EXPECT_EQ(Box->GetState(), cbChecked);
    EXPECT_EQ(Doc.Text(0), u"true"_s);
    Click(Box);
    EXPECT_EQ(Doc.Text(0), QString());
    PressKey(Box, Qt::Key_Space, Qt::NoModifier, u" "_s);
    EXPECT_EQ(Doc.Text(0), u"true"_s);

    // The other direction: the text is set on the node, and the bound box has to follow without a
    // click.
    static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(QString());
    EXPECT_EQ(Box->GetState(), cbUnchecked) << "the node's text shows in the box";
}

TEST(CheckBoxTest, TheXMLTextDecidesTheState)
{
    struct Case
    {
        const char *Name;
        bool AllowGrayed;
        QString Xml;
        TCheckBoxState Want;
    };
    const Case Cases[] = {
        {"checked text", false, u"true"_s, cbChecked},
        {"unchecked text", false, QString(), cbUnchecked},
        {"other text", false, u"True"_s, cbUnchecked},
        {"other text, grayed allowed", true, u"True"_s, cbGrayed},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TvkCheckBox Box;
        Box.SetTxtChecked(u"true"_s);
        Box.SetAllowGrayed(C.AllowGrayed);
        // Starting from checked makes an unchecked or grayed result a real change and not just the
        // state of a new box.
        Box.SetState(cbChecked);
        // The comparison is exact, so "True" does not match "true". An unmatched text means grayed
        // where that is allowed, and unchecked otherwise.
        Box.SetXMLValue(C.Xml);
        EXPECT_EQ(Box.GetState(), C.Want);
        EXPECT_EQ(Box.GetChecked(), C.Want == cbChecked);
    }
}

TEST(CheckBoxTest, WithGrayedAllowedClicksCycleThroughTheThreeStates)
{
    TTestWindow Window;
    TTestDocument Doc({u"Igen"_s});
    TvkCheckBox *Box = NewCheckBox(&Window, u"Igen"_s);
    Box->SetAllowGrayed(true);
    Box->SetTxtGrayed(u"?"_s);
    Doc[0]->SetXMLInputControl(Box);
    // From unchecked the order is grayed, checked, unchecked, so three clicks write "?", "true"
    // and the empty text.
    const QString Want[] = {u"?"_s, u"true"_s, QString()};
    for (const QString &W : Want) {
        Click(Box);
        EXPECT_EQ(Doc.Text(0), W);
    }
}

TEST(CheckBoxTest, AVetoKeepsTheBoxAndTellsNobody)
{
    TTestWindow Window;
    TTestDocument Doc({u"Igen"_s});
    TvkCheckBox *Box = NewCheckBox(&Window, u"Igen"_s);
    Doc[0]->SetXMLInputControl(Box);
    int Changes = 0;
    Box->SetOnCheckChanged(TNotifyEvent(Box, [&](vk::Object *) { ++Changes; }));
    // The handler is asked before the state changes. Setting Allow to false must stop everything
    // that follows: the new state, the change event and the write to the node.
    Box->SetOnCheckedTrue(TCheckEvent(Box, [](vk::Object *, bool &Allow) { Allow = false; }));
    Click(Box);
    EXPECT_EQ(Box->GetState(), cbUnchecked);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Doc.Text(0), QString());
}

TEST(CheckBoxTest, TheBoxFaceShowsStateAndAppearance)
{
    const int Size = 64;
    const QPoint Face(32, 14); // inside the frame, off the cross
    const QPoint Centre(32, 32);
    const QImage Unchecked = TvkCheckBox::PaintCheckBox(cbUnchecked, clWhite, Size);
    const QImage Checked = TvkCheckBox::PaintCheckBox(cbChecked, clWhite, Size);
    // The colour is given as 0xBBGGRR: blue 9F, green DB and red FF, which the check below reads
    // back as QColor(255, 219, 159).
    const QImage Focused = TvkCheckBox::PaintCheckBox(cbUnchecked, 0x9FDBFF, Size);
    EXPECT_EQ(Unchecked.pixelColor(Centre), QColor(Qt::white));
    EXPECT_LT(Checked.pixelColor(Centre).lightness(), 40) << "a black cross when checked";
    EXPECT_EQ(Focused.pixelColor(Face), QColor(255, 219, 159));

    TTestWindow Window;
    TvkCheckBox *Box = NewCheckBox(&Window, u"Igen"_s);
    const QImage Before = Box->GetBoxImage();
    Box->setFocus();
    EXPECT_EQ(Box->GetSelType(), stFocused);
    EXPECT_NE(Box->GetBoxImage(), Before) << "the focused face is rendered anew";
    Box->SetAllowGrayed(true);
    Box->SetState(cbGrayed);
    const QImage Grayed = TvkCheckBox::PaintCheckBox(cbGrayed, 0xC0C0C0, Size);
    EXPECT_EQ(Grayed.pixelColor(Face), QColor(192, 192, 192));
}

TEST(CheckBoxTest, PrintsCaptionAndBoxAsOnScreen)
{
    TvkCheckBox Box;
    Box.SetCaption(u"Folytatás:"_s);
    Box.resize(130, 26);
    widgettest::RecordingDevice Device;
    {
        // The inner block ends the painter before the recording is read.
        QPainter Painter(&Device);
        SupportsPrintable(&Box)->PrintTo(Painter, 40, 60);
    }
    EXPECT_EQ(Device.TextStrings(), QStringList{u"Folytatás:"_s});
    EXPECT_EQ(Device.Images(), 1);
    // The box is printed first from x = 40, so the caption has to start beyond its width.
    EXPECT_GT(Device.Texts().first().Position.x(), 40 + Box.GetBoxSize());
}

// --- radio buttons and their group

namespace {

// One node bound to a group of three buttons with the values 1, 2 and 3. On destruction Doc goes
// before Window, so the node lets go of the group while the widgets still exist.
struct RadioFixture
{
    TTestWindow Window;
    TTestDocument Doc{{u"Mód"_s}};
    TvkRadioButtonGroup *Group = new TvkRadioButtonGroup(&Window);
    // Borrowed pointers for clicking and reading; the buttons have Window as their parent. A test
    // that deletes a button must also erase it here, since Checked walks this list.
    std::vector<TvkRadioButton *> Buttons;

    RadioFixture()
    {
        const QString Values[] = {u"1"_s, u"2"_s, u"3"_s};
        for (int I = 0; I < 3; ++I) {
            auto *Button = new TvkRadioButton(&Window);
            Button->setObjectName(u"rb"_s + Values[I]);
            Button->SetCaption(u"Választás "_s + Values[I]);
            Button->setGeometry(10, 10 + 30 * I, 160, 26);
            // The value has to be set before the button joins: an empty one equals the group's
            // unchecked text, and joining would throw.
            Button->SetTxtChecked(Values[I]);
            Button->SetRadioButtonGroup(Group);
            Button->show();
            Buttons.push_back(Button);
        }
        // Bound last, when the members and their values are complete. The node is still empty, so
        // no button is checked.
        Doc[0]->SetXMLInputControl(Group);
    }
    QList<bool> Checked() const
    {
        QList<bool> Result;
        for (const TvkRadioButton *B : Buttons)
            Result.append(B->GetChecked());
        return Result;
    }
};

} // namespace

TEST(RadioGroupTest, TheNodeChecksItsMemberAndAClickWritesTheMembersValue)
{
    RadioFixture F;
    EXPECT_EQ(F.Group->GetButtonNames(), u"rb1, rb2, rb3"_s);

    struct Case
    {
        const char *Name;
        QString Xml;
        QList<bool> Want;
        QString Value;
    };
    const Case Cases[] = {
        {"second", u"2"_s, {false, true, false}, u"2"_s},
        {"third", u"3"_s, {false, false, true}, u"3"_s},
        {"unknown value", u"9"_s, {false, false, false}, QString()},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        // A text that no member carries, such as "9", unchecks them all and makes the group's own
        // value empty.
        static_cast<TvkNodeHandler *>(F.Doc[0])->SetXMLNodeText(C.Xml);
        EXPECT_EQ(F.Checked(), C.Want);
        EXPECT_EQ(F.Group->GetXMLValue(), C.Value);
    }

    Click(F.Buttons[0]);
    EXPECT_EQ(F.Checked(), (QList<bool>{true, false, false}));
    EXPECT_EQ(F.Doc.Text(0), u"1"_s);
    Click(F.Buttons[2]);
    EXPECT_EQ(F.Checked(), (QList<bool>{false, false, true}));
    EXPECT_EQ(F.Doc.Text(0), u"3"_s);
    Click(F.Buttons[2]);
    EXPECT_EQ(F.Checked(), (QList<bool>{false, false, false})) << "clicking the checked member unchecks it";
    EXPECT_EQ(F.Doc.Text(0), QString());
}

TEST(RadioGroupTest, ADuplicateValueIsRefusedAndTheMemberStaysOut)
{
    RadioFixture F;
    TvkRadioButton Extra;
    Extra.SetTxtChecked(u"2"_s);
    try {
        // The value 2 is taken by the second button. The refusal must come before anything is
        // changed, so Extra has no group and the group still has three members afterwards.
        Extra.SetRadioButtonGroup(F.Group);
        FAIL() << "joined with a duplicate value";
    } catch (const EDuplicateCheckValue &E) {
        EXPECT_EQ(E.message(), u"\"2\" XML-érték már szerepel a csoportban"_s);
    }
    EXPECT_EQ(Extra.GetRadioButtonGroup(), nullptr);
    EXPECT_EQ(F.Group->Members().size(), 3u);

    // The rule also holds for values changed after joining, for a member as well as for the
    // group's unchecked text. The old value stays in place.
    EXPECT_THROW(F.Buttons[0]->SetTxtChecked(u"3"_s), EDuplicateCheckValue);
    EXPECT_EQ(F.Buttons[0]->GetTxtChecked(), u"1"_s);
    EXPECT_THROW(F.Group->SetTxtUnchecked(u"1"_s), EDuplicateCheckValue);

    TvkRadioButton Empty;
    EXPECT_THROW(Empty.SetRadioButtonGroup(F.Group), EDuplicateCheckValue) << "the group's unchecked text";
    // This lets a member with an empty text join although the group's unchecked text is empty too.
    Empty.SetForcedEmpty(true);
    Empty.SetRadioButtonGroup(F.Group);
    EXPECT_EQ(F.Group->Members().size(), 4u);
    Empty.SetRadioButtonGroup(nullptr);
}

TEST(RadioGroupTest, AFreedMemberLeavesTheGroup)
{
    RadioFixture F;
    // Deleting the button must remove it from the group by itself; otherwise the next text set on
    // the node would reach a freed member.
    delete F.Buttons[1];
    F.Buttons.erase(F.Buttons.begin() + 1);
    EXPECT_EQ(F.Group->GetButtonNames(), u"rb1, rb3"_s);
    static_cast<TvkNodeHandler *>(F.Doc[0])->SetXMLNodeText(u"3"_s);
    EXPECT_EQ(F.Checked(), (QList<bool>{false, true}));
}

TEST(RadioGroupTest, ACheckBoxMayBeAMemberAndAVetoHoldsTheOldValue)
{
    RadioFixture F;
    auto *Box = new TvkCheckBox(&F.Window);
    Box->SetTxtChecked(u"4"_s);
    Box->SetRadioButtonGroup(F.Group);
    static_cast<TvkNodeHandler *>(F.Doc[0])->SetXMLNodeText(u"4"_s);
    EXPECT_EQ(Box->GetState(), cbChecked);
    // The veto sits on the button being clicked, not on the checked member. The node must keep "4"
    // and not be emptied on the way to a refused choice.
    F.Buttons[0]->SetOnCheckedTrue(TCheckEvent(F.Buttons[0], [](vk::Object *, bool &Allow) { Allow = false; }));
    Click(F.Buttons[0]);
    EXPECT_FALSE(F.Buttons[0]->GetChecked());
    EXPECT_EQ(F.Doc.Text(0), u"4"_s);
}

// Binding shows the node's text and never writes: a text no choice offers
// leaves every choice off, stays in the node and makes the node warn; the
// user's choice writes its own text and ends the warning.
TEST(UnofferedValueTest, BindingKeepsTheTextAndOnlyTheUsersChoiceWrites)
{
    struct Case
    {
        const char *Name;
        bool Group; // the radio group, else a yes-or-no box
        QString Xml;
        bool Offered;
        QString Chosen; // the node's text after the user's click on the first choice
    };
    const Case Cases[] = {
        {"group, offered", true, u"2"_s, true, u"1"_s},
        {"group, not offered", true, u"9"_s, false, u"1"_s},
        {"group, empty", true, QString(), true, u"1"_s},
        {"box, offered", false, u"nem"_s, true, u"igen"_s},
        {"box, not offered", false, u"true"_s, false, u"igen"_s},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        RadioFixture F;
        auto *Handler = static_cast<TvkNodeHandler *>(F.Doc[0]);
        // The fixture has already bound the group. Unbinding first lets the text be set with no
        // control attached, so the binding below is the only thing that could alter it.
        Handler->SetXMLInputControl(nullptr);
        TvkCheckBox *Box = NewCheckBox(&F.Window, u"Igen:"_s);
        Box->SetTxtChecked(u"igen"_s);
        Box->SetTxtUnchecked(u"nem"_s);
        Box->setGeometry(10, 120, 160, 26);
        Handler->SetXMLNodeText(C.Xml);
        // Both arms of the conditional need a common type, so the group is cast to the interface
        // and the box converts to it.
        IValueNotShown *Control = C.Group ? static_cast<IValueNotShown *>(F.Group) : Box;
        Handler->SetXMLInputControl(C.Group ? static_cast<IvkXMLInputControl *>(F.Group) : Box);

        EXPECT_EQ(F.Doc.Text(0), C.Xml) << "binding wrote to the node";
        // An empty text counts as offered by the group, because it is the group's unchecked text.
        const QString Hint = C.Offered ? QString() : ValueNotOfferedHint(C.Xml);
        EXPECT_EQ(Control->GetValueNotShownHint(), Hint);
        if (!C.Offered) {
            // The control's hint becomes the handler's state text, so the same words appear in
            // both places.
            EXPECT_EQ(Handler->GetState(), vksWarning);
            EXPECT_EQ(Handler->GetStateString(), Hint);
            EXPECT_EQ(F.Checked(), (QList<bool>{false, false, false}));
            EXPECT_FALSE(Box->GetChecked());
            if (C.Group) {
                // A group tells its hint through the tool tips of its members. The second button
                // is read because it is not the one clicked below.
                EXPECT_EQ(F.Buttons[1]->toolTip(), Hint);
            }
        }

        // For the box this goes from unchecked to checked, both from "nem" and from the unoffered
        // "true", so "igen" is written each time.
        Click(C.Group ? static_cast<QWidget *>(F.Buttons[0]) : Box);
        EXPECT_EQ(F.Doc.Text(0), C.Chosen);
        EXPECT_EQ(Control->GetValueNotShownHint(), QString());
        EXPECT_NE(Handler->GetState(), vksWarning);
        if (C.Group) {
            EXPECT_EQ(F.Buttons[1]->toolTip(), QString()) << "the members' own hints come back";
        }
    }
}
