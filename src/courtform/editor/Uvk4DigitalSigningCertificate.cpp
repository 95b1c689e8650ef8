/*
 * Takes the PEM block out of a file the user picks and keeps it as the text of the XML element the
 * stripe is bound to. Binding a handler sets the label and the buttons by whether that element
 * already has text. Adding runs the chooser, the reader, the write and the state change in that
 * order, and ends early on a cancelled dialog, an unusable file or a missing element. Removing
 * writes an empty text through the same helper.
 */
#include "Uvk4DigitalSigningCertificate.h"

#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"
#include "platform/FileOperations.h"
#include "platform/widgets/FileDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int CWidth = 585;
constexpr int CHeight = 25;
constexpr int CButtonSize = 23;

// Judges one character at a time, wherever it stands. A space, tab, hyphen or colon is refused, so
// a second begin line inside the body makes ReadCertificateFile fail.
bool IsBodyCharacter(QChar C)
{
    const char16_t u = C.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+'
        || u == u'/' || u == u'=' || u == u'\r' || u == u'\n';
}

} // namespace

bool ReadCertificateFile(const QString &FileName, QString &Pem)
{
    // Cleared first, so every false return leaves the caller with an empty text.
    Pem.clear();
    const QFileInfo info(FileName);
    // A missing file or a folder counts as -1, so the range test below refuses it together with
    // the empty file.
    const qint64 size = info.isFile() ? info.size() : -1;
    if (size < 1 || size >= MaxCertificateFileSize)
        return false;
    QFile file(FileName);
    if (!vk::fileOperations()->openForReading(file))
        return false;
    QByteArray bytes;
    if (vk::readBounded(file, MaxCertificateFileSize - 1, bytes) != vk::BoundedRead::Read)
        return false;
    // The lines and the body are ASCII; one byte is one character here.
    const QString text = QString::fromLatin1(bytes);
    const QString upper = text.toUpper();
    const QString begin = QString::fromLatin1(SCertificateBeginLine);
    const QString end = QString::fromLatin1(SCertificateEndLine);
    const qsizetype beginAt = upper.indexOf(begin);
    const qsizetype endAt = upper.indexOf(end);
    // The first occurrence of each line counts. With the begin line at 0 the end line can start at
    // 27 at the earliest, as the begin line is 27 characters long.
    if (beginAt < 0 || endAt < 0 || endAt < beginAt + begin.size())
        return false;
    const QString body = text.mid(beginAt + begin.size(), endAt - beginAt - begin.size());
    for (const QChar c : body) {
        if (!IsBodyCharacter(c))
            return false;
    }
    Pem = text.mid(beginAt, endAt + end.size() - beginAt);
    return true;
}

TvkDigitalSigningCertificate::TvkDigitalSigningCertificate(QWidget *Parent) : TvkStripe(Parent)
{
    resize(CWidth, CHeight);
    lblCaption = new QLabel(QString::fromUtf16(SCertificateCaption), this);
    lblCaption->setGeometry(0, 4, 120, 17);
    lblState = new QLabel(QString::fromUtf16(SCertificateNone), this);
    lblState->setGeometry(124, 4, CWidth - 124 - 2 * CButtonSize - 4, 17);
    btnAdd = new QToolButton(this);
    btnAdd->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnAdd->setToolTip(QString::fromUtf16(SCertificateDialogTitle));
    btnAdd->setGeometry(CWidth - 2 * CButtonSize - 2, 1, CButtonSize, CButtonSize);
    btnRemove = new QToolButton(this);
    btnRemove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnRemove->setGeometry(CWidth - CButtonSize, 1, CButtonSize, CButtonSize);
    // Agrees with FHasCertificate, which starts false. ShowCertificateState returns early on an
    // unchanged state, so it would not disable the button here.
    btnRemove->setEnabled(false);
    connect(btnAdd, &QToolButton::clicked, this, [this] { AddButtonClick(); });
    connect(btnRemove, &QToolButton::clicked, this, [this] { RemoveButtonClick(); });
    ChooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QString::fromUtf16(SCertificateDialogTitle), QString(),
                                            vk::dialogNameFilters(QString::fromUtf16(SCertificateDialogFilter)));
    };
}

namespace {

// The element's text goes through its handler, so that its state and its
// listeners learn of the change.
void SetBoundText(IvkXMLHandlerComponent *Handler, const QString &Text)
{
    // A component with no node handler behind it gets the text put straight into its element. With
    // neither a handler nor an element, nothing is written.
    if (TvkNodeHandler *handler = Handler ? Handler->NodeHandlerBehind() : nullptr)
        handler->SetXMLNodeText(Text);
    else if (Handler && !Handler->GetXMLNode().isNull())
        Handler->GetXMLNode().setText(Text);
}

} // namespace

// A null node stands both for no handler and for a handler without an element, so callers need a
// single test.
vk::xml::Node TvkDigitalSigningCertificate::BoundElement() const
{
    IvkXMLHandlerComponent *handler = GetNodeHandler();
    return handler ? handler->GetXMLNode() : vk::xml::Node();
}

void TvkDigitalSigningCertificate::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    // The base class takes the handler first, because BoundElement asks GetNodeHandler for it.
    TvkStripe::SetNodeHandler(Value);
    const vk::xml::Node element = BoundElement();
    const bool has = !element.isNull() && !element.peekText().isEmpty();
    // The opposite state first, so that the state below is always drawn.
    FHasCertificate = !has;
    ShowCertificateState(has);
}

// Changes only what the stripe shows; the callers write the element.
void TvkDigitalSigningCertificate::ShowCertificateState(bool HasCertificate)
{
    if (HasCertificate == FHasCertificate)
        return;
    btnAdd->setEnabled(!HasCertificate);
    btnRemove->setEnabled(HasCertificate);
    lblState->setText(QString::fromUtf16(HasCertificate ? SCertificatePresent : SCertificateNone));
    FHasCertificate = HasCertificate;
}

void TvkDigitalSigningCertificate::AddButtonClick()
{
    const QString fileName = ChooseFile ? ChooseFile() : QString();
    if (fileName.isEmpty())
        return;
    QString pem;
    if (!ReadCertificateFile(fileName, pem)) {
        ShowNotSigningCertificate();
        return;
    }
    if (BoundElement().isNull())
        return;
    SetBoundText(GetNodeHandler(), pem);
    ShowCertificateState(true);
    // The add button has just been disabled and cannot keep the focus, so it goes to the button
    // that was enabled in its place.
    btnRemove->setFocus();
}

void TvkDigitalSigningCertificate::RemoveButtonClick()
{
    if (!BoundElement().isNull())
        SetBoundText(GetNodeHandler(), QString());
    ShowCertificateState(false);
    btnAdd->setFocus();
}
