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
#include "framework/widgets/Uvk4CheckBox.h"

#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/Uvk4Stripe.h"
#include "framework/widgets/UStripeReferenceList.h"

#include <QApplication>
#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

int BottomOf(const QWidget *Control)
{
    return Control->y() + Control->height();
}

// Every page of the window's document, laid out on the paper one view at a
// time: the layout faults of each page class, once per class and fault.
QStringList PageLayoutProblems(TvkVisualFirmDoc &Window)
{
    TvkPaper *Paper = Window.GetPaper();
    QStringList Problems;
    QSet<QString> Seen;
    const int Step = std::max(200, Paper->ClientHeight() - 100);
    int Last = -1;
    while (true) {
        QApplication::processEvents();
        const TStripeReferenceObjectList &Displayed = Paper->GetDisplayedStripeReferences();
        for (int I = 0; I < Displayed.Count(); ++I) {
            TvkStripe *Page = Displayed.Items(I)->GetStripe();
            if (!Page || !Page->isVisible())
                continue;
            for (const QString &Problem : vktest::LayoutProblems(Page, vktest::FrameworkTextBoxReaders())) {
                const QString Line = Page->ClassType()->Name + u": "_s + Problem;
                if (!Seen.contains(Line)) {
                    Seen.insert(Line);
                    Problems << Line;
                }
            }
        }
        if (Paper->VertScrollPosition() == Last)
            break;
        Last = Paper->VertScrollPosition();
        Paper->VertScrollBy(Step);
    }
    return Problems;
}

struct TRequestCase
{
    TDocumentType Kind;
    TFirmTypeID FirmTypeID;
};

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

} // namespace

TEST(PageLayout, EveryCaptionFitsAndNoTextCoversAnother)
{
    for (const TRequestCase &Case : EveryRequest()) {
        SCOPED_TRACE(QStringLiteral("kind %1, FirmTypeID %2").arg(int(Case.Kind)).arg(Case.FirmTypeID).toStdString());
        auto Window = std::make_unique<TvkVisualFirmDoc>();
        Window->resize(1200, 900);
        if (Case.Kind == dtRegistration)
            Window->OpenEmptyRegDocument(Case.FirmTypeID);
        else if (Case.Kind == dtChange)
            Window->OpenEmptyChangeDocument(Case.FirmTypeID);
        else
            Window->OpenEmptyNameResDocument();
        Window->show();
        const QStringList Problems = PageLayoutProblems(*Window);
        EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
    }
}

// --- controls of a page that travel with a person block

namespace {

struct TMoveCase
{
    TvkStripeClass Class;
    // The block's path, and the moved control: a bound control's path or the certificate block.
    QString BlockPath;
    QString ControlPath;
};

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


void ExpectInsideBlockBeforeItsFirstBox(TvkStripe *Block, QWidget *Control)
{
    ASSERT_TRUE(Block->isAncestorOf(Control));
    EXPECT_TRUE(Block->rect().contains(QRect(Control->mapTo(Block, QPoint(0, 0)), Control->size())));
    TCRBase *FirstBox = nullptr;
    for (QWidget *Child : Block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (auto *Box = dynamic_cast<TvkCheckBox *>(Child); Box && !Box->isHidden()) {
            FirstBox = Box;
            break;
        }
    ASSERT_NE(FirstBox, nullptr);
    EXPECT_LE(Control->mapTo(Block, QPoint(0, Control->height())).y(), FirstBox->y()) << "it stands above the box";
    // Tab goes from the control (its own controls first) on to the box, and nothing of the page comes between.
    bool TakesTab = (Control->focusPolicy() & Qt::TabFocus) != 0;
    for (const QWidget *Child : Control->findChildren<QWidget *>())
        TakesTab = TakesTab || ((Child->focusPolicy() & Qt::TabFocus) && Child->isVisibleTo(Control->window()));
    if (!TakesTab)
        return;
    // The last widget Tab stops at before the box belongs to the control.
    QWidget *Before = FirstBox->previousInFocusChain();
    while (Before && Before != FirstBox
           && (!(Before->focusPolicy() & Qt::TabFocus) || !Before->isVisibleTo(FirstBox->window())))
        Before = Before->previousInFocusChain();
    ASSERT_NE(Before, nullptr);
    EXPECT_TRUE(Before == Control || Control->isAncestorOf(Before))
        << vktest::DescribeControl(Before, Block).toStdString() << " stands before the box";
}

} // namespace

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
        const int BlockHeight = Block->height();
        Block->vkKézbesítésiMegbízott->ToggleState();
        ASSERT_NE(Block->GetKézbesítési(), nullptr) << "the agent sheet is shown";
        QApplication::processEvents();
        ExpectInsideBlockBeforeItsFirstBox(Block, Control);
        EXPECT_TRUE(vktest::OverlapProblems(Block, vktest::FrameworkTextBoxReaders()).isEmpty())
            << vktest::OverlapProblems(Block, vktest::FrameworkTextBoxReaders()).join(u'\n').toStdString();
        {
            vktest::ScriptedPresenter Presenter;
            Presenter.expect(QString::fromUtf16(SAskAgentDataLoss), vk::Yes);
            Block->vkKézbesítésiMegbízott->ToggleState();
        }
        EXPECT_EQ(Block->GetKézbesítési(), nullptr);
        EXPECT_EQ(Block->height(), BlockHeight);
        ExpectInsideBlockBeforeItsFirstBox(Block, Control);
    }
}

TEST(PageLayout, APledgeBlockWithoutTheForeignResidenceLeavesNoBandForIt)
{
    std::unique_ptr<TvkStripe> Stripe(TvkCegf09_2::StaticStripeClass()->Create());
    auto *Page = dynamic_cast<TvkRovatPage *>(Stripe.get());
    ASSERT_NE(Page, nullptr);
    auto *Pledgee = dynamic_cast<TvkNaturalPersonBlock *>(BlockAt(Page, u"Zálogjogosult/TermészetesSzemély"_s));
    ASSERT_NE(Pledgee, nullptr);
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
    const QString Folder = QDir(QStringLiteral(VK_BUILD_DIR)).filePath(u"page-renders"_s);
    ASSERT_TRUE(QDir().mkpath(Folder));
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 900);
    Window->OpenEmptyRegDocument(7);
    Window->show();
    QApplication::processEvents();
    const TStripeReferenceList &List = Window->GetPaper()->GetStripeReferenceList();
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
        TStripeReference *Reference = nullptr;
        for (int I = 0; I < List.Count() && !Reference; ++I)
            if (List.Items(I)->GetStripeClass() == Shot.Class)
                Reference = List.Items(I);
        ASSERT_NE(Reference, nullptr);
        Window->GetPaper()->VertScrollBy(Reference->GetPosition().y() - Window->GetPaper()->VertScrollPosition());
        QApplication::processEvents();
        TvkStripe *Page = Reference->GetStripe();
        ASSERT_NE(Page, nullptr);
        const QStringList Problems = vktest::LayoutProblems(Page, vktest::FrameworkTextBoxReaders());
        EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
        const QImage Image = Page->grab().toImage();
        ASSERT_FALSE(Image.isNull());
        EXPECT_TRUE(Image.save(QDir(Folder).filePath(Shot.File)));
    }
}
