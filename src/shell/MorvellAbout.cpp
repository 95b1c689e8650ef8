/*
 * Builds a fixed-width dialog of labels and an OK button, then fills in the texts that depend on
 * the year, the server's host name and the executable file. A click on a link reaches its handler
 * through linkActivated and vk::guarded; two handlers open the link itself, the third a local
 * file. Label1 starts empty for the caller to fill, and double-clicking it switches a tooltip on
 * and off.
 */
#include "MorvellAbout.h"

#include "ClickableLabel.h"
#include "UVKHost.h"

#include "framework/widgets/EventGuard.h"
#include "platform/AppPaths.h"
#include "platform/widgets/ShellOpen.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every "%s" of a caption gets the same text.
QString FillPlaceholders(const char16_t *Caption, const QString &Value)
{
    QString text = QString::fromUtf16(Caption);
    text.replace(QStringLiteral("%s"), Value);
    return text;
}

QLabel *LinkLabel(const QString &Text, QWidget *Parent, const char *Name)
{
    auto *label = new QLabel(Text, Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // QLabel emits linkActivated only while it does not open links itself, so turning this on
    // would bypass the handlers connected in the constructor.
    label->setOpenExternalLinks(false);
    label->setWordWrap(true);
    return label;
}

} // namespace

TfrmMorvellAbout::TfrmMorvellAbout(QWidget *AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setWindowTitle(QCoreApplication::applicationName());
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));

    // Stand-in for the window's picture.
    auto *picture = new QLabel(QCoreApplication::applicationName(), this);
    picture->setObjectName(QStringLiteral("Image1"));
    QFont pictureFont(QStringLiteral("Arial"));
    pictureFont.setPixelSize(40);
    pictureFont.setBold(true);
    picture->setFont(pictureFont);
    picture->setStyleSheet(QStringLiteral("color: rgb(155, 27, 21);"));
    picture->setAlignment(Qt::AlignCenter);

    Label1 = new TClickableLabel(QString(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->OnDoubleClick = [this] { Label1DblClick(); };

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);

    Label3 = LinkLabel(QString(), this, "Label3");
    Label5 = LinkLabel(QString(), this, "Label5");
    Label7 = LinkLabel(QString::fromUtf16(SAboutLicence), this, "Label7");
    QObject::connect(Label3, &QLabel::linkActivated, this, [this](const QString &l) { vk::guarded([&] { Label3LinkClick(l); }); });
    QObject::connect(Label5, &QLabel::linkActivated, this, [this](const QString &l) { vk::guarded([&] { Label5LinkClick(l); }); });
    QObject::connect(Label7, &QLabel::linkActivated, this, [this](const QString &l) { vk::guarded([&] { Label7LinkClick(l); }); });

    BtnOK = new QPushButton(QString::fromUtf16(SAboutOk), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    QObject::connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(picture);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addSpacing(12);
    layout->addWidget(Label3);
    layout->addWidget(Label5);
    layout->addWidget(Label7);
    layout->addSpacing(12);
    layout->addWidget(BtnOK, 0, Qt::AlignCenter);
    // With 24 pixels of margin on both sides, 412 are left for the labels; longer link texts wrap
    // and add height, not width.
    setFixedWidth(460);

    // Has to come after the labels are created, because it sets the texts of Label2, Label3 and
    // Label5.
    FormCreate();
}

void TfrmMorvellAbout::FormCreate()
{
    Label2->setText(FillPlaceholders(SAboutNotice, QString::number(QDate::currentDate().year())));
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    // The time shown is the executable file's last modification, so copying or rewriting the file
    // can change it. When the file is not found, FBuildHint stays empty and the double-click has
    // nothing to show.
    if (executable.exists())
        FBuildHint = QString::fromUtf16(SBuildHintPrefix) +
                     executable.lastModified().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
    // Escaped because the name goes into rich text, both inside the href and as the visible text:
    // a "&" in it becomes "&amp;".
    const QString host = GetServerHostName().toHtmlEscaped();
    Label3->setText(FillPlaceholders(SAboutMoreInfo, host));
    Label5->setText(FillPlaceholders(SAboutReportBugs, host));
}

void TfrmMorvellAbout::Label1DblClick()
{
    // The first double-click sets the tooltip and the second clears it, since an empty tooltip
    // text shows nothing. The flag flips even when there is no build hint.
    FBuildHintShown = !FBuildHintShown;
    Label1->setToolTip(FBuildHintShown ? FBuildHint : QString());
}

void TfrmMorvellAbout::Label3LinkClick(const QString &Link)
{
    vk::shellOpen(Link);
}

void TfrmMorvellAbout::Label5LinkClick(const QString &Link)
{
    vk::shellOpen(Link);
}

void TfrmMorvellAbout::Label7LinkClick(const QString &)
{
    // The link's own text is only a marker and is ignored. Folder and file name are joined without
    // a separator, so the folder must already end in one. If the file is missing, the click does
    // nothing.
    const QString licence = vk::executableFolder() + QString::fromUtf16(SLicenceFile);
    if (QFileInfo::exists(licence))
        vk::shellOpen(licence);
}
