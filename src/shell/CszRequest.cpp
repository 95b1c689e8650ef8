/*
 * Collects a number in three digit-only boxes and joins it without the dashes. Every text change
 * goes through EditChange, which decides whether OK is enabled and moves the focus on from a full
 * box. The buttons only end the dialog; the number stays readable through CompanyNumber.
 */
#include "CszRequest.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QLineEdit *DigitBox(QWidget *Parent, int Length, const char *Name)
{
    auto *edit = new QLineEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->setMaxLength(Length);
    // The pattern also matches empty text, so a box can be cleared; the length limit comes from
    // setMaxLength alone.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setFixedWidth(18 + 10 * Length);
    return edit;
}

} // namespace

TFrmCszRequest::TFrmCszRequest(QWidget *Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("FrmCszRequest"));
    setWindowTitle(QCoreApplication::applicationName());
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QString::fromUtf16(SCszRequestText), this));
    auto *row = new QHBoxLayout;
    Edit1 = DigitBox(this, 2, "Edit1");
    Edit2 = DigitBox(this, 2, "Edit2");
    Edit3 = DigitBox(this, 6, "Edit3");
    row->addWidget(Edit1);
    row->addWidget(new QLabel(QStringLiteral("-"), this));
    row->addWidget(Edit2);
    row->addWidget(new QLabel(QStringLiteral("-"), this));
    row->addWidget(Edit3);
    row->addStretch();
    column->addLayout(row);
    auto *buttons = new QHBoxLayout;
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnOK->setEnabled(false);
    BtnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    column->addLayout(buttons);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, BtnOK);
    setTabOrder(BtnOK, BtnCancel);
    // textChanged also fires for text set by code, so OK stays in step with the boxes then too.
    for (QLineEdit *edit : {Edit1, Edit2, Edit3})
        QObject::connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditChange(edit); });
    QObject::connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Empty or short boxes leave no gap: "12", "" and "345" give "12345". Ten characters are certain
// only while OK is enabled.
QString TFrmCszRequest::CompanyNumber() const
{
    return Edit1->text() + Edit2->text() + Edit3->text();
}

void TFrmCszRequest::EditChange(QLineEdit *Edit)
{
    // The boxes hold at most 2 + 2 + 6 = 10 characters, so more than 9 means all are full. This
    // must precede the focus move below, as a disabled button cannot take the focus.
    BtnOK->setEnabled(CompanyNumber().size() > 9);
    if (Edit->text().size() < Edit->maxLength())
        return;
    QWidget *next = Edit == Edit1 ? static_cast<QWidget *>(Edit2)
                  : Edit == Edit2 ? static_cast<QWidget *>(Edit3)
                                  : static_cast<QWidget *>(BtnOK);
    next->setFocus();
}
