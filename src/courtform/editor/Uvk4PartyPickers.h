#pragma once

// The person and firm pickers: modal dialogs that offer the natural persons
// ("Személymutató") or organisations ("Cégmutató") of the request being edited,
// of the client database and, in the dual variants, of the other open document
// (a contract template or founding document), and show the chosen one in
// disabled fields that the launching block copies after OK.

#include "courtform/editor/Uvk4Address.h"

#include "platform/xml/Dom.h"

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class TvkCheckBox;
class TvkDateSimple;
class TvkEdit;
class TvkEditWithList;
class TvkFirmRegNo;
class TvkLabel;
class TvkMemo;
class TvkNemTermSzemelyXAdo;
class TvkPartyBlock;
class TvkTermSzemelyXSzuletesiIdoAdo;

inline constexpr char16_t STermészetesSzemélyKiválasztása[] = u"Természetes személy kiválasztása";
inline constexpr char16_t SNemTermészetesSzemélyKiválasztása[] = u"Nem természetes személy kiválasztása";
inline constexpr char16_t SKérelemSzemélyek[] = u"Kérelem személyek:";
inline constexpr char16_t SAdatbázisSzemélyek[] = u"Adatbázis személyek:";
inline constexpr char16_t SSzerződésmintaSzemélyek[] = u"Szerződésminta személyek:";
inline constexpr char16_t SContractTemplateRoot[] = u"SzerződésMinta";
inline constexpr char16_t SFoundingDocumentRoot[] = u"LétesítőOkirat";

// One line a picker offers and the entry behind it.
struct TPickableEntry
{
    QString Text;
    vk::xml::Node Node;
};

// The offered lines of a source, sorted as the user reads them, each text once.
// A request, the client database or a contract template: every "Személymutató"
// with a name, or every "Cégmutató" with a name and a filled seat.
QList<TPickableEntry> CollectPickablePersons(const vk::xml::Document *XML);
QList<TPickableEntry> CollectPickableFirms(const vk::xml::Document *XML);
// A founding document: "TermészetesSzemély", "Cégvezető", "KépviseletreJogosult"
// with a name; "Cégmutató" with "Elnevezés" and a filled "Székhely" address.
QList<TPickableEntry> CollectFoundingPersons(const vk::xml::Document *XML);
QList<TPickableEntry> CollectFoundingFirms(const vk::xml::Document *XML);
// The other open document, told apart by its root ("SzerződésMinta" or
// "LétesítőOkirat"); any other root offers nothing.
QList<TPickableEntry> CollectSecondDocumentPersons(const vk::xml::Document *XML);
QList<TPickableEntry> CollectSecondDocumentFirms(const vk::xml::Document *XML);

// The other open document of the dual pickers; the shell sets it when a
// contract template or founding document is opened or created and clears it
// when that is closed. While set, the launching blocks open the dual pickers.
void SetPersonDualPickerDocument(const vk::xml::DocumentPtr &Document);
vk::xml::DocumentPtr PersonDualPickerDocument();
void SetFirmDualPickerDocument(const vk::xml::DocumentPtr &Document);
vk::xml::DocumentPtr FirmDualPickerDocument();

// What the person and firm pickers share: the lists of the request and of the
// client database above the shown entry, the OK and Cancel buttons below it,
// and the filling of the lists when the picker is shown.
class TvkPartyPickerBase : public QDialog
{
    Q_OBJECT
public:
    ~TvkPartyPickerBase() override;

    vk::xml::DocumentPtr GetXML() const { return FXML; }
    void SetXML(const vk::xml::DocumentPtr &Value) { FXML = Value; }

    // Fills the lists; runs when the picker is shown.
    virtual void FillLists();
    // Picks the line of that text from a list, as the user's choice does.
    void ChooseFrom(TvkEditWithList *List, const QString &Text);

    TvkLabel *lblDocument = nullptr;
    TvkEditWithList *vkEditWithList1 = nullptr;
    TvkLabel *lblDatabase = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    const QList<TPickableEntry> &DocumentEntries() const { return FDocumentEntries; }
    const QList<TPickableEntry> &DatabaseEntries() const { return FDatabaseEntries; }

protected:
    // Makes the two lists; the caller adds the shown entry, then the buttons.
    TvkPartyPickerBase(QWidget *Parent, const char16_t *Title);
    // Puts the shown party's block below the lists, disabled and without its tools.
    void PlaceBlock(TvkPartyBlock *Block);
    void showEvent(QShowEvent *Event) override;
    // The lines a source offers: persons or organisations.
    virtual QList<TPickableEntry> CollectPickable(const vk::xml::Document *XML) const = 0;
    // Where a list's entries come from, which decides how an entry is read.
    enum TSourceKind { skRequest, skContractTemplate, skFounding };
    // The list's line was chosen: the others are emptied and the entry shown.
    virtual void ListChanged(TvkEditWithList *List);
    // Shows the chosen entry of a list of that kind.
    virtual void ShowEntry(TSourceKind Kind, const vk::xml::Node &Node) = 0;
    virtual void FillDocumentParties();
    virtual void FillDatabaseParties();
    TvkEditWithList *NewList(const char16_t *Caption, TvkLabel *&Label);
    // The OK and Cancel buttons at FNextY.
    void AddButtons();
    void PlaceButtons();

    vk::xml::DocumentPtr FXML;
    TvkEditWithList *FDatabaseList = nullptr;
    QList<TPickableEntry> FDocumentEntries;
    QList<TPickableEntry> FDatabaseEntries;
    // The listed entries' documents, kept while the lines point into them.
    vk::xml::DocumentPtr FDatabase;
    vk::xml::DocumentPtr FSecondDocument;
    // The lists in order, with the entries they offer.
    struct TSourceList
    {
        TvkEditWithList *List;
        QList<TPickableEntry> *Entries;
        TSourceKind Kind;
    };
    QList<TSourceList> FLists;
    bool FFilling = false;
    int FNextY = 0;
};

// --- natural persons

class TvkPersonPickerBase : public TvkPartyPickerBase
{
    Q_OBJECT
public:
    explicit TvkPersonPickerBase(QWidget *Parent = nullptr);
    TAddressTypeSet GetAcceptedAddressTypes() const { return FAcceptedAddressTypes; }
    void SetAcceptedAddressTypes(TAddressTypeSet Value) { FAcceptedAddressTypes = Value; }
    // After OK: which of the two shown residences holds the picked address.
    TAddressTypes GetOneAddressType() const { return FOneAddressType; }
    // Any part of the shown Hungarian residence is filled.
    bool HasLocalAddress() const;
    // The shown person's birth place gets a row of its own and is shown and
    // enabled (the pickers over a contract template copy it).
    void ShowBirthPlace();

    void FillDocumentPersons() { FillDocumentParties(); }
    void FillDatabasePersons() { FillDatabaseParties(); }
    // A person of the request or the client database.
    virtual void FillFieldsFromXMLNode(const vk::xml::Node &Node);
    // A person of a contract template.
    virtual void FillFieldsFromXMLNode2(const vk::xml::Node &Node);
    // A person of a founding document.
    void FillFieldsFromFoundingNode(const vk::xml::Node &Node);

    TvkEditWithList *vkEDBPersons = nullptr;
    // The shown person: the natural-person block of the pages, disabled and
    // unbound; its fields are named below as the launching blocks read them.
    TvkTermSzemelyXSzuletesiIdoAdo *vkTermSzemely = nullptr;
    QWidget *pnlPerson = nullptr;
    TvkEdit *vkNév = nullptr;
    TvkEdit *vkAnyjaNeve = nullptr;
    TvkDateSimple *vkSzületésiIdő = nullptr;
    TvkEdit *vkSzületésiHely = nullptr;
    TvkEdit *vkAdóazonosítóJel = nullptr;
    TvkEdit *vkKülföldiAdóazonosítóJel = nullptr;
    TvkEditWithList *vkOrszág = nullptr;
    TvkAddress *vkLakóhely = nullptr;
    TvkAddress *vkKülföldiLakóhely = nullptr;

protected:
    QList<TPickableEntry> CollectPickable(const vk::xml::Document *XML) const override;
    void ShowEntry(TSourceKind Kind, const vk::xml::Node &Node) override;

    TAddressTypeSet FAcceptedAddressTypes = CAddressMixed;
    TAddressTypes FOneAddressType = atHungarian;
};

class TvkPersonPicker : public TvkPersonPickerBase
{
    Q_OBJECT
public:
    using TvkPersonPickerBase::TvkPersonPickerBase;
};

class TvkPersonDualPicker : public TvkPersonPicker
{
    Q_OBJECT
public:
    explicit TvkPersonDualPicker(QWidget *Parent = nullptr);
    void FillLists() override;

    TvkLabel *lblSecond = nullptr;
    TvkEditWithList *vkEditWithList2 = nullptr;
    const QList<TPickableEntry> &SecondEntries() const { return FSecondEntries; }

private:
    QList<TPickableEntry> FSecondEntries;
};

// --- organisations

class TvkFirmPickerBase : public TvkPartyPickerBase
{
    Q_OBJECT
public:
    explicit TvkFirmPickerBase(QWidget *Parent = nullptr);

    void FillDocumentFirms() { FillDocumentParties(); }
    void FillDatabaseFirms() { FillDatabaseParties(); }
    // An organisation of the request, the client database or a contract template.
    virtual void FillFieldsFromXMLNode(const vk::xml::Node &Node);
    void FillFieldsFromFoundingNode(const vk::xml::Node &Node);
    // The shown registration number, else the register number, else the foreign one.
    // The company registration number as written, or empty.
    QString GetCjsz() const;
    virtual QString GetCjszOrNysz() const;

    TvkEditWithList *vkEDBFirms = nullptr;
    // The shown organisation: the organisation block of the pages, disabled
    // and unbound; its fields are named below as the launching blocks read them.
    TvkNemTermSzemelyXAdo *vkNemTermSzemely = nullptr;
    QWidget *pnlFirm = nullptr;
    TvkFirmRegNo *vkCégjegyzékszám = nullptr;
    TvkEdit *vkNyilvántartásiSzám = nullptr;
    TvkEdit *vkKülföldiNyilvántartásiSzám = nullptr;
    TvkMemo *vkKülföldiNyilvántartóHatóságNeve = nullptr;
    TvkMemo *vkNév = nullptr;
    TvkAddress *vkSzékhely = nullptr;
    TvkEdit *vkEUID = nullptr;
    TvkCheckBox *vkNincsEUID = nullptr;
    TvkEdit *vkAdószám = nullptr;
    TvkEdit *vkKülföldiAdószám = nullptr;
    TvkEditWithList *vkOrszág = nullptr;

protected:
    QList<TPickableEntry> CollectPickable(const vk::xml::Document *XML) const override;
    void ShowEntry(TSourceKind Kind, const vk::xml::Node &Node) override;
};

class TvkFirmPicker : public TvkFirmPickerBase
{
    Q_OBJECT
public:
    using TvkFirmPickerBase::TvkFirmPickerBase;
};

class TvkFirmDualPicker : public TvkFirmPicker
{
    Q_OBJECT
public:
    explicit TvkFirmDualPicker(QWidget *Parent = nullptr);
    void FillLists() override;

    TvkLabel *lblSecond = nullptr;
    TvkEditWithList *vkEditWithList2 = nullptr;
    const QList<TPickableEntry> &SecondEntries() const { return FSecondEntries; }

private:
    QList<TPickableEntry> FSecondEntries;
};
