/*
 * Opens a field's drop-down list with a press, closes it in three ways and checks with GoogleTest
 * what each leaves behind. CheckFieldList leads: for each step it fetches the field, records its
 * state, presses, acts, settles and compares. It knows the field only through the callbacks of
 * TFieldList, which FieldListOf fills for one kind of edit. Settle() stands between an action and
 * its checks, because closing may be posted and deletes deferred.
 */
#include "FieldListDriver.h"

#include "WindowInput.h"

#include "framework/widgets/Uvk4EditWithList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

namespace vktest {

TFieldList FieldListOf(TvkEditWithList *Edit)
{
    TFieldList Result;
    Result.Field = Edit;
    // The callbacks copy this guarded pointer instead of keeping Edit, so they can still be called
    // after the field is freed.
    const QPointer<TvkEditWithList> Alive(Edit);
    Result.OpenAt = [Alive] {
        if (!Alive)
            return QPoint();
        return Alive->GetButtonVisible() ? Alive->ButtonRect().center() : QPoint(8, Alive->height() / 2);
    };
    Result.List = [Alive]() -> QAbstractItemView * { return Alive ? Alive->GetDropList() : nullptr; };
    Result.IsOpen = [Alive] { return Alive && Alive->IsListOpen(); };
    // The placeholder makes a text check fail with a readable message instead of a crash.
    Result.Text = [Alive] { return Alive ? Alive->text() : QStringLiteral("<the field is gone>"); };
    return Result;
}

void Settle()
{
    QCoreApplication::processEvents();
    // processEvents() alone may leave deferred deletes waiting, so they are sent by name; the last
    // pass handles what the deletions post.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool PressToOpen(const TFieldList &Field)
{
    WindowClick(Field.Field, Field.OpenAt());
    QCoreApplication::processEvents();
    // Read before Settle(), so a list that opens and closes again at once still counts as opened;
    // CheckFieldList asks again after settling.
    return Field.IsOpen();
}

std::pair<QWidget *, QPoint> EmptySpotBeside(const TFieldList &Field)
{
    QWidget *Parent = Field.Field->parentWidget();
    QWidget *Top = Field.Field->window();
    const QAbstractItemView *List = Field.List ? Field.List() : nullptr;
    // Kept in global coordinates, as the list may be a window of its own.
    const QRect ListArea = List ? QRect(List->mapToGlobal(QPoint(0, 0)), List->size()) : QRect();
    const QPoint Centre = Field.Field->geometry().center();
    QPoint Best;
    long long BestDistance = std::numeric_limits<long long>::max();
    constexpr int Step = 6;
    // Tries a grid of points 6 pixels apart and keeps the one nearest the field's centre, by
    // squared distance.
    for (int Y = 2; Y < Parent->height() - 2; Y += Step)
        for (int X = 2; X < Parent->width() - 2; X += Step) {
            const QPoint At(X, Y);
            // A border of 4 pixels around the field is left out as well.
            if (Field.Field->geometry().adjusted(-4, -4, 4, 4).contains(At) || Parent->childAt(At))
                continue;
            // Nothing else lies over the spot in the window, and the list does not cover it.
            const QPoint OnTop = Parent->mapTo(Top, At);
            // childAt() gives null where the window itself is hit, so null is the expected answer
            // when the parent is the window.
            if (!Top->rect().contains(OnTop) || Top->childAt(OnTop) != (Parent == Top ? nullptr : Parent)
                || ListArea.contains(Parent->mapToGlobal(At)))
                continue;
            const long long Dx = X - Centre.x();
            const long long Dy = Y - Centre.y();
            if (Dx * Dx + Dy * Dy < BestDistance) {
                BestDistance = Dx * Dx + Dy * Dy;
                Best = At;
            }
        }
    EXPECT_NE(BestDistance, std::numeric_limits<long long>::max()) << "no empty spot beside the field";
    return {Parent, Best};
}

void ClickRow(const TFieldList &Field, int Row)
{
    QAbstractItemView *List = Field.List();
    ASSERT_NE(List, nullptr);
    const QModelIndex Index = List->model()->index(Row, 0);
    ASSERT_TRUE(Index.isValid()) << "the list has no row " << Row;
    // A row scrolled out of view has its rectangle outside the viewport, where the click would
    // miss it.
    List->scrollTo(Index);
    WindowClick(List->viewport(), List->visualRect(Index).center());
}

namespace {

enum class TStep { Esc, PressOutside, ClickRow };

const char *StepName(TStep Step)
{
    switch (Step) {
    case TStep::Esc:
        return "Esc";
    case TStep::PressOutside:
        return "press outside";
    case TStep::ClickRow:
        return "click on a row";
    }
    return "";
}

} // namespace

void CheckFieldList(const TListHost &Host, const TListCase &Case)
{
    SCOPED_TRACE(Case.Name);
    // What each step must leave as it found it (a fault in one step is told once).
    QString Text;
    QString Node;
    bool Modified = false;

    // The click comes last, so its choice does not change what the other two steps start from.
    for (const TStep Step : {TStep::Esc, TStep::PressOutside, TStep::ClickRow}) {
        SCOPED_TRACE(StepName(Step));
        // An earlier step or case may have closed the editor; without a way to bring it back the
        // case ends here.
        if (Host.Open && !Host.Open()) {
            if (!Host.Reopen)
                return;
            Host.Reopen();
            Settle();
        }
        // Fetched anew, since reopening may have built other widgets.
        const TFieldList Field = Case.Field();
        ASSERT_NE(Field.Field, nullptr) << "the field is there";
        ASSERT_TRUE(Field.Field->isVisible()) << "the field shows";
        // Recorded before the press, so a change made by merely opening the list is caught too.
        Text = Field.Text();
        Node = Case.Node ? Case.Node() : QString();
        Modified = Host.Modified ? Host.Modified() : false;
        const bool Opened = PressToOpen(Field);
        // TListOpens::Maybe takes neither branch: the list may open or not, and only the state
        // afterwards counts.
        if (Case.Opens == TListOpens::No) {
            EXPECT_FALSE(Opened) << "the press opens no list";
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        } else if (Case.Opens == TListOpens::Yes) {
            EXPECT_TRUE(Opened) << "the press opens the list";
            // With no list to close, the remaining steps would only repeat this failure.
            if (!Opened) {
                Settle();
                EXPECT_TRUE(!Host.Open || Host.Open()) << "the editor or dialog stays open as its list opens";
                return;
            }
            Settle();
            EXPECT_TRUE(Field.IsOpen()) << "the list stays open once the press is over";
            EXPECT_TRUE(!Host.Open || Host.Open()) << "the editor or dialog stays open while its list shows";
        }
        // True for the one combination that may change anything. A Maybe field showing "A" must
        // still show "A" after a click on a row.
        const bool Choosing = Step == TStep::ClickRow && Case.Opens == TListOpens::Yes;
        if (Field.IsOpen()) {
            switch (Step) {
            case TStep::Esc:
                // Esc goes to the field while its window shows, otherwise to the list, as the
                // field may be gone by now.
                WindowKey(Field.Field && Field.Field->window()->isVisible() ? Field.Field.data() : Field.List(),
                          Qt::Key_Escape);
                break;
            case TStep::PressOutside: {
                const auto [Widget, At] = Host.Outside ? Host.Outside(Field) : EmptySpotBeside(Field);
                WindowClick(Widget, At);
                break;
            }
            case TStep::ClickRow:
                // A list that must open is clicked without counting rows, so that ClickRow reports
                // a missing one.
                if (Case.Opens == TListOpens::Yes || Field.List()->model()->rowCount() > Case.Row)
                    ClickRow(Field, Case.Row);
                else // a list with no row to click is left by Esc
                    WindowKey(Field.List(), Qt::Key_Escape);
                break;
            }
        }
        Settle();
        EXPECT_FALSE(Field.IsOpen()) << "the list is closed";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // Converted to std::string so that a failure prints readable text.
        EXPECT_EQ(Field.Text().toStdString(), (Choosing ? Case.WantText : Text).toStdString()) << "the field's text";
        if (Case.Node) {
            EXPECT_EQ(Case.Node().toStdString(), (Choosing ? Case.WantNode : Node).toStdString()) << "the bound node";
        }
        if (Host.Modified) {
            EXPECT_EQ(Host.Modified(), Choosing ? Case.WantModified : Modified) << "the document's modified flag";
        }
        if (Host.Open) {
            EXPECT_TRUE(Host.Open()) << "the enclosing editor or dialog is still open";
        }
        if (Field.IsOpen()) {
            // Close it whatever way works, for the next step.
            WindowKey(Field.List(), Qt::Key_Escape);
            Settle();
        }
        // The guarded pointer is null once the field is freed. With Reopen set the loop goes on,
        // and the next step brings the editor back if it is closed.
        if (!Field.Field) {
            ADD_FAILURE() << "the field was freed with its editor";
            if (!Host.Reopen)
                return;
        }
    }
}

} // namespace vktest
