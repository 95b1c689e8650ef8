#pragma once

// The client-database dialogs: add, edit or delete a natural person
// (TvkClientBaseForm) or an organisation (TvkClientBaseNTForm) of the client
// database, outside any document. The shell creates one per command, puts it
// into a mode (SetAddMode, SetEditModeChoice, SetDeleteMode) and shows it
// modally. Closing with anything but OK reloads the database from its file, so
// nothing typed in a cancelled dialog stays in memory.

#include "courtform/editor/Uvk4Address.h"

#include "platform/xml/Dom.h"

#include <QDialog>
#include <QList>

class QPushButton;
class TvkCheckBox;
class TvkEdit;
class TvkEditWithList;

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
    void FinishLayout(int BlockHeight);
    void OpenBlockForEditing();
    virtual void ShowEntry(const vk::xml::Node &Node) = 0;
    virtual void WriteEntry(vk::xml::Node Node) = 0;
    // The completeness check; false after its message.
    virtual bool EntryComplete() = 0;
    virtual void ShowDuplicate() = 0;
    virtual QString DescriptionOf(const vk::xml::Node &Node) const = 0;
    virtual QWidget *FirstField() const = 0;
    void showEvent(QShowEvent *Event) override;

    QString FEntryName;
    // Kept while the dialog lives: its nodes stay valid even after a reload.
    vk::xml::DocumentPtr FDatabase;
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

    TvkEdit *vkNév = nullptr;
    TvkEdit *vkSzületésiIdő = nullptr;
    TvkEdit *vkSzületésiHely = nullptr;
    TvkEdit *vkAnyjaNeve = nullptr;
    TvkEdit *vkAdóazonosítóJel = nullptr;
    TvkEdit *vkKülföldiAdóazonosítóJel = nullptr;
    TvkEdit *vkOrszág = nullptr;
    TvkAddress *vkLakóhely = nullptr;
    TvkAddress *vkKülföldiLakóhely = nullptr;

protected:
    void ShowEntry(const vk::xml::Node &Node) override;
    void WriteEntry(vk::xml::Node Node) override;
    bool EntryComplete() override;
    void ShowDuplicate() override;
    QString DescriptionOf(const vk::xml::Node &Node) const override;
    QWidget *FirstField() const override;
};

class TvkClientBaseNTForm : public TvkClientBaseFormBase
{
    Q_OBJECT
public:
    explicit TvkClientBaseNTForm(QWidget *Parent = nullptr);

    TvkEdit *vkCégjegyzékszám = nullptr;
    TvkEdit *vkNyilvántartásiSzám = nullptr;
    TvkEdit *vkKülföldiNyilvántartásiSzám = nullptr;
    TvkEdit *vkKülföldiNyilvántartóHatóságNeve = nullptr;
    TvkEdit *vkEUID = nullptr;
    TvkCheckBox *vkNincsEUID = nullptr;
    TvkEdit *vkNév = nullptr;
    TvkAddress *vkSzékhely = nullptr;
    TvkEdit *vkAdószám = nullptr;
    TvkEdit *vkKülföldiAdószám = nullptr;
    TvkEdit *vkOrszág = nullptr;

protected:
    void ShowEntry(const vk::xml::Node &Node) override;
    void WriteEntry(vk::xml::Node Node) override;
    bool EntryComplete() override;
    void ShowDuplicate() override;
    QString DescriptionOf(const vk::xml::Node &Node) const override;
    QWidget *FirstField() const override;
};
