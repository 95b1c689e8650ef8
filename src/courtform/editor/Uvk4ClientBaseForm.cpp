#include "Uvk4ClientBaseForm.h"

#include "courtform/editor/ClientBase.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Label.h"

#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr int CMargin = 8;
constexpr int CRow = 26;
constexpr int CCaptionWidth = 260;
constexpr int CWidth = 680;

TvkEdit *NewField(QWidget *Parent, const QString &Caption, int &Y)
{
    auto *label = new TvkLabel(Caption, Parent);
    label->setGeometry(0, Y + 3, CCaptionWidth, 20);
    label->setWordWrap(true);
    auto *edit = new TvkEdit(Parent);
    edit->setGeometry(CCaptionWidth + 4, Y, CWidth - CCaptionWidth - 4 - 2 * CMargin, CRow - 2);
    Y += CRow;
    return edit;
}

TvkAddress *NewAddress(QWidget *Parent, const QString &Title, TAddressTypes Type, int &Y)
{
    auto *address = new TvkAddress(Parent);
    address->SetAddressType(Type);
    address->SetTitle(Title);
    address->SetPickerButtonVisible(false);
    address->move(0, Y);
    Y += address->height();
    return address;
}

QString Text(const vk::xml::Node &Parent, const QString &Name)
{
    try {
        return ChildLeafText(Parent, Name);
    } catch (const std::exception &) {
        return QString();
    }
}

vk::xml::Node AddressOf(const vk::xml::Node &Parent, const QString &Holder)
{
    const vk::xml::Node holder = Holder.isEmpty() ? Parent : Parent.findChild(Holder);
    return holder.isNull() ? vk::xml::Node() : holder.findChild(u"TagoltCím"_s);
}

void Write(vk::xml::Node Parent, const QString &Name, const QString &Value)
{
    Parent.childOrCreate(Name).setText(Value);
}

} // namespace

// --- TvkClientBaseFormBase

TvkClientBaseFormBase::TvkClientBaseFormBase(const char16_t *EntryName, QWidget *Parent)
    : QDialog(Parent, Qt::Tool), FEntryName(QString::fromUtf16(EntryName))
{
    setWindowTitle(QString::fromUtf16(SÜgyféladatok));
    setStyleSheet(u"QDialog { background: white; }"_s);
    FDatabase = SharedClientDatabase();
    FXMLRoot = ClientDatabaseRoot();
    pnlTop = new QWidget(this);
    pnlTop->setGeometry(0, 0, CWidth, CRow + 2 * CMargin);
    vkEditList = new TvkEditWithList(pnlTop);
    vkEditList->SetReadOnly(true);
    vkEditList->setGeometry(CMargin, CMargin, CWidth - 2 * CMargin, CRow);
    vkEditList->SetOnChange(TNotifyEvent(this, [this](vk::Object *) { ChooseLine(vkEditList->GetText()); }));
    pnlBlock = new QWidget(this);
    pnlBlock->setEnabled(false);
    btnOK = new QPushButton(u"OK"_s, this);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(u"Mégse"_s, this);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TvkClientBaseFormBase::~TvkClientBaseFormBase() = default;

void TvkClientBaseFormBase::FinishLayout(int BlockHeight)
{
    pnlBlock->setGeometry(CMargin, pnlTop->height(), CWidth - 2 * CMargin, BlockHeight);
    const int y = pnlBlock->y() + BlockHeight + 8;
    btnOK->setGeometry(CWidth - 2 * CMargin - 170, y, 80, 26);
    btnCancel->setGeometry(CWidth - 2 * CMargin - 82, y, 80, 26);
    resize(CWidth, y + 38);
}

void TvkClientBaseFormBase::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (!Event->spontaneous())
        vk::guarded([this] { FillEditList(); });
}

void TvkClientBaseFormBase::OpenBlockForEditing()
{
    pnlBlock->setEnabled(true);
    for (TvkEdit *edit : pnlBlock->findChildren<TvkEdit *>()) {
        if (edit->isVisibleTo(pnlBlock))
            edit->setStyleSheet(u"background: rgb(238, 238, 238);"_s);
    }
}

void TvkClientBaseFormBase::SetAddMode()
{
    pnlTop->hide();
    OpenBlockForEditing();
    if (!FXMLRoot.isNull() && FDatabase)
        FXMLNode = FXMLRoot.appendChild(FDatabase->createElement(FEntryName));
    btnOK->setEnabled(true);
    FMode = bfmAdd;
    setWindowTitle(QString::fromUtf16(SÜgyféladatokÚj));
    if (QWidget *first = FirstField())
        first->setFocus();
}

void TvkClientBaseFormBase::SetEditModeChoice()
{
    btnOK->setText(QString::fromUtf16(SSzerkesztés));
    FMode = bfmEditChoice;
    setWindowTitle(QString::fromUtf16(SÜgyféladatokSzerkesztés));
}

void TvkClientBaseFormBase::SetEditModeEdit()
{
    FMode = bfmEditEdit;
    vkEditList->setEnabled(false);
    OpenBlockForEditing();
    if (QWidget *first = FirstField(); first && first->isEnabled() && first->isVisibleTo(this))
        first->setFocus();
}

void TvkClientBaseFormBase::SetDeleteMode()
{
    FMode = bfmDelete;
    setWindowTitle(QString::fromUtf16(SÜgyféladatokTörlés));
}

void TvkClientBaseFormBase::FillEditList()
{
    std::map<QString, vk::xml::Node> found;
    for (vk::xml::Node child = FXMLRoot.isNull() ? vk::xml::Node() : FXMLRoot.firstChild(); !child.isNull();
         child = child.nextSibling()) {
        if (child.isElement() && child.localName() == FEntryName)
            found.emplace(DescriptionOf(child), child);
    }
    FLines.clear();
    for (const auto &[text, node] : found)
        FLines.append({text, node});
    std::sort(FLines.begin(), FLines.end(),
              [](const auto &A, const auto &B) { return QString::localeAwareCompare(A.first, B.first) < 0; });
    QStringList lines;
    for (const auto &line : FLines)
        lines << line.first;
    vkEditList->SetLines(lines);
    vkEditList->SetButtonVisible(true);
}

void TvkClientBaseFormBase::ChooseLine(const QString &Text)
{
    if (vkEditList->GetText() != Text) {
        vkEditList->SetText(Text); // its change handler comes back here
        return;
    }
    for (const auto &line : FLines) {
        if (line.first != Text)
            continue;
        btnOK->setEnabled(true);
        FXMLNode = line.second;
        ShowEntry(FXMLNode);
        return;
    }
}

bool TvkClientBaseFormBase::FormCloseQuery(int Result)
{
    if (Result != QDialog::Accepted) {
        // Drops whatever this dialog changed in memory: an added entry, refused input.
        ReloadClientDatabase();
        return true;
    }
    if (!FXMLNode.isNull())
        WriteEntry(FXMLNode);
    switch (FMode) {
    case bfmNone:
        return true;
    case bfmEditChoice:
        btnOK->setText(u"OK"_s);
        SetEditModeEdit();
        return false;
    case bfmEditEdit:
    case bfmAdd:
        if (!EntryComplete())
            return false;
        if (!IsNewClientDatabaseEntry(FXMLNode)) {
            ShowDuplicate();
            return false;
        }
        SaveClientDatabase();
        return true;
    case bfmDelete:
        if (!AskDeleteClient())
            return false;
        if (!FXMLNode.isNull()) {
            FXMLNode.parent().removeChild(FXMLNode);
            FXMLNode = vk::xml::Node();
        }
        SaveClientDatabase();
        return true;
    }
    return true;
}

void TvkClientBaseFormBase::done(int Result)
{
    // A failure (a save refused) keeps the dialog open with the user's input.
    bool mayClose = false;
    vk::guarded([&] { mayClose = FormCloseQuery(Result); });
    if (mayClose)
        QDialog::done(Result);
}

// --- TvkClientBaseForm

TvkClientBaseForm::TvkClientBaseForm(QWidget *Parent) : TvkClientBaseFormBase(SPersonEntry, Parent)
{
    int y = 0;
    vkNév = NewField(pnlBlock, u"Név:"_s, y);
    vkSzületésiIdő = NewField(pnlBlock, u"Születési ideje:"_s, y);
    vkSzületésiHely = NewField(pnlBlock, u"Születési hely:"_s, y);
    vkAnyjaNeve = NewField(pnlBlock, u"Anyja neve:"_s, y);
    vkAdóazonosítóJel = NewField(pnlBlock, u"Adóazonosító jele:"_s, y);
    vkKülföldiAdóazonosítóJel = NewField(pnlBlock, u"Külföldi közteherviselési azonosító:"_s, y);
    vkOrszág = NewField(pnlBlock, u"Ország:"_s, y);
    vkLakóhely = NewAddress(pnlBlock, u"Lakóhely:"_s, atHungarian, y);
    vkKülföldiLakóhely = NewAddress(pnlBlock, QString::fromUtf16(SKülföldiLakóhely), atForeign, y);
    FinishLayout(y);
}

void TvkClientBaseForm::ShowEntry(const vk::xml::Node &Node)
{
    vkNév->SetText(Text(Node, u"Név"_s));
    vkSzületésiIdő->SetText(Text(Node, u"SzületésiIdő"_s));
    vkSzületésiHely->SetText(Text(Node, u"SzületésiHely"_s));
    vkAnyjaNeve->SetText(Text(Node, u"AnyjaNeve"_s));
    vkAdóazonosítóJel->SetText(Text(Node, u"AdóazonosítóJel"_s));
    vkKülföldiAdóazonosítóJel->SetText(Text(Node, u"KülföldiAdóazonosítóJel"_s));
    vkOrszág->SetText(Text(Node, u"Ország"_s));
    vkLakóhely->FillFromXMLNode(AddressOf(Node, u"Lakóhely"_s));
    vkKülföldiLakóhely->FillFromXMLNode(AddressOf(Node, u"KülföldiLakóhely"_s));
}

void TvkClientBaseForm::WriteEntry(vk::xml::Node Node)
{
    Write(Node, u"Név"_s, vkNév->GetText());
    Write(Node, u"SzületésiIdő"_s, vkSzületésiIdő->GetText());
    Write(Node, u"SzületésiHely"_s, vkSzületésiHely->GetText());
    Write(Node, u"AnyjaNeve"_s, vkAnyjaNeve->GetText());
    Write(Node, u"AdóazonosítóJel"_s, vkAdóazonosítóJel->GetText());
    Write(Node, u"KülföldiAdóazonosítóJel"_s, vkKülföldiAdóazonosítóJel->GetText());
    Write(Node, u"Ország"_s, vkOrszág->GetText());
    vkLakóhely->SaveTo(Node.childOrCreate(u"Lakóhely"_s).childOrCreate(u"TagoltCím"_s));
    vkKülföldiLakóhely->SaveTo(Node.childOrCreate(u"KülföldiLakóhely"_s).childOrCreate(u"TagoltCím"_s));
}

bool TvkClientBaseForm::EntryComplete()
{
    if (CanSavePersonToClientDatabase(vkNév->GetText(), vkAnyjaNeve->GetText(), vkLakóhely->vkHely->GetText(),
                                      vkKülföldiLakóhely->vkHely->GetText()))
        return true;
    ShowPersonFieldsRequired();
    return false;
}

void TvkClientBaseForm::ShowDuplicate()
{
    ShowPersonAlreadyInDatabase();
}

QString TvkClientBaseForm::DescriptionOf(const vk::xml::Node &Node) const
{
    return PersonDescription(Node);
}

QWidget *TvkClientBaseForm::FirstField() const
{
    return vkNév;
}

// --- TvkClientBaseNTForm

TvkClientBaseNTForm::TvkClientBaseNTForm(QWidget *Parent) : TvkClientBaseFormBase(SFirmEntry, Parent)
{
    int y = 0;
    vkCégjegyzékszám = NewField(pnlBlock, u"Cég esetén cégjegyzékszám:"_s, y);
    vkNyilvántartásiSzám = NewField(pnlBlock, u"Cégnek nem minősülő egyéb szervezet esetén a nyilvántartási szám:"_s, y);
    vkKülföldiNyilvántartásiSzám = NewField(pnlBlock, u"Külföldi cég, szervezet esetén a nyilvántartási szám :"_s, y);
    vkKülföldiNyilvántartóHatóságNeve =
        NewField(pnlBlock, u"Külföldi cég, szervezet esetén a nyilvántartási hatóság:"_s, y);
    vkNév = NewField(pnlBlock, u"Elnevezése:"_s, y);
    vkSzékhely = NewAddress(pnlBlock, u"Székhelye:"_s, atHungarian, y);
    vkEUID = NewField(pnlBlock, u"EUID:"_s, y);
    vkNincsEUID = new TvkCheckBox(pnlBlock);
    vkNincsEUID->SetCaption(u"A szervezet EUID-val nem rendelkezik:"_s);
    vkNincsEUID->setGeometry(0, y, 400, CRow - 2);
    y += CRow;
    vkAdószám = NewField(pnlBlock, u"Adószáma:"_s, y);
    vkKülföldiAdószám = NewField(pnlBlock, u"Külföldi közteherviselési azonosító:"_s, y);
    vkOrszág = NewField(pnlBlock, u"Ország:"_s, y);
    FinishLayout(y);
}

void TvkClientBaseNTForm::ShowEntry(const vk::xml::Node &Node)
{
    const vk::xml::Node id = Node.findChild(u"CégAzonosító"_s);
    vkCégjegyzékszám->SetText(Text(id, u"Cégjegyzékszám"_s));
    vkNyilvántartásiSzám->SetText(Text(id, u"NyilvántartásiSzám"_s));
    vkKülföldiNyilvántartásiSzám->SetText(Text(id, u"KülföldiNyilvántartásiSzám"_s));
    vkKülföldiNyilvántartóHatóságNeve->SetText(Text(id, u"KülföldiNyilvántartóHatóságNeve"_s));
    vkEUID->SetText(Text(id, u"EUID"_s));
    vkNincsEUID->SetXMLValue(Text(id, u"NincsEUID"_s));
    vkNév->SetText(Text(id, u"Név"_s));
    vkSzékhely->FillFromXMLNode(id.isNull() ? vk::xml::Node() : id.findChild(u"TagoltCím"_s));
    vkAdószám->SetText(Text(id, u"Adószám"_s));
    vkKülföldiAdószám->SetText(Text(id, u"KülföldiAdószám"_s));
    vkOrszág->SetText(Text(id, u"Ország"_s));
}

void TvkClientBaseNTForm::WriteEntry(vk::xml::Node Node)
{
    vk::xml::Node id = Node.childOrCreate(u"CégAzonosító"_s);
    Write(id, u"Cégjegyzékszám"_s, vkCégjegyzékszám->GetText());
    Write(id, u"NyilvántartásiSzám"_s, vkNyilvántartásiSzám->GetText());
    Write(id, u"KülföldiNyilvántartásiSzám"_s, vkKülföldiNyilvántartásiSzám->GetText());
    Write(id, u"KülföldiNyilvántartóHatóságNeve"_s, vkKülföldiNyilvántartóHatóságNeve->GetText());
    Write(id, u"EUID"_s, vkEUID->GetText());
    Write(id, u"NincsEUID"_s, vkNincsEUID->GetXMLValue());
    Write(id, u"Név"_s, vkNév->GetText());
    vkSzékhely->SaveTo(id.childOrCreate(u"TagoltCím"_s));
    Write(id, u"Adószám"_s, vkAdószám->GetText());
    Write(id, u"KülföldiAdószám"_s, vkKülföldiAdószám->GetText());
    Write(id, u"Ország"_s, vkOrszág->GetText());
}

bool TvkClientBaseNTForm::EntryComplete()
{
    if (CanSaveFirmToClientDatabase(vkNév->GetText(), vkSzékhely->vkHely->GetText(), vkAdószám->GetText(),
                                    vkOrszág->GetText(), vkKülföldiAdószám->GetText()))
        return true;
    ShowFirmFieldsRequired();
    return false;
}

void TvkClientBaseNTForm::ShowDuplicate()
{
    ShowFirmAlreadyInDatabase();
}

QString TvkClientBaseNTForm::DescriptionOf(const vk::xml::Node &Node) const
{
    return FirmDescription(Node);
}

QWidget *TvkClientBaseNTForm::FirstField() const
{
    return vkCégjegyzékszám;
}
