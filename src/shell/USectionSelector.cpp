/*
 * Lets the user pick sections of a company extract and fetches it. RequestCompanyExtract leads
 * through the steps: company number, section list, the selector dialog, price offer, acceptance,
 * extract. The selector keeps two parallel lists, the visible rows and FValuesList with the form
 * field for each row, and UpdateSelection joins the fields of the ticked rows into FResult. That
 * text goes unchanged into the posts for the offer and the extract.
 */
#include "USectionSelector.h"

#include "CszRequest.h"
#include "DownloadWait.h"
#include "UPercentEncoding.h"

#include "framework/model/UsrMessages.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/xml/Dom.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// Sections every extract holds: ticked and fixed.
bool IsFixedSection(const QString &Id)
{
    return Id == QLatin1String("1") || Id == QLatin1String("2") || Id == QLatin1String("5");
}

// LoadFromXMLStream gives group headings no check box flag, and that alone tells them from section
// rows.
bool IsHeaderRow(const QListWidgetItem *Item)
{
    return !(Item->flags() & Qt::ItemIsUserCheckable);
}

} // namespace

TfrmSectionSelector::TfrmSectionSelector(QWidget *Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("frmSectionSelector"));
    setWindowTitle(QCoreApplication::applicationName() + S(SSectionSelectorCaption));
    resize(520, 560);
    auto *column = new QVBoxLayout(this);
    LblCompanyName = new QLabel(S(SCompanyNamePrefix) + QLatin1Char('-'), this);
    LblCompanyName->setObjectName(QStringLiteral("LblCompanyName"));
    column->addWidget(LblCompanyName);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    column->addWidget(CheckListBox1, 1);
    auto *small = new QHBoxLayout;
    BtnSelectAll = new QPushButton(S(SSelectAll), this);
    BtnDeselectAll = new QPushButton(S(SDeselectAll), this);
    small->addWidget(BtnSelectAll);
    small->addWidget(BtnDeselectAll);
    small->addStretch();
    column->addLayout(small);
    auto *buttons = new QHBoxLayout;
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setDefault(true);
    BtnOK->setToolTip(S(SAskPriceOfferHint));
    BtnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    BtnCancel->setToolTip(QStringLiteral("Mégse"));
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    column->addLayout(buttons);
    QObject::connect(BtnSelectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
    QObject::connect(BtnDeselectAll, &QPushButton::clicked, this, [this] { DeselectAll(); });
    QObject::connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Each tick or untick by the user recomputes the result and the state of the OK button.
    QObject::connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { UpdateSelection(); });
    UpdateSelection();
}

// Adds one row for each group heading and section, in document order, without clearing earlier
// rows. Input that cannot be parsed gives false; a readable document with another root gives true
// and adds no rows.
bool TfrmSectionSelector::LoadFromXMLStream(const QByteArray &XMLStream)
{
    try {
        const vk::xml::DocumentPtr document = vk::xml::Document::parse(XMLStream).document;
        if (!document)
            return false;
        // Setting flags and check states emits itemChanged, which would run UpdateSelection for a
        // row whose value is not yet in FValuesList. The single call at the end replaces those.
        const QSignalBlocker quiet(CheckListBox1);
        const vk::xml::Node root = document->documentElement();
        if (root.localName() == QLatin1String("Valasz")) {
            for (vk::xml::Node group = root.firstChild(); !group.isNull(); group = group.nextSibling()) {
                if (!group.isElement())
                    continue;
                if (group.localName() == QLatin1String("RovatCsoport")) {
                    for (vk::xml::Node row = group.firstChild(); !row.isNull(); row = row.nextSibling()) {
                        if (!row.isElement())
                            continue;
                        if (row.localName() == QLatin1String("CsoportNev")) {
                            auto *item = new QListWidgetItem(row.peekText(), CheckListBox1);
                            item->setFlags(Qt::ItemIsEnabled);
                            item->setForeground(palette().color(QPalette::WindowText));
                            item->setBackground(QColor(255, 239, 213));
                            // A heading takes an empty value so that row i and FValuesList[i] stay
                            // together.
                            FValuesList.append(QByteArray());
                        } else if (row.localName() == QLatin1String("Rovat")) {
                            const vk::xml::Node idNode = row.findChild(QStringLiteral("RovatId"));
                            const vk::xml::Node nameNode = row.findChild(QStringLiteral("RovatNev"));
                            const QString id = idNode.isNull() ? QString() : idNode.peekText();
                            auto *item = new QListWidgetItem(nameNode.isNull() ? QString() : nameNode.peekText(),
                                                             CheckListBox1);
                            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                            item->setCheckState(Qt::Unchecked);
                            // Without the enabled flag the user cannot untick the row and
                            // SetAllEnabledRows passes over it, yet UpdateSelection still counts
                            // it as ticked.
                            if (IsFixedSection(id)) {
                                item->setCheckState(Qt::Checked);
                                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
                            }
                            // The name is already in its posted form and only the id is encoded:
                            // id 12 gives rovat[]=12.
                            FValuesList.append(QByteArray("rovat[]=") + PercentEncode(id));
                        }
                    }
                } else if (group.localName() == QLatin1String("Alapadatok")) {
                    const vk::xml::Node name = group.findChild(QStringLiteral("Cegnev"));
                    if (!name.isNull())
                        LblCompanyName->setText(S(SCompanyNamePrefix) + name.peekText());
                }
            }
        }
    } catch (const std::exception &) {
        return false;
    }
    UpdateSelection();
    return true;
}

void TfrmSectionSelector::SetAllEnabledRows(bool Checked)
{
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem *item = CheckListBox1->item(i);
        // Headings must be left out, since setting a check state would give them a check box.
        if (!IsHeaderRow(item) && (item->flags() & Qt::ItemIsEnabled))
            item->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
    }
    // Rows that change have already triggered an update through itemChanged; this call covers the
    // case where none did.
    UpdateSelection();
}

void TfrmSectionSelector::SelectAll()
{
    SetAllEnabledRows(true);
}

void TfrmSectionSelector::DeselectAll()
{
    SetAllEnabledRows(false);
}

// Rebuilds the result from the rows each time, so it may be called at any moment. With sections 1
// and 5 ticked it is rovat[]=1&rovat[]=5.
void TfrmSectionSelector::UpdateSelection()
{
    QList<QByteArray> chosen;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const QListWidgetItem *item = CheckListBox1->item(i);
        if (!IsHeaderRow(item) && item->checkState() == Qt::Checked && i < FValuesList.size())
            chosen.append(FValuesList[i]);
    }
    FResult = chosen.join('&');
    // At least one section is needed to go on. A list with a fixed section therefore keeps OK
    // enabled even after DeselectAll.
    BtnOK->setEnabled(!chosen.isEmpty());
}

QByteArray BuildBasePostData(const QString &CompanyNumber, const QString &LawyerName, const QString &KASZ)
{
    // PercentEncode escapes & and =, so a value cannot run into the next field.
    return "cg=" + PercentEncode(CompanyNumber) + "&nev=" + PercentEncode(LawyerName) + "&ka=" + PercentEncode(KASZ);
}

QByteArray BuildPriceOfferPostData(const QByteArray &Base, const QByteArray &Sections)
{
    // The sections come joined and encoded from UpdateSelection; encoding them again would destroy
    // their separators.
    return Base + '&' + Sections;
}

QByteArray BuildExtractPostData(const QByteArray &Base, const QByteArray &Sections, const QString &CommID)
{
    return Base + '&' + Sections + "&azonosito=" + PercentEncode(CommID);
}

// Returns true only with the extract in Stream; on every false return the caller's bytes are left
// as they were.
bool RequestCompanyExtract(QByteArray &Stream, const QString &LawyerName, const QString &KASZ, QWidget *Parent)
{
    TFrmCszRequest numberDialog(Parent);
    if (vk::runModal(numberDialog) != QDialog::Accepted)
        return false;
    // Built once and used in all three requests, so the section list, the offer and the extract
    // concern the same company and lawyer.
    const QByteArray base = BuildBasePostData(numberDialog.CompanyNumber(), LawyerName, KASZ);
    QByteArray sections;
    if (!GetSectionList(sections, base, Parent))
        return false;
    TfrmSectionSelector selector(Parent);
    if (!selector.LoadFromXMLStream(sections)) {
        ShowErrorMessage(S(SSectionListLoadFault));
        return false;
    }
    // A failed offer, a refused price or a failed download leads back to the same selector with
    // its ticks kept. Only cancelling the selector leaves the loop without an extract.
    for (;;) {
        if (vk::runModal(selector) != QDialog::Accepted)
            return false;
        selector.UpdateSelection();
        const QByteArray chosen = selector.Result();
        QString commID;
        QString offer;
        // commID is new in each round and goes back with the very sections this offer was made
        // for, so chosen must not change between the two requests.
        if (!GetPriceOffer(commID, offer, BuildPriceOfferPostData(base, chosen), Parent))
            continue;
        if (!AskAcceptPriceOffer(offer))
            continue;
        QByteArray extract;
        if (GetFirmData(extract, BuildExtractPostData(base, chosen, commID), Parent)) {
            Stream = extract;
            return true;
        }
    }
}
