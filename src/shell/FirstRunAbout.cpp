/*
 * Builds a frameless welcome window that paints its own white ground and border, and offers the
 * centring that such windows need. CentreOnOwnerWindow() places a window once;
 * KeepCentredOnOwnerWindow() attaches an event filter that repeats this when the owner moves,
 * appears or changes size, or when the window itself changes size. The welcome window uses both,
 * the first at its showing and the second from its constructor on. Clicks on the two clickable
 * labels come in through their OnClick handlers.
 */
#include "FirstRunAbout.h"

#include "ClickableLabel.h"
#include "UVKHost.h"

#include "framework/model/VerString.h"
#include "platform/widgets/ShellOpen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The border's colour. The title's style sheet in the constructor holds the same three numbers as
// text, so a change is needed in both places.
const QColor FrameColour(155, 27, 21);

// Centres its window again whenever the owner's window moves, changes size or
// comes on screen (the window manager's frame is known from then on), and
// when the window itself changes size, as long as the window is shown.
class TOwnerCentring final : public QObject
{
public:
    // The filter is a child of the window it serves and is deleted with it.
    explicit TOwnerCentring(QWidget *Window)
        : QObject(Window)
        , FWindow(Window)
    {
        Window->installEventFilter(this);
        FOwner = Window->parentWidget() ? Window->parentWidget()->window() : nullptr;
        if (FOwner)
            FOwner->installEventFilter(this);
        // Expose events go to the native window, not to the widget, so that one is watched as
        // well.
        if (FOwner && FOwner->windowHandle())
            FOwner->windowHandle()->installEventFilter(this);
    }

    // Installing the filter again on the same native window does not double it, so an owner may be
    // shown repeatedly.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // An owner not shown yet gets its native window when it is.
        if (Watched == FOwner && Event->type() == QEvent::Show && FOwner->windowHandle())
            FOwner->windowHandle()->installEventFilter(this);
        // The window's own moves are left out, because centring moves it and would otherwise call
        // for centring again.
        const bool moved = Watched != FWindow && (Event->type() == QEvent::Move || Event->type() == QEvent::Expose);
        if ((moved || Event->type() == QEvent::Resize) && FWindow->isVisible())
            CentreOnOwnerWindow(FWindow);
        // The events are only watched; false lets them go on to their receiver.
        return false;
    }

private:
    QWidget *FWindow;
    // Turns null by itself if the owner is destroyed first.
    QPointer<QWidget> FOwner;
};

} // namespace

TfrmFirstRunAbout::TfrmFirstRunAbout(QWidget *AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QCoreApplication::applicationName());
    setAutoFillBackground(false);

    const QString titleAndVersion = QCoreApplication::applicationName() + QLatin1Char(' ') + GetFileVersion2();

    // Stand-in for the window's picture: the title in the maker's colour.
    auto *picture = new QLabel(QCoreApplication::applicationName(), this);
    picture->setObjectName(QStringLiteral("Image1"));
    QFont pictureFont(QStringLiteral("Arial"));
    pictureFont.setPixelSize(40);
    pictureFont.setBold(true);
    picture->setFont(pictureFont);
    picture->setStyleSheet(QStringLiteral("color: rgb(155, 27, 21);"));
    auto *greeting = new QLabel(QString::fromUtf16(SWelcomeGreeting), this);
    QFont greetingFont(QStringLiteral("Arial"));
    greetingFont.setPixelSize(18);
    greeting->setFont(greetingFont);

    Image2 = new TClickableLabel(QString::fromUtf16(SCloseGlyph), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->OnClick = [this] { Image2Click(); };

    LinkLabel = new TClickableLabel(QStringLiteral("https://") + GetServerHostName(), this);
    LinkLabel->setObjectName(QStringLiteral("LinkLabel"));
    LinkLabel->setCursor(Qt::PointingHandCursor);
    LinkLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160); text-decoration: underline;"));
    LinkLabel->OnClick = [this] { LinkClick(); };

    Label1 = new QLabel(titleAndVersion, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight);
    Label2 = new QLabel(titleAndVersion + QLatin1Char(' ') + QString::fromUtf16(SMakerNotice), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight);

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    auto *showAgain = new QLabel(QString::fromUtf16(SWelcomeShowAgain), this);
    showAgain->setBuddy(CheckBox1);

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addStretch();
    top->addWidget(Image2, 0, Qt::AlignTop);
    auto *box = new QHBoxLayout;
    box->addWidget(CheckBox1);
    box->addWidget(showAgain);
    box->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(top);
    layout->addWidget(greeting);
    layout->addSpacing(24);
    layout->addWidget(LinkLabel);
    layout->addSpacing(24);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(box);
    // The window keeps to its layout's size hint; if a text changes that size, the resize event
    // centres the window again.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    KeepCentredOnOwnerWindow(this);
}

void CentreOnOwnerWindow(QWidget *Window)
{
    const QWidget *owner = Window->parentWidget() ? Window->parentWidget()->window() : nullptr;
    if (!owner)
        return;
    // The owner counts with its frame. An owner frame at (100, 100) of 800 by 600 has its centre
    // at (499, 399), so a window of 300 by 200 goes to (350, 300).
    QRect placed = Window->geometry();
    placed.moveCenter(owner->frameGeometry().center());
    Window->move(placed.topLeft());
}

// The owner is looked up once, here, so the window must have its parent already.
void KeepCentredOnOwnerWindow(QWidget *Window)
{
    new TOwnerCentring(Window);
}

void TfrmFirstRunAbout::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // A spontaneous show comes from the window system, as after minimising, and leaves the place
    // as it is.
    if (!Event->spontaneous())
        CentreOnOwnerWindow(this);
}

void TfrmFirstRunAbout::LinkClick()
{
    vk::shellOpen(QStringLiteral("https://") + GetServerHostName());
}

void TfrmFirstRunAbout::Image2Click()
{
    close();
}

void TfrmFirstRunAbout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(FrameColour);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so without the
    // -1 the right and bottom lines would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
