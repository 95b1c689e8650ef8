/*
 * A table of small windows is run through vktest::LayoutProblems, and the lines it reports are
 * compared with the fault each window was built to have. Every case fills a fresh window, which is
 * then shown, checked and thrown away. Several faulty layouts stand next to a near twin without
 * the fault, so a check that reports too much fails just as one that reports too little.
 */
#include "support/FrameworkTextBoxes.h"
#include "support/LayoutChecks.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4SmallCaptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString CLong = u"A társaság vezető tisztségviselőjének lakóhelye vagy székhelye"_s;

struct Case
{
    const char *Name;
    // Fills the empty window it is given. The widgets become children of that window and are freed
    // with it, so no case cleans up.
    std::function<void(QWidget *)> Build;
    // The fault the checks must name (a part of one line), or empty for a clean window.
    QString Expected;
};

void Place(QWidget *Widget, int X, int Y, int W, int H)
{
    Widget->setGeometry(X, Y, W, H);
}

const Case CCases[] = {
    {"a label with room", [](QWidget *W) { Place(new TvkLabel(u"Cégnév:"_s, W), 10, 10, 120, 20); }, {}},
    {"a one-line label narrower than its text",
     [](QWidget *W) { Place(new TvkLabel(CLong, W), 10, 10, 120, 20); }, u"its text needs"_s},
    {"a wrapped label one line too short",
     [](QWidget *W) {
         auto *L = new TvkLabel(CLong, W);
         L->setWordWrap(true);
         // The height of 20 has room for one line, but at a width of 200 the text wraps to more.
         // The next case changes nothing but the height, to 80.
         Place(L, 10, 10, 200, 20);
     },
     u"its text needs"_s},
    {"a wrapped label tall enough",
     [](QWidget *W) {
         auto *L = new TvkLabel(CLong, W);
         L->setWordWrap(true);
         Place(L, 10, 10, 200, 80);
     },
     {}},
    {"a Qt check box cut short",
     [](QWidget *W) { Place(new QCheckBox(CLong, W), 10, 10, 150, 24); }, u"its text needs"_s},
    {"a paper check box whose wrapped caption outgrows its row",
     [](QWidget *W) {
         auto *B = new TvkCheckBox(W);
         B->SetCaption(CLong);
         Place(B, 10, 10, 200, TCRBase::CDefaultHeight);
     },
     u"its text needs"_s},
    {"a paper check box with a row tall enough",
     [](QWidget *W) {
         auto *B = new TvkCheckBox(W);
         B->SetCaption(CLong);
         Place(B, 10, 10, 200, 90);
     },
     {}},
    {"two labels whose texts cross",
     [](QWidget *W) {
         Place(new TvkLabel(u"1/1 1"_s, W), 10, 10, 60, 20);
         // The second label starts at x 30, inside the first one's 10 to 70, and the two share the
         // rows from 14 to 30.
         Place(new TvkLabel(u"A cég székhelye:"_s, W), 30, 14, 150, 20);
     },
     u"overlap"_s},
    {"two wide labels whose short texts stand apart",
     [](QWidget *W) {
         Place(new TvkLabel(u"1."_s, W), 10, 10, 200, 20);
         auto *Right = new TvkLabel(u"2."_s, W);
         // The label boxes cross from x 60 to 210, but the texts sit at opposite ends, near 10 and
         // near 260. A check that compared boxes instead of texts would fail here.
         Right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         Place(Right, 60, 10, 200, 20);
     },
     {}},
    {"a label covered by an edit box",
     [](QWidget *W) {
         Place(new TvkLabel(u"Társ-aláíró:"_s, W), 10, 30, 150, 20);
         Place(new QLineEdit(W), 10, 5, 200, 30);
     },
     u"overlap"_s},
    {"a label in a panel covered by a box of the panel's sibling",
     [](QWidget *W) {
         auto *Panel = new QWidget(W);
         Place(Panel, 0, 40, 300, 40);
         // Inside the panel the label is at y 2, which is 42 in the window, and the edit box spans
         // 20 to 50 there. The overlap shows only when both are measured in the same coordinates.
         Place(new TvkLabel(u"Társ-aláíró:"_s, Panel), 10, 2, 150, 20);
         Place(new QLineEdit(W), 10, 20, 200, 30);
     },
     u"overlap"_s},
    {"a control that pokes out of its panel",
     [](QWidget *W) {
         auto *Panel = new QWidget(W);
         Place(Panel, 0, 0, 300, 40);
         // The edit box ends at 30 + 24 = 54, below the panel's height of 40.
         Place(new QLineEdit(Panel), 10, 30, 200, 24);
     },
     u"outside its parent"_s},
    {"small captions side by side under their boxes",
     [](QWidget *W) {
         auto *C = new TvkSmallCaptions(W);
         // The first two captions share the rows 41 and 42 of their boxes and still count as
         // clean. The edit box covers rows 5 to 29, just above them.
         C->Add(u"emelet,"_s, QRect(112, 31, 100, 12));
         C->Add(u"szint"_s, QRect(112, 41, 100, 12));
         C->Add(u"ajtó"_s, QRect(218, 31, 100, 12));
         Place(new QLineEdit(W), 112, 5, 100, 25);
     },
     {}},
    {"a small caption narrower than its text, beside one with room",
     [](QWidget *W) {
         auto *C = new TvkSmallCaptions(W);
         // Both captions get a width of 60 and only the long one needs more, so the report has to
         // name the caption and not just the widget.
         C->Add(u"ajtó"_s, QRect(10, 10, 60, 12));
         C->Add(CLong, QRect(80, 10, 60, 12));
     },
     u"its caption «A társaság"_s},
    {"two small captions of one widget whose texts cross",
     [](QWidget *W) {
         auto *C = new TvkSmallCaptions(W);
         C->Add(u"közterület jellege"_s, QRect(10, 10, 150, 12));
         C->Add(u"házszám,"_s, QRect(40, 12, 150, 12));
     },
     u"overlap"_s},
    {"a small caption covered by an edit box",
     [](QWidget *W) {
         (new TvkSmallCaptions(W))->Add(u"kerület"_s, QRect(10, 20, 100, 12));
         Place(new QLineEdit(W), 10, 5, 100, 25);
     },
     u"overlap"_s},
    {"a hidden label too small",
     [](QWidget *W) {
         auto *L = new TvkLabel(CLong, W);
         Place(L, 10, 10, 20, 5);
         // An explicit hide survives the window's later show(), so the label is still hidden when
         // the checks run.
         L->hide();
     },
     {}},
    {"a scroll area's content taller than its view",
     [](QWidget *W) {
         auto *Area = new QScrollArea(W);
         Place(Area, 0, 0, 300, 100);
         auto *Content = new QWidget;
         // The label at y 550 is far below the view of 100 but inside the content's 600. What can
         // be scrolled to is not outside its parent.
         Content->resize(280, 600);
         Place(new TvkLabel(u"Alul"_s, Content), 10, 550, 100, 20);
         Area->setWidget(Content);
     },
     {}},
};

} // namespace

TEST(LayoutChecksTest, NameEachFaultAReaderWouldSeeAndNothingElse)
{
    for (const Case &C : CCases) {
        SCOPED_TRACE(C.Name);
        QWidget Window;
        Window.resize(400, 300);
        // The children are made before show(), because Qt does not show children that are added to
        // a window already visible.
        C.Build(&Window);
        Window.show();
        const QStringList Problems = vktest::LayoutProblems(&Window, vktest::FrameworkTextBoxReaders());
        if (C.Expected.isEmpty())
            EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
        else {
            ASSERT_FALSE(Problems.isEmpty());
            // The expected part may stand in any of the reported lines, and further lines do not
            // fail the case.
            EXPECT_TRUE(Problems.join(u'\n').contains(C.Expected)) << Problems.join(u'\n').toStdString();
        }
    }
}
