/*
 * Shows, adds, edits or deletes one entry of the shared client database in a dialog, with one form
 * for persons and one for firms. Picking a line or entering add mode sets the current database
 * node, and the entry is then copied into a small document of its own, whose handlers feed the
 * block of fields. Accepting compares the fields with the texts first shown and carries the
 * differences back to the database node, before the current mode decides whether to save, delete
 * or stay open. Cancelling reloads the database. The two forms supply the block, the handler, the
 * completeness rule and the line text, and they must place their block in the constructor, since
 * later steps use it.
 */
#include "Uvk4ClientBaseForm.h"

#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4NemTermSzemelyXAdo.h"
#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdo.h"
#include "courtform/model/Uvk4XMLPersons.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <map>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;

namespace {

constexpr int CMargin = 8;
constexpr int CRow = 26;
constexpr int CWidth = CPartyBlockWidth + 2 * CMargin;
// The face of a field open for editing: RGB 238, 238, 238.
constexpr TColor CEditingFace = 0xEEEEEE;

// An exception from the lookup becomes an empty string, so an entry that lacks the child still
// shows with an empty field.
QString Text(const vk::xml::Node &Parent, const QString &Name)
{
    try {
        return ChildLeafText(Parent, Name);
    } catch (const std::exception &) {
        return QString();
    }
}

// The elements that hold others in a database entry; every other one is a text.
bool HoldsElements(const QString &Name)
{
    // A name missing from this list would be compared as one single text, and its child elements
    // would not be visited one by one.
    static const QStringList holders{u"Lakóhely"_s, u"KülföldiLakóhely"_s, u"TagoltCím"_s, u"CégAzonosító"_s};
    return holders.contains(Name);
}

// The entry in the database's own form: only the children the database keeps.
vk::xml::DocumentPtr DatabaseForm(const vk::xml::Node &Entry)
{
    // The result is a separate document, so a form taken when the entry is shown stays fixed while
    // the user goes on typing in the bound copy.
    vk::xml::DocumentPtr document = vk::xml::Document::create();
    document->setDocumentElement(document->createElement(Entry.localName()));
    CopyEntry(Entry, document->documentElement());
    return document;
}

// Writes into Target every text of Now that differs from Shown, and every one
// that Target lacks; a text the user left alone keeps what Target holds.
void WriteChangedTexts(const vk::xml::Node &Now, const vk::xml::Node &Shown, vk::xml::Node Target)
{
    // The walk follows the children of Now, so an element that Target holds and Now lacks stays in
    // Target untouched.
    for (vk::xml::Node child = Now.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString name = child.localName();
        const vk::xml::Node shown = Shown.isNull() ? vk::xml::Node() : Shown.findChild(name);
        if (HoldsElements(name)) {
            // The holder is created in Target even if none of its texts changed. A null Shown is
            // passed on as it is, and its texts then count as empty.
            WriteChangedTexts(child, shown, Target.childOrCreate(name));
            continue;
        }
        const QString text = child.peekText();
        // With "1970.01.02" stored and "1970-01-02" both shown and read back, the texts are equal
        // and Target keeps "1970.01.02". If the user picks the next day, "1970-01-03" differs and
        // is written in the box's form.
        if (Target.findChild(name).isNull() || text != (shown.isNull() ? QString() : shown.peekText()))
            Target.childOrCreate(name).setText(text);
    }
}

// The date boxes hand their value to the node when read, in their own form
// ("1970-01-02" for a stored "1970.01.02").
void HandDatesToNodes(QWidget *Block)
{
    // The search is recursive, so date boxes inside nested blocks are reached too. It has to run
    // both before the shown texts are taken and before they are compared, or the two sides would
    // hold different date forms.
    for (QWidget *child : Block->findChildren<QWidget *>())
        if (auto *date = dynamic_cast<TvkDateSimple *>(child))
            date->GetXMLValue();
}

// Every handler of the small document works out its state, so each bound
// control shows its own error, not only the first one found.
void QueryStates(TvkDocument &Document, const vk::xml::Node &Element)
{
    for (vk::xml::Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        // Children come before their parent, so a parent's handler is asked after those below it.
        // The element passed in by the first caller is not asked itself, and elements without a
        // handler are skipped.
        QueryStates(Document, child);
        if (TvkNodeHandler *handler = Document.GetHandler(child))
            handler->GetState();
    }
}

} // namespace

// --- TvkClientBaseFormBase

TvkClientBaseFormBase::TvkClientBaseFormBase(const char16_t *EntryName, QWidget *Parent)
    : QDialog(Parent, Qt::Tool), FEntryName(QString::fromUtf16(EntryName))
{
    setWindowTitle(QString::fromUtf16(SÜgyféladatok));
    // White by the palette, not a style sheet: a style sheet would make the
    // fields ignore the face colours of their palettes.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // Both handles refer to the shared database, so a node added or changed through this dialog is
    // changed in memory for its other users until a reload.
    FDatabase = SharedClientDatabase();
    FXMLRoot = ClientDatabaseRoot();
    pnlTop = new QWidget(this);
    pnlTop->setGeometry(0, 0, CWidth, CRow + 2 * CMargin);
    vkEditList = new TvkEditWithList(pnlTop);
    vkEditList->SetReadOnly(true);
    vkEditList->setGeometry(CMargin, CMargin, CWidth - 2 * CMargin, CRow);
    vkEditList->SetOnChange(TNotifyEvent(this, [this](vk::Object *) { ChooseLine(vkEditList->GetText()); }));
    pnlBlock = new QWidget(this);
    // The block stays closed to input until OpenBlockForEditing, so choosing and deleting show the
    // entry without letting it be edited.
    pnlBlock->setEnabled(false);
    btnOK = new QPushButton(u"OK"_s, this);
    btnOK->setDefault(true);
    // OK becomes available once ChooseLine finds an entry or SetAddMode has made one.
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(u"Mégse"_s, this);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The members are destroyed before the QDialog base deletes its child widgets. Without the
// explicit release the block would outlive the handlers it is bound to.
TvkClientBaseFormBase::~TvkClientBaseFormBase()
{
    // The block lets go of the small document's handlers before they go.
    ReleaseEntry();
}

// The derived constructors call this after all settings that can alter the block's height, because
// the panel, the buttons and the dialog are sized from it here.
void TvkClientBaseFormBase::PlaceBlock(TvkPartyBlock *Block)
{
    FBlock = Block;
    Block->HideTools();
    Block->move(0, 0);
    pnlBlock->setGeometry(0, pnlTop->height(), Block->width(), Block->height());
    // The top panel is 26 + 2 * 8 = 42 high, so a block 200 high puts the buttons at 42 + 200 + 8
    // = 250 and makes the dialog 288 high.
    const int y = pnlBlock->y() + Block->height() + 8;
    btnOK->setGeometry(CWidth - 2 * CMargin - 170, y, 80, 26);
    btnCancel->setGeometry(CWidth - 2 * CMargin - 82, y, 80, 26);
    resize(CWidth, y + 38);
}

// The order matters: the old entry is released first, the copy is filled before the handlers are
// built on it, and the shown texts are taken after binding. The database node itself is only read
// here.
void TvkClientBaseFormBase::ShowEntry(const vk::xml::Node &Node)
{
    ReleaseEntry();
    vk::xml::DocumentPtr xml = vk::xml::Document::create();
    xml->setDocumentElement(xml->createElement(u"Ügyfél"_s));
    vk::xml::Node entry = PlaceEntryCopy(xml->documentElement());
    CopyEntry(Node, entry);
    FEntryDocument = std::make_unique<TvkDocument>(xml);
    FEntryDocument->SetDocumentType(dtRegistration);
    FEntryDocument->SetXMLInputErrorsDisplayed(true);
    try {
        FBlock->SetNodeHandler(BuildEntryHandler(FEntryDocument->GetDocumentElementHandler()));
    } catch (...) {
        // An entry the model cannot read leaves the block unbound and the entry as it is.
        ReleaseEntry();
        throw;
    }
    // Set only after binding has succeeded. After a failure it stays null, and WriteEntry then
    // leaves the database node alone.
    FShownEntry = entry;
    // Taken as the boxes give them back: a date the user leaves alone is no change.
    HandDatesToNodes(FBlock);
    FShownTexts = DatabaseForm(entry);
    ShowUnboundFields(Node);
    const vk::xml::Node root = xml->documentElement();
    // Attached last, so filling the fields does not trigger it. The check covers a text change
    // that arrives while the document is being released, when the pointer is already null.
    FEntryDocument->SetOnNodeTextChanged(TNotifyEvent(this, [this, root](vk::Object *) {
        if (FEntryDocument)
            QueryStates(*FEntryDocument, root);
    }));
    QueryStates(*FEntryDocument, root);
}

void TvkClientBaseFormBase::WriteEntry(vk::xml::Node Node)
{
    if (FShownEntry.isNull())
        return;
    HandDatesToNodes(FBlock);
    // The temporary document lives until the end of this statement, which keeps its nodes valid
    // throughout the walk.
    WriteChangedTexts(DatabaseForm(FShownEntry)->documentElement(), FShownTexts->documentElement(), Node);
    WriteUnboundFields(Node);
}

// The block is unbound first and the document goes last, because the block's handlers belong to
// that document. A repeated call finds nothing left to release.
void TvkClientBaseFormBase::ReleaseEntry()
{
    if (FBlock && FBlock->GetNodeHandler())
        FBlock->UnassignControls();
    FShownEntry = vk::xml::Node();
    FShownTexts.reset();
    FEntryDocument.reset();
}

void TvkClientBaseFormBase::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Spontaneous events come from the window system, such as a restore after minimising, and must
    // not refill the list. The guard keeps an exception from passing through Qt's event dispatch.
    if (!Event->spontaneous())
        vk::guarded([this] { FillEditList(); });
}

void TvkClientBaseFormBase::OpenBlockForEditing()
{
    pnlBlock->setEnabled(true);
    for (QWidget *field : pnlBlock->findChildren<QWidget *>()) {
        // Visibility is asked relative to the panel, so this also works before the dialog is on
        // screen. Fields hidden within the block keep their colour.
        if (auto *appearance = dynamic_cast<TvkAppearanceBase *>(field); appearance && field->isVisibleTo(pnlBlock)) {
            appearance->SetColor(CEditingFace);
            // The frameless edits paint no face of their own.
            field->setAutoFillBackground(true);
        }
    }
}

void TvkClientBaseFormBase::SetAddMode()
{
    // The check keeps a second call from moving the rows up again. With a top panel 42 high, the
    // block goes from 42 to 0.
    if (!pnlTop->isHidden()) {
        pnlTop->hide();
        // What stood below the list moves up into its place.
        OpenRow(this, pnlTop->height(), -pnlTop->height());
    }
    OpenBlockForEditing();
    if (!FXMLRoot.isNull() && FDatabase) {
        // The empty entry joins the shared database at once, before the user has typed anything.
        // Cancelling gets rid of it through the reload in FormCloseQuery.
        FXMLNode = FXMLRoot.appendChild(FDatabase->createElement(FEntryName));
        ShowEntry(FXMLNode);
    }
    btnOK->setEnabled(true);
    FMode = bfmAdd;
    setWindowTitle(QString::fromUtf16(SÜgyféladatokÚj));
    if (QWidget *first = FirstField())
        first->setFocus();
}

// The first of two stages: the block stays closed, and the first accept, in FormCloseQuery, moves
// on to SetEditModeEdit instead of closing.
void TvkClientBaseFormBase::SetEditModeChoice()
{
    btnOK->setText(QString::fromUtf16(SSzerkesztés));
    FMode = bfmEditChoice;
    setWindowTitle(QString::fromUtf16(SÜgyféladatokSzerkesztés));
}

void TvkClientBaseFormBase::SetEditModeEdit()
{
    FMode = bfmEditEdit;
    // With the list disabled, the user cannot switch to another entry while this one is being
    // edited.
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
        // Entries with the same description share one line, and emplace keeps the first of them.
        // ChooseLine looks entries up by this text, so the lines must be unique.
        if (child.isElement() && child.localName() == FEntryName)
            found.emplace(DescriptionOf(child), child);
    }
    FLines.clear();
    for (const auto &[text, node] : found)
        FLines.append({text, node});
    // The map orders by character code, which would put "Ádám" after "Zoltán". Sorting again by
    // locale gives the order a reader expects.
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
    // A call from code passes through here first, so the list shows the same text as the entry.
    // The change handler then calls again with equal texts, and that call does the work.
    if (vkEditList->GetText() != Text) {
        vkEditList->SetText(Text); // its change handler comes back here
        return;
    }
    // A text that matches no line changes nothing: the current node, the block and the OK button
    // stay as they were.
    for (const auto &line : FLines) {
        if (line.first != Text)
            continue;
        btnOK->setEnabled(true);
        FXMLNode = line.second;
        ShowEntry(FXMLNode);
        return;
    }
}

// Returns whether the dialog may close. Done calls it for accepting and for rejecting alike.
bool TvkClientBaseFormBase::FormCloseQuery(int Result)
{
    if (Result != QDialog::Accepted) {
        // Drops whatever this dialog changed in memory: an added entry, refused input.
        ReloadClientDatabase();
        return true;
    }
    // The texts reach the database node in memory before the checks, since the duplicate check
    // reads that node. If a check refuses them, the dialog stays open, and a cancel drops them.
    if (!FXMLNode.isNull())
        WriteEntry(FXMLNode);
    switch (FMode) {
    case bfmNone:
        return true;
    case bfmEditChoice:
        // OK gets its usual caption back, because the next accept will save.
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
        // Answering no leaves both the entry and the dialog in place.
        if (!AskDeleteClient())
            return false;
        if (!FXMLNode.isNull()) {
            FXMLNode.parent().removeChild(FXMLNode);
            // Cleared so that, if the save below fails, another accept skips the write and the
            // removal and just tries to save again.
            FXMLNode = vk::xml::Node();
        }
        SaveClientDatabase();
        return true;
    }
    return true;
}

// QDialog routes accept, reject and the Escape key through here, so no usual way of closing skips
// FormCloseQuery.
void TvkClientBaseFormBase::done(int Result)
{
    // A failure (a save refused) keeps the dialog open with the user's input.
    bool mayClose = false;
    // If an exception is caught, the flag keeps its false value. This also holds for a cancel
    // whose reload fails.
    vk::guarded([&] { mayClose = FormCloseQuery(Result); });
    if (mayClose)
        QDialog::done(Result);
}

// --- TvkClientBaseForm

TvkClientBaseForm::TvkClientBaseForm(QWidget *Parent) : TvkClientBaseFormBase(SPersonEntry, Parent)
{
    vkTermSzemely = new TvkTermSzemelyXSzuletesiIdoAdo(pnlBlock);
    // The birth place is switched on before PlaceBlock measures the block.
    vkTermSzemely->ShowBirthPlace();
    PlaceBlock(vkTermSzemely);
    // These pointers are shortcuts to fields inside the block, which owns them.
    vkNév = vkTermSzemely->vkNév;
    vkSzületésiIdő = vkTermSzemely->vkSzületésiIdő;
    vkSzületésiHely = vkTermSzemely->vkSzületésiHely;
    vkAnyjaNeve = vkTermSzemely->vkAnyjaNeve;
    vkAdóazonosítóJel = vkTermSzemely->vkAdóazonosítóJel;
    vkKülföldiAdóazonosítóJel = vkTermSzemely->vkKülföldiAdóazonosítóJel;
    vkOrszág = vkTermSzemely->vkOrszág;
    vkLakóhely = vkTermSzemely->vkLakóhely;
    vkKülföldiLakóhely = vkTermSzemely->vkKülföldiLakóhely;
}

vk::xml::Node TvkClientBaseForm::PlaceEntryCopy(vk::xml::Node Root)
{
    // The person's entry sits one level deeper than a firm's. The inner node is returned to
    // receive the copy, while BuildEntryHandler binds the outer one.
    return Root.childOrCreate(u"TermészetesSzemély"_s).childOrCreate(QString::fromUtf16(SPersonEntry));
}

IvkXMLHandlerComponent *TvkClientBaseForm::BuildEntryHandler(IvkXMLHandlerComponent *Root)
{
    int position = 0;
    auto *person = TvkParentedNodeHandler::Create<TTermészetesSzemély>(Root, u"TermészetesSzemély"_s, position);
    // A tax identifier that does not fit the birth date is shown as in a request.
    person->Személymutató->SetVerifyTaxID(true);
    return person;
}

// The birth place has no handler in the small document, so it is filled by hand and its shown text
// is kept for the comparison in WriteUnboundFields.
void TvkClientBaseForm::ShowUnboundFields(const vk::xml::Node &Node)
{
    FShownBirthPlace = Text(Node, u"SzületésiHely"_s);
    vkSzületésiHely->SetText(FShownBirthPlace);
}

void TvkClientBaseForm::WriteUnboundFields(vk::xml::Node Node)
{
    const QString birthPlace = vkSzületésiHely->GetXMLValue();
    // The same rule as in WriteChangedTexts: an unchanged text leaves the stored one alone, but a
    // missing element is created, even if the text is empty.
    if (Node.findChild(u"SzületésiHely"_s).isNull() || birthPlace != FShownBirthPlace)
        Node.childOrCreate(u"SzületésiHely"_s).setText(birthPlace);
}

// Both the Hungarian and the foreign address go into the check. On failure the user gets the
// message here, so the caller just keeps the dialog open.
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

// The text serves both as the line in the list and as the key by which ChooseLine finds the entry.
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
    vkNemTermSzemely = new TvkNemTermSzemelyXAdo(pnlBlock);
    vkNemTermSzemely->SetAddressType(atHungarian);
    // A long firm name takes three lines; the dialog shows them whole.
    vkNemTermSzemely->KeepMemoHeights();
    // Set before PlaceBlock, which takes the height of the block as it then stands.
    vkNemTermSzemely->ShowNameLines(3);
    PlaceBlock(vkNemTermSzemely);
    vkNemTermSzemely->lblCégjegyzékszám->SetCaption(QString::fromUtf16(SCégEseténCégjegyzékszám));
    vkCégjegyzékszám = vkNemTermSzemely->vkCégjegyzékszám;
    vkNyilvántartásiSzám = vkNemTermSzemely->vkNyilvántartásiSzám;
    vkKülföldiNyilvántartásiSzám = vkNemTermSzemely->vkKülföldiNyilvántartásiSzám;
    vkKülföldiNyilvántartóHatóságNeve = vkNemTermSzemely->vkKülföldiNyilvántartóHatóságNeve;
    vkEUID = vkNemTermSzemely->vkEUID;
    vkNincsEUID = vkNemTermSzemely->vkNincsEUID;
    vkNév = vkNemTermSzemely->vkNév;
    vkSzékhely = vkNemTermSzemely->vkSzékhely;
    vkSzékhely->SetHungarian();
    vkAdószám = vkNemTermSzemely->vkAdószám;
    vkKülföldiAdószám = vkNemTermSzemely->vkKülföldiAdószám;
    vkOrszág = vkNemTermSzemely->vkOrszág;
}

vk::xml::Node TvkClientBaseNTForm::PlaceEntryCopy(vk::xml::Node Root)
{
    // The firm's entry stands directly under the root, so the node that receives the copy is also
    // the one BuildEntryHandler binds.
    return Root.childOrCreate(QString::fromUtf16(SFirmEntry));
}

IvkXMLHandlerComponent *TvkClientBaseNTForm::BuildEntryHandler(IvkXMLHandlerComponent *Root)
{
    int position = 0;
    return TvkParentedNodeHandler::Create<TCégmutató>(Root, QString::fromUtf16(SFirmEntry), position);
}

bool TvkClientBaseNTForm::EntryComplete()
{
    // The check reads the current field contents, with the country and foreign tax number
    // alongside the Hungarian tax number.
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

// Input starts at the registration number, not at the name as in the person form.
QWidget *TvkClientBaseNTForm::FirstField() const
{
    return vkCégjegyzékszám;
}
