#pragma once

// The firm picker of the founding document: the firms already in this
// document and those of the client database; the chosen firm's details (its
// register number or its registration number, seat and representative);
// after OK the chosen record is read through NTSzemély.

#include "framework/model/Uvk4SzemelyCollector.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TvkEditWithList;
class TvkFirmRegNo;
class IvkXMLHandlerComponent;
namespace Uvk4LOXML {
class TLétesítőOkirat;
}

class TvkLONTSzemelyPicker : public QDialog
{
    Q_OBJECT
public:
    TvkLONTSzemelyPicker(QWidget *AOwner, Uvk4LOXML::TLétesítőOkirat *LétesítőOkirat);
    ~TvkLONTSzemelyPicker() override;

    const TNTSzemély &NTSzemély() const { return FChosen; }
    const QList<TNTSzemély> &DocumentFirms() const { return FDocumentFirms; }
    const QList<TNTSzemély> &DatabaseFirms() const { return FDatabaseFirms; }
    void FormShow();

    TvkEditWithList *vkewlOkiratSzemelyek = nullptr;
    TvkEditWithList *vkewlAdatbazis = nullptr;
    QLineEdit *ledtElnevezes = nullptr;
    QLabel *lblCjNySzam = nullptr;
    QLineEdit *edtNySzam = nullptr;
    TvkFirmRegNo *vkfrnCegjegyzekszam = nullptr;
    QPlainTextEdit *memSzekhely = nullptr;
    QLineEdit *ledtKepviseletreJogosultNev = nullptr;
    QPlainTextEdit *memKepviseletreJogosultCim = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void ListChange(TvkEditWithList *List, const QList<int> &Lines, const QList<TNTSzemély> &Records,
                    TvkEditWithList *Other);

    Uvk4LOXML::TLétesítőOkirat *FLétesítőOkirat = nullptr;
    QList<TNTSzemély> FDocumentFirms;
    QList<TNTSzemély> FDatabaseFirms;
    QList<int> FDocumentLines;
    QList<int> FDatabaseLines;
    TNTSzemély FChosen;
    bool FSilent = false;
};

// What the firm buttons do: the picker over the document of Handler (nothing
// without one); true and Record on OK.
bool PickNTSzemély(IvkXMLHandlerComponent *Handler, TNTSzemély &Record);
