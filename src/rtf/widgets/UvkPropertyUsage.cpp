/*
 * Makes the property-use declaration for a registration or change request. PropertyUsageChoices
 * collects the representatives' names and the addresses of the seat, sites and branches, each text
 * paired with its XML node. InitForm loads these into two lists, and ChoicesAvailable then tells
 * the caller whether the dialog needs showing. GeneratePropertyUsage takes the name as text and
 * the property as a node, and saves the result. The request has to be set before InitForm, because
 * its kind decides whether a name may be typed.
 */
#include "rtf/widgets/UvkPropertyUsage.h"

#include "rtf/widgets/URTFSaveGenerated.h"
#include "rtf/widgets/UvkPersonCheckList.h"

#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Uvk4XMLGenerator;

namespace {

// An entry with no Törölve element counts as live, and so does one whose text is anything but
// exactly "true".
bool isDeleted(const TAlrovat *entry)
{
    return entry->Törölve && entry->Törölve->GetXMLNode().peekText() == QLatin1String("true");
}

} // namespace

TPropertyUsageChoices PropertyUsageChoices(const TÁltalánosAdatokBase *General)
{
    TPropertyUsageChoices choices;
    if (!General)
        return choices;
    try {
        if (General->Rovat_13) {
            for (TAlrovat *alrovat : General->Rovat_13->GetAlrovatok()) {
                // Entries of another type give null in the cast and are skipped, as are those
                // where a link on the way to the name is absent.
                auto *entry = dynamic_cast<TAlrovat_13 *>(alrovat);
                if (!entry || isDeleted(entry) || !entry->TermészetesSzemély || !entry->TermészetesSzemély->Személymutató)
                    continue;
                const TvkNodeHandler *name = entry->TermészetesSzemély->Személymutató->Név;
                if (!name)
                    continue;
                const vk::xml::Node node = name->GetXMLNode();
                const QString text = node.peekText();
                // Trimming serves only to reject blank names; the text is listed as it stands in
                // the request.
                if (!TrimSpacesAndControls(text).isEmpty())
                    choices.Representatives << TPropertyUsageItem{text, node};
            }
        }
        // The order here is the order in the list: seat, then sites, then branches. The prefix
        // tells the user which kind of address a row is.
        const std::pair<TRovat *, const QString *> rovats[] = {
            {General->Rovat_05, &SPropertySeatPrefix},
            {General->Rovat_06, &SPropertySitePrefix},
            {General->Rovat_07, &SPropertyBranchPrefix},
        };
        for (const auto &[rovat, prefix] : rovats) {
            if (!rovat)
                continue;
            for (TAlrovat *entry : rovat->GetAlrovatok()) {
                if (isDeleted(entry))
                    continue;
                // An entry without this address element gives an empty text and gets no row. The
                // node is kept beside the text because the declaration is made from the node.
                const vk::xml::Node address = VKChild(entry->GetXMLNode(), SVK_TagoltCím);
                const QString text = address.isNull() ? QString() : AddressToText(address);
                if (!text.isEmpty())
                    choices.Properties << TPropertyUsageItem{*prefix + text, address};
            }
        }
    } catch (...) {
        // What was listed so far stays.
    }
    return choices;
}

// Looks for the request directly under the document's root element. The cast gives null if the
// handler is of another type, so a result that is not null can be used as this request.
TCégbejegyzésiKérelem *RegistrationRequestOf(TvkDocument &Document)
{
    const vk::xml::DocumentPtr &xml = Document.GetXMLDocument();
    return xml ? dynamic_cast<TCégbejegyzésiKérelem *>(
                     Document.GetHandler(VKChild(xml->documentElement(), SVK_CégbejegyzésiKérelem)))
               : nullptr;
}

TVáltozásbejegyzésiKérelem *ChangeRequestOf(TvkDocument &Document)
{
    const vk::xml::DocumentPtr &xml = Document.GetXMLDocument();
    return xml ? dynamic_cast<TVáltozásbejegyzésiKérelem *>(
                     Document.GetHandler(VKChild(xml->documentElement(), SVK_VáltozásbejegyzésiKérelem)))
               : nullptr;
}

TvkPropertyUsage::TvkPropertyUsage(QWidget *Parent) : QDialog(Parent)
{
    SetupDeclarationDialog(*this, SPropertyUsageCaption);
    FRepresentatives = new QComboBox(this);
    // A typed name is not added as a row, so the list keeps to the representatives found in the
    // request.
    FRepresentatives->setInsertPolicy(QComboBox::NoInsert);
    FProperties = new QComboBox(this);
    FOK = new QPushButton(SOKButton, this);
    FOK->setDefault(true);
    FOK->setEnabled(false);
    FCancel = new QPushButton(SCancelButton, this);
    auto *form = new QFormLayout;
    form->addRow(SPropertyRepresentativeLabel, FRepresentatives);
    form->addRow(SPropertyPropertyLabel, FProperties);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(520, 140);

    connect(FRepresentatives, &QComboBox::currentTextChanged, this, [this] { UpdateOK(); });
    // For a change request the name can be typed, so OK has to follow the edit text as well as the
    // picked row.
    connect(FRepresentatives, &QComboBox::editTextChanged, this, [this] { UpdateOK(); });
    connect(FProperties, &QComboBox::currentTextChanged, this, [this] { UpdateOK(); });
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// If both requests are set, the registration request wins, the same order as in XML(), so the
// choices and the document come from one request.
const TÁltalánosAdatokBase *TvkPropertyUsage::General() const
{
    if (FCégbejegyzésiKérelem)
        return FCégbejegyzésiKérelem->ÁltalánosAdatok;
    if (FVáltozásbejegyzésiKérelem)
        return FVáltozásbejegyzésiKérelem->ÁltalánosAdatok;
    return nullptr;
}

// The cast gives both branches of the condition one common type. The shared pointer made from the
// raw one keeps the document alive while the declaration is generated.
vk::xml::DocumentPtr TvkPropertyUsage::XML() const
{
    const TvkNodeHandler *request = FCégbejegyzésiKérelem ? static_cast<const TvkNodeHandler *>(FCégbejegyzésiKérelem)
                                                         : FVáltozásbejegyzésiKérelem;
    if (!request)
        return {};
    vk::xml::Document *document = request->GetXMLNode().ownerDocument();
    return document ? document->shared_from_this() : vk::xml::DocumentPtr();
}

void TvkPropertyUsage::InitForm()
{
    // Clearing and refilling would otherwise run UpdateOK on half-filled lists; the call at the
    // end sets OK once from the final state.
    const QSignalBlocker blockRepresentatives(FRepresentatives);
    const QSignalBlocker blockProperties(FProperties);
    FChoices = PropertyUsageChoices(General());
    FRepresentatives->clear();
    for (const TPropertyUsageItem &item : FChoices.Representatives)
        FRepresentatives->addItem(item.Text);
    FProperties->clear();
    for (const TPropertyUsageItem &item : FChoices.Properties)
        FProperties->addItem(item.Text);
    if (FVáltozásbejegyzésiKérelem) {
        // A change request may name a representative not in the list.
        FRepresentatives->setEditable(true);
        // Making the list editable copies the current item's text into the edit field. Both index
        // and text are cleared, so OK stays disabled until the user picks or types a name.
        FRepresentatives->setCurrentIndex(-1);
        FRepresentatives->setEditText(QString());
    } else {
        FRepresentatives->setEditable(false);
        FRepresentatives->setCurrentIndex(FChoices.Representatives.isEmpty() ? -1 : 0);
    }
    FProperties->setCurrentIndex(FChoices.Properties.isEmpty() ? -1 : 0);
    UpdateOK();
}

// One representative and one property in a registration request give false. The same counts in a
// change request give true, because another name may be typed there, and so does an empty list.
bool TvkPropertyUsage::ChoicesAvailable() const
{
    return !(FChoices.Representatives.size() == 1 && FChoices.Properties.size() == 1 && FCégbejegyzésiKérelem);
}

// Rows are added in the order of FChoices.Properties, so the index fits both. No selection gives a
// null node.
vk::xml::Node TvkPropertyUsage::GetPropertyNode() const
{
    const int index = FProperties->currentIndex();
    return index >= 0 && index < FChoices.Properties.size() ? FChoices.Properties.at(index).Node : vk::xml::Node();
}

void TvkPropertyUsage::GeneratePropertyUsage()
{
    const vk::xml::DocumentPtr xml = XML();
    if (!xml)
        return;
    try {
        // The representative goes in as text because a typed name has no node behind it.
        SaveGeneratedRtf(this, GeneratePropertyUseDeclaration(*xml, FRepresentatives->currentText(), GetPropertyNode(),
                                                             Lawyer));
    } catch (const std::exception &e) {
        ShowErrorMessage(vk::exceptionText(e));
    }
}

void TvkPropertyUsage::UpdateOK()
{
    // Both texts are needed; an empty property list therefore keeps OK disabled whatever name is
    // given.
    FOK->setEnabled(!FRepresentatives->currentText().isEmpty() && !FProperties->currentText().isEmpty());
}
