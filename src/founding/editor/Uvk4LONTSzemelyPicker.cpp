/*
 * Lets the user choose a non-natural person from two lists, one gathered from the document and one
 * from the database, and returns the chosen record. The lists are loaded when the dialog is shown.
 * A choice in either list goes through ListChange, which copies the record to FChosen, fills the
 * read-only preview, enables OK and clears the other list. PickNTSzemély runs the dialog modally
 * and hands the record out only after acceptance.
 */
#include "Uvk4LONTSzemelyPicker.h"

#include "Uvk4LOTSzemelyPicker.h"

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"

#include "platform/widgets/ModalRunner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Uvk4LOXML;

namespace {

inline constexpr char16_t SLblCégjegyzékszám[] = u"Cégjegyzékszám:";
inline constexpr char16_t SLblNyilvántartásiSzám[] = u"Nyilvántartási szám:";

QLabel *PickerLabel(QWidget *Parent, const QString &Text, int X, int Y)
{
    auto *Label = new QLabel(Text, Parent);
    Label->adjustSize();
    Label->move(X, Y);
    return Label;
}

} // namespace

TvkLONTSzemelyPicker::TvkLONTSzemelyPicker(QWidget *AOwner, TLétesítőOkirat *LétesítőOkirat)
    : QDialog(AOwner, Qt::Tool | Qt::WindowCloseButtonHint), FLétesítőOkirat(LétesítőOkirat)
{
    setWindowTitle(QStringLiteral("Nem természetes személy kiválasztása"));
    setAutoFillBackground(true);
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Qt::white);
    setPalette(Palette);
    resize(594, 299);
    PickerLabel(this, QStringLiteral("Okirat személyek:"), 8, 12);
    vkewlOkiratSzemelyek = new TvkEditWithList(this);
    vkewlOkiratSzemelyek->SetReadOnly(true);
    vkewlOkiratSzemelyek->setGeometry(160, 8, 426, 22);
    PickerLabel(this, QStringLiteral("Adatbázis személyek:"), 8, 40);
    vkewlAdatbazis = new TvkEditWithList(this);
    vkewlAdatbazis->SetReadOnly(true);
    vkewlAdatbazis->setGeometry(160, 36, 426, 22);
    PickerLabel(this, QStringLiteral("Elnevezés:"), 8, 72);
    ledtElnevezes = new QLineEdit(this);
    ledtElnevezes->setReadOnly(true);
    ledtElnevezes->setGeometry(160, 68, 426, 22);
    lblCjNySzam = PickerLabel(this, QString::fromUtf16(SLblCégjegyzékszám), 8, 100);
    // The label was sized to its first caption; the fixed width leaves room for the longer one
    // that ListChange may set later.
    lblCjNySzam->resize(150, lblCjNySzam->height());
    // This field and vkfrnCegjegyzekszam share the same place, so only one may be visible. It
    // starts hidden to agree with the label's initial caption.
    edtNySzam = new QLineEdit(this);
    edtNySzam->setReadOnly(true);
    edtNySzam->setGeometry(160, 96, 200, 22);
    edtNySzam->hide();
    vkfrnCegjegyzekszam = new TvkFirmRegNo(this);
    vkfrnCegjegyzekszam->move(160, 96);
    vkfrnCegjegyzekszam->setEnabled(false);
    PickerLabel(this, QStringLiteral("Székhely:"), 8, 128);
    memSzekhely = new QPlainTextEdit(this);
    memSzekhely->setReadOnly(true);
    memSzekhely->setGeometry(160, 124, 426, 36);
    PickerLabel(this, QStringLiteral("Képviseletre jogosult:"), 8, 168);
    PickerLabel(this, QStringLiteral("Név:"), 24, 192);
    ledtKepviseletreJogosultNev = new QLineEdit(this);
    ledtKepviseletreJogosultNev->setReadOnly(true);
    ledtKepviseletreJogosultNev->setGeometry(160, 188, 426, 22);
    PickerLabel(this, QStringLiteral("Lakcím:"), 24, 220);
    memKepviseletreJogosultCim = new QPlainTextEdit(this);
    memKepviseletreJogosultCim->setReadOnly(true);
    memKepviseletreJogosultCim->setGeometry(160, 216, 426, 36);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    // OK stays disabled until ListChange has stored a record, so the dialog cannot be accepted
    // through it with nothing chosen.
    btnOK->setEnabled(false);
    btnOK->setGeometry(594 - 166, 266, 75, 25);
    btnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    btnCancel->setGeometry(594 - 83, 266, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Each list passes its own line map and records together with the opposite list. Crossing
    // these pairs would look up the index in the wrong records.
    vkewlOkiratSzemelyek->SetOnChange(TNotifyEvent(this, std::function<void(vk::Object *)>([this](vk::Object *) {
        vk::guarded([this] { ListChange(vkewlOkiratSzemelyek, FDocumentLines, FDocumentFirms, vkewlAdatbazis); });
    })));
    vkewlAdatbazis->SetOnChange(TNotifyEvent(this, std::function<void(vk::Object *)>([this](vk::Object *) {
        vk::guarded([this] { ListChange(vkewlAdatbazis, FDatabaseLines, FDatabaseFirms, vkewlOkiratSzemelyek); });
    })));
}

TvkLONTSzemelyPicker::~TvkLONTSzemelyPicker() = default;

void TvkLONTSzemelyPicker::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    vk::guarded([this] { FormShow(); });
}

void TvkLONTSzemelyPicker::FormShow()
{
    vkewlOkiratSzemelyek->SetDropDownWidth(vkewlOkiratSzemelyek->width());
    vkewlAdatbazis->SetDropDownWidth(vkewlAdatbazis->width());
    // Cleared first because the loop below appends; showing the dialog again would otherwise list
    // the document's firms twice.
    FDocumentFirms.clear();
    if (FLétesítőOkirat)
        for (TvkNodeHandler *Handler : FLétesítőOkirat->NemTermészetesSzemélyekNHList())
            if (auto *Firm = dynamic_cast<INTSzemély *>(Handler)) {
                TNTSzemély Record;
                Firm->GetNTSzemély(Record);
                if (!Record.Elnevezés.isEmpty())
                    FDocumentFirms.append(Record);
            }
    FDatabaseFirms = lopicker::DatabaseFirms();
    QStringList Texts;
    for (const TNTSzemély &Record : FDocumentFirms)
        Texts.append(Record.AsString());
    // Texts must keep the order of FDocumentFirms, because ListChange uses the index recovered
    // from these lines as a position in the records.
    FDocumentLines = lopicker::FillList(vkewlOkiratSzemelyek, Texts);
    Texts.clear();
    for (const TNTSzemély &Record : FDatabaseFirms)
        Texts.append(Record.AsString());
    FDatabaseLines = lopicker::FillList(vkewlAdatbazis, Texts);
}

void TvkLONTSzemelyPicker::ListChange(TvkEditWithList *List, const QList<int> &Lines,
                                      const QList<TNTSzemély> &Records, TvkEditWithList *Other)
{
    if (FSilent)
        return;
    const int Index = lopicker::ChosenIndex(List, Lines);
    // When the text matches no record, the previous choice and its preview stay as they are.
    if (Index < 0 || Index >= Records.size())
        return;
    btnOK->setEnabled(true);
    FChosen = Records[Index];
    ledtElnevezes->setText(FChosen.Elnevezés);
    // The firm register number takes precedence: a record holding both numbers shows
    // Cégjegyzékszám, and the other number appears only when that one is empty.
    const bool RegisterNumber = FChosen.Cégjegyzékszám.isEmpty();
    lblCjNySzam->setText(QString::fromUtf16(RegisterNumber ? SLblNyilvántartásiSzám : SLblCégjegyzékszám));
    edtNySzam->setVisible(RegisterNumber);
    vkfrnCegjegyzekszam->setVisible(!RegisterNumber);
    if (RegisterNumber)
        edtNySzam->setText(FChosen.NyilvántartásiSzám);
    else
        vkfrnCegjegyzekszam->SetXMLValue(FChosen.Cégjegyzékszám);
    memSzekhely->setPlainText(FChosen.Székhely.AsString());
    ledtKepviseletreJogosultNev->setText(FChosen.KépviseletreJogosult.Név);
    memKepviseletreJogosultCim->setPlainText(FChosen.KépviseletreJogosult.CímekAsString());
    // The flag makes ListChange return at once if clearing the other list raises its change event,
    // so that event cannot disturb the choice just made.
    FSilent = true;
    Other->SetText(QString());
    FSilent = false;
}

// Returns false and leaves Record untouched when Handler leads to no document root or the user
// cancels.
bool PickNTSzemély(IvkXMLHandlerComponent *Handler, TNTSzemély &Record)
{
    TLétesítőOkirat *Root = FindLétesítőOkirat(Handler);
    if (!Root)
        return false;
    TvkLONTSzemelyPicker Picker(nullptr, Root);
    // The window flags are passed again because setParent with a parent alone resets them, which
    // would turn the dialog into a child widget embedded in the active window.
    if (QWidget *Main = QApplication::activeWindow())
        Picker.setParent(Main, Picker.windowFlags());
    if (vk::runModal(Picker) != QDialog::Accepted)
        return false;
    Record = Picker.NTSzemély();
    return true;
}
