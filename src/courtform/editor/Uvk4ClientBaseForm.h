#pragma once

// The client-database dialogs: add, edit or delete a natural person
// (TvkClientBaseForm) or an organisation (TvkClientBaseNTForm) of the client
// database, outside any document. The shell creates one per command, puts it
// into a mode (SetAddMode, SetEditModeChoice, SetDeleteMode) and shows it
// modally. Closing with anything but OK reloads the database from its file, so
// nothing typed in a cancelled dialog stays in memory.
//
// The entry is edited in the party block of the pages, bound to a small
// court-form document of the dialog's own that holds a copy of the entry: the
// block's controls and the model's checks work as in a request (a malformed
// stored value shows its error), and the database entry itself is written only
// on OK, and then only where the user changed a value.

#include "courtform/editor/Uvk4Address.h"

#include "platform/xml/Dom.h"

#include <QDialog>
#include <QList>

#include <memory>

class QPushButton;
class TvkCheckBox;
class TvkDateSimple;
class TvkDocument;
class TvkEdit;
class TvkEditWithList;
class TvkFirmRegNo;
class TvkMemo;
class TvkNemTermSzemelyXAdo;
class TvkPartyBlock;
class TvkTermSzemelyXSzuletesiIdoAdo;
class IvkXMLHandlerComponent;

enum TvkClientBaseFormMode { bfmNone, bfmEditChoice, bfmEditEdit, bfmAdd, bfmDelete };
using TvkClientBaseNTFormMode = TvkClientBaseFormMode;

inline constexpr char16_t SÜgyféladatok[] = u"Ügyféladatok";
inline constexpr char16_t SÜgyféladatokÚj[] = u"Ügyféladatok - új ügyfél felvétele";
inline constexpr char16_t SÜgyféladatokSzerkesztés[] = u"Ügyféladatok - adatok szerkesztése";
inline constexpr char16_t SÜgyféladatokTörlés[] = u"Ügyféladatok - törlés";
inline constexpr char16_t SSzerkesztés[] = u"Szerkesztés";

// What the two dialogs share: the list of entries of one kind, the fields of
// the shown entry, the modes and the closing rules.
class TvkClientBaseFormBase : public QDialog
{
    Q_OBJECT
public:
    ~TvkClientBaseFormBase() override;

    void SetAddMode();
    void SetEditModeChoice();
    void SetEditModeEdit();
    void SetDeleteMode();
    TvkClientBaseFormMode Mode() const { return FMode; }
    vk::xml::Node GetXMLRoot() const { return FXMLRoot; }
    vk::xml::Node GetXMLNode() const { return FXMLNode; }
    // The small document the block is bound to; null while no entry is shown.
    TvkDocument *GetEntryDocument() const { return FEntryDocument.get(); }

    void FillEditList();
    // Picks the line of that text, as the user's choice does.
    void ChooseLine(const QString &Text);
    // Whether the dialog may close with that result; does the database work.
    bool FormCloseQuery(int Result);
    void done(int Result) override;

    QWidget *pnlTop = nullptr;
    TvkEditWithList *vkEditList = nullptr;
    QWidget *pnlBlock = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    TvkClientBaseFormBase(const char16_t *EntryName, QWidget *Parent);
    // Puts the block into the lower panel, disabled, without its tools.
    void PlaceBlock(TvkPartyBlock *Block);
    void OpenBlockForEditing();
    // Binds the block to a copy of the entry in a new small document.
    void ShowEntry(const vk::xml::Node &Node);
    // Writes into the entry the values the user changed since it was shown.
    void WriteEntry(vk::xml::Node Node);
    // Unbinds the block and drops the small document.
    void ReleaseEntry();
    // The entry's element in a new small document's root, and the handler the block binds to.
    virtual vk::xml::Node PlaceEntryCopy(vk::xml::Node Root) = 0;
    virtual IvkXMLHandlerComponent *BuildEntryHandler(IvkXMLHandlerComponent *Root) = 0;
    // What the block shows beside its bound controls (the birth place).
    virtual void ShowUnboundFields(const vk::xml::Node &) {}
    virtual void WriteUnboundFields(vk::xml::Node) {}
    // The completeness check; false after its message.
    virtual bool EntryComplete() = 0;
    virtual void ShowDuplicate() = 0;
    virtual QString DescriptionOf(const vk::xml::Node &Node) const = 0;
    virtual QWidget *FirstField() const = 0;
    void showEvent(QShowEvent *Event) override;

    QString FEntryName;
    // Kept while the dialog lives: its nodes stay valid even after a reload.
    vk::xml::DocumentPtr FDatabase;
    TvkPartyBlock *FBlock = nullptr;
    std::unique_ptr<TvkDocument> FEntryDocument;
    // The entry's copy in the small document, and its texts as they stood right
    // after binding (in the database's own form).
    vk::xml::Node FShownEntry;
    vk::xml::DocumentPtr FShownTexts;
    vk::xml::Node FXMLRoot;
    vk::xml::Node FXMLNode;
    TvkClientBaseFormMode FMode = bfmNone;
    QList<std::pair<QString, vk::xml::Node>> FLines;
};

class TvkClientBaseForm : public TvkClientBaseFormBase
{
    Q_OBJECT
public:
    explicit TvkClientBaseForm(QWidget *Parent = nullptr);

    TvkTermSzemelyXSzuletesiIdoAdo *vkTermSzemely = nullptr;
    // The block's fields.
    TvkEdit *vkNév = nullptr;
    TvkDateSimple *vkSzületésiIdő = nullptr;
    TvkEdit *vkSzületésiHely = nullptr;
    TvkEdit *vkAnyjaNeve = nullptr;
    TvkEdit *vkAdóazonosítóJel = nullptr;
    TvkEdit *vkKülföldiAdóazonosítóJel = nullptr;
    TvkEditWithList *vkOrszág = nullptr;
    TvkAddress *vkLakóhely = nullptr;
    TvkAddress *vkKülföldiLakóhely = nullptr;

protected:
    vk::xml::Node PlaceEntryCopy(vk::xml::Node Root) override;
    IvkXMLHandlerComponent *BuildEntryHandler(IvkXMLHandlerComponent *Root) override;
    void ShowUnboundFields(const vk::xml::Node &Node) override;
    void WriteUnboundFields(vk::xml::Node Node) override;
    bool EntryComplete() override;
    void ShowDuplicate() override;
    QString DescriptionOf(const vk::xml::Node &Node) const override;
    QWidget *FirstField() const override;

private:
    QString FShownBirthPlace;
};

class TvkClientBaseNTForm : public TvkClientBaseFormBase
{
    Q_OBJECT
public:
    explicit TvkClientBaseNTForm(QWidget *Parent = nullptr);

    TvkNemTermSzemelyXAdo *vkNemTermSzemely = nullptr;
    // The block's fields.
    TvkFirmRegNo *vkCégjegyzékszám = nullptr;
    TvkEdit *vkNyilvántartásiSzám = nullptr;
    TvkEdit *vkKülföldiNyilvántartásiSzám = nullptr;
    TvkMemo *vkKülföldiNyilvántartóHatóságNeve = nullptr;
    TvkEdit *vkEUID = nullptr;
    TvkCheckBox *vkNincsEUID = nullptr;
    TvkMemo *vkNév = nullptr;
    TvkAddress *vkSzékhely = nullptr;
    TvkEdit *vkAdószám = nullptr;
    TvkEdit *vkKülföldiAdószám = nullptr;
    TvkEditWithList *vkOrszág = nullptr;

protected:
    vk::xml::Node PlaceEntryCopy(vk::xml::Node Root) override;
    IvkXMLHandlerComponent *BuildEntryHandler(IvkXMLHandlerComponent *Root) override;
    bool EntryComplete() override;
    void ShowDuplicate() override;
    QString DescriptionOf(const vk::xml::Node &Node) const override;
    QWidget *FirstField() const override;
};
