#pragma once

// The dialogs of the founding papers: who chairs the founding meeting, who is
// the managing director, who signs the warrant. Each offers the persons the
// open contract template or founding document holds, is skipped when there is
// nothing to choose, and once confirmed makes the paper, saves it and opens it.

#include "rtf/URTFGeneratorCommon.h"
#include "rtf/URTFGeneratorLO.h"
#include "rtf/URTFGeneratorSZM.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <vector>

class QComboBox;
class QPushButton;

namespace Uvk4SZM {
class TSzerződésminta;
}

inline const QString SFoundingMembersCaption = QStringLiteral("Tagok kiválasztása");
inline const QString SFoundingSignatoryCaption = QStringLiteral("Cégjegyzésre jogosult kiválasztása");
inline const QString SFoundingChairmanLabel = QStringLiteral("Levezető elnök:");
inline const QString SFoundingDirectorLabel = QStringLiteral("Ügyvezető:");
inline const QString SFoundingSignatoryLabel = QStringLiteral("Cégjegyzésre jogosult:");
inline const QString SFoundingOK = QStringLiteral("OK");
inline const QString SFoundingCancel = QStringLiteral("Mégse");

// The shape every founding-paper dialog shares: a label and a drop-down list
// per person, OK (default, enabled only while every list has a selection) and
// Mégse.
class TvkFoundingChoiceDialog : public QDialog
{
public:
    TLawyer Lawyer;

    // True unless every list holds exactly one item.
    bool ChoicesAvailable() const;
    // Sets the OK button from the lists' selections.
    void ComboBoxCloseUp();
    void ComboBoxKeyPress() { ComboBoxCloseUp(); }

    QPushButton *OKButton() const { return FOK; }
    QPushButton *CancelButton() const { return FCancel; }
    const QList<QComboBox *> &Lists() const { return FLists; }

protected:
    TvkFoundingChoiceDialog(const QString &Caption, const QStringList &Labels, QWidget *Parent);
    // Fills a list with the texts, selects the first item, and sets OK.
    void FillList(QComboBox *List, const QStringList &Texts);
    // Saves and opens the paper; an empty text makes no file.
    bool SaveAndOpen(const QString &Rtf);

    QList<QComboBox *> FLists;
    QPushButton *FOK = nullptr;
    QPushButton *FCancel = nullptr;
};

// What the shell does with a founding-paper dialog after InitForm: shows it
// only when there is a choice to make, and calls Generate when confirmed (or
// at once when not shown). False when cancelled.
bool RunFoundingDialog(TvkFoundingChoiceDialog &Dialog, const std::function<void()> &Generate);

// Founding minutes of a Kkt from a contract template.
class TvkFoundingDecisions_KKT : public TvkFoundingChoiceDialog
{
public:
    explicit TvkFoundingDecisions_KKT(QWidget *Parent = nullptr);
    Uvk4SZM::TSzerződésminta *Szerződésminta = nullptr;
    void InitForm();
    // Asks the checks' questions; makes, saves and opens the minutes.
    void GenerateFoundingDecision();
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    TvkFoundingDecisions_KKT(QWidget *Parent, bool Bt);
    bool FBt = false;
    QList<TSZMPersonChoice> FChairmen, FDirectors;
};

// Founding minutes of a Bt: its general partners chair and manage.
class TvkFoundingDecisions_Bt : public TvkFoundingDecisions_KKT
{
public:
    explicit TvkFoundingDecisions_Bt(QWidget *Parent = nullptr);
};

// Founding minutes of a Kft from a founding document.
class TvkFoundingDecisions_Kft : public TvkFoundingChoiceDialog
{
public:
    explicit TvkFoundingDecisions_Kft(QWidget *Parent = nullptr);
    Uvk4LOXML::TLétesítőOkirat *LétesítőOkirat = nullptr;
    void InitForm();
    void GenerateFoundingDecision();
    QComboBox *cbxElnok = nullptr;
    QComboBox *cbxUgyvezeto = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    QList<TLOPersonChoice<Uvk4LOXML::TKFTTag>> FChairmen;
    QList<TLOPersonChoice<Uvk4LOXML::TKFTÜgyvezető>> FDirectors;
};

// The founder's decision of a one-member Kft.
class TvkFoundingDecisions_eKft : public TvkFoundingChoiceDialog
{
public:
    explicit TvkFoundingDecisions_eKft(QWidget *Parent = nullptr);
    Uvk4LOXML::TLétesítőOkirat *LétesítőOkirat = nullptr;
    void InitForm();
    void GenerateFoundingDecision();
    QComboBox *cbxUgyvezeto = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    QList<TLOPersonChoice<Uvk4LOXML::TKFTÜgyvezető>> FDirectors;
};

// The warrant from a contract template: a Bt's general partners, a Kkt's members.
class TvkFoundingWarrant : public TvkFoundingChoiceDialog
{
public:
    explicit TvkFoundingWarrant(QWidget *Parent = nullptr);
    Uvk4SZM::TSzerződésminta *Szerződésminta = nullptr;
    void InitForm();
    void GenerateFoundingWarrant();
    QComboBox *cbxCegjegyzesreJogosult = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    QList<TSZMPersonChoice> FPersons;
};

// The warrant from a founding document: its natural-person members.
class TvkFoundingWarrant_LO : public TvkFoundingChoiceDialog
{
public:
    explicit TvkFoundingWarrant_LO(QWidget *Parent = nullptr);
    Uvk4LOXML::TLétesítőOkirat *LétesítőOkirat = nullptr;
    void InitForm();
    void GenerateFoundingWarrant();
    QComboBox *cbxCegjegyzesreJogosult = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    QList<TLOPersonChoice<Uvk4LOXML::TTermészetesSzemély>> FPersons;
};

// The managing director who signs a paper of a Kft or a one-member Kft.
class TvkManagingDirectorDialog : public TvkFoundingChoiceDialog
{
public:
    Uvk4LOXML::TLétesítőOkirat *LétesítőOkirat = nullptr;
    void InitForm();
    QComboBox *cbxUgyvezeto = nullptr;

protected:
    explicit TvkManagingDirectorDialog(QWidget *Parent);
    Uvk4LOXML::TKFTÜgyvezető *Selected() const;
    QList<TLOPersonChoice<Uvk4LOXML::TKFTÜgyvezető>> FDirectors;
};

class TvkDeposit_Kft : public TvkManagingDirectorDialog
{
public:
    explicit TvkDeposit_Kft(QWidget *Parent = nullptr);
    void GenerateDepositKft();
    void GenerateDepositeKft();
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
};

class TvkMembersList_Kft : public TvkManagingDirectorDialog
{
public:
    explicit TvkMembersList_Kft(QWidget *Parent = nullptr);
    void GenerateMembersListKft();
    void GenerateMembersListeKft();
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
};

class TvkApport_Kft : public TvkManagingDirectorDialog
{
public:
    explicit TvkApport_Kft(QWidget *Parent = nullptr);
    void GenerateApportKft();
    void GenerateApporteKft();
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCancel = nullptr;
};
