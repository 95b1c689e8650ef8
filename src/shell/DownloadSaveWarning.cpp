/*
 * Shows an information message that asks to stay above other windows, with a link set between two
 * plain pieces of text. A click on the link runs LinkClick through the label's OnClick and opens a
 * page on the host that GetServerHostName returns. It leaves the dialog open; OK accepts it.
 */
#include "DownloadSaveWarning.h"

#include "ClickableLabel.h"
#include "UVKHost.h"

#include "platform/widgets/ShellOpen.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

} // namespace

TfrmDownloadSaveWarning::TfrmDownloadSaveWarning(QWidget *Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("frmDownloadSaveWarning"));
    setWindowTitle(QCoreApplication::applicationName());
    // These flags replace the default ones, so a hint not listed, such as the one for a close
    // button, is not requested.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *picture = new QLabel(this);
    picture->setFixedSize(31, 32);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(31, 32));
    row->addWidget(picture, 0, Qt::AlignTop);
    Label1 = new QLabel(S(SDownloadSaveWarningText), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setFixedWidth(380);
    row->addWidget(Label1);
    column->addLayout(row);
    auto *more = new QHBoxLayout;
    // Without spacing the three labels read as one sentence; any blanks between them must come
    // from the texts.
    more->setSpacing(0);
    more->addWidget(new QLabel(S(SMoreInfoBefore), this));
    LinkLabel = new TClickableLabel(S(SMoreInfoLink), this);
    LinkLabel->setObjectName(QStringLiteral("LinkLabel"));
    LinkLabel->setCursor(Qt::PointingHandCursor);
    LinkLabel->setStyleSheet(QStringLiteral("QLabel { color: blue; text-decoration: underline; }"));
    LinkLabel->OnClick = [this] { LinkClick(); };
    more->addWidget(LinkLabel);
    more->addWidget(new QLabel(S(SMoreInfoAfter), this));
    more->addStretch();
    column->addLayout(more);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setDefault(true);
    column->addWidget(BtnOK, 0, Qt::AlignHCenter);
    QObject::connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    // The window follows the layout's size hint and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmDownloadSaveWarning::LinkClick()
{
    // Host and path are joined directly, so the slash between them has to be part of one of the
    // two strings.
    vk::shellOpen(QStringLiteral("https://") + GetServerHostName() + S(SUserGuidePath));
}
