/*
 * Shows, adds, edits, deletes and picks the lawyer records in the settings XML, using one dialog
 * with four modes. SetMode() decides which controls are live, showEvent() rebuilds the list, and
 * CbLawyersChange() fills the fields from the chosen record. On OK, done() calls FormCloseQuery()
 * for the checks and the creation of a new record, then FormClose() for the other modes' work and
 * the saving. FXMLNode is the record in use, to which the personal settings belong. FFilling is
 * set while the program fills the fields, so the change handlers can tell this from the user's
 * input.
 */
#include "LawyerHandling.h"

#include "StoredSettings.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/EventGuard.h"
#include "platform/widgets/ModalRunner.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The record's elements, in the order a new record is made.
const char16_t *const CAddressElements[] = {u"Irányítószám", u"Város", u"Utca", u"Házszám", u"Épület", u"Emelet", u"Ajtó"};

// The name is read as UTF-8 because some object names hold accented letters. The template argument
// is given where a field needs a list.
template <typename TEdit = TvkEdit>
TEdit *NewEdit(QWidget *Parent, const char *Name, const char16_t *Hint = nullptr)
{
    auto *edit = new TEdit(Parent);
    edit->setObjectName(QString::fromUtf8(Name));
    if (Hint)
        edit->setToolTip(S(Hint));
    return edit;
}

// The picture of the paste buttons: a clipboard with a sheet on it, drawn at
// the size asked for so that it stays sharp at any scale.
QIcon PasteIcon()
{
    QPixmap Picture(32, 32);
    Picture.fill(Qt::transparent);
    QPainter P(&Picture);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(QColor(90, 60, 30), 2));
    P.setBrush(QColor(190, 140, 80));
    P.drawRoundedRect(QRectF(5, 5, 20, 25), 3, 3);
    P.setBrush(QColor(160, 160, 160));
    P.setPen(QPen(QColor(70, 70, 70), 1.5));
    P.drawRoundedRect(QRectF(10, 2, 10, 6), 2, 2);
    P.setPen(QPen(QColor(60, 80, 120), 1.5));
    P.setBrush(Qt::white);
    P.drawRect(QRectF(13, 11, 16, 19));
    // Three lines of writing, at heights 16, 20 and 24, within the sheet that begins at 11 and is
    // 19 high.
    for (int Y = 16; Y <= 26; Y += 4)
        P.drawLine(QPointF(16, Y), QPointF(26, Y));
    // The painter must let go of the pixmap before the icon takes it.
    P.end();
    return QIcon(Picture);
}

QToolButton *NewPasteButton(QWidget *Parent, const char *Name, const QString &Hint)
{
    auto *Button = new QToolButton(Parent);
    Button->setObjectName(QString::fromUtf8(Name));
    // Out of the typing path: Tab goes from field to field, and a space typed
    // after Tab never presses the button.
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setToolTip(Hint);
    Button->setIcon(PasteIcon());
    return Button;
}

QString Trimmed(const QLineEdit *Edit)
{
    return TrimSpacesAndControls(Edit->text());
}

} // namespace

// Makes equal names distinct by a number: A, B, A becomes A (1), B, A (2). The first pass counts
// each name, the second numbers those that occur more than once. The result has the order and
// length of the input, and RefreshCbLawyers() relies on this when it uses one index for texts and
// records.
QStringList LawyerComboTexts(const QStringList &Names)
{
    QHash<QString, int> total;
    for (const QString &name : Names)
        ++total[name];
    QHash<QString, int> seen;
    QStringList texts;
    for (const QString &name : Names) {
        if (total.value(name) > 1)
            texts << name + QStringLiteral(" (%1)").arg(++seen[name]);
        else
            texts << name;
    }
    return texts;
}

// The letters replaced are what ő and ű turn into when Latin-2 text is read as Latin-1. Hungarian
// uses none of them, so correct Hungarian text stays unchanged.
QString FixHungarianLookAlikes(QString Text)
{
    Text.replace(u'õ', u'ő').replace(u'Õ', u'Ő').replace(u'û', u'ű').replace(u'Û', u'Ű');
    return Text;
}

TFrmLawyerHandling::TFrmLawyerHandling(QWidget *Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("FrmLawyerHandling"));
    auto *column = new QVBoxLayout(this);
    // Each row of the column keeps its height (see the size constraint below).
    auto *topRow = new QWidget(this);
    topRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *top = new QFormLayout(topRow);
    top->setContentsMargins(0, 0, 0, 0);
    CbLawyers = new QComboBox(topRow);
    CbLawyers->setObjectName(QStringLiteral("CbLawyers"));
    // The longest lawyer's name shows whole.
    CbLawyers->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top->addRow(QStringLiteral("Jogi képviselő:"), CbLawyers);
    column->addWidget(topRow);

    GbData = new QGroupBox(QStringLiteral("Nyomtatványra kerülő adatok"), this);
    GbData->setObjectName(QStringLiteral("GbData"));
    auto *data = new QFormLayout(GbData);
    EdtName = NewEdit(GbData, "EdtName", u"A jogi képviselő neve");
    spbName = NewPasteButton(GbData, "spbName", QStringLiteral("Név beillesztése"));
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(EdtName);
    nameRow->addWidget(spbName);
    data->addRow(QStringLiteral("Neve:"), nameRow);
    EdtMunkáltatóNeve = NewEdit(GbData, "EdtMunkáltatóNeve", u"Munkáltató neve (ha van munkáltatója, opcionális)");
    data->addRow(QStringLiteral("Munkáltató neve:"), EdtMunkáltatóNeve);
    EdtEmail = NewEdit(GbData, "EdtEmail", u"Elektronikus levélcím");
    data->addRow(QStringLiteral("E-mail:"), EdtEmail);
    EdtTelefon = NewEdit(GbData, "EdtTelefon", u"Telefonszám");
    data->addRow(QStringLiteral("Telefon:"), EdtTelefon);
    EdtKASZ = NewEdit(GbData, "EdtKASZ", u"Kamarai azonosító szám");
    EdtKASZ->SetMaxLength(20);
    spbNyilvSzam = NewPasteButton(GbData, "spbNyilvSzam", QStringLiteral("Kamarai azonosító beillesztése"));
    auto *kaszRow = new QHBoxLayout;
    kaszRow->addWidget(EdtKASZ);
    kaszRow->addWidget(spbNyilvSzam);
    data->addRow(QStringLiteral("Kamarai azonosító szám:"), kaszRow);
    column->addWidget(GbData);

    GbOfficeAddress = new QGroupBox(QStringLiteral("Irodájának címe:"), this);
    GbOfficeAddress->setObjectName(QStringLiteral("GbOfficeAddress"));
    auto *address = new QFormLayout(GbOfficeAddress);
    vkZipNoHandler1 = new TvkZipNoHandler(GbOfficeAddress);
    vkZipNoHandler1->setObjectName(QStringLiteral("vkZipNoHandler1"));
    // The boxes paint their own digits: the row keeps their designed size.
    vkZipNoHandler1->setMinimumSize(vkZipNoHandler1->size());
    vkZipNoHandler1->SetOnChange(TNotifyEvent(this, std::function<void(vk::Object *)>([this](vk::Object *) { ZipNoChanged(); })));
    // eventFilter() needs to see the focus enter the code boxes, to note the town at that moment.
    vkZipNoHandler1->installEventFilter(this);
    address->addRow(QStringLiteral("Irányítószám:"), vkZipNoHandler1);
    EdtWLVaros = NewEdit<TvkEditWithList>(GbOfficeAddress, "EdtWLVaros");
    // A read-only list field opens its list on any press; here read-only means
    // that the record is only shown (see eventFilter).
    EdtWLVaros->installEventFilter(this);
    // A town chosen from the list is the user's change, as a typed one is; the
    // list writes through the edit, which clears the line edit's own flag.
    EdtWLVaros->SetOnChange(TNotifyEvent(this, std::function<void(vk::Object *)>([this](vk::Object *) {
        if (!FFilling && FieldsEditable())
            EdtWLVaros->setModified(true);
    })));
    address->addRow(QStringLiteral("Helységnév:"), EdtWLVaros);
    EdtUtca = NewEdit(GbOfficeAddress, "EdtUtca", u"Közterület neve és jellege");
    address->addRow(QStringLiteral("Közterület neve, jellege:"), EdtUtca);
    EdtHsz = NewEdit(GbOfficeAddress, "EdtHsz", u"Házszám vagy helyrajzi szám");
    address->addRow(QStringLiteral("Házszám:"), EdtHsz);
    address->addRow(new QLabel(QStringLiteral("További adatok aláírás-mintához"), GbOfficeAddress));
    EdtÉpület = NewEdit(GbOfficeAddress, "EdtÉpület");
    address->addRow(QStringLiteral("Épület:"), EdtÉpület);
    EdtEmelet = NewEdit(GbOfficeAddress, "EdtEmelet");
    address->addRow(QStringLiteral("Emelet:"), EdtEmelet);
    EdtAjtó = NewEdit(GbOfficeAddress, "EdtAjtó");
    address->addRow(QStringLiteral("Ajtó:"), EdtAjtó);
    column->addWidget(GbOfficeAddress);
    // The rows keep their height: the dialog grows only in width, so no gap
    // opens between the rows or above the buttons.
    for (QGroupBox *group : {GbData, GbOfficeAddress})
        group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->setSizeConstraint(QLayout::SetMinAndMaxSize);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Made without a caption: SetMode() gives it one to suit the mode.
    BtnOK = new QPushButton(this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    column->addLayout(buttons);

    // activated comes only from the user's choice, not from setCurrentIndex(), so code that sets
    // the index has to call CbLawyersChange() itself.
    QObject::connect(CbLawyers, &QComboBox::activated, this, [this](int) { vk::guarded([this] { CbLawyersChange(); }); });
    QObject::connect(BtnOK, &QPushButton::clicked, this, [this] { vk::guarded([this] { BtnOKClick(); }); });
    // reject() ends in done() with Rejected, which passes over the checks and writes nothing.
    QObject::connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    QObject::connect(spbName, &QToolButton::clicked, this, [this] { PasteIntoName(); });
    QObject::connect(spbNyilvSzam, &QToolButton::clicked, this, [this] { PasteIntoKASZ(); });

    // A long name, employer or e-mail address shows whole while it is typed.
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{EdtName, EdtMunkáltatóNeve, EdtEmail})
        FBaseWidths.insert(edit, FieldChrome(edit) + edit->fontMetrics().horizontalAdvance(S(SLawyerFieldRoom)));
    FitFieldsToValues();

    // The parent element of the records. Reading, adding and deleting all go through this node, so
    // it must be set before the first showing fills the list.
    XMLUgyvedekNode = SettingsElement(S(SÜgyvédek));
    // Comes last because it works on the controls made above.
    SetMode(fmEdit);
}

// With an 'x' 7 pixels wide and a hint of 131, the frame and margins take 131 - 17 * 7 = 12
// pixels.
int TFrmLawyerHandling::FieldChrome(const QLineEdit *Edit)
{
    // What the field adds around its text: its hint is 17 'x' wide plus that.
    return Edit->sizeHint().width() - 17 * Edit->fontMetrics().horizontalAdvance(QLatin1Char('x'));
}

// The postal code is not among these, as its boxes are no line edit; callers that clear, lock or
// test the fields handle it separately.
QList<QLineEdit *> TFrmLawyerHandling::AllEdits() const
{
    return {EdtName, EdtMunkáltatóNeve, EdtEmail, EdtTelefon, EdtKASZ, EdtWLVaros,
            EdtUtca, EdtHsz, EdtÉpület, EdtEmelet, EdtAjtó};
}

// The mode is set before the window opens, because showEvent() already depends on it.
int TFrmLawyerHandling::ShowModalInMode(TFrmMode ShowMode)
{
    SetMode(ShowMode);
    return vk::runModal(*this);
}

// Both tables are indexed by the mode's value, so their entries must keep the order of the
// enumeration, and a new mode needs an entry in each. The call also drops the current choice and
// locks the fields, except when adding.
void TFrmLawyerHandling::SetMode(TFrmMode Value)
{
    FMode = Value;
    FEditing = false;
    static const char16_t *const captions[] = {u"Szerkesztés", u"Hozzáadás", u"Törlés", u"Kiválasztás"};
    static const char16_t *const titles[] = {u"adatainak szerkesztése", u"adatainak hozzáadása",
                                             u"adatainak törlése", u"kiválasztása"};
    GbData->setTitle(QStringLiteral("Nyomtatványra kerülő adatok"));
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" - ") + QStringLiteral("Jogi képviselő ")
                   + S(titles[Value]));
    BtnOK->setText(S(captions[Value]));
    CbLawyers->setEnabled(Value != fmAdd);
    CbLawyers->setCurrentIndex(-1);
    SetFieldsEditable(Value == fmAdd);
    // Outside adding, OK stays disabled until CbLawyersChange() has filled the fields from a
    // record.
    BtnOK->setEnabled(Value == fmAdd);
    spbName->setVisible(Value == fmAdd);
    spbNyilvSzam->setVisible(Value == fmAdd);
}

// Locks or unlocks all fields together. The lawyers' box must already be enabled or disabled as
// wanted, since its colours are chosen here by that state.
void TFrmLawyerHandling::SetFieldsEditable(bool Editable)
{
    GbData->setEnabled(Editable);
    for (QLineEdit *edit : AllEdits()) {
        edit->setReadOnly(!Editable);
        // Read-only fields take their group's colour, editable ones the window's.
        QPalette palette = edit->palette();
        const QWidget *group = edit->parentWidget();
        palette.setColor(QPalette::Base, Editable ? group->palette().color(QPalette::Base)
                                                  : group->palette().color(QPalette::Window));
        edit->setPalette(palette);
    }
    // The list field also has its own setter. It must run before UpdateTownButton(), which reads
    // the state from this very field.
    EdtWLVaros->SetReadOnly(!Editable);
    UpdateTownButton();
    vkZipNoHandler1->setEnabled(Editable);
    CbLawyers->setPalette(CbLawyers->isEnabled() ? QPalette() : palette());
}

// The arrow shows only with two or more towns to choose from; a code with a single town needs no
// list.
void TFrmLawyerHandling::UpdateTownButton()
{
    // A shown record offers no choice: its town has no arrow to press.
    EdtWLVaros->SetButtonVisible(FieldsEditable() && EdtWLVaros->GetLines().size() > 1);
}

bool TFrmLawyerHandling::eventFilter(QObject *Watched, QEvent *Event)
{
    // Keeps the town that stood there when the user entered the code boxes; ZipNoChanged() hands
    // it on to the choice of the new town. If the focus only returns after another window came
    // between, the town noted earlier stays.
    if (Watched == vkZipNoHandler1 && Event->type() == QEvent::FocusIn
        && !TFramedBoxes::WindowCameBetween(static_cast<QFocusEvent *>(Event)))
        FTownAtStart = EdtWLVaros->text();
    // While the record is only shown, the town's list does not open: a choice
    // there would change the town shown, the one that a court form then takes.
    if (Watched == EdtWLVaros && !FieldsEditable()) {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
                // The press is swallowed below, so the focus it would have brought is given by
                // hand.
                if (EdtWLVaros->focusPolicy() != Qt::NoFocus)
                    EdtWLVaros->setFocus(Qt::MouseFocusReason);
                return true;
            }
            break;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Down)
                return true;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TFrmLawyerHandling::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    RefreshCbLawyers();
    // The refresh may have selected the record in use and filled its data in. A new lawyer starts
    // from empty fields, so the choice is dropped and the fields are cleared again.
    if (FMode == fmAdd) {
        CbLawyers->setCurrentIndex(-1);
        CbLawyersChange();
        EdtName->setFocus();
    } else {
        CbLawyers->setFocus();
    }
}

// FRecords keeps the order of the XML while the box is sorted, and each item's data links the two.
// If B is stored before A, row 0 shows A and holds 1, the index of its record.
void TFrmLawyerHandling::RefreshCbLawyers()
{
    CbLawyers->clear();
    FRecords.clear();
    QStringList names;
    for (vk::xml::Node record = XMLUgyvedekNode.firstChild(); !record.isNull(); record = record.nextSibling()) {
        if (!record.isElementNamed(S(SÜgyvéd)))
            continue;
        FRecords.push_back(record);
        names << record.findChild(QStringLiteral("Neve")).peekText();
    }
    // Numbered before sorting, so among equal names (1) is the one stored first.
    const QStringList texts = LawyerComboTexts(names);
    std::vector<int> order(FRecords.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return QString::localeAwareCompare(texts.at(a), texts.at(b)) < 0;
    });
    for (int index : order)
        CbLawyers->addItem(texts.at(index), index);
    // A sole record becomes the one in use without being asked for. This also holds after a
    // deletion that cleared FXMLNode and left one record.
    if (FXMLNode.isNull() && FRecords.size() == 1)
        FXMLNode = FRecords.front();
    // If no record is in use, -1 stays and the call below empties the fields.
    int selected = -1;
    for (int i = 0; i < CbLawyers->count(); ++i)
        if (!FXMLNode.isNull() && FRecords[CbLawyers->itemData(i).toInt()] == FXMLNode)
            selected = i;
    CbLawyers->setCurrentIndex(selected);
    CbLawyersChange();
}

// A row number is not a record number: the way goes through the item's data. With no row chosen
// the result is a null node, which callers must test for.
vk::xml::Node TFrmLawyerHandling::SelectedRecord() const
{
    const int index = CbLawyers->currentIndex();
    if (index < 0)
        return {};
    return FRecords[CbLawyers->itemData(index).toInt()];
}

void TFrmLawyerHandling::CbLawyersChange()
{
    vk::xml::Node record = SelectedRecord();
    FFilling = true;
    // Runs on both ways out, after the fields are filled, because filling may set off the change
    // handlers. Afterwards the code counts as unchanged and the town shown is the starting point
    // for the next change.
    auto filled = qScopeGuard([this] {
        FFilling = false;
        FZipNoModified = false;
        FTownAtStart = EdtWLVaros->text();
    });
    if (record.isNull()) {
        // setText() also clears each edit's modified flag, so emptied fields do not count as
        // changed in DataChanged().
        for (QLineEdit *edit : AllEdits())
            edit->setText(QString());
        vkZipNoHandler1->SetXMLValue(QString());
        return;
    }
    auto text = [&](const QString &name) { return record.findChild(name).peekText(); };
    vk::xml::Node office = record.findChild(QStringLiteral("IrodaCíme"));
    vk::xml::Node contact = record.findChild(QStringLiteral("Kapcsolat"));
    // A record without an office or contact element gives empty texts for that whole group.
    auto officeText = [&](const char16_t *name) { return office.isNull() ? QString() : office.findChild(S(name)).peekText(); };
    auto contactText = [&](const char *name) {
        return contact.isNull() ? QString() : contact.findChild(QString::fromUtf8(name)).peekText();
    };
    auto fitted = qScopeGuard([this] { FitFieldsToValues(); });
    // The fields' own setter: a stored value longer than a field's limit (a
    // chamber ID of an older registry) is shown, and so saved, whole.
    EdtName->SetText(text(QStringLiteral("Neve")));
    EdtMunkáltatóNeve->SetText(text(QStringLiteral("MunkáltatóNeve")));
    EdtKASZ->SetText(text(QStringLiteral("KamaraiAzonosítóSzám")));
    EdtEmail->SetText(contactText("Email"));
    EdtTelefon->SetText(contactText("Telefon"));
    // The code goes in before the town: its change rebuilds the town list, and the stored town is
    // written after that.
    vkZipNoHandler1->SetXMLValue(officeText(CAddressElements[0]));
    // One place behind the element names, since element 0 is the postal code: i = 1 fills the
    // town, i = 6 the door.
    TvkEdit *addressEdits[] = {EdtWLVaros, EdtUtca, EdtHsz, EdtÉpület, EdtEmelet, EdtAjtó};
    for (int i = 1; i < 7; ++i)
        addressEdits[i - 1]->SetText(officeText(CAddressElements[i]));
    BtnOK->setEnabled(true);
}

// Each field gets the largest of three widths: its own minimum, its base width (0 where none was
// noted) and that of its text. With 40, 0 and 12 + 180 the result is 192.
void TFrmLawyerHandling::FitFieldsToValues()
{
    for (QLineEdit *edit : AllEdits()) {
        const int needed = FieldChrome(edit) + edit->fontMetrics().horizontalAdvance(edit->text());
        edit->setMinimumWidth(std::max({edit->minimumSizeHint().width(), FBaseWidths.value(edit), needed}));
    }
    // expandedTo() makes the dialog grow for a long value but not shrink again for a shorter one.
    const QSize needed = sizeHint().expandedTo(size());
    if (needed != size())
        resize(needed);
}

// The text as it stands in the field; Data() gives it trimmed.
QString TFrmLawyerHandling::LawyerName() const
{
    return EdtName->text();
}

QString TFrmLawyerHandling::KASZ() const
{
    return EdtKASZ->text();
}

// Trimming after each part keeps an empty field from leaving a double space: 1011, an empty town
// and a street give the code, one space and the street. Building, floor and door are left out.
QString TFrmLawyerHandling::Address() const
{
    QString result = ZipNo();
    for (const QLineEdit *edit : std::initializer_list<const QLineEdit *>{EdtWLVaros, EdtUtca, EdtHsz})
        result = TrimSpacesAndControls(result + QLatin1Char(' ') + edit->text());
    return result;
}

// Blanks at the ends must not count towards the four characters that ZipNoChanged() asks for, nor
// make an empty code pass FormCloseQuery().
QString TFrmLawyerHandling::ZipNo() const
{
    return TrimSpacesAndControls(vkZipNoHandler1->GetXMLValue());
}

void TFrmLawyerHandling::ZipNoChanged()
{
    if (!FFilling)
        FZipNoModified = true;
    // The old towns go at every change, so an unfinished or unknown code leaves an empty list and
    // no arrow.
    EdtWLVaros->ClearLines();
    const QString zipNo = ZipNo();
    const QStringList cities = zipNo.size() == 4 ? TZipNoLists::CitiesOfZipNo(zipNo) : QStringList();
    for (const QString &city : cities)
        EdtWLVaros->AddLine(city);
    UpdateTownButton();
    // A stored record keeps its own town; only a changed code fills one in.
    if (FFilling || EdtWLVaros->isReadOnly())
        return;
    // The town follows the code shown at once: OK takes the fields as they are.
    if (const QString town = TownForChangedZipNo(cities, EdtWLVaros->text(), FTownAtStart); town != EdtWLVaros->text()) {
        // setText() clears the modified flag, so it is set again afterwards; otherwise the new
        // town would not count as a change by the user.
        EdtWLVaros->setText(town);
        EdtWLVaros->setModified(true);
    }
    // While the code is typed the boxes hand the focus on, as an address on
    // the paper does: what is typed next goes into the next field, not into
    // boxes that take digits only. Typed over a filled code box by box, only
    // its last box ends the code: a listed code met on the way is not the user's.
    if (cities.isEmpty() || !vkZipNoHandler1->CodeTypedToItsEnd())
        return;
    // With one town there is nothing to choose and typing goes on at the street. With several, the
    // list opens for the choice.
    if (cities.size() == 1) {
        if (EdtUtca->isEnabled() && !EdtUtca->isReadOnly())
            EdtUtca->setFocus(Qt::OtherFocusReason);
    } else if (EdtWLVaros->isEnabled()) {
        EdtWLVaros->setFocus(Qt::OtherFocusReason);
        EdtWLVaros->DropListDown();
    }
}

// The line edits keep their own flags; FZipNoModified does the same for the code boxes, which have
// none among them.
bool TFrmLawyerHandling::DataChanged() const
{
    if (FZipNoModified)
        return true;
    for (const QLineEdit *edit : AllEdits())
        if (edit->isModified())
            return true;
    return false;
}

// Belongs to the record in use or, when there is none, to a substitute element. With Create false
// nothing is added to the settings, and a missing element gives a null node.
vk::xml::Node TFrmLawyerHandling::PersonalSettings(bool Create) const
{
    vk::xml::Node owner = FXMLNode;
    if (owner.isNull()) {
        owner = Create ? SettingsElement(S(SÜresÜgyvéd)) : SettingsRoot().findChild(S(SÜresÜgyvéd));
        if (owner.isNull())
            return {};
    }
    return Create ? owner.childOrCreate(S(SEgyéniBeállítások)) : owner.findChild(S(SEgyéniBeállítások));
}

// The marker's presence is the whole value; its content is not read.
bool TFrmLawyerHandling::DontShowInspectionWarning() const
{
    const vk::xml::Node settings = PersonalSettings(false);
    return !settings.isNull() && !settings.findChild(S(SVizsgálatFigyelmeztetésTiltása)).isNull();
}

void TFrmLawyerHandling::SetDontShowInspectionWarning(bool Value)
{
    if (Value) {
        PersonalSettings(true).childOrCreate(S(SVizsgálatFigyelmeztetésTiltása));
    } else if (vk::xml::Node settings = PersonalSettings(false); !settings.isNull()) {
        // Repeated until none is found, because a single marker left behind would still read as
        // set.
        for (vk::xml::Node marker = settings.findChild(S(SVizsgálatFigyelmeztetésTiltása)); !marker.isNull();
             marker = settings.findChild(S(SVizsgálatFigyelmeztetésTiltása)))
            settings.removeChild(marker);
    }
    SaveStoredSettingsIfChanged();
}

TLawyerData TFrmLawyerHandling::Data() const
{
    // Filled by position, so this order must match the fields of TLawyerData.
    return {Trimmed(EdtName), Trimmed(EdtMunkáltatóNeve), ZipNo(), Trimmed(EdtWLVaros),
            Trimmed(EdtUtca), Trimmed(EdtHsz), Trimmed(EdtÉpület), Trimmed(EdtEmelet), Trimmed(EdtAjtó),
            Trimmed(EdtEmail), Trimmed(EdtTelefon), Trimmed(EdtKASZ)};
}

// Chooses a lawyer without the user. Index is a row of the sorted box, which must be filled
// already. SetMode() clears the choice and so has to come first. The call does not go through
// done(), so FormCloseQuery() is not run; a row that does not exist leaves FXMLNode as it was.
void TFrmLawyerHandling::ApplyIndex(int Index)
{
    SetMode(fmApply);
    CbLawyers->setCurrentIndex(Index);
    CbLawyersChange();
    setResult(QDialog::Accepted);
    FormClose();
}

// Editing takes two presses: the first unlocks the fields and turns the button into a save button,
// the second goes to done(). In the other modes one press is enough.
void TFrmLawyerHandling::BtnOKClick()
{
    if (FMode == fmEdit && !FEditing) {
        FEditing = true;
        // Another record must not be chosen while this one is edited. It also has to precede the
        // next call, which colours the box by its enabled state.
        CbLawyers->setEnabled(false);
        SetFieldsEditable(true);
        BtnOK->setText(QStringLiteral("Mentés"));
        return;
    }
    done(QDialog::Accepted);
}

namespace {

// The clipboard's text goes where the cursor stands (over the selection, as any
// paste does); the look-alike letters of the whole field are then mended.
void PasteInto(TvkEdit *Edit)
{
    // An empty clipboard pastes nothing: the field, and what is selected in
    // it, stays as it was.
    const QString pasted = QApplication::clipboard()->text();
    if (pasted.isEmpty())
        return;
    Edit->InsertInput(pasted);
    // The whole field is written back, which is why the place of the cursor is not kept and the
    // text is selected instead.
    Edit->SetText(FixHungarianLookAlikes(Edit->text()));
    Edit->selectAll();
}

} // namespace

void TFrmLawyerHandling::PasteIntoName()
{
    PasteInto(EdtName);
}

void TFrmLawyerHandling::PasteIntoKASZ()
{
    PasteInto(EdtKASZ);
}

// False keeps the dialog open. Code, name, town, street, house number and chamber ID are required;
// an e-mail address is checked only if one is given.
bool TFrmLawyerHandling::FormCloseQuery()
{
    bool missing = ZipNo().isEmpty();
    for (const QLineEdit *edit : std::initializer_list<const QLineEdit *>{EdtName, EdtWLVaros, EdtUtca, EdtHsz, EdtKASZ})
        missing = missing || Trimmed(edit).isEmpty();
    if (missing) {
        ShowErrorMessage(S(SMissingLawyerData));
        return false;
    }
    const QString email = Trimmed(EdtEmail);
    if (!email.isEmpty() && !IsValidEmailAddress(email)) {
        ShowErrorMessage(S(SBadLawyerEmail));
        return false;
    }
    if (FMode == fmAdd) {
        vk::xml::Node record = XMLUgyvedekNode.appendChild(XMLUgyvedekNode.createChildElement(S(SÜgyvéd)));
        // The elements are made first, in a fixed order and even for fields left empty.
        // WriteFields() then finds them in place and only sets their texts.
        for (const char *name : {"Neve", "MunkáltatóNeve", "IrodaCíme"})
            record.childOrCreate(QString::fromUtf8(name));
        vk::xml::Node office = record.findChild(QStringLiteral("IrodaCíme"));
        for (const char16_t *name : CAddressElements)
            office.childOrCreate(S(name));
        vk::xml::Node contact = record.childOrCreate(QStringLiteral("Kapcsolat"));
        contact.childOrCreate(QStringLiteral("Email"));
        contact.childOrCreate(QStringLiteral("Telefon"));
        record.childOrCreate(QStringLiteral("KamaraiAzonosítóSzám"));
        WriteFields(record);
    }
    return true;
}

// An element missing from a stored record is created on the way, and an empty field writes an
// empty text over the old one.
void TFrmLawyerHandling::WriteFields(vk::xml::Node Record)
{
    const TLawyerData data = Data();
    Record.childOrCreate(QStringLiteral("Neve")).setText(data.Name);
    Record.childOrCreate(QStringLiteral("MunkáltatóNeve")).setText(data.Employer);
    vk::xml::Node office = Record.childOrCreate(QStringLiteral("IrodaCíme"));
    // Must keep the order of CAddressElements, as the loop pairs the two by index.
    const QString address[] = {data.Zip, data.Town, data.Street, data.HouseNo, data.Building, data.Floor, data.Door};
    for (int i = 0; i < 7; ++i)
        office.childOrCreate(S(CAddressElements[i])).setText(address[i]);
    vk::xml::Node contact = Record.childOrCreate(QStringLiteral("Kapcsolat"));
    contact.childOrCreate(QStringLiteral("Email")).setText(data.Email);
    contact.childOrCreate(QStringLiteral("Telefon")).setText(data.Phone);
    Record.childOrCreate(QStringLiteral("KamaraiAzonosítóSzám")).setText(data.KASZ);
}

// False comes only from a deletion that the user declined, and done() then leaves the dialog open.
bool TFrmLawyerHandling::FormClose()
{
    vk::xml::Node record = SelectedRecord();
    switch (FMode) {
    case fmEdit:
        if (!record.isNull())
            WriteFields(record);
        break;
    case fmDelete:
        if (!AskDeleteLawyer())
            return false;
        if (!record.isNull()) {
            // The record in use is forgotten before its element is removed, so FXMLNode does not
            // point to a deleted record.
            if (record == FXMLNode)
                FXMLNode = {};
            XMLUgyvedekNode.removeChild(record);
        }
        break;
    case fmApply:
        if (!record.isNull())
            FXMLNode = record;
        break;
    // FormCloseQuery() has already appended and filled the new record; only the saving below is
    // left.
    case fmAdd:
        break;
    }
    // Applying only sets FXMLNode and changes no stored record, so it saves nothing.
    if (FMode != fmApply)
        SaveStoredSettingsIfChanged();
    return true;
}

// OK, Cancel and Escape all come through here. The checks come before the work, so a refused
// record is neither written nor saved.
void TFrmLawyerHandling::done(int Result)
{
    if (Result != QDialog::Rejected) {
        if (!FormCloseQuery())
            return;
        if (!FormClose())
            return;
    }
    QDialog::done(Result);
    // After Cancel this puts the stored values back over what was typed. After OK it brings a new
    // record into the list, or drops a deleted one from FRecords.
    RefreshCbLawyers();
}

// The town field stands for all of them, because SetFieldsEditable() switches them together.
bool TFrmLawyerHandling::FieldsEditable() const
{
    return !EdtWLVaros->isReadOnly();
}
