/*
 * Lets the user choose a name and keeps OK in step with whether the choice is complete. The base
 * constructor stacks a selector panel over a button panel and routes the selector's
 * AfterItemChosen to UpdateOK, which asks the virtual CanAccept. The complex dialog puts a person
 * panel in between, replaces that callback with MixedChosen and overrides CanAccept. The enabled
 * state of pnlPersonSelector is the shared switch: UpdatePersonPanel sets it, and MixedChosen,
 * CanAccept and Result branch on it.
 */
#include "Uvk4NamePickerBase.h"

#include "framework/widgets/EventGuard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TvkNamePickerBase::TvkNamePickerBase(QWidget *Parent) : QDialog(Parent)
{
    setWindowTitle(u"Név kiválasztása"_s);
    setWindowFlag(Qt::Tool);
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Qt::white);
    setPalette(Palette);
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    // The dialog takes its size from the layout, so a panel added later makes it grow by itself:
    // 112 + 41 = 153 pixels high here, 304 once the complex dialog inserts its 151.
    Layout->setSizeConstraint(QLayout::SetFixedSize);
    pnlTop = new QWidget(this);
    pnlTop->setFixedSize(400, 112);
    fmeMixedNameSelector = new TfmeNameSelector(pnlTop);
    fmeMixedNameSelector->setGeometry(8, 8, 384, 96);
    pnlBottom = new QWidget(this);
    pnlBottom->setFixedSize(400, 41);
    btnOK = new QPushButton(u"OK"_s, pnlBottom);
    btnOK->setGeometry(122, 8, 75, 25);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(u"Mégse"_s, pnlBottom);
    btnCancel->setGeometry(203, 8, 75, 25);
    Layout->addWidget(pnlTop);
    Layout->addWidget(pnlBottom);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // UpdateOK reaches CanAccept through the virtual call, so a derived dialog's stricter test
    // applies without connecting anything again.
    fmeMixedNameSelector->AfterItemChosen = [this] { UpdateOK(); };
}

bool TvkNamePickerBase::CanAccept()
{
    const TSearchStatus Status = fmeMixedNameSelector->SearchStatus();
    // A new name must hold something.
    return Status == ssFoundOnList || (Status == ssNewData && !fmeMixedNameSelector->GetSelectedName().isEmpty());
}

void TvkNamePickerBase::UpdateOK()
{
    btnOK->setEnabled(CanAccept());
}

TvkSimpleNamePicker::TvkSimpleNamePicker(QWidget *Parent) : TvkNamePickerBase(Parent)
{
    fmeMixedNameSelector->edtSearch->setFocus();
}

TvkComplexNamePicker::TvkComplexNamePicker(QWidget *Parent) : TvkNamePickerBase(Parent)
{
    pnlPersonSelector = new QWidget(this);
    pnlPersonSelector->setFixedSize(400, 151);
    gbxPersonSelector = new QGroupBox(QString::fromUtf16(SDelegatesRoleGroup), pnlPersonSelector);
    gbxPersonSelector->setGeometry(8, 0, 384, 147);
    auto *Role = new QLabel(u"Tisztség:"_s, gbxPersonSelector);
    Role->setGeometry(8, 22, 60, 16);
    cbxDelegatesRole = new QComboBox(gbxPersonSelector);
    cbxDelegatesRole->setGeometry(72, 19, 300, 21);
    cbxDelegatesRole->addItems({QString(), u"ügyvezető"_s, u"üzletvezetésre jogosult tag"_s, u"vezérigazgató"_s,
                                u"igazgató elnök"_s, u"igazgatósági tag"_s, u"igazgatótanácsi tag"_s,
                                u"intézőbizottsági tag"_s, u"egyéb"_s});
    cbxDelegatesRole->setMaxVisibleItems(9);
    // Index 0 is the blank entry, which CanAccept refuses. Index 1 is set before the signal is
    // connected, so it triggers no UpdateOK on a half-built dialog.
    cbxDelegatesRole->setCurrentIndex(1);
    fmePersonNameSelector = new TfmeNameSelector(gbxPersonSelector);
    fmePersonNameSelector->setGeometry(8, 46, 368, 96);
    // The cast relies on the base constructor having installed a QVBoxLayout; position 1 lies
    // between pnlTop and pnlBottom.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, pnlPersonSelector);
    // Replaces the base callback, so MixedChosen has to call UpdateOK itself.
    fmeMixedNameSelector->AfterItemChosen = [this] { vk::guarded([this] { MixedChosen(); }); };
    fmePersonNameSelector->AfterItemChosen = [this] { UpdateOK(); };
    connect(cbxDelegatesRole, &QComboBox::currentIndexChanged, this, [this] { UpdateOK(); });
    fmeMixedNameSelector->edtSearch->setFocus();
    UpdatePersonPanel();
}

bool TvkComplexNamePicker::PersonPanelEnabled() const
{
    return pnlPersonSelector->isEnabled();
}

void TvkComplexNamePicker::UpdatePersonPanel()
{
    const bool Firm = fmeMixedNameSelector->GetSelectedType() == lpntFirm;
    const bool Was = pnlPersonSelector->isEnabled();
    pnlPersonSelector->setEnabled(Firm);
    // Clears the person and the office only when the panel goes from enabled to disabled. A change
    // from one firm to another leaves it enabled, and MixedChosen does the resetting then.
    if (Was && !Firm) {
        fmePersonNameSelector->Reset();
        cbxDelegatesRole->setCurrentIndex(1);
    }
}

void TvkComplexNamePicker::MixedChosen()
{
    UpdatePersonPanel();
    if (pnlPersonSelector->isEnabled()) {
        const QString Recommended = fmeMixedNameSelector->GetSelectedRecommendedPerson();
        fmePersonNameSelector->Reset();
        fmePersonNameSelector->SelectName(Recommended);
        // CanAccept reads the person selector's search status, so it is brought up to date before
        // the UpdateOK below.
        fmePersonNameSelector->UpdateSearchStatus();
        cbxDelegatesRole->setCurrentIndex(1);
    }
    UpdateOK();
}

bool TvkComplexNamePicker::CanAccept()
{
    if (!TvkNamePickerBase::CanAccept())
        return false;
    if (!pnlPersonSelector->isEnabled())
        return true;
    const TSearchStatus Status = fmePersonNameSelector->SearchStatus();
    // Unlike the main name, the person's name must be non-empty even when the status is
    // ssFoundOnList.
    return (Status == ssFoundOnList || Status == ssNewData) && !fmePersonNameSelector->GetSelectedName().isEmpty() &&
           cbxDelegatesRole->currentIndex() > 0;
}

QString TvkComplexNamePicker::Result() const
{
    if (pnlPersonSelector->isEnabled())
        return fmeMixedNameSelector->GetSelectedName() + u" "_s + cbxDelegatesRole->currentText() +
               u" képviseletében "_s + fmePersonNameSelector->GetSelectedName();
    return fmeMixedNameSelector->GetSelectedName();
}
