#pragma once

// The registry of legal representatives kept in the settings document, and its
// one dialog: edit, add, delete and select a lawyer. The dialog lives for the
// whole run; its fields always show the selected lawyer.

#include "UDocumentWindow.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"
#include "platform/xml/Dom.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

enum TFrmMode { fmEdit, fmAdd, fmDelete, fmApply };

inline constexpr char16_t SÜgyvédek[] = u"Ügyvédek";
inline constexpr char16_t SÜgyvéd[] = u"Ügyvéd";
inline constexpr char16_t SMissingLawyerData[] = u"Az adatok mentéséhez töltse ki a hiányzó adatokat!";
inline constexpr char16_t SBadLawyerEmail[] = u"Hibás e-mail címet adott meg!";
inline constexpr char16_t SÜresÜgyvéd[] = u"ÜresÜgyvéd";
inline constexpr char16_t SEgyéniBeállítások[] = u"EgyéniBeállítások";
inline constexpr char16_t SVizsgálatFigyelmeztetésTiltása[] = u"VizsgálatFigyelmeztetésTiltása";
// A long value of the name, employer and e-mail fields: they show one this
// long whole.
inline constexpr char16_t SLawyerFieldRoom[] = u"Dr. Szentgyörgyvölgyi-Hosszúmezei Kristóf Zsigmond";

// The combo texts of the names, in the same order: equal names (exact
// comparison) get " (1)", " (2)", ... by their order.
QStringList LawyerComboTexts(const QStringList &Names);
// "õ Õ û Û" as the Hungarian "ő Ő ű Ű": pasted text often carries the look-alikes.
QString FixHungarianLookAlikes(QString Text);

class TFrmLawyerHandling : public QDialog
{
public:
    explicit TFrmLawyerHandling(QWidget *Parent = nullptr);

    int ShowModalInMode(TFrmMode ShowMode);
    TFrmMode Mode() const { return FMode; }
    void SetMode(TFrmMode Value);
    void RefreshCbLawyers();
    void CbLawyersChange();
    // The selected lawyer's element, or null.
    vk::xml::Node XMLNode() const { return FXMLNode; }
    QString LawyerName() const;
    QString KASZ() const;
    QString Address() const;
    TLawyerData Data() const;
    // The postal code as its boxes hold it, trimmed.
    QString ZipNo() const;
    // Whether the user changed any field of the two groups.
    bool DataChanged() const;
    // The selected lawyer's switch (of "ÜresÜgyvéd" while none is selected);
    // setting it saves the settings.
    bool DontShowInspectionWarning() const;
    void SetDontShowInspectionWarning(bool Value);
    // Selects the combo's item as the main window's lawyer list does, without
    // showing the dialog.
    void ApplyIndex(int Index);
    void BtnOKClick();
    void PasteIntoName();
    void PasteIntoKASZ();

    QComboBox *CbLawyers = nullptr;
    QGroupBox *GbData = nullptr;
    QGroupBox *GbOfficeAddress = nullptr;
    TvkEdit *EdtName = nullptr;
    TvkEdit *EdtMunkáltatóNeve = nullptr;
    TvkEdit *EdtEmail = nullptr;
    TvkEdit *EdtTelefon = nullptr;
    TvkEdit *EdtKASZ = nullptr;
    TvkZipNoHandler *vkZipNoHandler1 = nullptr;
    TvkEditWithList *EdtWLVaros = nullptr;
    TvkEdit *EdtUtca = nullptr;
    TvkEdit *EdtHsz = nullptr;
    TvkEdit *EdtÉpület = nullptr;
    TvkEdit *EdtEmelet = nullptr;
    TvkEdit *EdtAjtó = nullptr;
    QToolButton *spbName = nullptr;
    QToolButton *spbNyilvSzam = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCancel = nullptr;

    void done(int Result) override;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool FormCloseQuery();
    // False when the dialog is to stay open.
    bool FormClose();
    void SetFieldsEditable(bool Editable);
    // The record is edited, not only shown: its town is then no read-only list.
    bool FieldsEditable() const;
    // The town's arrow shows while the fields can be edited and there is a choice.
    void UpdateTownButton();
    void WriteFields(vk::xml::Node Record);
    vk::xml::Node SelectedRecord() const;
    QList<QLineEdit *> AllEdits() const;
    // Widens the fields (and the dialog) so that the values they hold show
    // whole; the dialog never shrinks under the user's hand.
    void FitFieldsToValues();
    // A postal code typed or pasted: its settlements become the town's list,
    // a single one the town itself; typed into the boxes, a known code moves
    // the focus on to the street (or to the town's list to choose from).
    void ZipNoChanged();
    vk::xml::Node PersonalSettings(bool Create) const;
    // The width a field adds around its text.
    static int FieldChrome(const QLineEdit *Edit);

    TFrmMode FMode = fmEdit;
    bool FEditing = false; // the first press of "Szerkesztés" happened
    bool FFilling = false;  // the fields are being filled from a record
    bool FZipNoModified = false;
    // The town shown where the user's change of the postal code began: on
    // entering its boxes or when a record was shown.
    QString FTownAtStart;
    vk::xml::Node FXMLNode;
    vk::xml::Node XMLUgyvedekNode;
    std::vector<vk::xml::Node> FRecords; // by the combo items' data
    // The least width of the fields that hold long texts.
    QHash<const QLineEdit *, int> FBaseWidths;
};
