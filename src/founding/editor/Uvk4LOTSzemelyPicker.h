#pragma once

// The natural-person picker of the founding document: the persons already in
// this document and those of the client database, each list alphabetical and
// each text once; the chosen person's details; after OK the chosen record is
// read through TSzemély.

#include "framework/model/Uvk4SzemelyCollector.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TvkEditWithList;
class IvkXMLHandlerComponent;
namespace Uvk4LOXML {
class TLétesítőOkirat;
}

namespace lopicker {
// Fills List with each record's text (sorted, the first of equal texts keeps
// the line); returns the record index of each line.
QList<int> FillList(TvkEditWithList *List, const QStringList &Texts);
// The record index behind the list's current text; -1 when it is not a line.
int ChosenIndex(const TvkEditWithList *List, const QList<int> &LineRecords);
// The persons ("Személymutató") of the client database, nameless ones left out.
QList<TTSzemély> DatabasePersons();
// The firms ("CégAzonosító") of the client database; the representative stays empty.
QList<TNTSzemély> DatabaseFirms();
}

class TvkLOTSzemelyPicker : public QDialog
{
    Q_OBJECT
public:
    TvkLOTSzemelyPicker(QWidget *AOwner, Uvk4LOXML::TLétesítőOkirat *LétesítőOkirat);
    ~TvkLOTSzemelyPicker() override;

    const TTSzemély &TSzemély() const { return FChosen; }
    const QList<TTSzemély> &DocumentPersons() const { return FDocumentPersons; }
    const QList<TTSzemély> &DatabasePersons() const { return FDatabasePersons; }
    // Collects and fills both lists (what showing the picker does).
    void FormShow();

    TvkEditWithList *vkewlOkiratSzemelyek = nullptr;
    TvkEditWithList *vkewlAdatbazis = nullptr;
    QLineEdit *ledtNev = nullptr;
    QPlainTextEdit *memLakcim = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void ListChange(TvkEditWithList *List, const QList<int> &Lines, const QList<TTSzemély> &Records,
                    TvkEditWithList *Other);

    Uvk4LOXML::TLétesítőOkirat *FLétesítőOkirat = nullptr;
    QList<TTSzemély> FDocumentPersons;
    QList<TTSzemély> FDatabasePersons;
    QList<int> FDocumentLines;
    QList<int> FDatabaseLines;
    TTSzemély FChosen;
    bool FSilent = false;
};

// What the natural-person buttons do: the picker over the document of
// Handler (nothing without one); true and Record on OK.
bool PickTSzemély(IvkXMLHandlerComponent *Handler, TTSzemély &Record);
