/*
 * Lets the user pick a natural person either from those already in the founding document or from
 * the client database, and hands back the chosen record. Every time the dialog is shown, both
 * sources are read into record lists and turned into sorted drop-down lines. An index list beside
 * each drop-down leads from a line back to its record. Choosing in one list fills the preview,
 * enables OK and empties the other list, so that one choice stands at a time. The helpers in
 * lopicker read the database and do the line-to-record mapping.
 */
#include "Uvk4LOTSzemelyPicker.h"

#include "courtform/editor/ClientBase.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4EditWithList.h"

#include "platform/widgets/ModalRunner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

using namespace Uvk4LOXML;

namespace lopicker {

// Returns, for each line shown, the index of its text in Texts. Empty texts are left out, and
// equal ones share one line. For "B", "", "A", "B" the lines are "A" and "B" and the result is 2,
// 0.
QList<int> FillList(TvkEditWithList *List, const QStringList &Texts)
{
    QList<std::pair<QString, int>> Rows;
    for (int I = 0; I < Texts.size(); ++I)
        if (!Texts[I].isEmpty())
            Rows.append({Texts[I], I});
    // The sort must be stable: equal texts then keep their original order, and the first of their
    // records is the one the line stands for.
    std::stable_sort(Rows.begin(), Rows.end(), [](const auto &A, const auto &B) {
        return QString::localeAwareCompare(A.first, B.first) < 0;
    });
    QStringList Lines;
    QList<int> Records;
    for (const auto &[Text, Index] : Rows) {
        if (Lines.contains(Text))
            continue;
        Lines.append(Text);
        Records.append(Index);
    }
    List->SetLines(Lines);
    List->SetButtonVisible(true);
    return Records;
}

// Finds the record by the text in the edit. FillList keeps lines unique and never empty, so a
// match is unambiguous and an emptied edit gives -1.
int ChosenIndex(const TvkEditWithList *List, const QList<int> &LineRecords)
{
    const qsizetype Line = List->GetLines().indexOf(List->text());
    if (Line < 0 || Line >= LineRecords.size())
        return -1;
    return LineRecords.at(Line);
}

namespace {

// Looks at direct children only and takes the first match, by local name, so a namespace prefix
// makes no difference. A missing child and an empty one both give an empty string.
QString ChildText(const vk::xml::Node &Node, const QString &Name)
{
    for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling())
        if (Child.isElement() && Child.localName() == Name)
            return TrimSpacesAndControls(Child.peekText());
    return QString();
}

// Goes through the tree in document order at any depth. A matching element is handed over and not
// searched further, so an entry nested in another entry is not reported on its own.
void WalkElements(const vk::xml::Node &Node, const QString &EntryName,
                  const std::function<void(const vk::xml::Node &)> &Entry)
{
    for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
        if (!Child.isElement())
            continue;
        if (Child.localName() == EntryName)
            Entry(Child);
        else
            WalkElements(Child, EntryName, Entry);
    }
}

} // namespace

QList<TTSzemély> DatabasePersons()
{
    QList<TTSzemély> Result;
    const vk::xml::DocumentPtr Database = SharedClientDatabase();
    if (!Database)
        return Result;
    WalkElements(Database->documentElement(), QString::fromUtf16(SPersonEntry), [&](const vk::xml::Node &Entry) {
        TTSzemély Person;
        Person.Név = ChildText(Entry, QStringLiteral("Név"));
        // An entry without a name is skipped; the return leaves only this callback, and the walk
        // goes on to the next entry.
        if (Person.Név.isEmpty())
            return;
        // One person may have several addresses, home and foreign ones mixed; they are kept in the
        // order of the entry, without the empty ones.
        for (vk::xml::Node Child = Entry.firstChild(); !Child.isNull(); Child = Child.nextSibling())
            if (Child.isElement() &&
                (Child.localName() == QStringLiteral("Lakóhely") || Child.localName() == QStringLiteral("KülföldiLakóhely"))) {
                TCím Address;
                CollectAddress(Child, Address);
                if (!Address.IsEmpty())
                    Person.Címek.append(Address);
            }
        Result.append(Person);
    });
    return Result;
}

QList<TNTSzemély> DatabaseFirms()
{
    QList<TNTSzemély> Result;
    const vk::xml::DocumentPtr Database = SharedClientDatabase();
    if (!Database)
        return Result;
    // Works like DatabasePersons: no database gives an empty list, and firms without a name are
    // left out.
    WalkElements(Database->documentElement(), QStringLiteral("CégAzonosító"), [&](const vk::xml::Node &Entry) {
        TNTSzemély Firm;
        Firm.Elnevezés = ChildText(Entry, QStringLiteral("Név"));
        if (Firm.Elnevezés.isEmpty())
            return;
        Firm.NyilvántartásiSzám = ChildText(Entry, QStringLiteral("NyilvántartásiSzám"));
        Firm.Cégjegyzékszám = ChildText(Entry, QStringLiteral("Cégjegyzékszám"));
        for (vk::xml::Node Child = Entry.firstChild(); !Child.isNull(); Child = Child.nextSibling())
            if (Child.isElement() && Child.localName() == QStringLiteral("TagoltCím")) {
                CollectAddress(Entry, Firm.Székhely);
                break;
            }
        Result.append(Firm);
    });
    return Result;
}

} // namespace lopicker

namespace {

QLabel *PickerLabel(QWidget *Parent, const QString &Text, int X, int Y)
{
    auto *Label = new QLabel(Text, Parent);
    Label->adjustSize();
    Label->move(X, Y);
    return Label;
}

} // namespace

TvkLOTSzemelyPicker::TvkLOTSzemelyPicker(QWidget *AOwner, TLétesítőOkirat *LétesítőOkirat)
    : QDialog(AOwner, Qt::Tool | Qt::WindowCloseButtonHint), FLétesítőOkirat(LétesítőOkirat)
{
    setWindowTitle(QStringLiteral("Természetes személy kiválasztása"));
    setAutoFillBackground(true);
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Qt::white);
    setPalette(Palette);
    resize(594, 171);
    PickerLabel(this, QStringLiteral("Okirat személyek:"), 8, 12);
    vkewlOkiratSzemelyek = new TvkEditWithList(this);
    vkewlOkiratSzemelyek->SetReadOnly(true);
    vkewlOkiratSzemelyek->setGeometry(140, 8, 446, 22);
    PickerLabel(this, QStringLiteral("Adatbázis személyek:"), 8, 40);
    vkewlAdatbazis = new TvkEditWithList(this);
    vkewlAdatbazis->SetReadOnly(true);
    vkewlAdatbazis->setGeometry(140, 36, 446, 22);
    PickerLabel(this, QStringLiteral("Név:"), 8, 72);
    ledtNev = new QLineEdit(this);
    ledtNev->setReadOnly(true);
    ledtNev->setGeometry(140, 68, 446, 22);
    PickerLabel(this, QStringLiteral("Lakcím:"), 8, 100);
    memLakcim = new QPlainTextEdit(this);
    memLakcim->setReadOnly(true);
    memLakcim->setGeometry(140, 96, 446, 36);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    // Stays disabled until ListChange has found a record, so the dialog cannot be accepted without
    // a choice.
    btnOK->setEnabled(false);
    btnOK->setGeometry(594 - 166, 140, 75, 25);
    btnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    btnCancel->setGeometry(594 - 83, 140, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both lists share one handler. Each passes its own index list and records, and the other list
    // as the one to empty; mixing up the pairs would pick the wrong person.
    vkewlOkiratSzemelyek->SetOnChange(TNotifyEvent(this, std::function<void(vk::Object *)>([this](vk::Object *) {
        vk::guarded([this] { ListChange(vkewlOkiratSzemelyek, FDocumentLines, FDocumentPersons, vkewlAdatbazis); });
    })));
    vkewlAdatbazis->SetOnChange(TNotifyEvent(this, std::function<void(vk::Object *)>([this](vk::Object *) {
        vk::guarded([this] { ListChange(vkewlAdatbazis, FDatabaseLines, FDatabasePersons, vkewlOkiratSzemelyek); });
    })));
}

TvkLOTSzemelyPicker::~TvkLOTSzemelyPicker() = default;

// The lists are filled on showing and not in the constructor, so they reflect the document and the
// database at that moment.
void TvkLOTSzemelyPicker::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    vk::guarded([this] { FormShow(); });
}

void TvkLOTSzemelyPicker::FormShow()
{
    vkewlOkiratSzemelyek->SetDropDownWidth(vkewlOkiratSzemelyek->width());
    vkewlAdatbazis->SetDropDownWidth(vkewlAdatbazis->width());
    // Document persons are appended one by one, so the list must start empty or a second showing
    // would double them. The database list below is replaced as a whole.
    FDocumentPersons.clear();
    if (FLétesítőOkirat)
        for (TvkNodeHandler *Handler : FLétesítőOkirat->TermészetesSzemélyekNHList())
            if (auto *Person = dynamic_cast<ITSzemély *>(Handler)) {
                TTSzemély Record;
                Person->GetTSzemély(Record);
                if (!Record.Név.isEmpty())
                    FDocumentPersons.append(Record);
            }
    FDatabasePersons = lopicker::DatabasePersons();
    QStringList Texts;
    // One text per record, in the same order, which is what lets the indexes from FillList be used
    // on the record list.
    for (const TTSzemély &Record : FDocumentPersons)
        Texts.append(Record.AsString());
    FDocumentLines = lopicker::FillList(vkewlOkiratSzemelyek, Texts);
    // Without this the database texts would follow the document ones: after three document
    // persons, the first database person would get index 3 instead of 0.
    Texts.clear();
    for (const TTSzemély &Record : FDatabasePersons)
        Texts.append(Record.AsString());
    FDatabaseLines = lopicker::FillList(vkewlAdatbazis, Texts);
}

void TvkLOTSzemelyPicker::ListChange(TvkEditWithList *List, const QList<int> &Lines,
                                     const QList<TTSzemély> &Records, TvkEditWithList *Other)
{
    if (FSilent)
        return;
    const int Index = lopicker::ChosenIndex(List, Lines);
    // A text that belongs to no line changes nothing: the previous choice, its preview and the
    // state of OK remain.
    if (Index < 0 || Index >= Records.size())
        return;
    btnOK->setEnabled(true);
    FChosen = Records[Index];
    ledtNev->setText(FChosen.Név);
    memLakcim->setPlainText(FChosen.CímekAsString());
    // The other list's choice is emptied without its change handling.
    FSilent = true;
    Other->SetText(QString());
    FSilent = false;
}

// Returns true only when a person was accepted. Without a founding document above Handler, or
// after a cancel, Record is left untouched.
bool PickTSzemély(IvkXMLHandlerComponent *Handler, TTSzemély &Record)
{
    TLétesítőOkirat *Root = FindLétesítőOkirat(Handler);
    if (!Root)
        return false;
    TvkLOTSzemelyPicker Picker(nullptr, Root);
    if (QWidget *Main = QApplication::activeWindow())
        Picker.setParent(Main, Picker.windowFlags());
    if (vk::runModal(Picker) != QDialog::Accepted)
        return false;
    Record = Picker.TSzemély();
    return true;
}
