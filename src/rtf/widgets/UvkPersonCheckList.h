#pragma once

// Picking the persons of a Gt23, acceptance or supervisory-board declaration:
// a sorted list of tick boxes, one paper per ticked person, joined page after
// page into one file.

#include "rtf/URTFGeneratorVK.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QToolButton;

inline const QString SPersonCheckListCaption = QStringLiteral("Személyek kiválasztása");
inline const QString SCheckAllHint = QStringLiteral("Az összeset kijelöli");
inline const QString SUncheckAllHint = QStringLiteral("Összes kijelölés megszüntetése");
inline const QString SOKButton = QStringLiteral("OK");
inline const QString SCancelButton = QStringLiteral("Mégse");

class TvkPersonCheckList : public QDialog
{
public:
    explicit TvkPersonCheckList(QWidget *Parent = nullptr);

    TLawyer Lawyer;

    // The request; setting it also sets the company form.
    const vk::xml::DocumentPtr &GetXML() const { return FXML; }
    void SetXML(const vk::xml::DocumentPtr &Value);
    TFirmTypeID GetCégforma() const { return FCégforma; }

    void FillChecklistForGt23();
    void FillChecklistForElected();
    void FillChecklistForSupervisor();
    // One paper per ticked person, joined, saved and opened.
    void GenerateGt23();
    void GenerateElected();
    void GenerateSupervisor();

    QListWidget *CheckList() const { return FCheckList; }
    QPushButton *OKButton() const { return FOK; }
    QToolButton *CheckAllButton() const { return FCheckAll; }
    QToolButton *UncheckAllButton() const { return FUncheckAll; }
    // The ticked persons' entries in list order.
    QList<vk::xml::Node> CheckedEntries() const;

private:
    void Fill(TDeclarationKind Kind);
    void Generate(TDeclarationKind Kind);
    void SetAllChecked(bool Checked);
    void FitListToLines();
    void UpdateOK();

    vk::xml::DocumentPtr FXML;
    TFirmTypeID FCégforma = 0;
    QList<TDeclarationPerson> FPersons;
    QListWidget *FCheckList = nullptr;
    QToolButton *FCheckAll = nullptr;
    QToolButton *FUncheckAll = nullptr;
    QPushButton *FOK = nullptr;
    QPushButton *FCancel = nullptr;
};
