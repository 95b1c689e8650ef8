/*
 * Builds a frameless notice window that paints its own background and border. With no title bar, a
 * clickable glyph in the heading row serves as the close button. The constructor sets up the whole
 * content; the show and paint handlers only place and draw the window. Nothing here stores the
 * check box state, which stays readable in CheckBox1 as long as the dialog object lives.
 */
#include "ClientBaseWarning.h"

#include "ClickableLabel.h"
#include "FirstRunAbout.h"

#include "framework/model/VerString.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmClientBaseWarning::TfrmClientBaseWarning(QWidget *AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QCoreApplication::applicationName());
    const QString titleAndVersion = QCoreApplication::applicationName() + QLatin1Char(' ') + GetFileVersion2();

    auto *heading = new QLabel(QString::fromUtf16(SClientBaseWarningHeading), this);
    heading->setObjectName(QStringLiteral("LblHeading"));
    QFont headingFont(QStringLiteral("Arial"));
    headingFont.setPixelSize(20);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    Image1 = new TClickableLabel(QString::fromUtf16(SCloseGlyph), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setCursor(Qt::PointingHandCursor);
    // Closing this way ends the dialog as rejected, so the user's choice has to be read from
    // CheckBox1 and not from the result code.
    Image1->OnClick = [this] { close(); };

    auto paragraph = [this](const char16_t *text, const char *name) {
        auto *label = new QLabel(QString::fromUtf16(text), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        // A wrapping label has no definite height until its width is known; the fixed width
        // settles both for the fixed-size layout below.
        label->setFixedWidth(460);
        return label;
    };
    QLabel *text1 = paragraph(SClientBaseWarningText1, "LblText1");
    QLabel *text2 = paragraph(SClientBaseWarningText2, "LblText2");

    Label1 = new QLabel(titleAndVersion, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight);
    Label2 = new QLabel(titleAndVersion + QLatin1Char(' ') + QString::fromUtf16(SMakerNotice), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight);

    CheckBox1 = new QCheckBox(QString::fromUtf16(SClientBaseWarningShowAgain), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);

    auto *top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(Image1, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(text1);
    layout->addSpacing(6);
    layout->addWidget(text2);
    layout->addSpacing(14);
    layout->addWidget(CheckBox1);
    layout->addSpacing(10);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    KeepCentredOnOwnerWindow(this);
}

void TfrmClientBaseWarning::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; centring is skipped for them.
    if (!Event->spontaneous())
        CentreOnOwnerWindow(this);
}

void TfrmClientBaseWarning::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline extends one pixel past the rectangle's width and height. For a
    // 300-pixel-wide window the reduced rectangle draws columns 0 to 299; unreduced, the right and
    // bottom edges would fall outside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
