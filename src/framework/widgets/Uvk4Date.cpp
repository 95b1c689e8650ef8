/*
 * A date is entered in a row of twelve framed boxes whose first two lie under a check box that
 * shows whether a date is present. Value and check box drive each other: a new value sets the
 * check box through FollowValue, and a click on the box fills in the application-wide default date
 * or clears the value. FFollowing keeps the first direction from setting off the second. Captions
 * under the boxes are drawn by one routine for both screen and print.
 */
#include "Uvk4Date.h"

#include "EventGuard.h"
#include "Uvk4CheckBox.h"
#include "Uvk4Edit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// The date's check box: releasing the mouse on it gives the date the focus.
class TDateCheckBox : public TvkCheckBox
{
public:
    explicit TDateCheckBox(TvkDate *Date) : TvkCheckBox(Date), FDate(Date) {}

protected:
    void mouseReleaseEvent(QMouseEvent *Event) override
    {
        // The base class handles the release first, so a toggle and its handlers have run before
        // the focus moves to the date.
        TvkCheckBox::mouseReleaseEvent(Event);
        vk::guarded([this] {
            if (FDate && FDate->isEnabled() && FDate->focusPolicy() != Qt::NoFocus)
                FDate->setFocus(Qt::MouseFocusReason);
        });
    }

private:
    QPointer<TvkDate> FDate;
};

// Keeps the default date's handler and forgets it when it is freed.
class TDefaultDateHolder : public vk::Component
{
public:
    IvkXMLHandlerComponent *Get() const { return FHandler.Get(); }
    void Set(IvkXMLHandlerComponent *Value) { FHandler.Set(*this, Value); }

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override
    {
        vk::Component::notification(AComponent, AOperation);
        // Without this the holder would keep pointing at a freed handler, and the next ticked date
        // would read it.
        if (AOperation == Operation::Remove)
            FHandler.Forget(AComponent);
    }

private:
    TWatchedInterface<IvkXMLHandlerComponent> FHandler;
};

TDefaultDateHolder &DefaultDate()
{
    static TDefaultDateHolder Holder;
    return Holder;
}

// FirstBox and LastBox are zero-based and inclusive, and must match the cell layout set in
// TvkDate's constructor.
struct TCaption
{
    const char16_t *Text;
    int FirstBox;
    int LastBox;
};

constexpr TCaption CCaptions[] = {{u"év", 2, 5}, {u"hó", 7, 8}, {u"nap", 10, 11}};

} // namespace

IvkXMLHandlerComponent *GetDefaultDateHandler()
{
    return DefaultDate().Get();
}

void SetDefaultDateHandler(IvkXMLHandlerComponent *Value)
{
    DefaultDate().Set(Value);
}

TvkDate::TvkDate(QWidget *Parent) : TFramedBoxes(Parent)
{
    SetColCount(12);
    // Boxes 0 and 1 hold no digits, so 2024-05-17 fills boxes 2 to 11, with its dashes on the
    // fixed boxes 6 and 9.
    SetCellToFixedValue(0, QChar(), QChar());
    SetCellToFixedValue(1, QChar(), QChar());
    SetCellToFixedValue(6, QChar(), u'-');
    SetCellToFixedValue(9, QChar(), u'-');
    FitWidthToBoxes();
    resize(width(), GetDefaultRowHeight() + CTextUnderHeight);
    FvkCheckBox = new TDateCheckBox(this);
    FvkCheckBox->setObjectName(QStringLiteral("vkCheckBox"));
    FvkCheckBox->setFocusPolicy(Qt::ClickFocus);
    FvkCheckBox->setGeometry(0, 0, CellRect(0).width() + CellRect(1).width(), GetDefaultRowHeight());
    FvkCheckBox->SetOnCheckChanged(TNotifyEvent(this, [this](vk::Object *) {
        if (FFollowing)
            return;
        InternalCheckboxClickHandler();
        if (FOnCheckboxClick)
            FOnCheckboxClick(this);
    }));
}

TvkDate::~TvkDate()
{
    destroying();
}

bool TvkDate::IsChecked() const
{
    return FvkCheckBox->GetChecked();
}

void TvkDate::SetXMLValue(const QString &Value)
{
    // The two blanks stand for the boxes under the check box; without them the year would start in
    // box 0.
    TFramedBoxes::SetXMLValue(QStringLiteral("  ") + Value);
    FollowValue();
}

void TvkDate::FollowValue()
{
    FFollowing = true;
    try {
        FvkCheckBox->SetState(TrimSpacesAndControls(GetXMLValue()).isEmpty() ? cbUnchecked : cbChecked);
    } catch (...) {
        FFollowing = false;
        throw;
    }
    FFollowing = false;
}

// Ticking changes nothing when there is no default date, when its text is blank, or when this date
// is itself the default. Unticking always empties the value.
void TvkDate::InternalCheckboxClickHandler()
{
    if (FvkCheckBox->GetChecked()) {
        IvkXMLHandlerComponent *Default = GetDefaultDateHandler();
        if (!Default)
            return;
        IvkXMLInputControl *Control = Default->GetXMLInputControl();
        if (!Control || Control == static_cast<IvkXMLInputControl *>(this))
            return;
        const vk::xml::Node Node = Default->GetXMLNode();
        const QString Text = Node.isNull() ? QString() : TrimSpacesAndControls(Node.peekText());
        if (!Text.isEmpty())
            SetXMLValue(Text);
    } else
        SetXMLValue(QString());
}

void TvkDate::PreparePastedText(QString &Text) const
{
    // A bare ten-character date is shifted past the check box; text of any other length, such as a
    // full twelve, is left alone.
    if (Text.size() == GetColCount() - 2)
        Text.prepend(QStringLiteral("  "));
}

bool TvkDate::KeyPress(QChar Key)
{
    // Ticking the box here runs the click handler, which may fill in the default date before the
    // base class sees the key.
    if ((Key == u'\r' || Key == u' ') && TrimSpacesAndControls(GetXMLValue()).isEmpty())
        FvkCheckBox->SetChecked(true);
    const bool Taken = TFramedBoxes::KeyPress(Key);
    // Typing may have filled or emptied the date. This also unticks the box again if no default
    // date was filled in and the value is still blank.
    FollowValue();
    return Taken || Key == u'\r' || Key == u' ';
}

void TvkDate::SetShowTextUnder(bool Value)
{
    if (Value == FShowTextUnder)
        return;
    FShowTextUnder = Value;
    resize(width(), GetDefaultRowHeight() + (Value ? CTextUnderHeight : 0));
    update();
}

void TvkDate::DrawCaptions(QPainter &Painter)
{
    QFont Font(font().family());
    Font.setPixelSize(CTextUnderHeight);
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    const int Top = GetDefaultRowHeight();
    for (const TCaption &Caption : CCaptions) {
        const QRect First = CellRect(Caption.FirstBox);
        const QRect Last = CellRect(Caption.LastBox);
        // QRect::right() is the last pixel inside, hence the + 1: boxes spanning x 40 to 119 give
        // a strip 80 wide.
        const QRect Strip(First.left(), Top, Last.right() - First.left() + 1, CTextUnderHeight);
        Painter.drawText(Strip, Qt::AlignCenter | Qt::TextSingleLine, QString::fromUtf16(Caption.Text));
    }
}

void TvkDate::paintEvent(QPaintEvent *Event)
{
    TFramedBoxes::paintEvent(Event);
    if (!FShowTextUnder)
        return;
    vk::guarded([this] {
        QPainter Painter(this);
        const QColor Parent = parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole())
                                             : palette().color(QPalette::Window);
        // The strip takes the parent's background so the captions seem to lie on the parent;
        // printing skips this fill.
        Painter.fillRect(QRect(0, GetDefaultRowHeight(), width(), CTextUnderHeight), Parent);
        DrawCaptions(Painter);
    });
}

void TvkDate::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    TFramedBoxes::DoPrintTo(Painter, X, Y);
    if (!FShowTextUnder)
        return;
    TPainterStateSaver Saver(Painter);
    // The base class was given X and Y itself, so the shift is made only now, for DrawCaptions,
    // which works from the control's own origin.
    Painter.translate(X, Y);
    DrawCaptions(Painter);
}
