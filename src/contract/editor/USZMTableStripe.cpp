/*
 * Turns a table of TItem records into the controls of a chapter stripe or a repeat row and
 * connects them to XML handlers found by path. TTable::Build places each item at a running cursor
 * and keeps what it made in FMade at the item's own index, which is how the later passes pair
 * items with controls. SetNodeHandler leads to BindLists, which sets the root; AssignControls then
 * calls Bind and raises the assigned flag, and UnassignControls lowers the flag before Unbind
 * clears the root. Edits report through OnChange, options through OnOption and picker buttons
 * through OnButton, which the stripe and row classes pass to their own methods. The two pick
 * functions run a modal dialog and write an accepted choice into the controls they are given.
 */
#include "USZMTableStripe.h"

#include "USZMChapterStripes.h"
#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4NamePickerBase.h"
#include "Uvk4RepeatStripeContainer.h"
#include "Uvk4SZM_Address.h"
#include "Uvk4SZM_NamePickerCommon.h"
#include "Uvk4SZM_PersonPicker.h"
#include "Uvk4SZM_nev_cim.h"

#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

#include "courtform/editor/Uvk4Address.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/RectShape.h"

#include "platform/widgets/ModalRunner.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace szmtab {

namespace {

constexpr int CGap = 4;
constexpr int CLineGap = 4;
constexpr int CCaptionWidth = 200;

QFont ChapterFont(bool Bold = false)
{
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(szmkit::CPixelSize);
    Font.setBold(Bold);
    return Font;
}

int TextWidth(const QString &Text, bool Bold = false)
{
    return QFontMetrics(ChapterFont(Bold)).horizontalAdvance(Text) + 2;
}

QString Str(const char16_t *Text)
{
    return szmkit::S(Text);
}

// Clicking the label toggles its option.
class TLabelToggle : public QObject
{
public:
    // The filter is a child of the label it watches, so it lives exactly as long as the label.
    TLabelToggle(QWidget *Label, TvkCheckText *Target) : QObject(Label), FTarget(Target) { Label->installEventFilter(this); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // FTarget turns null when the option is destroyed; the press then goes on to the label as
        // usual.
        if (Event->type() == QEvent::MouseButtonPress && FTarget) {
            vk::guarded([this] { FTarget->Click(); });
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QPointer<TvkCheckText> FTarget;
};

// Places controls left to right, a new line when one does not fit.
struct TFlow
{
    int Left = 0;
    int Right = 0;
    int X = 0;
    int Y = 0;
    int Line = 0;

    // A point number raises Line without moving X, so a line holding just a number does not count
    // as empty.
    bool Empty() const { return X == Left && Line == 0; }
    void NewLine()
    {
        if (!Empty())
            Y += std::max(Line, 22) + CLineGap;
        X = Left;
        Line = 0;
    }
    // Room for Width on this line, else on the next; the width it may take.
    int Fit(int Width)
    {
        // A piece that is first on its line never moves down, however wide it is; it is cut to the
        // line instead. With Left 40, Right 700 and X 650, a width of 100 starts a new line and
        // gets 100, while a width of 800 gets 660.
        if (X > Left && X + Width > Right)
            NewLine();
        return std::min(Width, Right - X);
    }
    void Took(int Width, int Height)
    {
        X += Width + CGap;
        Line = std::max(Line, Height);
    }
};

template <class E>
E *MakeEdit(QWidget *Parent, const TItem &Item)
{
    auto *Edit = new E(Parent);
    Edit->setFont(ChapterFont());
    // For edits the item's Value is the tooltip; other kinds use the same field differently.
    if (Item.Value)
        Edit->setToolTip(Str(Item.Value));
    return Edit;
}

QStringList Split(const char16_t *Text)
{
    return Str(Text).split(u'|');
}

QString ParentPath(const QString &Path)
{
    // "a/b/c" gives "a/b". A path without a slash gives an empty one, which Resolve answers with
    // the root.
    const qsizetype Slash = Path.lastIndexOf(u'/');
    return Slash < 0 ? QString() : Path.left(Slash);
}

void Release(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control)
{
    // The handler is cleared only while it still points to this control, so a control that has
    // since been bound to the same handler keeps its binding.
    if (Handler && Control && Handler->GetXMLInputControl() == Control)
        Handler->SetXMLInputControl(nullptr);
}

IvkXMLInputControl *InputOf(QObject *Made)
{
    return dynamic_cast<IvkXMLInputControl *>(Made);
}

} // namespace

IvkXMLHandlerComponent *Resolve(IvkXMLHandlerComponent *Root, const QString &Path)
{
    // Goes down one child per path part. An empty path returns Root itself, and a part that is not
    // found makes the whole result null.
    IvkXMLHandlerComponent *Handler = Root;
    if (Path.isEmpty())
        return Handler;
    for (const QString &Name : Path.split(u'/')) {
        if (!Handler)
            return nullptr;
        int Position = 0;
        Handler = Handler->GetChild(Name, Position);
    }
    return Handler;
}

// Returns the y below the last line. The callbacks set here capture this, so the table must stay
// at its address until Detach. Labels that toggle an option are linked in a second pass, because
// the option may come after its label in the table.
int TTable::Build(QWidget *Parent, std::span<const TItem> Items, int Width, int NumberWidth, int Top)
{
    FParent = Parent;
    FItems = Items;
    // One slot for each item, null at first; a kBreak item makes nothing and leaves its slot null.
    FMade.fill(nullptr, static_cast<qsizetype>(Items.size()));
    TFlow F{.Left = NumberWidth, .Right = Width, .X = NumberWidth, .Y = Top};
    TvkCheckTextGroup *CurrentGroup = nullptr;
    QList<std::pair<int, TvkCheckText *>> Joining;
    // Options are laid out in table order but join their group in the order of N, and equal
    // numbers keep their table order. Options with N 3, 1, 2 therefore join as second, third,
    // first. Options met before the first group wait in the list and join that group.
    auto JoinOptions = [&] {
        if (!CurrentGroup)
            return;
        std::stable_sort(Joining.begin(), Joining.end(), [](const auto &A, const auto &B) { return A.first < B.first; });
        for (const auto &[Order, Option] : Joining)
            Option->SetCheckTextGroup(CurrentGroup);
        Joining.clear();
    };
    // Each made object is kept by index, but only a widget with a nonzero Id can also be found by
    // Id. Groups are not widgets and are filed in FGroups instead.
    auto Remember = [&](size_t Index, QObject *Made) {
        FMade[static_cast<qsizetype>(Index)] = Made;
        if (Items[Index].Id)
            if (auto *W = qobject_cast<QWidget *>(Made))
                FControls.insert(Items[Index].Id, W);
    };
    auto MakeLabel = [&](const QString &Text, bool Bold = false) {
        const int Natural = TextWidth(Text);
        // Called for its effect on the cursor: it may start a new line. The text wraps only if it
        // is still too wide after that, and the label then fills the rest of the line and ends it.
        F.Fit(Natural);
        TvkLabel *L = nullptr;
        if (Natural > F.Right - F.X) {
            L = szmkit::Label(Parent, Text, F.X, F.Y + 4, F.Right - F.X, Bold, true);
            F.Took(F.Right - F.X, L->height() + 4);
            F.NewLine();
        } else {
            L = szmkit::Label(Parent, Text, F.X, F.Y + 4, 0, Bold);
            F.Took(L->width(), L->height() + 4);
        }
        FLabels.append(L);
        return L;
    };
    // Gives a composite widget a line of its own: one NewLine closes what stands before it, the
    // other makes the next item start below.
    auto Block = [&](QWidget *W, int Height) {
        F.NewLine();
        W->move(F.Left, F.Y);
        F.Took(W->width(), Height);
        F.NewLine();
    };

    for (size_t I = 0; I < Items.size(); ++I) {
        const TItem &Item = Items[I];
        switch (Item.Kind) {
        case kPoint: {
            F.NewLine();
            TvkLabel *L = szmkit::Label(Parent, Str(Item.Text), 0, F.Y + 4, std::max(NumberWidth, TextWidth(Str(Item.Text))));
            if (Item.Flags & fBreakBefore)
                L->GetPrintSettings()->SetMightBreakBefore(true);
            // Only the line height is raised and X stays at Left, so the text that follows starts
            // beside the number.
            F.Line = std::max(F.Line, L->height() + 4);
            FLabels.append(L);
            Remember(I, L);
            break;
        }
        case kText: {
            TvkLabel *L = MakeLabel(Str(Item.Text));
            if (Item.Flags & fBreakBefore)
                L->GetPrintSettings()->SetMightBreakBefore(true);
            Remember(I, L);
            break;
        }
        case kPara: {
            // Beside its point number, else on a line of its own.
            if (F.X > F.Left)
                F.NewLine();
            // Always as wide as the column and wrapped, since the label's height then decides
            // where the next line begins.
            TvkLabel *L = szmkit::Label(Parent, Str(Item.Text), F.Left, F.Y + 4, F.Right - F.Left, false, true);
            if (Item.Flags & fBreakBefore)
                L->GetPrintSettings()->SetMightBreakBefore(true);
            F.Took(F.Right - F.Left, L->height() + 4);
            F.NewLine();
            FLabels.append(L);
            Remember(I, L);
            break;
        }
        case kBreak:
            F.NewLine();
            break;
        case kHeading: {
            F.NewLine();
            // The heading first shows Text and Value joined; in a row, UpdateSorszám later puts
            // the row number between them.
            TvkLabel *L = MakeLabel(Str(Item.Text) + Str(Item.Value), true);
            Remember(I, L);
            break;
        }
        case kNum:
        case kDec:
        case kEdit: {
            // N is the wanted width; zero or less takes what is left of the current line.
            const int W = F.Fit(Item.N > 0 ? Item.N : F.Right - F.X);
            TvkEdit *E = Item.Kind == kEdit ? MakeEdit<TvkEdit>(Parent, Item) : MakeEdit<TvkNumEdit>(Parent, Item);
            // Kinds other than kEdit were made as TvkNumEdit, which is what makes this cast valid.
            if (Item.Kind == kDec)
                static_cast<TvkNumEdit *>(E)->SetDecimalPointAllowed(true);
            E->setGeometry(F.X, F.Y, W, TvkEdit::CDefaultHeight);
            F.Took(W, TvkEdit::CDefaultHeight);
            const int Id = Item.Id;
            // The Id is copied into the callback, because the callback outlives this pass over the
            // items.
            E->SetOnChange(TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this, Id](vk::Object *) { EditChanged(Id); })));
            Remember(I, E);
            break;
        }
        case kMemo: {
            const int W = F.Fit(Item.N > 0 ? Item.N : F.Right - F.X);
            TvkMemo *M = szmkit::Memo(Parent, F.X, F.Y, W);
            F.Took(W, M->height());
            const int Id = Item.Id;
            M->SetOnChange(TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this, Id](vk::Object *) { EditChanged(Id); })));
            Remember(I, M);
            break;
        }
        case kGroup:
            // The options collected so far belong to the previous group and must join it before
            // CurrentGroup changes.
            JoinOptions();
            CurrentGroup = new TvkCheckTextGroup(Parent);
            if (Item.Value)
                CurrentGroup->SetTxtUnchecked(Str(Item.Value));
            if (Item.Id)
                FGroups.insert(Item.Id, CurrentGroup);
            FMade[static_cast<qsizetype>(I)] = CurrentGroup;
            break;
        case kOpt: {
            auto *C = new TvkCheckText(Parent);
            C->setFont(ChapterFont());
            const bool Numbered = !(Item.Flags & fUnnumbered);
            C->SetNumbered(Numbered);
            const QString Caption = Str(Item.Text);
            // As wide as the caption in bold: highlighted, it still reads on
            // its line, before what follows it there.
            const int Natural = (Numbered ? 26 : 4) + (Caption.isEmpty() ? 0 : TextWidth(Caption, true) + 4);
            const int W = F.Fit(Natural);
            int H = 22;
            if (W < Natural) {
                // A caption longer than the line wraps below itself.
                const QRect Room(0, 0, W - (Numbered ? 30 : 8), 100000);
                H = std::max(H, QFontMetrics(ChapterFont()).boundingRect(Room, Qt::TextWordWrap, Caption).height() + 2);
            }
            C->setGeometry(F.X, F.Y + 2, W, H);
            C->SetCaption(Caption);
            C->SetTxtChecked(Str(Item.Value));
            F.Took(W, C->height() + 2);
            if (Item.Flags & fBreakBefore)
                C->PrintSettings()->SetMightBreakBefore(true);
            // For an option N is its place in the group, not a width.
            Joining.append({Item.N, C});
            FOptions.append(C);
            const int Id = Item.Id;
            C->OnCheckChanged = TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this, Id, C](vk::Object *) {
                                                  if (OnOption)
                                                      OnOption(Id, C->Checked());
                                              }));
            Remember(I, C);
            break;
        }
        case kAddr: {
            const int W = F.Fit(Item.N > 0 ? Item.N : F.Right - F.X);
            auto *A = new TvkSZM_Address_field(Parent);
            A->setGeometry(F.X, F.Y, W, 27);
            F.Took(W, 27);
            const int Id = Item.Id;
            // The address reports straight to OnChange and bypasses EditChanged, as it has no
            // number to spell out and no linked label to refresh.
            A->vkMemo1->SetOnChange(TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this, Id](vk::Object *) {
                                                     if (OnChange)
                                                         OnChange(Id);
                                                 })));
            Remember(I, A);
            break;
        }
        case kNev: {
            auto *N = new TvkSZM_nev(Parent);
            const QStringList C = Split(Item.Text);
            // Text holds two captions split by a bar; if there is just one, it serves for both.
            N->SetCaptions(C.value(0), C.value(1, C.value(0)));
            if (Item.Flags & fHiddenLabel)
                N->vkLabel1->hide();
            // The widget is narrowed to the column when it is too wide, but never stretched.
            N->resize(std::min(N->width(), F.Right - F.Left), N->height());
            Block(N, N->height());
            Remember(I, N);
            break;
        }
        case kNevCim: {
            auto *N = new TvkSZM_nev_cim(Parent);
            // Three captions split by bars; a missing one becomes empty, while an item without
            // Text keeps the widget's own captions.
            if (Item.Text) {
                const QStringList C = Split(Item.Text);
                N->SetCaptions(C.value(0), C.value(1), C.value(2));
            }
            N->resize(std::min(N->width(), F.Right - F.Left), N->height());
            Block(N, N->height());
            Remember(I, N);
            break;
        }
        case kFirm:
        case kNameMemo: {
            F.NewLine();
            const QString Caption = Str(Item.Text);
            // The caption label is made before the button that takes the same place, so the button
            // is stacked above it. With fNoButton the label alone is seen.
            TvkLabel *L = szmkit::Label(Parent, Caption, F.Left, F.Y + 4, CCaptionWidth - 4, false, true);
            FLabels.append(L);
            if (!(Item.Flags & fNoButton)) {
                auto *B = new QPushButton(Caption.trimmed(), Parent);
                B->setGeometry(F.Left, F.Y + 1, CCaptionWidth - 4, 25);
                const int Id = Item.Id;
                QObject::connect(B, &QPushButton::clicked, Parent, [this, Id] {
                    vk::guarded([this, Id] {
                        if (OnButton)
                            OnButton(Id);
                    });
                });
            }
            QWidget *Input = nullptr;
            const int W = F.Right - F.Left - CCaptionWidth;
            if (Item.Kind == kNameMemo || (Item.Flags & fMemo)) {
                TvkMemo *M = szmkit::Memo(Parent, F.Left + CCaptionWidth, F.Y, W);
                Input = M;
            } else {
                TvkEdit *E = MakeEdit<TvkEdit>(Parent, Item);
                E->setGeometry(F.Left + CCaptionWidth, F.Y, W, TvkEdit::CDefaultHeight);
                Input = E;
            }
            F.X = F.Right;
            // The caption may wrap to more lines than the input is high, so the taller of the two
            // sets the line height.
            F.Line = std::max({F.Line, Input->height(), L->height() + 4});
            F.NewLine();
            Remember(I, Input);
            break;
        }
        case kRows: {
            F.NewLine();
            auto *Container = new TvkRepeatStripeContainer(Parent);
            auto *First = dynamic_cast<TvkRepeatStripe *>(Item.RowClass()->Create());
            // The first row and its container get the same width, the full column, before the row
            // is handed over.
            const int W = F.Right - F.Left;
            First->setObjectName(QString());
            First->resize(W, First->height());
            Container->setGeometry(F.Left, F.Y, W, First->height());
            Container->SetFirstChild(First);
            Container->SetMinimumStripeCount(Item.N);
            F.Took(W, First->height());
            F.NewLine();
            Remember(I, Container);
            break;
        }
        case kInfo: {
            // Asks for 20: the icon's 16 and the gap of 4 after it.
            F.Fit(20);
            QStringList Lines = Str(Item.Text).split(u'\n');
            TvkInfo *Icon = szmkit::Info(Parent, Lines, F.X, F.Y + 5);
            F.Took(16, 21);
            Remember(I, Icon);
            break;
        }
        case kUnder: {
            auto *Line = new TShape(Parent);
            Line->SetPenColor(0x000000);
            Line->SetBrushColor(0x000000);
            Line->setAttribute(Qt::WA_TransparentForMouseEvents);
            // The linked control is looked up among those made so far, so it must stand earlier in
            // the table. Without Text the rule is as wide as that control; with Text it is as wide
            // as the words, less the 2 that TextWidth adds.
            if (QWidget *Of = Control(Item.Link)) {
                const int W = Item.Text ? TextWidth(Str(Item.Text)) - 2 : Of->width();
                Line->setGeometry(Of->x(), Of->y() + Of->height(), std::max(W, 1), 1);
            }
            // The rule starts hidden; whoever wants it shown gets it through UnderlineOf.
            Line->hide();
            Remember(I, Line);
            break;
        }
        }
    }
    // No further kGroup item follows to close the last group, so its options join here.
    JoinOptions();
    // Labels that toggle an option.
    for (size_t I = 0; I < Items.size(); ++I)
        if (Items[I].Kind == kText && (Items[I].Flags & fToggle))
            if (auto *Target = Option(Items[I].Link))
                new TLabelToggle(static_cast<QWidget *>(FMade[static_cast<qsizetype>(I)]), Target);
    F.NewLine();
    return F.Y;
}

TvkCheckText *TTable::Option(int Id) const
{
    return As<TvkCheckText>(Id);
}
TvkEdit *TTable::EditOf(int Id) const
{
    return As<TvkEdit>(Id);
}
TvkLabel *TTable::LabelOf(int Id) const
{
    return As<TvkLabel>(Id);
}
TvkSZM_Address_field *TTable::AddressOf(int Id) const
{
    return As<TvkSZM_Address_field>(Id);
}
TvkRepeatStripeContainer *TTable::RowsOf(int Id) const
{
    return As<TvkRepeatStripeContainer>(Id);
}
TvkCheckTextGroup *TTable::GroupOf(int Id) const
{
    // An unknown Id gives null.
    return FGroups.value(Id);
}
TShape *TTable::UnderlineOf(int Id) const
{
    return As<TShape>(Id);
}
QList<TvkCheckText *> TTable::Options() const
{
    return FOptions;
}
QList<TvkLabel *> TTable::Labels() const
{
    return FLabels;
}

const TItem *TTable::ItemOf(int Id) const
{
    // The first item with the Id wins, so an Id that is looked up must be unique in its table.
    for (const TItem &Item : FItems)
        if (Item.Id == Id)
            return &Item;
    return nullptr;
}

IvkXMLHandlerComponent *TTable::HandlerOf(const char16_t *Path) const
{
    // Paths are relative to the current root. A null or empty Path resolves to the root itself, so
    // an item that gets bound needs a Path of its own unless the root is meant.
    return FRoot ? Resolve(FRoot, Str(Path)) : nullptr;
}

void TTable::BindLists(IvkXMLHandlerComponent *Root)
{
    // From here on the table counts as having a root, which Bind and Unbind both require. Lists
    // are attached first so that Bind can assign the controls of their rows.
    FRoot = Root;
    for (size_t I = 0; I < FItems.size(); ++I) {
        const TItem &Item = FItems[I];
        if (Item.Kind != kRows)
            continue;
        auto *Container = static_cast<TvkRepeatStripeContainer *>(FMade[static_cast<qsizetype>(I)]);
        IvkXMLHandlerComponent *Handler = HandlerOf(Item.Path);
        if (!Handler)
            continue;
        if (auto *List = dynamic_cast<Uvk4SZM::TFelsorolásBase *>(Handler->GetComponent())) {
            // Adds rows until there are N: with N 3 and one row present, two are added. Each new
            // one continues the last, so an empty list has nothing to continue from and stays
            // empty.
            if (Item.Flags & fExtend)
                while (List->AlrovatCount() > 0 && List->AlrovatCount() < Item.N)
                    List->ContinueAlrovat(List->GetAlrovat(List->AlrovatCount() - 1));
            // The container is attached after the extension, when the rows are already there.
            Container->SetFelsorolás(List);
        } else if (auto *Rovat = dynamic_cast<TRovat *>(Handler->GetComponent())) {
            if (Item.Flags & fExtend)
                while (!Rovat->GetAlrovatok().isEmpty() && Rovat->GetAlrovatok().size() < Item.N)
                    Rovat->ContinueAlrovat(Rovat->GetAlrovatok().last());
            Container->SetNodeHandler(Rovat);
        }
    }
}

void TTable::Bind()
{
    if (!FRoot)
        return;
    for (size_t I = 0; I < FItems.size(); ++I) {
        const TItem &Item = FItems[I];
        QObject *Made = FMade[static_cast<qsizetype>(I)];
        switch (Item.Kind) {
        case kNum:
        case kDec:
        case kEdit:
        case kMemo:
        case kFirm:
        case kNameMemo:
        case kGroup:
            // A path that leads nowhere leaves the control unbound.
            szmkit::Bind(HandlerOf(Item.Path), InputOf(Made));
            break;
        case kAddr:
            static_cast<TvkSZM_Address_field *>(Made)->SetNodeHandler(HandlerOf(Item.Path));
            break;
        case kNev: {
            auto *N = static_cast<TvkSZM_nev *>(Made);
            // The composite works on the parent node and its edit on the full path: for "a/b" the
            // widget gets the handler of "a" and the edit that of "a/b".
            N->SetNodeHandler(Resolve(FRoot, ParentPath(Str(Item.Path))));
            szmkit::Bind(HandlerOf(Item.Path), N->vkEdit1);
            break;
        }
        case kNevCim: {
            auto *N = static_cast<TvkSZM_nev_cim *>(Made);
            N->SetNodeHandler(Resolve(FRoot, ParentPath(Str(Item.Path))));
            szmkit::Bind(HandlerOf(Item.Path), N->vkEdit1);
            // For this kind Value is the path of the address, not a tooltip.
            N->vkSZM_Address_field1->SetNodeHandler(HandlerOf(Item.Value));
            break;
        }
        case kRows: {
            auto *Container = static_cast<TvkRepeatStripeContainer *>(Made);
            // A container has no handler if BindLists could not resolve its path or found neither
            // kind of list there; its controls are then left alone.
            if (Container->GetNodeHandler())
                Container->AssignControls();
            break;
        }
        default:
            break;
        }
    }
}

void TTable::Unbind()
{
    if (!FRoot)
        return;
    // Runs from the last item to the first, the reverse of Bind.
    for (size_t I = FItems.size(); I-- > 0;) {
        const TItem &Item = FItems[I];
        QObject *Made = FMade[static_cast<qsizetype>(I)];
        switch (Item.Kind) {
        case kNum:
        case kDec:
        case kEdit:
        case kMemo:
        case kFirm:
        case kNameMemo:
        case kGroup:
            Release(HandlerOf(Item.Path), InputOf(Made));
            break;
        case kAddr:
            static_cast<TvkSZM_Address_field *>(Made)->SetNodeHandler(nullptr);
            break;
        case kNev: {
            auto *N = static_cast<TvkSZM_nev *>(Made);
            // The edit is released before the widget loses its handler, again the reverse of
            // binding.
            Release(HandlerOf(Item.Path), N->vkEdit1);
            N->SetNodeHandler(nullptr);
            break;
        }
        case kNevCim: {
            auto *N = static_cast<TvkSZM_nev_cim *>(Made);
            N->vkSZM_Address_field1->SetNodeHandler(nullptr);
            Release(HandlerOf(Item.Path), N->vkEdit1);
            N->SetNodeHandler(nullptr);
            break;
        }
        default:
            break;
        }
    }
    // Cleared last, because HandlerOf needs the root for every release above.
    FRoot = nullptr;
}

void TTable::SetAssigned(bool Value)
{
    // While false, a changed number is not spelled out, and the stripe and row callbacks drop edit
    // and option events.
    FAssigned = Value;
}

void TTable::Detach()
{
    // Called from the owners' destructors. The child widgets are destroyed later, in the QWidget
    // destructor, when the table is already gone; an event they raise then must not find a
    // callback that still points to it.
    FAssigned = false;
    OnChange = nullptr;
    OnOption = nullptr;
    OnButton = nullptr;
    for (TvkCheckText *C : std::as_const(FOptions))
        C->OnCheckChanged = TNotifyEvent();
    for (QObject *Made : std::as_const(FMade)) {
        // Covers edits and memos alike through their common base; the address field is not caught
        // by it and is cleared through its inner memo.
        if (auto *E = dynamic_cast<TvkTextControlBase *>(Made))
            E->SetOnChange(TNotifyEvent());
        if (auto *A = dynamic_cast<TvkSZM_Address_field *>(Made))
            A->vkMemo1->SetOnChange(TNotifyEvent());
    }
}

void TTable::RefreshPrintIfFilled()
{
    for (size_t I = 0; I < FItems.size(); ++I) {
        const TItem &Item = FItems[I];
        if (Item.Kind != kText || !(Item.Flags & fPrintIfFilled))
            continue;
        auto *L = static_cast<TvkLabel *>(FMade[static_cast<qsizetype>(I)]);
        const TvkEdit *E = EditOf(Item.Link);
        // The label prints only when its linked edit holds more than blanks and control
        // characters, so an edit containing two spaces keeps it off the paper, and so does a
        // missing edit.
        L->GetPrintSettings()->SetPrintable(E && !TrimSpacesAndControls(E->GetText()).isEmpty());
    }
}

void TTable::EditChanged(int Id)
{
    // Only kNum items with a Link are spelled out, and only once assigned, so values that arrive
    // during Bind do not set it off. OnChange comes last and sees the linked edit and the print
    // flags already updated.
    if (FAssigned)
        if (const TItem *Item = ItemOf(Id); Item && Item->Kind == kNum && Item->Link)
            FillNumberInWords(As<TvkNumEdit>(Id), EditOf(Item->Link));
    RefreshPrintIfFilled();
    if (OnChange)
        OnChange(Id);
}

void PickFirm(QWidget *Window, IvkXMLHandlerComponent *Node, QWidget *NameControl, TvkEdit *Number,
              TvkSZM_Address_field *Seat, TPickedNumber Which)
{
    // Without a node the picker still opens, but gets no document.
    vk::xml::Document *Document = Node ? Node->GetXMLNode().ownerDocument() : nullptr;
    TvkSZMFirmPicker Picker(Window);
    if (Document)
        Picker.SetXML(Document->weak_from_this().lock());
    // Cancelling leaves all the controls as they were.
    if (vk::runModal(Picker) != QDialog::Accepted)
        return;
    // The name may go into an edit or a memo; both are reached through the common text base, and a
    // null control is skipped.
    if (auto *Name = dynamic_cast<TvkTextControlBase *>(NameControl))
        Name->SetText(Picker.vkNév->GetText());
    if (Number)
        Number->SetText(Which == TPickedNumber::CjszOnly ? Picker.GetCjsz()
                                                          : Picker.GetCjszOrNysz());
    if (Seat)
        if (Uvk4SZM::TSZM_TagoltCím *Cím = Seat->TagoltCím()) {
            // The picked seat is written into the address node first; the two updates after it
            // then refresh the field, so they must not come before the save.
            Picker.vkSzékhely->SaveTo(Cím->GetXMLNode());
            Seat->UpdateMemo();
            Seat->UpdateSZM_Address();
        }
}

void PickMemberName(QWidget *Window, IvkXMLHandlerComponent *Node, TvkMemo *Memo)
{
    const vk::xml::Document *Document = Node ? Node->GetXMLNode().ownerDocument() : nullptr;
    TvkSimpleNamePicker Picker(Window);
    // The list is filled before the dialog runs, from the members in the node's document and with
    // both persons and firms.
    Picker.fmeMixedNameSelector->AllItems().FillFromMembers(Document, CPersonsAndFirms);
    if (vk::runModal(Picker) == QDialog::Accepted && Memo)
        Memo->SetText(Picker.fmeMixedNameSelector->GetSelectedName());
}

} // namespace szmtab

using namespace szmtab;

// --- chapter stripe

TvkSZMTableStripe::TvkSZMTableStripe(std::span<const TItem> Items, int NumberWidth, TAccept Accept, QWidget *Parent)
    : TvkStripe(Parent), FAccept(Accept)
{
    // The table makes its controls as children of this stripe, and the height it returns decides
    // the stripe's own.
    const int Height = Table.Build(this, Items, CSZMChapterWidth, NumberWidth);
    resize(CSZMChapterWidth, Height + 4);
    Table.OnChange = [this](int Id) {
        if (Table.Assigned())
            ControlChanged(Id);
    };
    Table.OnOption = [this](int Id, bool Checked) {
        if (Table.Assigned())
            OptionChanged(Id, Checked);
    };
    // Unlike changes, button clicks are passed on even when nothing is assigned, so ButtonClick
    // has to cope with a missing root.
    Table.OnButton = [this](int Id) { ButtonClick(Id); };
    GetPrintSettings()->SetMightBreakAfter(true);
}

TvkSZMTableStripe::~TvkSZMTableStripe()
{
    Table.Detach();
}

void TvkSZMTableStripe::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // A null or refused handler leaves the root untouched; if there is none, AssignControls stops
    // after the base class part.
    if (!Value || !FAccept || !FAccept(Value))
        return;
    // Comes before the lists are attached, so that a derived stripe can still prepare the nodes
    // they will show.
    BeforeBinding(Value);
    Table.BindLists(Value);
}

void TvkSZMTableStripe::AssignControls()
{
    TvkStripe::AssignControls();
    if (!Table.Root())
        return;
    Table.Bind();
    // The flag is raised only after binding and AfterAssign, so changes made by either are not
    // reported as ControlChanged or OptionChanged.
    AfterAssign();
    Table.SetAssigned(true);
    Table.RefreshPrintIfFilled();
}

void TvkSZMTableStripe::UnassignControls()
{
    // The flag goes down first, so that controls changing while they are unbound do not count as
    // edits.
    Table.SetAssigned(false);
    Table.Unbind();
    TvkStripe::UnassignControls();
}

// --- row

TvkSZMTableRow::TvkSZMTableRow(std::span<const TItem> Items, TAccept Accept, QWidget *Parent, int Width)
    : TvkRepeatStripe(Parent), FAccept(Accept)
{
    // The add and delete buttons keep the right edge.
    const int Height = Table.Build(this, Items, Width - 20, 0, 2);
    // The row is at least 34 high: a table ending at 29 gives 34, one ending at 40 gives 44.
    resize(Width, std::max(Height + 4, 34));
    Table.OnChange = [this](int Id) {
        if (Table.Assigned())
            ControlChanged(Id);
    };
    Table.OnButton = [this](int Id) { ButtonClick(Id); };
}

TvkSZMTableRow::~TvkSZMTableRow()
{
    Table.Detach();
}

void TvkSZMTableRow::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    // As in the chapter stripe, a handler that is not accepted attaches nothing.
    if (!Value || !FAccept || !FAccept(Value))
        return;
    Table.BindLists(Value);
}

void TvkSZMTableRow::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (!Table.Root())
        return;
    Table.Bind();
    Table.SetAssigned(true);
    Table.RefreshPrintIfFilled();
    // The headings are numbered after binding, and again whenever UpdateSorszám is called.
    UpdateSorszám();
}

void TvkSZMTableRow::UnassignControls()
{
    Table.SetAssigned(false);
    Table.Unbind();
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMTableRow::UpdateSorszám()
{
    TvkRepeatStripe::UpdateSorszám();
    // A row without a node or a number element keeps its present heading.
    if (!AlrovatNode() || !AlrovatNode()->Sorszám)
        return;
    const QString Number = AlrovatNode()->Sorszám->GetXMLNode().peekText();
    for (const TItem &Item : Table.Items())
        if (Item.Kind == kHeading)
            if (TvkLabel *L = Table.LabelOf(Item.Id)) {
                // With Text "Part ", number 2 and Value ". side" the heading reads "Part 2. side".
                // The label is found by Id, so a heading without one is never renumbered; it is
                // resized because the number changes its width.
                L->SetCaption(szmkit::S(Item.Text) + Number + szmkit::S(Item.Value));
                L->adjustSize();
            }
}
