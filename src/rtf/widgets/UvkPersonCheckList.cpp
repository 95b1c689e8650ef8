/*
 * Shows the persons a request holds as ticked boxes and turns the ticked ones into one joined
 * declaration file. SetXML comes first, because it stores both the request and the company form
 * that filling and generating use. A fill method then loads the persons and their rows, and the
 * generate method of the same kind reads the ticks back by row index. Ticking by hand, by button
 * or by filling ends in UpdateOK, which allows OK only while something is ticked.
 */
#include "rtf/widgets/UvkPersonCheckList.h"

#include "rtf/widgets/URTFSaveGenerated.h"

#include "framework/model/UsrMessages.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TvkPersonCheckList::TvkPersonCheckList(QWidget *Parent) : QDialog(Parent)
{
    SetupDeclarationDialog(*this, SPersonCheckListCaption);
    FCheckList = new QListWidget(this);
    FCheckAll = new QToolButton(this);
    FCheckAll->setText(QStringLiteral("+"));
    FCheckAll->setToolTip(SCheckAllHint);
    FUncheckAll = new QToolButton(this);
    FUncheckAll->setText(QStringLiteral("-"));
    FUncheckAll->setToolTip(SUncheckAllHint);
    FOK = new QPushButton(SOKButton, this);
    FOK->setDefault(true);
    FOK->setEnabled(false);
    FCancel = new QPushButton(SCancelButton, this);

    auto *tools = new QVBoxLayout;
    tools->addWidget(FCheckAll);
    tools->addWidget(FUncheckAll);
    tools->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(FCheckList, 1);
    top->addLayout(tools);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(420, 300);

    connect(FCheckList, &QListWidget::itemChanged, this, [this] { UpdateOK(); });
    connect(FCheckAll, &QToolButton::clicked, this, [this] { SetAllChecked(true); });
    connect(FUncheckAll, &QToolButton::clicked, this, [this] { SetAllChecked(false); });
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TvkPersonCheckList::SetXML(const vk::xml::DocumentPtr &Value)
{
    FXML = Value;
    // Without a document the form falls back to 0. The list is not refilled here, so a fill method
    // has to follow, or the rows still belong to the former request.
    FCégforma = FXML ? GetFirmTypeID(*FXML) : 0;
}

void TvkPersonCheckList::FillChecklistForGt23()
{
    Fill(TDeclarationKind::Gt23);
}

// Uses the Acceptance kind, as GenerateElected does; the two must stay paired, because the entries
// listed for one kind are what its generator receives.
void TvkPersonCheckList::FillChecklistForElected()
{
    Fill(TDeclarationKind::Acceptance);
}

void TvkPersonCheckList::FillChecklistForSupervisor()
{
    Fill(TDeclarationKind::Supervisor);
}

void TvkPersonCheckList::GenerateGt23()
{
    Generate(TDeclarationKind::Gt23);
}

void TvkPersonCheckList::GenerateElected()
{
    Generate(TDeclarationKind::Acceptance);
}

void TvkPersonCheckList::GenerateSupervisor()
{
    Generate(TDeclarationKind::Supervisor);
}

void TvkPersonCheckList::Fill(TDeclarationKind Kind)
{
    // Setting flags and ticks would send itemChanged for row after row. Only the widget's signals
    // are held back, so UpdateOK is called once at the end.
    const QSignalBlocker blocker(FCheckList);
    FCheckList->clear();
    FPersons = FXML ? DeclarationPersons(*FXML, Kind, FCégforma) : QList<TDeclarationPerson>();
    for (const TDeclarationPerson &person : FPersons) {
        auto *item = new QListWidgetItem(person.Description, FCheckList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }
    FitListToLines();
    UpdateOK();
}

void TvkPersonCheckList::FitListToLines()
{
    // Every line shows whole, as far as the screen allows: the list is as wide
    // as its widest line plus its frame and a vertical bar, and the dialog
    // grows to hold it.
    const int lines = FCheckList->sizeHintForColumn(0);
    // With a widest line of 600, a frame of 1 and a bar of 17, the width is 600 + 2 + 17 = 619. A
    // screen 800 wide limits it to 800 * 3 / 4 = 600.
    int width = lines + 2 * FCheckList->frameWidth() + FCheckList->verticalScrollBar()->sizeHint().width();
    if (const QScreen *screen = this->screen())
        width = std::min(width, screen->availableGeometry().width() * 3 / 4);
    FCheckList->setMinimumWidth(std::max(width, FCheckList->minimumSizeHint().width()));
    // Takes the larger of hint and present size in each direction, so the dialog grows for long
    // lines but never shrinks.
    resize(sizeHint().expandedTo(size()));
}

QList<vk::xml::Node> TvkPersonCheckList::CheckedEntries() const
{
    QList<vk::xml::Node> entries;
    // Row i stands for person i because Fill creates them together; sorting or removing rows in
    // the widget alone would pair ticks with the wrong entries.
    for (int i = 0; i < FCheckList->count() && i < FPersons.size(); ++i) {
        if (FCheckList->item(i)->checkState() == Qt::Checked)
            entries << FPersons.at(i).Entry;
    }
    return entries;
}

void TvkPersonCheckList::Generate(TDeclarationKind Kind)
{
    try {
        QStringList declarations;
        // All declarations are made before anything is saved, so an exception for one person
        // leaves no partial file.
        for (const vk::xml::Node &entry : CheckedEntries())
            declarations << GenerateDeclaration(Kind, entry, FCégforma, Lawyer);
        if (declarations.isEmpty())
            return;
        SaveGeneratedRtf(this, JoinDeclarations(declarations));
    } catch (const std::exception &e) {
        ShowErrorMessage(vk::exceptionText(e));
    }
}

void TvkPersonCheckList::SetAllChecked(bool Checked)
{
    {
        // The inner block ends the signal blocking before UpdateOK, which reads the ticks once
        // instead of after each row.
        const QSignalBlocker blocker(FCheckList);
        for (int i = 0; i < FCheckList->count(); ++i)
            FCheckList->item(i)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
    }
    UpdateOK();
}

void TvkPersonCheckList::UpdateOK()
{
    bool any = false;
    for (int i = 0; i < FCheckList->count() && !any; ++i)
        any = FCheckList->item(i)->checkState() == Qt::Checked;
    FOK->setEnabled(any);
}
