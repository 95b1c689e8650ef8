#pragma once

// The name dialogs of the contract-template chapters: one name selector over
// the candidates the caller filled in, OK enabled once a listed name is chosen
// or a new one typed. The complex dialog adds, for a firm, the natural person
// and the office through which the firm acts.

#include "UNameSelector.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;

class TvkNamePickerBase : public QDialog
{
    Q_OBJECT
public:
    explicit TvkNamePickerBase(QWidget *Parent = nullptr);

    virtual bool CanAccept();
    // Re-evaluates OK.
    void UpdateOK();

    QWidget *pnlTop = nullptr;
    QWidget *pnlBottom = nullptr;
    TfmeNameSelector *fmeMixedNameSelector = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
};

class TvkSimpleNamePicker : public TvkNamePickerBase
{
    Q_OBJECT
public:
    explicit TvkSimpleNamePicker(QWidget *Parent = nullptr);
};

inline constexpr char16_t SDelegatesRoleGroup[] =
    u"A vezető tisztségviselői jogkör gyakorlására jogosult természetes személy";

class TvkComplexNamePicker : public TvkNamePickerBase
{
    Q_OBJECT
public:
    explicit TvkComplexNamePicker(QWidget *Parent = nullptr);

    bool CanAccept() override;
    // After OK: "firm office képviseletében person" for a firm, else the name.
    QString Result() const;
    bool PersonPanelEnabled() const;

    QWidget *pnlPersonSelector = nullptr;
    QGroupBox *gbxPersonSelector = nullptr;
    QComboBox *cbxDelegatesRole = nullptr;
    TfmeNameSelector *fmePersonNameSelector = nullptr;

private:
    void MixedChosen();
    void UpdatePersonPanel();
};
