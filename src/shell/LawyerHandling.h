#pragma once

// The registry of legal representatives kept in the settings document, and its
// one dialog: edit, add, delete and select a lawyer. The dialog lives for the
// whole run; its fields always show the selected lawyer.

#include "UDocumentWindow.h"

#include "platform/xml/Dom.h"

#include <QDialog>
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
    // Selects the combo's item as the main window's lawyer list does, without
    // showing the dialog.
    void ApplyIndex(int Index);
    void BtnOKClick();
    void PasteIntoName();
    void PasteIntoKASZ();

    QComboBox *CbLawyers = nullptr;
    QGroupBox *GbData = nullptr;
    QGroupBox *GbOfficeAddress = nullptr;
    QLineEdit *EdtName = nullptr;
    QLineEdit *EdtMunkáltatóNeve = nullptr;
    QLineEdit *EdtEmail = nullptr;
    QLineEdit *EdtTelefon = nullptr;
    QLineEdit *EdtKASZ = nullptr;
    QLineEdit *vkZipNoHandler1 = nullptr;
    QLineEdit *EdtWLVaros = nullptr;
    QLineEdit *EdtUtca = nullptr;
    QLineEdit *EdtHsz = nullptr;
    QLineEdit *EdtÉpület = nullptr;
    QLineEdit *EdtEmelet = nullptr;
    QLineEdit *EdtAjtó = nullptr;
    QToolButton *spbName = nullptr;
    QToolButton *spbNyilvSzam = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCancel = nullptr;

    void done(int Result) override;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    bool FormCloseQuery();
    // False when the dialog is to stay open.
    bool FormClose();
    void SetFieldsEditable(bool Editable);
    void WriteFields(vk::xml::Node Record);
    vk::xml::Node SelectedRecord() const;
    QList<QLineEdit *> AllEdits() const;

    TFrmMode FMode = fmEdit;
    bool FEditing = false; // the first press of "Szerkesztés" happened
    vk::xml::Node FXMLNode;
    vk::xml::Node XMLUgyvedekNode;
    std::vector<vk::xml::Node> FRecords; // by the combo items' data
};
