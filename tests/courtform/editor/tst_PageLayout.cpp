/*
 * Lays out real form pages, moves the view down the paper and collects faults as text lines, so
 * that a failing test prints what is wrong and where. Pages get a frame to measure when they are
 * in view, so the scrolling tests process pending events, read the displayed references, and then
 * scroll on until the position no longer changes. Other tests create a single page without a
 * document and check how a person block grows, shrinks and keeps the controls placed inside it.
 * The last test also saves pictures of chosen pages. Nothing is shared between tests; each makes
 * its own window or page.
 */
#include "PageTestSupport.h"

#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Adatlap.h"
#include "courtform/editor/Uvk4AltPages1.h"
#include "courtform/editor/Uvk4AltPages2.h"
#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4CegfPages.h"
#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdo.h"
#include "support/FrameworkTextBoxes.h"
#include "support/LayoutChecks.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4BSection.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Shape.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"

#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/Uvk4Stripe.h"
#include "framework/widgets/UStripeReferenceList.h"

#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The first pixel row below the control: y 10 and height 20 give 30. QRect::bottom() would give
// 29, so the two must not be mixed in gap sums.
int BottomOf(const QWidget *Control)
{
    return Control->y() + Control->height();
}

using pagetest::PageTextBoxReaders;

// Every page of the window's document, laid out on the paper one view at a
// time: the layout faults of each page class, once per class and fault.
QStringList PageLayoutProblems(TvkVisualFirmDoc &Window)
{
    TvkPaper *Paper = Window.GetPaper();
    QStringList Problems;
    QSet<QString> Seen;
    // A view 800 pixels high moves on by 700, so two views in a row share 100 pixels. For views of
    // 300 pixels or less the step stays at 200.
    const int Step = std::max(200, Paper->ClientHeight() - 100);
    int Last = -1;
    while (true) {
        QApplication::processEvents();
        // Read again in each round, because scrolling changes which references are displayed and
        // which frames they hold.
        const TStripeReferenceObjectList &Displayed = Paper->GetDisplayedStripeReferences();
        for (int I = 0; I < Displayed.Count(); ++I) {
            TvkStripe *Page = Displayed.Items(I)->GetStripe();
            if (!Page || !Page->isVisible())
                continue;
            for (const QString &Problem : vktest::LayoutProblems(Page, PageTextBoxReaders())) {
                // The key joins class name and fault, so two pages of one class with the same
                // fault give one line, while the same fault in another class is still reported.
                const QString Line = Page->ClassType()->Name + u": "_s + Problem;
                if (!Seen.contains(Line)) {
                    Seen.insert(Line);
                    Problems << Line;
                }
            }
        }
        // The position equals the one noted a round earlier when the last scroll call moved
        // nothing, which means the end of the paper. The last view is therefore examined twice,
        // and Seen keeps its faults from being listed again.
        if (Paper->VertScrollPosition() == Last)
            break;
        Last = Paper->VertScrollPosition();
        Paper->VertScrollBy(Step);
    }
    return Problems;
}

// The two values that choose a new request. A reservation carries 0 as its FirmTypeID.
struct TRequestCase
{
    TDocumentType Kind;
    TFirmTypeID FirmTypeID;
};

// One reservation, 23 changes (0 to 22) and 19 registrations, the same range less the four skipped
// numbers: 43 requests in all. A firm type added above 22 is tested once the loop bound is raised.
QList<TRequestCase> EveryRequest()
{
    QList<TRequestCase> Result{{dtReservation, 0}};
    for (TFirmTypeID Id = 0; Id <= 22; ++Id) {
        // These registrations are never opened.
        if (Id != 1 && Id != 9 && Id != 12 && Id != 13)
            Result.append({dtRegistration, Id});
        Result.append({dtChange, Id});
    }
    return Result;
}

// A new request of the case's kind in a shown window.
std::unique_ptr<TvkVisualFirmDoc> ShownEmptyRequest(const TRequestCase &Case)
{
    return pagetest::ShownNewRequest(Case.Kind, Case.FirmTypeID);
}

} // namespace

// Every page of every request: each caption fits, no text covers another or
// runs under an input box or an information icon.
TEST(PageLayout, EveryCaptionFitsAndNoTextCoversAnother)
{
    for (const TRequestCase &Case : EveryRequest()) {
        // A failure is printed with this text; without it the 43 rounds of the loop could not be
        // told apart.
        SCOPED_TRACE(QStringLiteral("kind %1, FirmTypeID %2").arg(int(Case.Kind)).arg(Case.FirmTypeID).toStdString());
        // The window lives for one round, so neither scroll position nor page frames carry over to
        // the next request.
        auto Window = ShownEmptyRequest(Case);
        const QStringList Problems = PageLayoutProblems(*Window);
        EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
    }
}

// --- state icons and frames as the screen shows them

namespace {

// The icons of a laid-out page: a state or information icon must lie whole
// inside the page's frame, apart from every other icon, and no control drawn
// above it may cover it; the page's frame must be drawn whole.
QStringList IconAndFrameProblems(TvkStripe *Page)
{
    QStringList Problems;
    // Positions are mapped to the page because an icon may sit inside a nested block, where its
    // own x and y count from that block's corner.
    const auto Where = [Page](const QWidget *Control) {
        const QRect R(Control->mapTo(Page, QPoint(0, 0)), Control->size());
        return QStringLiteral("%1 at (%2,%3 %4x%5)")
            .arg(QString::fromLatin1(Control->metaObject()->className()))
            .arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
    };
    auto *Section = dynamic_cast<TvkBSection *>(Page);
    // Without a section or a frame shape the pen counts as 0, and icons may then use the page's
    // whole rectangle.
    const int Pen = Section && Section->vkShape1 ? Section->vkShape1->GetPenWidth() : 0;
    // With a pen of 2, a page of 700 by 300 leaves the area from (2,2), 696 by 296. An icon that
    // touches the frame line is thus reported as leaving the frame.
    const QRect Inside = Page->rect().adjusted(Pen, Pen, -Pen, -Pen);
    QList<QWidget *> Icons;
    for (QWidget *Child : Page->findChildren<QWidget *>()) {
        if (!Child->isVisibleTo(Page))
            continue;
        // A thumbnail in the vksIrrelevant state is left out of the list, so neither its place nor
        // what covers it is checked.
        if (auto *Thumbnail = dynamic_cast<TvkStatusThumbnail *>(Child); Thumbnail && Thumbnail->GetVKState() != vksIrrelevant)
            Icons << Child;
        else if (dynamic_cast<TvkInfo *>(Child))
            Icons << Child;
    }
    for (int I = 0; I < Icons.size(); ++I) {
        QWidget *Icon = Icons[I];
        const QRect R(Icon->mapTo(Page, QPoint(0, 0)), Icon->size());
        if (!Inside.contains(R))
            Problems << Where(Icon) + u" leaves the frame"_s;
        // Starting at I + 1 compares each pair of icons once and never an icon with itself.
        for (int J = I + 1; J < Icons.size(); ++J)
            if (R.intersects(QRect(Icons[J]->mapTo(Page, QPoint(0, 0)), Icons[J]->size())))
                Problems << Where(Icon) + u" and "_s + Where(Icons[J]) + u" lie on each other"_s;
        // Siblings after the icon are drawn above it, and so is all they hold.
        const QObjectList &Siblings = Icon->parentWidget()->children();
        // Qt keeps the children of a widget in stacking order, the lowest first, so the search
        // starts just after the icon. Widgets before it lie underneath and cannot hide it.
        for (qsizetype K = Siblings.indexOf(Icon) + 1; K < Siblings.size(); ++K) {
            auto *Above = qobject_cast<QWidget *>(Siblings[K]);
            if (!Above || !Above->isVisibleTo(Page) || Above->isWindow())
                continue;
            // Only what paints a face of its own hides the icon; a label's bare text does not reach it.
            QList<QWidget *> Painting{Above};
            // The sibling comes first and its descendants after it, since a transparent container
            // may hold an opaque child that covers the icon. The break below leaves one report for
            // each covering sibling.
            Painting += Above->findChildren<QWidget *>();
            for (QWidget *Part : Painting) {
                const bool Opaque = Part->autoFillBackground() || Part->testAttribute(Qt::WA_OpaquePaintEvent);
                // Mapped to the icon's parent because geometry() is given in that parent's
                // coordinates. Rectangles from different parents must not be compared directly.
                const QRect PartRect(Part->mapTo(Icon->parentWidget(), QPoint(0, 0)), Part->size());
                if (Opaque && Part->isVisibleTo(Page) && PartRect.intersects(Icon->geometry())) {
                    Problems << Where(Icon) + u" is covered by "_s + Where(Part);
                    break;
                }
            }
        }
    }
    if (Section && Section->vkShape1 && Section->vkShape1->isVisibleTo(Page)) {
        // The frame is judged by the drawn picture, not by the shape's geometry, so a child
        // painted over the edge is found too. Width and height come from the image, whose pixels
        // can be finer than the widget's on a scaled screen.
        const QImage Image = Page->grab().toImage();
        const int W = Image.width(), H = Image.height();
        // A pixel belongs to the frame if its grey value is below 128: black (0) counts, white
        // (255) does not.
        const auto Dark = [&Image](int X, int Y) { return qGray(Image.pixel(X, Y)) < 128; };
        // Counts light pixels along the four outermost lines. The corners are visited by both
        // loops, so one light corner adds 2; an image of 700 by 300 makes 2000 checks.
        int Open = 0;
        for (int X = 0; X < W; ++X)
            Open += (Dark(X, 0) ? 0 : 1) + (Dark(X, H - 1) ? 0 : 1);
        for (int Y = 0; Y < H; ++Y)
            Open += (Dark(0, Y) ? 0 : 1) + (Dark(W - 1, Y) ? 0 : 1);
        if (Open > 0)
            Problems << QStringLiteral("the frame is open at %1 pixels of its edges").arg(Open);
    }
    return Problems;
}

} // namespace

// Opens one request of each kind and examines the first suitable page of each class. The scrolling
// is the same as in PageLayoutProblems, but here a class is skipped once it has been examined,
// even if a later page of it looks different.
TEST(PageLayout, StateIconsStandWholeAndApartAndFramesAreClosed)
{
    for (const TRequestCase &Case : {TRequestCase{dtRegistration, 7}, TRequestCase{dtChange, 7},
                                     TRequestCase{dtReservation, 0}}) {
        SCOPED_TRACE(QStringLiteral("kind %1, FirmTypeID %2").arg(int(Case.Kind)).arg(Case.FirmTypeID).toStdString());
        auto Window = ShownEmptyRequest(Case);
        TvkPaper *Paper = Window->GetPaper();
        QStringList Problems;
        QSet<QString> Seen;
        // The loop has no step of its own: the body notes the position and then scrolls, and the
        // condition compares the two.
        for (int Last = -1; Paper->VertScrollPosition() != Last;) {
            QApplication::processEvents();
            const TStripeReferenceObjectList &Displayed = Paper->GetDisplayedStripeReferences();
            for (int I = 0; I < Displayed.Count(); ++I) {
                TvkStripe *Page = Displayed.Items(I)->GetStripe();
                // A page whose top is above the view floats its state icon down.
                if (!Page || !Page->isVisible() || Page->y() < 0 || Seen.contains(Page->ClassType()->Name))
                    continue;
                // A page passed over for its position is not marked, so it does not use up its
                // class and a later page of that class can still be examined.
                Seen.insert(Page->ClassType()->Name);
                for (const QString &Problem : IconAndFrameProblems(Page))
                    Problems << Page->ClassType()->Name + u": "_s + Problem;
            }
            Last = Paper->VertScrollPosition();
            Paper->VertScrollBy(std::max(200, Paper->ClientHeight() - 100));
        }
        // Guards against an empty success: if hardly any page came into view, Problems would be
        // empty as well.
        EXPECT_GE(Seen.size(), 7);
        EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
    }
}

// --- controls of a page that travel with a person block

namespace {

// Names a page class, a person block on it and a control that must lie inside that block. Both
// paths are looked up on the page, not on the block.
struct TMoveCase
{
    TvkStripeClass Class;
    // The block's path, and the moved control: a bound control's path or the certificate block.
    QString BlockPath;
    QString ControlPath;
};

// Bound controls are tried first and embedded stripes second, so a path known to both yields the
// bound control. Null means the page knows neither, and the caller has to check for it.
QWidget *MovedControl(TvkRovatPage *Page, const QString &Path)
{
    if (QWidget *Control = Page->ControlOf(Path))
        return Control;
    for (const auto &[StripePath, Stripe] : Page->EmbeddedStripes())
        if (StripePath == Path)
            return Stripe.data();
    return nullptr;
}

TvkStripe *BlockAt(TvkRovatPage *Page, const QString &Path)
{
    for (const auto &[StripePath, Stripe] : Page->EmbeddedStripes())
        if (StripePath == Path)
            return Stripe.data();
    return nullptr;
}


// A failed ASSERT leaves this helper but not the test that called it, so the caller's later steps
// still run.
void ExpectInsideBlockBeforeItsFirstBox(TvkStripe *Block, QWidget *Control)
{
    // Must come first: mapTo() below needs the block to be an ancestor of the control.
    ASSERT_TRUE(Block->isAncestorOf(Control));
    EXPECT_TRUE(Block->rect().contains(QRect(Control->mapTo(Block, QPoint(0, 0)), Control->size())));
    TCRBase *FirstBox = nullptr;
    // Takes the first unhidden check box in child order, not the topmost on screen. Boxes nested
    // deeper, such as those of an inner block, are not considered.
    for (QWidget *Child : Block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (auto *Box = dynamic_cast<TvkCheckBox *>(Child); Box && !Box->isHidden()) {
            FirstBox = Box;
            break;
        }
    ASSERT_NE(FirstBox, nullptr);
    // Touching is allowed: a control at y 40 with height 20 ends at 60, and a box at 60 passes.
    EXPECT_LE(Control->mapTo(Block, QPoint(0, Control->height())).y(), FirstBox->y()) << "it stands above the box";
    // Tab goes from the control (its own controls first) on to the box, and nothing of the page comes between.
    bool TakesTab = (Control->focusPolicy() & Qt::TabFocus) != 0;
    for (const QWidget *Child : Control->findChildren<QWidget *>())
        TakesTab = TakesTab || ((Child->focusPolicy() & Qt::TabFocus) && Child->isVisibleTo(Control->window()));
    // A control that neither stops Tab itself nor holds a visible child that does has no place in
    // the Tab order to check.
    if (!TakesTab)
        return;
    // The last widget Tab stops at before the box belongs to the control.
    QWidget *Before = FirstBox->previousInFocusChain();
    // Walks back over widgets that Tab would skip. The focus chain is a ring, so the test for
    // FirstBox ends the walk after a full round; the expectation below then fails, because the box
    // is not part of the control.
    while (Before && Before != FirstBox
           && (!(Before->focusPolicy() & Qt::TabFocus) || !Before->isVisibleTo(FirstBox->window())))
        Before = Before->previousInFocusChain();
    ASSERT_NE(Before, nullptr);
    EXPECT_TRUE(Before == Control || Control->isAncestorOf(Before))
        << vktest::DescribeControl(Before, Block).toStdString() << " stands before the box";
}

} // namespace

// Checks each moved control three times: in the fresh block, with the agent sheet open and after
// the sheet is closed. Opening and closing lays the block out again, which is where a control
// could lose its place or its turn in the Tab order.
TEST(PageLayout, ControlsTakenIntoAPersonBlockStayThereWithAgentSheets)
{
    const TMoveCase Cases[] = {
        {TvkAlt13::StaticStripeClass(), u"TermészetesSzemély"_s, u"TermészetesSzemély/AláíróTanúsítvány"_s},
        {TvkAlt15::StaticStripeClass(), u"TermészetesSzemély"_s, u"MunkavállalóKüldött"_s},
        {TvkCegf09_2::StaticStripeClass(), u"Zálogkötelezett/TermészetesSzemély"_s,
         u"Zálogkötelezett/CégjegyzékAlrovatszám"_s},
        {TvkCegf09_4::StaticStripeClass(), u"Zálogkötelezett/TermészetesSzemély"_s,
         u"Zálogkötelezett/CégjegyzékAlrovatszám"_s},
    };
    for (const TMoveCase &Case : Cases) {
        SCOPED_TRACE(Case.Class->Name.toStdString());
        // The smart pointer owns the page; Page, Block and Control below merely point into it and
        // end with the round.
        std::unique_ptr<TvkStripe> Stripe(Case.Class->Create());
        auto *Page = dynamic_cast<TvkRovatPage *>(Stripe.get());
        ASSERT_NE(Page, nullptr);
        auto *Block = dynamic_cast<TvkPartyBlock *>(BlockAt(Page, Case.BlockPath));
        QWidget *Control = MovedControl(Page, Case.ControlPath);
        ASSERT_NE(Block, nullptr);
        ASSERT_NE(Control, nullptr);
        Page->show();
        QApplication::processEvents();
        ExpectInsideBlockBeforeItsFirstBox(Block, Control);
        // The block's own layout (the page is not bound, so it still has both serial-number controls).
        EXPECT_TRUE(vktest::LayoutProblems(Block, vktest::FrameworkTextBoxReaders()).isEmpty())
            << vktest::LayoutProblems(Block, vktest::FrameworkTextBoxReaders()).join(u'\n').toStdString();

        ASSERT_NE(Block->vkKézbesítésiMegbízott, nullptr);
        // Kept for the comparison after closing: the block must return to exactly this height,
        // with no rest of the sheet's space left behind.
        const int BlockHeight = Block->height();
        Block->vkKézbesítésiMegbízott->ToggleState();
        ASSERT_NE(Block->GetKézbesítési(), nullptr) << "the agent sheet is shown";
        QApplication::processEvents();
        ExpectInsideBlockBeforeItsFirstBox(Block, Control);
        EXPECT_TRUE(vktest::OverlapProblems(Block, vktest::FrameworkTextBoxReaders()).isEmpty())
            << vktest::OverlapProblems(Block, vktest::FrameworkTextBoxReaders()).join(u'\n').toStdString();
        {
            // The answer is scripted for the closing click alone. Opening the sheet asks nothing,
            // whereas closing it asks about losing the agent's data, and Yes lets the sheet go.
            vktest::ScriptedPresenter Presenter;
            Presenter.expect(QString::fromUtf16(SAskAgentDataLoss), vk::Yes);
            Block->vkKézbesítésiMegbízott->ToggleState();
        }
        EXPECT_EQ(Block->GetKézbesítési(), nullptr);
        EXPECT_EQ(Block->height(), BlockHeight);
        ExpectInsideBlockBeforeItsFirstBox(Block, Control);
    }
}

// Measures the shortened block against a whole one made on the spot, so the test holds when the
// design sizes change. If the whole block were 400 high and the foreign residence 60, the
// pledgee's block would have to be 400 - 60 - 4 = 336.
TEST(PageLayout, APledgeBlockWithoutTheForeignResidenceLeavesNoBandForIt)
{
    std::unique_ptr<TvkStripe> Stripe(TvkCegf09_2::StaticStripeClass()->Create());
    auto *Page = dynamic_cast<TvkRovatPage *>(Stripe.get());
    ASSERT_NE(Page, nullptr);
    auto *Pledgee = dynamic_cast<TvkNaturalPersonBlock *>(BlockAt(Page, u"Zálogjogosult/TermészetesSzemély"_s));
    ASSERT_NE(Pledgee, nullptr);
    // The comparison makes sense for a block that drops the lower address, so this is settled
    // before any height is read.
    ASSERT_TRUE(Pledgee->GetDeleteLowerAddress());
    TvkTermSzemelyXSzuletesiIdoAdo Whole;
    ASSERT_NE(Whole.vkKülföldiLakóhely, nullptr);
    EXPECT_EQ(Pledgee->height(), Whole.height() - Whole.vkKülföldiLakóhely->height() - 4);
    // The agent box follows the residence directly, as it follows the foreign one in a whole block.
    const int Gap = Whole.vkKézbesítésiMegbízott->y() - BottomOf(Whole.vkKülföldiLakóhely);
    EXPECT_EQ(Pledgee->vkKézbesítésiMegbízott->y() - BottomOf(Pledgee->vkLakóhely), Gap);
}

// --- pictures of pages, for a reader to look at

TEST(PageLayout, RendersPagesToPngInTheBuildFolder)
{
    // The folder comes from a build-time definition. mkpath() also succeeds when the folder
    // exists, so a new run writes over the earlier pictures.
    const QString Folder = QDir(QStringLiteral(VK_BUILD_DIR)).filePath(u"page-renders"_s);
    ASSERT_TRUE(QDir().mkpath(Folder));
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 900);
    Window->OpenEmptyRegDocument(7);
    Window->show();
    QApplication::processEvents();
    const TStripeReferenceList &List = Window->GetPaper()->GetStripeReferenceList();
    // Pairs a page class with the name of its picture file.
    struct TShot
    {
        TvkStripeClass Class;
        QString File;
    };
    const TShot Shots[] = {
        {TvkAdatlap1B::StaticStripeClass(), u"adatlap-1-eljaras.png"_s},
        {TvkAdatlap3::StaticStripeClass(), u"adatlap-3-szekhely.png"_s},
        {TvkAlt5::StaticStripeClass(), u"rovat-5.png"_s},
        {TvkAlt13::StaticStripeClass(), u"rovat-13.png"_s},
        {TvkAlt45::StaticStripeClass(), u"rovat-45.png"_s},
        {TvkAlt50::StaticStripeClass(), u"rovat-50.png"_s},
        {TvkCegf09_2::StaticStripeClass(), u"rovat-09_2.png"_s},
    };
    for (const TShot &Shot : Shots) {
        SCOPED_TRACE(Shot.File.toStdString());
        // Stops at the first reference of the wanted class, so a class with several pages gives
        // one picture, that of its first page.
        TStripeReference *Reference = nullptr;
        for (int I = 0; I < List.Count() && !Reference; ++I)
            if (List.Items(I)->GetStripeClass() == Shot.Class)
                Reference = List.Items(I);
        ASSERT_NE(Reference, nullptr);
        // VertScrollBy takes a distance, not a target: a page at 2500 with the view at 900 needs
        // 1600. A page above the view gives a negative distance, so the shots may stand in any
        // order.
        Window->GetPaper()->VertScrollBy(Reference->GetPosition().y() - Window->GetPaper()->VertScrollPosition());
        QApplication::processEvents();
        // Asked for after scrolling and event handling, since a reference far outside the view may
        // hold no frame.
        TvkStripe *Page = Reference->GetStripe();
        ASSERT_NE(Page, nullptr);
        const QStringList Problems = vktest::LayoutProblems(Page, vktest::FrameworkTextBoxReaders());
        EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
        const QImage Image = Page->grab().toImage();
        ASSERT_FALSE(Image.isNull());
        // save() picks the format from the .png ending and returns false if the file cannot be
        // written, which fails the test.
        EXPECT_TRUE(Image.save(QDir(Folder).filePath(Shot.File)));
    }
}
